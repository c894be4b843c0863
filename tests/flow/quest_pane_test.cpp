// The quest reward pane (the row of rewards, one grant, the hand-back to the automatic popups) and
// the table-changed popup.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "FlowTest.h"
#include "app/GameClock.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "flow/LayerLevelTableChanged.h"
#include "flow/LayerQuestRewardPane.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/ItemQuest.h"
#include "support/Touch.h"

namespace {

// Everything a reward can add to: every counted item, the end of the unlimited boosters' time and
// the coins.
std::vector<int> inventory() {
    std::vector<int> counts;
    for (int item = 0; item < 64; ++item)
        counts.push_back(InventoryManager::itemCount(static_cast<GameItem>(item)));
    // Stores the moment the time runs out and not the seconds left, which shrink while a test
    // runs. With 600 s left at time 1000 and 590 s left at 1010, both give 1600. A booster without
    // time adds no entry, so starting one also changes the vector's length.
    for (GameItem booster : {GameItem::Light, GameItem::Qualifier, GameItem::RandomRadio, GameItem::Robot})
        if (const int left = InventoryManager::unlimitedSecondsLeft(booster); left > 0)
            counts.push_back(nowSeconds() + left);
    counts.push_back(CoinWallet::coins());
    return counts;
}

class QuestPane : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(30, oneCardLevel());
        // The quest's guide has been seen.
        setIntSetting("level_quest", 1);
        boot(30);
        step(1);
        ASSERT_NE(home(), nullptr);
    }
    // Null both when there is no home scene and when no pane is open, so it can be polled while
    // scenes change.
    LayerQuestRewardPane* pane() const {
        return home() ? home()->getChildByName<LayerQuestRewardPane>(nameFromTable(776)) : nullptr;
    }
    int posted(const std::string& name) const {
        const auto all = notifications();
        return static_cast<int>(std::count(all.begin(), all.end(), name));
    }
    // Matches part of the file name and counts from the whole log. Tests therefore compare a count
    // before with one after.
    int timesPlayed(const std::string& sound) const {
        const auto all = soundsPlayed();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&sound](const std::string& file) {
            return file.find(sound) != std::string::npos;
        }));
    }
};

TEST_F(QuestPane, TheRowIsCentredAndMovesWithTheWideLayout) {
    // Two rewards stand 200 apart, three or more 150 apart, with the row's middle at 640. Four
    // thus start at 640 - 1.5 * 150 = 415. The wide layout adds 80 to each x and leaves y at 410.
    const struct {
        int count;
        std::vector<float> xs;
    } rows[] = {{1, {640}},
                {2, {540, 740}},
                {3, {490, 640, 790}},
                {4, {415, 565, 715, 865}},
                {5, {340, 490, 640, 790, 940}}};
    for (bool wide : {false, true}) {
        setWideLayout(wide);
        for (const auto& row : rows)
            for (int i = 0; i < row.count; ++i)
                EXPECT_EQ(LayerQuestRewardPane::rewardPosition(row.count, i),
                          engine::Vec2(row.xs[static_cast<size_t>(i)] + (wide ? 80.0f : 0.0f), 410))
                    << row.count << " " << i << (wide ? " wide" : "");
    }
    // The loop ends on the wide layout, which would otherwise stay switched on.
    setWideLayout(false);
}

