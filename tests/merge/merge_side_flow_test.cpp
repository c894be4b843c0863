// The merge season on the booted game: the home entry by level and season clock, and the merge
// tickets of a level, which only a won level's merge row banks, once.
#include <gtest/gtest.h>

#include "FlowTest.h"
#include "app/GameClock.h"
#include "app/HomeFeatureRegistry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/RewardRegistry.h"
#include "app/Settings.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/screen/ItemMergeEntry.h"
#include "merge/screen/LayerMergeMain.h"
#include "play/LayerGameHud.h"
#include "play/LayerGameRoot.h"
#include "play/LayerGameTable.h"
#include "play/NodePokerCard.h"

namespace {

// Boots the real game at a chosen level and follows the merge season from the home scene into a
// level and back. Setting "card_level" and "merge_endtime" decides what the home entry shows.
// Tickets won in play gather in ItemMergeTicket::count, and the win dialog's merge row moves them
// into ItemMergeChest. Both are static state, so a test has to bring the game to the right scene
// before reading them.
class MergeSideFlow : public FlowTest {
  protected:
    static std::string textOf(engine::Node* root, const std::string& path) {
        auto* text = engine::findChild<engine::ui::Text>(root, path);
        return text ? text->getString() : "<none>";
    }
    void bootAt(int level) {
        writeLevel(level, oneCardLevel());
        boot(level);
        ASSERT_NE(home(), nullptr);
        step(2);
    }
    HudTicketCounter* hudCounter() const { return level()->root()->hud()->ticketCounter(EventTicket::Merge); }
};

TEST_F(MergeSideFlow, TheEntryShowsFromLevel23AndOpensTheMergeScreen) {
    bootAt(22);
    EXPECT_EQ(home()->mergeEntry(), nullptr);
    EXPECT_EQ(getDoubleSetting("merge_endtime", 0.0), 0.0);

    // The level is read when the home is entered, so the scene is entered again and the entry
    // looked up afresh.
    setIntSetting("card_level", 23);
    SceneHome::enterHome(EnterLevelFromType::StartUp);
    step(2);
    engine::Node* entry = home()->mergeEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getName(), "ItemMergeEntry");
    EXPECT_EQ(textOf(entry, "root/button/label_box/Text"), "60 " + localString(438));
    tap(entry, "root/button");
    step(0.5);
    EXPECT_NE(home()->getChildByName("SceneMerge"), nullptr);
}

TEST_F(MergeSideFlow, TheEntryCountsWholeDaysUntilTheLastOne) {
    bootAt(30);
    engine::Node* entry = home()->mergeEntry();
    ASSERT_NE(entry, nullptr);
    // Whole days round up: 86401 seconds is one second over a day and shows 2. From exactly 86400
    // down the label becomes a countdown.
    struct Case {
        int left;
        std::string shown;
    } cases[] = {{86401, "2 " + localString(438)}, {86400, formatCountdownLong(86400)}, {59, "00:00:59"}};
    for (const Case& c : cases) {
        setDoubleSetting("merge_endtime", nowSeconds() + c.left);
        // Refreshed directly, so the text is read before the clock can move on and turn 00:00:59
        // into something else.
        static_cast<ItemMergeEntry*>(entry)->refreshDisplay();
        EXPECT_EQ(textOf(entry, "root/button/label_box/Text"), c.shown) << c.left;
    }
    // Ended: the button hides.
    setDoubleSetting("merge_endtime", nowSeconds());
    // No direct refresh here: the entry has to notice the end by itself while the game runs.
    step(1);
    EXPECT_FALSE(engine::findChild<engine::Node>(entry, "root")->isVisible());
}

TEST_F(MergeSideFlow, AWonLevelBanksItsTicketsOnceAndTheRowRunsThroughAFullBar) {
    bootAt(30);
    // Banked before the level starts, this is the old total the win row begins from.
    ItemMergeChest::addTickets(10);
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    // Only the tickets flown in here count: the table's cards carry none.
    for (const auto& card : table()->tableCards())
        if (auto* poker = dynamic_cast<NodePokerCard*>(card.get()))
            poker->setTickets(EventTicket::Merge, 0);
    HudTicketCounter* counter = hudCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->getWidget()->isVisible());
    counter->flyTickets(counter->getWidget()->convertToWorldSpace({-300, 0}), 7);
    // The count rises at once, without waiting for the flight, while the bank stays at 10 until
    // the win.
    EXPECT_EQ(ItemMergeTicket::count, 7);
    EXPECT_EQ(ItemMergeChest::ticket(), 10);
    winLevel();
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ItemMergeChest::ticket(), 17);
    EXPECT_EQ(ItemMergeTicket::count, 0);
    engine::Node* row = dialog->findChild(nameFromTable(2204));
    ASSERT_NE(row, nullptr);
    auto* bar = engine::findChild<engine::ui::LoadingBar>(row, "root/booster_picture/panel_bar");
    ASSERT_NE(bar, nullptr);
    // The row first shows the state before banking: 10 of 15 tickets is 66.67 percent, with two
    // chests ready.
    EXPECT_NEAR(bar->getPercent(), 66.67, 0.01);
    EXPECT_EQ(textOf(row, "root/booster_picture/ready_mark/Text"), "2");
    step(3);
    // 10 + 7 = 17 passes the 15 a chest costs, so a third chest is ready and 2 of 15 remain, 13.33
    // percent.
    EXPECT_NEAR(bar->getPercent(), 13.33, 0.01);
    EXPECT_EQ(textOf(row, "root/booster_picture/ready_mark/Text"), "3");
    EXPECT_EQ(textOf(row, "root/booster_picture/used_label"), "2/15");
    // A row built again has nothing more to bank.
    engine::RefPtr<engine::Node> again(HomeFeatureRegistry::createMergeWinPanel());
    // The first row left the count at 0, so the total stays 17 instead of reaching 24.
    EXPECT_EQ(ItemMergeChest::ticket(), 17);
}

TEST_F(MergeSideFlow, ALevelLeftWithoutAWinBanksNothing) {
    bootAt(30);
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    RewardRegistry::forward(64, 4);
    EXPECT_EQ(ItemMergeTicket::count, 4);
    // Starting another level without a win drops the 4 collected tickets; neither the count nor
    // the bank keeps them.
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    EXPECT_EQ(ItemMergeTicket::count, 0);
    EXPECT_EQ(ItemMergeChest::ticket(), 0);
}

TEST_F(MergeSideFlow, TheHomeOpensTheMergeScreenByItselfWhenFiveChestsWait) {
    bootAt(30);
    // Two chests are there from the start, so this makes four. The 14 tickets fall one short of a
    // fifth, and the next single ticket completes it.
    ItemMergeChest::addChests(2, 0);
    ItemMergeChest::addTickets(14);
    EXPECT_FALSE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::MergeMain, home()));
    EXPECT_EQ(home()->getChildByName("SceneMerge"), nullptr);
    ItemMergeChest::addTickets(1);
    EXPECT_TRUE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::MergeMain, home()));
    EXPECT_NE(home()->getChildByName("SceneMerge"), nullptr);
}

}  // namespace
