// The level-won dialog's records and coins, the extra-cards offer, and what the level scene answers.
#include <algorithm>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/JavaCalls.h"
#include "app/LayerSettings.h"
#include "app/LivesManager.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "engine/Clock.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LayerLevelWin.h"
#include "flow/LayerWatchVideoExtraCards.h"
#include "flow/SceneLevel.h"
#include "play/CoinWallet.h"
#include "play/GameConfigStore.h"
#include "play/InventoryManager.h"
#include "play/ItemLevelScore.h"
#include "play/LayerGameHud.h"
#include "play/LayerGameRoot.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "support/NodeTree.h"

namespace {

using platform::LoggedEvent;

// Tests reach the win dialog in two ways. win() asks the table for it directly, without a card
// being played, while winLevel() with waitForWinDialog() plays the level out and so earns stars.
class LevelDialogs : public FlowTest {
  protected:
    // The level in play with its table ready, the player's records as given.
    void startLevel(int number) {
        writeLevel(number, oneCardLevel());
        boot(number);
        // boot() may land on the home scene instead of in a level, as it does at level 30. The
        // level is then set and its scene started by hand. An assertion that fails in this helper
        // ends only the helper, not the calling test.
        if (!level()) {
            LevelDataManager::setLevel(number);
            SceneLevel::replaceRunning();
        }
        ASSERT_TRUE(waitForPlay());
    }
    // The table hands the won level over, as it does once its last desk is cleared.
    LayerLevelWin* win() {
        // The dialog is a child of the level's root under a name from the table. The result is
        // null when no such child exists or it has another type.
        table()->showWinDialog();
        return dynamic_cast<LayerLevelWin*>(level()->root()->getChildByName(nameFromTable(2230)));
    }
    LayerWatchVideoExtraCards* extraCards() const {
        return dynamic_cast<LayerWatchVideoExtraCards*>(hudChild(nameFromTable(14)));
    }
};

// The base is 100 coins plus 10 for each full 95 levels: level 94 gives 100, level 95 gives 110,
// and level 4600 gives 100 + 48 * 10 = 580. A perk of 50 adds half, so 110 becomes 165, and a
// negative perk takes nothing away.
TEST(LevelWinCoins, GrowEveryNinetyFiveLevelsAndWithThePerk) {
    const struct {
        int level, perk, coins;
    } cases[] = {{1, 0, 100},   {94, 0, 100},  {95, 0, 110},  {95, 50, 165},
                 {190, 0, 120}, {95, -5, 110}, {4600, 0, 580}};
    for (const auto& c : cases)
        EXPECT_EQ(LayerLevelWin::levelCoins(c.level, c.perk), c.coins) << c.level << " " << c.perk;
}

TEST_F(LevelDialogs, AWinIsRecordedWithItsCoinsEventsAndConfigSlots) {
    startLevel(16);
    // These records start from values other than the expected results, so the checks below can
    // tell a real update from a value left alone.
    GameConfigStore::set(EGameConfig::WinStreak, 2);
    GameConfigStore::set(EGameConfig::LossCount, 3);
    GameConfigStore::set(EGameConfig::LastWinTime, 1234);
    engine::Clock::advance(120);
    const int coins = CoinWallet::coins();
    // Streak coins count towards the dialog's total but were paid when earned. The wallet
    // therefore grows by 100 here, while total() is the streak coins plus 100.
    const int streakCoins = LayerGameTable::streakCoinsCount;
    java.clear();
    LayerLevelWin* dialog = win();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->coinsGranted(), 100);
    EXPECT_EQ(CoinWallet::coins(), coins + 100);
    EXPECT_EQ(dialog->total(), streakCoins + 100);
    // The dialog keeps the time of the previous win, 1234, before the record is overwritten with
    // the present time. secondsSinceLastWin() depends on that order.
    EXPECT_EQ(LayerLevelWin::lastWinTime, 1234);
    EXPECT_EQ(GameConfigStore::get(EGameConfig::LastWinTime), nowSeconds());
    EXPECT_EQ(GameConfigStore::get(EGameConfig::CarriedShift), -100);
    EXPECT_EQ(GameConfigStore::get(EGameConfig::LossCount), 0);
    EXPECT_EQ(GameConfigStore::get(EGameConfig::LevelPlays), 0);
    EXPECT_EQ(LayerLevelWin::winStreak(), 3);
    EXPECT_EQ(LayerLevelWin::secondsSinceLastWin(), nowSeconds() - 1234);
    const int stars = ItemLevelScore::stars();
    // The whole list is compared, so order and number matter as well as content. The win events
    // pad the level to three digits, as in 016, while a_test_bg sends it as 16. The score is sent
    // in whole thousands.
    const std::vector<LoggedEvent> expected = {
        {"win_left_blcards0", "016@" + std::to_string(ItemLevelScore::leftCardsCount)},
        {"win_stars0", "016@" + std::to_string(stars)},
        {"win_score0", "016@" + std::to_string(ItemLevelScore::score / 1000)},
        {"win_play_times0", "016@1"},
        {"win_play_how_long0", "016@0"},
        {"a_test_bg", "16@" + std::to_string(getIntSetting("a_test_bg", 1)) + "r"},
    };
    EXPECT_EQ(java.events(), expected);
    // Shown once, however often asked.
    dialog->refreshDisplay();
    EXPECT_EQ(CoinWallet::coins(), coins + 100);
}