TEST_F(QuestPane, AFinishedQuestIsGrantedOnceAndThePaneHandsTheHomeSceneBack) {
    const std::vector<int> before = inventory();
    // One short of the target with 5 more waiting, so coming home from a won level finishes the
    // quest.
    ItemQuest::setCurrent(ItemQuest::target() - 1);
    ItemQuest::tempCount = 5;
    SceneHome::enterHome(EnterLevelFromType::LevelWon);
    ASSERT_TRUE(stepUntil([this] { return pane() && pane()->isVisible(); }));
    // The reward is in the inventory as soon as the pane is visible. This snapshot is what
    // confirming, flying and closing must leave unchanged.
    const std::vector<int> granted = inventory();
    EXPECT_NE(granted, before);
    ASSERT_EQ(pane()->rewards().size(), 1u);
    EXPECT_TRUE(ItemQuest::hasPendingReward());
    step(1.1);
    EXPECT_EQ(pane()->rewards().front().icon->getPosition(), LayerQuestRewardPane::rewardPosition(1, 0));
    EXPECT_FLOAT_EQ(pane()->rewards().front().icon->getScale(), 0.8f);

    clearNotifications();
    tap(pane(), "root/panel/confirm_button");
    // The button is off at once: a second tap does nothing.
    EXPECT_FALSE(pane()->button()->isEnabled());
    // A raw touch at the button's place, as a player's quick second tap would be.
    tapAt(pane()->button()->convertToWorldSpaceAR(engine::Vec2()));
    // The pane stays for about 1 s after the tap. Only when it goes is the pending reward cleared
    // and the notification posted, so the automatic popups do not start over it.
    step(0.9);
    EXPECT_NE(pane(), nullptr);
    EXPECT_EQ(posted("check_show_layer"), 0);
    step(0.2);
    EXPECT_EQ(pane(), nullptr);
    EXPECT_FALSE(ItemQuest::hasPendingReward());
    EXPECT_EQ(posted("check_show_layer"), 1);
    step(2);
    EXPECT_EQ(inventory(), granted);
}

TEST_F(QuestPane, OnlyCoinsFlyAsCoinsAndEveryIconFliesToItsPlace) {
    for (bool coins : {false, true}) {
        auto* shown = LayerQuestRewardPane::create();
        ASSERT_NE(shown, nullptr);
        home()->addChild(shown, 1);
        shown->addItem(GameItem::Undo, 2, {200, 75});
        shown->addItem(coins ? GameItem::Coins : GameItem::AddFive, 500, {200, 75});
        shown->addItem(GameItem::Light, 1, {200, 75});
        shown->show();
        step(1.1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shown->rewards()[static_cast<size_t>(i)].icon->getPosition(),
                      LayerQuestRewardPane::rewardPosition(3, i));
        // Taken after the items were added and before the tap: the flights must change nothing.
        const std::vector<int> granted = inventory();
        // The log still holds the previous round's sounds, so only the difference counts. A row
        // with coins in it plays the sound once, whatever else flies.
        const int coinFlights = timesPlayed("everyonebl_pe_inheritance");
        tap(shown, "root/panel/confirm_button");
        EXPECT_EQ(timesPlayed("everyonebl_pe_inheritance") - coinFlights, coins ? 1 : 0);
        step(2);
        EXPECT_EQ(inventory(), granted);
    }
}

TEST_F(QuestPane, AnEmptyPaneShowsWithoutAFlight) {
    auto* empty = LayerQuestRewardPane::create();
    ASSERT_NE(empty, nullptr);
    home()->addChild(empty, 1);
    EXPECT_FALSE(empty->isVisible());
    // An empty pane still becomes visible on show(), but with no icon to move the flight's sound
    // must not play.
    const int flights = timesPlayed("everyonebl_str_lifetime");
    empty->show();
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(timesPlayed("everyonebl_str_lifetime"), flights);
}

TEST_F(QuestPane, TheTableChangedPopupConfirmsWithANotificationAndClosesWithTagOne) {
    auto* popup = LayerLevelTableChanged::create();
    ASSERT_NE(popup, nullptr);
    home()->addChild(popup, 0, "LayerLevelTableChanged");
    // Only the first entry names std::pair. It fixes the element type, and the second entry is
    // converted to it.
    for (auto [path, id] : {std::pair{"root/panel/title/Text", 747}, {"root/panel/body_text/Text", 748}}) {
        auto* label = dynamic_cast<engine::ui::Text*>(popup->findChild(path));
        ASSERT_NE(label, nullptr) << path;
        EXPECT_EQ(label->getString(), localString(id));
        EXPECT_FALSE(localString(id).empty());
    }
    clearNotifications();
    tap(popup, "root/panel/confirm_button");
    EXPECT_EQ(posted("table_level_changed"), 1);
    // Confirming posts its notification and leaves the popup open. Closing it is a separate step
    // that posts the other notification and does not repeat the first.
    EXPECT_NE(home()->getChildByName("LayerLevelTableChanged"), nullptr);
    tap(popup, "root/panel/close_button");
    step(0.5);
    EXPECT_EQ(home()->getChildByName("LayerLevelTableChanged"), nullptr);
    EXPECT_EQ(posted("table_level_changed"), 1);
    EXPECT_EQ(posted("check_show_layer"), 1);
}

}  // namespace
