// A run of decorate home started at launch, as the host's --activity 22 starts it, played from its
// home icon by touches at screen points, as a host script plays it: the tutorial's first steps, the
// shop pack, the blocks over the first item, its claim and its flight into the room.
#include <gtest/gtest.h>

#include "FlowTest.h"
#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameApp.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "decorate/DecorateHomeBuild.h"
#include "decorate/DecorateHomeChain.h"
#include "decorate/DecorateHomeRules.h"
#include "decorate/DecorateHomeShop.h"
#include "decorate/DecorateHomeState.h"
#include "decorate/LayerDecorateHome.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Tap.h"
#include "flow/LayerGuide.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "support/Touch.h"

namespace {
using State = DecorateHomeState;

class DecorateEndToEnd : public FlowTest {
  protected:
    // A script line: the widget at the path below the running scene.
    void tapPath(const std::string& path) {
        ASSERT_TRUE(engine::tapNamedWidget(engine::Director::instance().getRunningScene(), path)) << path;
        stepFrames(1);
    }
    void touch(engine::Vec2 point, double wait) {
        tapAt(point);
        step(wait);
    }
};

TEST_F(DecorateEndToEnd, ARunStartedAtLaunchIsPlayedFromItsIconToTheFirstItemPlaced) {
    // A run starts now, as the scheduler starts one, once the game's parts are in place.
    nativeInit(nullptr);
    const EActivitiesType type = EActivitiesType::DecorateHome;
    ActivityScheduler::setEndTime(type, nowSeconds() + ActivityScheduler::duration(type));
    ActivityRegistry::start(type);
    withAutoPopups = true;  // as on a device: the home scene's guides and popups run
    boot(2);
    ASSERT_NE(home(), nullptr);
    step(1);
    const int coins = CoinWallet::coins();
    // The icon's own guide is up: the player taps the icon through it.
    auto* button = engine::findChild<engine::Node>(home()->leftIcon(type), nameFromTable(95));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(State::guideStep(), 1);
    tapAt(button->convertToWorldSpace(
        {button->getContentSize().width / 2, button->getContentSize().height / 2}));
    step(1);
    ASSERT_NE(home()->getChildByName(nameFromTable(LayerDecorateHome::kNameSlot)), nullptr);
    auto* screen =
        dynamic_cast<LayerDecorateHome*>(home()->getChildByName(nameFromTable(LayerDecorateHome::kNameSlot)));
    ASSERT_NE(screen, nullptr);
    // Where the board's blocks stand on the screen: a board of 2 x 2, block 3 at the top right.
    const auto block = [screen](int b) {
        return screen->board()->convertToWorldSpace(DecorateHomeRules::cellCentre(b / 2, b % 2, 2));
    };
    engine::Node* build = engine::findChild<engine::Node>(screen, nameFromTable(107));
    const engine::Vec2 buildAt =
        build->convertToWorldSpace({build->getContentSize().width / 2, build->getContentSize().height / 2});
    // The tutorial: the fourth block, the hint again, the chapter panel, the build button.
    touch(block(3), 2);
    touch(block(3), 0.5);
    touch({640, 360}, 0.5);
    touch(buildAt, 0.5);
    EXPECT_EQ(State::guideStep(), 5);
    EXPECT_EQ(State::tickets(), 1);
    // The shop's pack, bought on the Java side, then the other three blocks of the first item.
    notifyItemBought(LayerDecorateHomeShop::kProduct);
    step(1.5);
    tapPath(LayerDecorateHomeShopComplete::kName + std::string("/") + nameFromTable(13));
    step(2.5);
    for (int b : {0, 1}) {
        engine::Random::script({0});  // no bonus coins
        touch(block(b), 2);
    }
    engine::Random::script({0, 0});  // no bonus coins, no double
    touch(block(2), 4);
    ASSERT_TRUE(State::bCollectBlock());
    tapPath(nameFromTable(LayerDecorateHomeItemFound::kNameSlot) + "/" + nameFromTable(250));
    step(5);
    ASSERT_NE(home()->getChildByName(nameFromTable(LayerDecorateHomeBuildKeting::kNameSlot)), nullptr);

    const std::vector<int> saved = getWholeIntListSetting("decorate_home_config", State::kSlots, 2);
    EXPECT_EQ(saved[0], 3);  // 2 + 5 tickets, 4 spent
    EXPECT_EQ(saved[3], 1);  // the pack bought
    EXPECT_EQ(saved[6], 0);  // placed
    EXPECT_EQ(saved[8], 1);
    EXPECT_EQ(saved[9], 1);
    EXPECT_EQ(CoinWallet::coins(), coins + 30000 + 1000);
    EXPECT_EQ(getStringSetting("decorate_home_pending", ""), "0*0*0*0*0");
}
}  // namespace