// Each coin value stands under its caption, apart from it and from the other column.
TEST_F(LevelDialogs, TheCoinValuesStandUnderTheirCaptionsApartFromThem) {
    startLevel(16);
    LayerLevelWin* dialog = win();
    ASSERT_NE(dialog, nullptr);
    // Positions are measured after two seconds, so that the dialog's opening movement does not
    // affect them.
    step(2);
    // A caption by name, a value as the "Text" of its box.
    const auto box = [dialog](int slot, bool inBox) {
        engine::Node* node = dialog->findChild(nameFromTable(slot));
        if (node && inBox)
            node = node->getChildByName("Text");
        auto* text = dynamic_cast<engine::ui::Text*>(node);
        EXPECT_NE(text, nullptr) << slot;
        return text ? text->getWorldBoundingBox() : engine::Rect();
    };
    const engine::Rect levelCaption = box(2189, false);
    const engine::Rect streakCaption = box(2190, false);
    const engine::Rect levelValue = box(2194, true);
    const engine::Rect streakValue = box(96, true);
    for (const auto& [caption, value] :
         {std::pair{levelCaption, levelValue}, std::pair{streakCaption, streakValue}}) {
        // World y grows upwards, so a value stands below its caption when its top edge is under
        // the caption's bottom edge. Equal middles mean that the two are centred on each other.
        EXPECT_FLOAT_EQ(value.midX(), caption.midX());
        EXPECT_LT(value.maxY(), caption.minY());
    }
    EXPECT_LT(levelValue.maxX(), streakValue.minX());
    EXPECT_FALSE(levelValue.intersects(streakCaption));
}

// The screen rectangle that the pictures of a panel cover, and the texts it shows.
struct PanelShown {
    engine::Rect pictures;
    std::vector<engine::Rect> texts;
};

PanelShown shownOf(engine::Node* panel) {
    PanelShown shown;
    // Until a first picture is found there is nothing to join. Without this flag the default
    // rectangle would be merged in and could stretch the result beyond the panel.
    bool any = false;
    for (const node_tree::Drawn& d : node_tree::inDrawOrder(panel)) {
        if (!d.shown)
            continue;
        if (node_tree::labelText(d.node)) {
            if (!node_tree::labelText(d.node)->empty())
                shown.texts.push_back(node_tree::textWorldRect(d.node));
        } else if (node_tree::isOpaquePicture(d.node) && !node_tree::isEmpty(d.box)) {
            const engine::Rect& r = shown.pictures;
            const float x = any ? std::min(r.minX(), d.box.minX()) : d.box.minX();
            const float y = any ? std::min(r.minY(), d.box.minY()) : d.box.minY();
            const float right = any ? std::max(r.maxX(), d.box.maxX()) : d.box.maxX();
            const float top = any ? std::max(r.maxY(), d.box.maxY()) : d.box.maxY();
            // The rectangle is rebuilt from its outer edges. Pictures from x = 10 to 40 and from
            // 30 to 90 give x = 10 and a width of 80.
            shown.pictures = engine::Rect(x, y, right - x, top - y);
            any = true;
        }
    }
    return shown;
}

