// The Asia journey played from its home icon: the main layer, a roll decided at its press and only
// shown by the walk, the arrivals, the building screen, the final building and the big win.
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/AsiaJourneyPopups.h"
#include "dice/asiajourney/AsiaJourneyShop.h"
#include "dice/asiajourney/LayerAsiaJourneyBoard.h"
#include "dice/asiajourney/NodeAsiaJourneyCountdown.h"
#include "engine/Random.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/Touch.h"

namespace {
using M = AsiaJourneyManager;

class AsiaScreen : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::AsiaJourney, nowSeconds() + 200000);
        boot(40);
        step(2);
        engine::Random::script({0, 0});  // a cells-moved task of 30
        M::reset();
        // Past the tutorial, so that no guide step covers the screens.
        setSlot(3, 6);
        setSlot(29, 1);
        setSlot(30, 1);
    }
    static void setSlot(int slot, int value) { M::configs().set(static_cast<std::size_t>(slot), value); }
    static std::vector<int> saved() {
        M::configs().unload();
        return M::configs().values();
    }
    engine::Node* child(const std::string& name) const {
        return home() ? home()->getChildByName(name) : nullptr;
    }
    M* main() const { return M::openOn(home()); }
    LayerAsiaJourneyBoard* board() const {
        return dynamic_cast<LayerAsiaJourneyBoard*>(child(nameFromTable(LayerAsiaJourneyBoard::kNameSlot)));
    }
    M* openMain() {
        engine::Node* icon = home()->leftIcon(EActivitiesType::AsiaJourney);
        EXPECT_NE(icon, nullptr);
        if (icon)
            tap(icon, "button");
        step(1);
        return main();
    }
    void roll() { tap(main(), "root/bottom_group/roll_button"); }
};

TEST_F(AsiaScreen, TheIconOpensTheMainLayerWhichTurnsFullSetsOfTicketsIntoDice) {
    setSlot(0, 27);
    setSlot(1, 1);
    home()->updateLeftIcons();
    engine::Node* icon = home()->leftIcon(EActivitiesType::AsiaJourney);
    ASSERT_NE(icon, nullptr);
    auto* badge = engine::findChild<engine::ui::Text>(icon, "root/button/ready_mark/Text");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getString(), "7");
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(saved()[0], 3);
    EXPECT_EQ(saved()[1], 7);
    auto* tickets = engine::findChild<engine::ui::Text>(layer, "root/bottom_group/ticket_text");
    EXPECT_EQ(tickets->getString(), "3/12");
}

TEST_F(AsiaScreen, ARollIsSavedAtThePressAndTheWalkOnlyShowsIt) {
    setSlot(4, 10);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    const engine::Vec2 start = layer->cellNode(10)->getPosition();
    engine::Random::script({7});  // 20 points: the building at 14 stops the walk
    roll();
    EXPECT_EQ(saved()[4], 14);
    EXPECT_EQ(saved()[1], 1);
    EXPECT_EQ(saved()[21], nowSeconds() + 3600);
    EXPECT_TRUE(layer->isBusy());
    EXPECT_EQ(layer->traveller()->getPosition(), start);
    // A second press during the walk does nothing.
    tapWidget(layer, "root/bottom_group/roll_button");
    EXPECT_EQ(saved()[1], 1);
    const std::vector<int> decided = saved();
    ASSERT_TRUE(stepUntil([this] { return board() != nullptr; }, 5));
    EXPECT_EQ(saved(), decided);
    EXPECT_EQ(layer->traveller()->getPosition(), layer->cellNode(14)->getPosition());
    EXPECT_EQ(LayerAsiaJourneyBoard::buildingIndex(), 0);
}

}  // namespace
