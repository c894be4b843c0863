// The level map from the home scene: the icon, the first map's guide, the stations, the way to the
// dice board and back, the unlock after a board, and the lap's bonus with its celebration.
#include <string>

#include "DreamDashTest.h"
#include "app/LayerRegistry.h"
#include "app/Settings.h"
#include "dice/dreamdash/DreamDashState.h"
#include "dice/dreamdash/LayerDreamDashLevels.h"
#include "engine/EventDispatcher.h"
#include "events/EventEntryIcon.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"

namespace {
using State = DreamDashState;

// Drives the level map through the home scene: a test writes settings first, opens the map by the
// icon or by SceneHome::openLayer, and uses step() to let animations and closings run before it
// reads the result. The helpers look a layer up by name on every call, so a closed one shows as
// nullptr. Station numbers start at 1, whereas boardNode, mainButton and boardTimeline count from
// 0.
class DreamDashMapTest : public DreamDashTest {
  protected:
    LayerDreamDashLevels* map() const {
        return home() ? dynamic_cast<LayerDreamDashLevels*>(home()->getChildByName("LayerDreamDashLevels"))
                      : nullptr;
    }
    LayerDreamDash* board() const {
        return home() ? dynamic_cast<LayerDreamDash*>(home()->getChildByName("LayerDreamDash")) : nullptr;
    }
    EventEntryIcon* icon() const {
        return home() ? dynamic_cast<EventEntryIcon*>(home()->leftIcon(EActivitiesType::DreamDash)) : nullptr;
    }
    // Counts by type rather than by name, so a second map under another name would be found too.
    // Needs a booted home.
    int maps() const {
        int count = 0;
        for (engine::Node* child : home()->getChildren())
            count += dynamic_cast<LayerDreamDashLevels*>(child) != nullptr;
        return count;
    }
    static std::string station(int n) {
        return "root/main_panel/btn_level_" + std::to_string(n) + "/level_button";
    }
    void tapStation(int n) { tap(map(), station(n)); }
    // The frame tells a station's state: 0 for a locked board, 110 for a completed one and 195 for
    // the current one once its animation has ended.
    static int frameOf(LayerDreamDashLevels* levels, int board) {
        return levels->boardTimeline(board)->getCurrentFrame();
    }
};

TEST_F(DreamDashMapTest, TheIconOpensTheFirstMapWithItsGuideAndTheCurrentBoardOpensTheDiceBoard) {
    ASSERT_NE(bootHome(), nullptr);
    ASSERT_NE(icon(), nullptr);
    setIntSetting("dream_ticket", 13);
    step(1.1);
    // Three dice plus three for twelve of the 13 tickets make 6; the icon counts them ahead while
    // the tickets are still unspent.
    EXPECT_EQ(textAt(icon()->root(), "button/ready_mark/Text"), "6");
    ASSERT_TRUE(tapWidget(icon()->root(), "button"));
    // The icon shrinks when pressed, unlike the event's own screens.
    ASSERT_NE(map(), nullptr);
    // The flag is already set while the guide is still showing, so a later map opens without it.
    EXPECT_TRUE(getBoolSetting("showDreamDashLevelGuide", false));
    EXPECT_TRUE(map()->guideOverlay()->isVisible());
    EXPECT_FALSE(map()->topBar()->isVisible());
    step(2.5);
    EXPECT_TRUE(map()->hand()->isVisible());
    EXPECT_EQ(map()->boardNode(0)->getLocalZOrder(), 15);
    EXPECT_EQ(frameOf(map(), 0), 195);
    EXPECT_EQ(frameOf(map(), 1), 0);

    // A locked board does nothing; the current one closes the map and opens the dice board.
    tapStation(2);
    step(0.5);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(board(), nullptr);
    tapStation(1);
    step(0.5);
    EXPECT_EQ(map(), nullptr);
    ASSERT_NE(board(), nullptr);
    // Opening the board has turned twelve tickets into dice, so the stored count itself is now 6.
    EXPECT_EQ(State::diceCount(), 6);

    // The board's close opens the map again, without its guide.
    tap(board()->panel(), "top_bar/jackpot_close");
    step(0.5);
    EXPECT_EQ(board(), nullptr);
    ASSERT_NE(map(), nullptr);
    EXPECT_FALSE(map()->guideOverlay()->isVisible());
    EXPECT_TRUE(map()->topBar()->isVisible());
    tap(map(), "root/top_bar/jackpot_close");
    step(0.5);
    EXPECT_EQ(map(), nullptr);

    // From now on the icon opens the dice board straight away.
    ASSERT_TRUE(tapWidget(icon()->root(), "button"));
    step(0.2);
    EXPECT_NE(board(), nullptr);
    EXPECT_EQ(map(), nullptr);
}

TEST_F(DreamDashMapTest, ASecondOpenMakesNothingAndOnlyTheCurrentBoardOpens) {
    setBoolSetting("showDreamDashLevelGuide", true);
    // The key belongs to lap 1 and makes board 2 current: boards 0 and 1 are done, 3 and 4 still
    // locked.
    setIntSetting("dice_level_1", 2);
    ASSERT_NE(bootHome(), nullptr);
    ASSERT_TRUE(SceneHome::openLayer(ELayers::DreamDashLevels));
    LayerDreamDashLevels* first = map();
    // openLayer reports success here too, although the existing map stays and no second one is
    // added.
    ASSERT_TRUE(SceneHome::openLayer(ELayers::DreamDashLevels));
    EXPECT_EQ(map(), first);
    EXPECT_EQ(maps(), 1);
    EXPECT_FALSE(first->guideOverlay()->isVisible());
    EXPECT_EQ(frameOf(first, 0), 110);
    EXPECT_EQ(frameOf(first, 1), 110);
    EXPECT_EQ(frameOf(first, 2), 195);
    EXPECT_EQ(frameOf(first, 3), 0);

    // Stations 1 and 2 are completed boards, 4 and 5 locked ones. Station 3 comes last in the test
    // because it closes the map.
    for (int done : {1, 2, 4, 5}) {
        tapStation(done);
        step(0.5);
        EXPECT_EQ(board(), nullptr) << done;
    }
    // A cancelled touch leaves the station as it was.
    engine::ui::Widget* main = first->mainButton(2);
    const engine::Vec2 centre = main->convertToWorldSpace({90, 90});
    auto& dispatcher = engine::EventDispatcher::instance();
    // Touches count y down from the top of a 720-high screen while world space counts up, hence
    // the flip. Press and cancel are sent separately so that the pressed state can be read between
    // them.
    dispatcher.touchBegan({centre.x, 720 - centre.y});
    EXPECT_EQ(main->getScale(), 0.9f);
    dispatcher.touchCancelled({centre.x, 720 - centre.y});
    EXPECT_EQ(main->getScale(), 1);
    EXPECT_EQ(main->getColor().r, 255);

    tapStation(3);
    step(0.5);
    EXPECT_NE(board(), nullptr);
}

TEST_F(DreamDashMapTest, AFinishedLapPaysItsBonusOnceAndUnlocksBoardZeroWhileItCelebrates) {
    setBoolSetting("showDreamDashLevelGuide", true);
    setBoolSetting("bCompleteAllBoards", true);
    setBoolSetting("showDiceLevelAni", true);
    setIntSetting("dice_level_old", 4);
    setIntSetting("dice_index", 2);
    setIntSetting("gold_count", 1000);
    ASSERT_NE(bootHome(), nullptr);
    ASSERT_TRUE(SceneHome::openLayer(ELayers::DreamDashLevels));
    // 1000 + 60000: the bonus is paid and both flags are cleared as the map opens, so the payment
    // doesn't depend on the celebration being played to its end.
    EXPECT_EQ(CoinWallet::coins(), 61000);
    EXPECT_FALSE(getBoolSetting("bCompleteAllBoards", true));
    EXPECT_FALSE(getBoolSetting("showDiceLevelAni", true));
    EXPECT_EQ(textAt(map(), "root/main_panel/text_group/lap_bonus_text"), "60000");
    // The station stays disabled until its unlock animation ends, which runs on beneath the
    // congratulations.
    EXPECT_FALSE(map()->mainButton(0)->isEnabled());
    step(0.4);
    auto* congrats =
        dynamic_cast<LayerDreamDashCongrats*>(map()->getChildByName(LayerDreamDashCongrats::kName));
    ASSERT_NE(congrats, nullptr);
    step(2);
    EXPECT_EQ(frameOf(map(), 0), 195);
    EXPECT_TRUE(map()->mainButton(0)->isEnabled());
    ASSERT_TRUE(stepUntil([congrats] { return congrats->isCountDone(); }, 10));
    EXPECT_EQ(textAt(congrats, "root/main_panel/prize_group/monopoly_prize"), "60000");
    step(0.5);
    tap(congrats, "root/main_panel/prize_collect_button");
    step(0.5);
    // Looked up by name again, as the old pointer must not be used once the layer has been
    // removed.
    EXPECT_EQ(map()->getChildByName(LayerDreamDashCongrats::kName), nullptr);
    engine::Node* checkpoint = map()->getChildByName(LayerDreamDashCheckpoint::kName);
    ASSERT_NE(checkpoint, nullptr);
    step(1);
    tap(checkpoint, "root/main_panel/prize_collect_button");
    step(0.6);
    EXPECT_EQ(map()->getChildByName(LayerDreamDashCheckpoint::kName), nullptr);
    // Both collect buttons close their layers without adding coins.
    EXPECT_EQ(CoinWallet::coins(), 61000);

    // A later map pays nothing more.
    tap(map(), "root/top_bar/jackpot_close");
    step(0.5);
    ASSERT_TRUE(SceneHome::openLayer(ELayers::DreamDashLevels));
    step(1);
    EXPECT_EQ(CoinWallet::coins(), 61000);
    EXPECT_EQ(map()->getChildByName(LayerDreamDashCongrats::kName), nullptr);
}

TEST_F(DreamDashMapTest, ACompletedBoardUnlocksTheNextWithItsAnimation) {
    setBoolSetting("showDreamDashLevelGuide", true);
    setBoolSetting("showDiceLevelAni", true);
    // Board 1 was just completed and board 2 becomes current; showDiceLevelAni has the change
    // animated.
    setIntSetting("dice_level_old", 1);
    setIntSetting("dice_level_1", 2);
    ASSERT_NE(bootHome(), nullptr);
    ASSERT_TRUE(SceneHome::openLayer(ELayers::DreamDashLevels));
    EXPECT_FALSE(map()->mainButton(2)->isEnabled());
    EXPECT_EQ(frameOf(map(), 3), 0);
    step(0.5);
    // Half a second in, board 1 is past frame 60 on its way to 110, while board 0, completed
    // earlier, already rests there.
    EXPECT_GT(frameOf(map(), 1), 60);
    EXPECT_EQ(frameOf(map(), 0), 110);
    step(2);
    EXPECT_EQ(frameOf(map(), 2), 195);
    EXPECT_EQ(frameOf(map(), 1), 110);
    EXPECT_TRUE(map()->mainButton(2)->isEnabled());
}

TEST_F(DreamDashMapTest, AnEndedEventShowsAZeroCountdown) {
    startScene();
    // The event's end lies in the past, and the countdown must stop at zero instead of showing a
    // negative time.
    runEvent(-10);
    auto* levels = LayerDreamDashLevels::create();
    ASSERT_NE(levels, nullptr);
    scene->addChild(levels);
    step(1.1);
    EXPECT_EQ(textAt(levels, "root/main_panel/countdown_group/door_time"), "00:00:00");
}

}  // namespace