// With the most events a player meets, at both widths: the dialog moves left and the events'
// panels stand whole in a column beside it, in their order, 110 apart from the top; every caption
// and value of the dialog stays on its frame, clear of the panels and of each other.
TEST_F(LevelDialogs, TheEventsPanelsStandInAColumnBesideTheDialogAtBothWidths) {
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        if (kind == 1)
            startOver();
        // The screen kind is set before startLevel() boots the game, so the scenes are built at
        // the width under test.
        java.setValue(kValueScreenKind, kind);
        startLevel(40);
        for (EActivitiesType type :
             {EActivitiesType::ShellGame, EActivitiesType::AsiaJourney, EActivitiesType::DecorateHome})
            ActivityScheduler::grantRun(type);
        winLevel();
        LayerLevelWin* dialog = waitForWinDialog();
        ASSERT_NE(dialog, nullptr);
        step(5);
        // The wide screen has 80 more units on each side, 1440 in all instead of 1280. Every
        // expected x moves by that amount, while heights stay the same.
        const float shift = kind == 1 ? 80 : 0;
        const float width = 1280 + 2 * shift;

        engine::Node* popup = dialog->findChild("root/root/group/popup");
        ASSERT_NE(popup, nullptr);
        const engine::Rect frame = node_tree::worldRect(
            popup, engine::Rect(0, 0, popup->getContentSize().width, popup->getContentSize().height));
        EXPECT_FLOAT_EQ(frame.minX(), 40 + shift);
        EXPECT_FLOAT_EQ(frame.maxX(), 680 + shift);

        std::vector<PanelShown> panels;
        // Only the events taking part have a panel, so absent names are skipped without leaving a
        // gap in the column.
        for (int slot = 2201; slot <= 2219; ++slot) {
            engine::Node* panel = dialog->getChildByName(nameFromTable(slot));
            if (!panel)
                continue;
            SCOPED_TRACE(nameFromTable(slot));
            // The number of panels found so far is the row: the first stands at y = 655 and the
            // third at 655 - 220 = 435. It must be read before the panel is added to the list.
            const float row = static_cast<float>(panels.size());
            EXPECT_EQ(panel->getPosition(), engine::Vec2(980 + shift, 655 - 110 * row));
            panels.push_back(shownOf(panel));
            const engine::Rect& shown = panels.back().pictures;
            EXPECT_TRUE(node_tree::contains(engine::Rect(0, 0, width, 720), shown))
                << node_tree::rectText(shown);
            // The row's own 100 units, clear of the dialog and its close button.
            EXPECT_NEAR(shown.midY(), 655 - 110 * row, 1);
            EXPECT_GE(shown.minX(), frame.maxX() + 5);
            for (const engine::Rect& text : panels.back().texts)
                EXPECT_TRUE(node_tree::contains(shown, text)) << node_tree::rectText(text);
        }
        // The scheduler's events, the merge season and those started here.
        EXPECT_EQ(panels.size(), 6u);

        // Holds the texts already checked. Each new one is compared with those before it, so every
        // pair is tested once.
        std::vector<engine::Rect> captions;
        for (const std::string path : {"level_coins_caption", "streak_coins_caption", "total_caption",
                                       "level_coins_box/Text", "label_box/Text", "total_text"}) {
            SCOPED_TRACE(path);
            engine::Node* text = popup->findChild(path);
            ASSERT_NE(text, nullptr);
            ASSERT_TRUE(text->isVisible());
            const engine::Rect at = node_tree::textWorldRect(text);
            EXPECT_TRUE(node_tree::contains(frame, at)) << node_tree::rectText(at);
            for (const engine::Rect& other : captions)
                EXPECT_FALSE(node_tree::overlaps(at, other)) << node_tree::rectText(other);
            for (const PanelShown& panel : panels)
                EXPECT_FALSE(node_tree::overlaps(at, panel.pictures));
            captions.push_back(at);
        }
    }
}

// Level 15 is the last one that leaves the win streak alone; the same win at level 16 raises it
// from 2 to 3. Level 15 still sends its win events, whereas level 500 sends none.
TEST_F(LevelDialogs, EarlyLevelsKeepTheStreakAndLateOnesSendNoWinEvents) {
    startLevel(15);
    GameConfigStore::set(EGameConfig::WinStreak, 2);
    java.clear();
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(LayerLevelWin::winStreak(), 2);
    EXPECT_EQ(java.eventsNamed("win_stars0").size(), 1u);

    relaunch();
    startLevel(500);
    java.clear();
    ASSERT_NE(win(), nullptr);
    EXPECT_TRUE(java.events().empty());
}

TEST_F(LevelDialogs, DoubleCoinsPayTheTotalAgainWithTheWin) {
    startLevel(30);
    InventoryManager::addUnlimitedSeconds(GameItem::CoinBonus, 600);
    const int coins = CoinWallet::coins();
    // The level is really played here, because doubling needs at least one star and win() alone
    // gives none.
    winLevel();
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_GT(ItemLevelScore::stars(), 0);
    // The level's own coins (streak and stock cards) are paid as they are earned.
    const int total = dialog->total();
    // The 10 coins paid for each card left in the stock are not part of this total, so the
    // doubling does not repeat them.
    EXPECT_EQ(total, LayerGameTable::streakCoinsCount + 100);
    // With 50 streak coins and 2 cards left, the wallet would gain 50 + 20 + 100, then the total
    // of 150 again, 320 in all.
    const int paid = CoinWallet::coins();
    // Streak and stock coins as they were earned, the level coins, then the whole total again.
    EXPECT_EQ(paid,
              coins + LayerGameTable::streakCoinsCount + 10 * ItemLevelScore::leftCardsCount + 100 + total);
    // The animation only shows the doubled coins: nothing more is paid as it runs or as it goes.
    step(4);
    tap(dialog, "continue_button");
    step(2);
    EXPECT_EQ(CoinWallet::coins(), paid);
}

TEST_F(LevelDialogs, AWinWithoutStarsIsNotDoubled) {
    startLevel(30);
    InventoryManager::addUnlimitedSeconds(GameItem::CoinBonus, 600);
    const int coins = CoinWallet::coins();
    ASSERT_NE(win(), nullptr);
    ASSERT_EQ(ItemLevelScore::stars(), 0);
    // The wait is long enough for a doubling animation to run, so a late payment would show up in
    // the wallet.
    step(5);
    EXPECT_EQ(CoinWallet::coins(), coins + 100);
}

TEST_F(LevelDialogs, LossesFromLevel2000OnSendNoEvents) {
    startLevel(2000);
    java.clear();
    // The loss is posted twice, and neither post may log an event. The limit itself, level 2000,
    // already counts as silent.
    engine::NotificationCenter::instance().postNotification("show_lose");
    engine::NotificationCenter::instance().postNotification("show_lose");
    EXPECT_NE(level()->getChildByName(SceneLevel::kLoseName), nullptr);
    EXPECT_TRUE(java.events().empty());
    EXPECT_EQ(LivesManager::getLives(), 4);
}

TEST_F(LevelDialogs, ContinuingShowsAnInterstitialEveryOtherWinBelowLevelFifty) {
    // The message log is not cleared between levels, so this is a running total: the win at level
    // 10 shows one, level 11 adds none and level 49 brings it to two.
    const auto interstitials = [this] {
        int count = 0;
        for (int message : java.messages())
            count += message == 3 ? 1 : 0;
        return count;
    };
    startLevel(10);
    // Levels 10, 11 and 49, each started from the home scene the win before led to.
    for (const auto& [number, expected] : {std::pair{10, 1}, {11, 1}, {49, 2}}) {
        if (number != 10) {
            ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));
            writeLevel(number, oneCardLevel());
            LevelDataManager::setLevel(number);
            SceneLevel::replaceRunning();
            // A new table may exist before it accepts play, so the wait also requires isForbid to
            // be off.
            ASSERT_TRUE(stepUntil([this] { return table() && !LayerGameTable::isForbid; }));
        }
        tap(win(), "continue_button");
        EXPECT_EQ(interstitials(), expected) << number;
    }
}

TEST_F(LevelDialogs, TheFiveCardOfferIsUsedOnceADayThenTheThreeCardOnceAnAttempt) {
    startLevel(51);
    sendVideoStatus(1);
    // The quit button brings up the offer first. The dialog that confirms quitting comes only
    // after the offer has been closed.
    tapQuitButton();
    ASSERT_NE(extraCards(), nullptr);
    EXPECT_TRUE(extraCards()->offersFive());
    const size_t stock = table()->stockPile().size();
    tap(extraCards(), "confirm_button");
    EXPECT_EQ(java.messages().back(), 8);
    sendVideoWatched();
    // The cards are added with a delay after the video, so the stock is counted only once this
    // time has passed.
    step(1.5);
    EXPECT_EQ(extraCards(), nullptr);
    EXPECT_EQ(table()->stockPile().size(), stock + 5);
    // The offer is marked as used by storing today's day of the year. The default of -1 can never
    // equal a real day, so a missing record fails the check.
    EXPECT_EQ(getIntSetting(LayerWatchVideoExtraCards::kFiveUsedKey, -1), localDayOfYear());

    // The same day: three cards, shown once in this attempt.
    EXPECT_FALSE(LayerWatchVideoExtraCards::canOfferFive());
    tapQuitButton();
    ASSERT_NE(extraCards(), nullptr);
    EXPECT_FALSE(extraCards()->offersFive());
    // Showing the three-card offer is enough to use it up, even while it is still open and no
    // video has been watched.
    EXPECT_FALSE(LayerWatchVideoExtraCards::canOfferThree());
    tap(extraCards(), "close_button");
    step(0.5);
    EXPECT_NE(hudChild("LayerConfirmQuitLevel"), nullptr);

    // A restart offers the three cards again; the next day the five.
    engine::NotificationCenter::instance().postNotification("restart_game");
    EXPECT_TRUE(LayerWatchVideoExtraCards::canOfferThree());
    // 86400 seconds are one full day, so the stored day of the year no longer matches and the five
    // cards are available again.
    engine::Clock::advance(86400);
    EXPECT_TRUE(LayerWatchVideoExtraCards::canOfferFive());
}

TEST_F(LevelDialogs, ThreeCardsForAThreeCardVideoAndTheOfferNeedsLevelFiftyOne) {
    // Level 50 is the last one without an offer, so both checks are refused although the video
    // status has been sent.
    startLevel(50);
    sendVideoStatus(1);
    EXPECT_FALSE(LayerWatchVideoExtraCards::canOfferFive());
    EXPECT_FALSE(LayerWatchVideoExtraCards::canOfferThree());
    // Created directly, the dialog skips the checks that guard the offer. It falls back to three
    // cards because five cannot be offered now. It is not added to the scene, so no offer is open
    // below.
    auto* dialog = LayerWatchVideoExtraCards::create();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->offersFive());
    // A watched three-card video adds three cards even with no dialog open.
    const size_t stock = table()->stockPile().size();
    VideoAdManager::request(kVideoExtraCardsThree);
    sendVideoWatched();
    step(1.5);
    EXPECT_EQ(table()->stockPile().size(), stock + 3);
    // Another screen's video adds nothing.
    VideoAdManager::request(kVideoLevelStart);
    sendVideoWatched();
    step(1.5);
    EXPECT_EQ(table()->stockPile().size(), stock + 3);
}

TEST_F(LevelDialogs, OneCoinStoreOpensHoweverOftenItIsAsked) {
    startLevel(20);
    auto& center = engine::NotificationCenter::instance();
    for (int i = 0; i < 3; ++i)
        center.postNotification("show_coins_store");
    int stores = 0;
    for (engine::Node* child : level()->getChildren())
        stores += child->getName() == "LayerStoreCoins" ? 1 : 0;
    EXPECT_EQ(stores, 1);
}

TEST_F(LevelDialogs, CoinPacksBoughtInALevelAreCreditedOneAFrameLowestFirst) {
    startLevel(20);
    const int coins = CoinWallet::coins();
    // Pack 5 is reported before pack 2, yet the first frame pays the 50000 of pack 2. The 600000
    // of pack 5 follow a frame later, which shows that packs are taken by number and not by
    // arrival.
    notifyItemBought(5);
    notifyItemBought(2);
    stepFrames(1);
    EXPECT_EQ(CoinWallet::coins(), coins + 50000);
    stepFrames(1);
    EXPECT_EQ(CoinWallet::coins(), coins + 50000 + 600000);
}

}  // namespace

TEST_F(LevelDialogs, SettingsInALevelOfferTheInboxAndQuitToTheQuitDialog) {
    // At level 1 the game boots straight into the level, so startLevel() and its scene change are
    // not needed.
    boot(1);
    ASSERT_TRUE(waitForPlay());
    // The type is static and not an argument of create(), so it is set before the dialog is made.
    LayerSettings::type = LayerSettings::kFromLevel;
    LayerSettings* settings = LayerSettings::create();
    running()->addChild(settings, 5, "LayerSettings");
    step(1.0);
    EXPECT_TRUE(findChild<engine::ui::Button>(settings, "btn_inbox")->isVisible());
    tap(settings, "btn_quit");
    step(0.5);
    engine::Node* quit = running()->getChildByName("LayerQuitLevel");
    // If the quit dialog did not open, popup stays null and the assertion below reports it,
    // instead of the test calling findChild() on a null node.
    engine::Node* popup = quit ? quit->findChild("popup") : nullptr;
    ASSERT_NE(popup, nullptr);
    // What the player reads before leaving.
    for (const auto& [path, shown] : {std::pair{"title/Text", "Quit the level?"},
                                      std::pair{"message", "Your progress in this level will be lost."},
                                      std::pair{"confirm_button/Text", "Quit"}}) {
        auto* label = dynamic_cast<engine::ui::Text*>(popup->findChild(path));
        ASSERT_NE(label, nullptr) << path;
        EXPECT_EQ(label->getString(), shown) << path;
    }
}
