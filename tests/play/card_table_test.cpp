/*
 * Plays whole levels on the table: dealing, taps, streak pay, undo, moving from desk to desk,
 * restart and the end of a level. A test writes a level document, starts it, acts through taps or
 * table methods, and steps time so that flights, deals and delayed checks run. Card lists, coins
 * and score are then compared with what the fake HUD, guide and Java bridge recorded. The static
 * isForbid locks input while cards are being dealt, so tests that restart or change desk wait for
 * it to clear before they play on.
 */
#include <algorithm>
#include <cmath>

#include "TableTest.h"
#include "app/Settings.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "play/CardKinds.h"
#include "play/CoinWallet.h"
#include "play/GameConfigStore.h"
#include "play/InventoryManager.h"
#include "play/ItemLevelScore.h"
#include "play/LevelDataManager.h"
#include "play/LevelFlowHooks.h"

namespace {

// Level 1 opens on rank 5. Ranks 4 and 6 fit it, 9 does not; 3 lies under the 4 and 2 under the 3.
constexpr const char* kDesk = R"({"id":1,"x":-150,"y":150,"t":0,"special":{"num":4}},)"
                              R"({"id":2,"x":150,"y":150,"t":1,"special":{"num":6}},)"
                              R"({"id":3,"x":-150,"y":0,"t":2,"special":{"num":3},"o":[1]},)"
                              R"({"id":4,"x":150,"y":0,"t":3,"special":{"num":9}},)"
                              R"({"id":5,"x":-300,"y":0,"t":0,"special":{"num":2},"o":[3]})";

// Adds a ready-made desk to the table fixture; tests address its cards by the ids 1 to 5 given in
// kDesk.
class CardTable : public TableTest {
  protected:
    // bottomNum counts the opening card too: 5 leaves four cards in the stock, 1 leaves none, and
    // 0 gives neither stock nor opening card. extra is further JSON for the level, such as spare
    // desks.
    void startDesk(int bottomNum = 5, const std::string& extra = "", const std::string& desk = kDesk) {
        writeLevel(1, levelDocument(desk, bottomNum, extra));
        ASSERT_TRUE(start(1));
    }
};

TEST_F(CardTable, StartDealsTheDeskAndOpensWithTheTutorialCard) {
    startDesk();
    EXPECT_EQ(table->tableCards().size(), 5u);
    EXPECT_EQ(table->stockPile().size(), 4u);
    ASSERT_EQ(table->openPile().size(), 1u);
    EXPECT_EQ(rankOfOpenCard(), 5);
    EXPECT_EQ(card(1)->getPosition(), engine::Vec2(-150, 150));
    // The "o" list of the level file becomes coveredBy: card 3 cannot be played until card 1 has
    // gone.
    EXPECT_EQ(card(3)->record().coveredBy, std::vector<int>{1});
    EXPECT_EQ(GameConfigStore::get(EGameConfig::LevelPlays), 1);
    // The payload is the level padded to three digits, then the number of the attempt.
    EXPECT_EQ(java.eventsNamed("enter_play_times0"),
              (std::vector<platform::LoggedEvent>{{"enter_play_times0", "001@1"}}));
    EXPECT_EQ(guide.shown, std::vector<std::string>{"first_move"});
    EXPECT_FALSE(LayerGameTable::isForbid);
}

TEST_F(CardTable, DealTimingAndAnEmptyStock) {
    // startDesk returns with the opening card already dealt, so this test builds the table by hand
    // to see the moments before that.
    writeLevel(1, levelDocument(kDesk, 5));
    LevelDataManager::setLevel(1);
    scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    table = LayerGameTable::create();
    scene->addChild(table);
    // Every card has deal index 0; five stock cards take 1 s to fan out; the first deals 1 s later.
    step(1.95);
    EXPECT_TRUE(table->openPile().empty());
    EXPECT_TRUE(LayerGameTable::isForbid);
    // This passes the 2 s mark and leaves time for the opening card to land, which also releases
    // the input lock.
    step(0.45);
    EXPECT_EQ(table->openPile().size(), 1u);
    EXPECT_FALSE(LayerGameTable::isForbid);

    table->removeFromParent();
    writeLevel(1, levelDocument(kDesk, 0));
    table = LayerGameTable::create();
    scene->addChild(table);
    // With nothing to deal there is no landing to release the lock, yet the table must still open
    // for input.
    step(4);
    EXPECT_TRUE(table->openPile().empty());
    EXPECT_EQ(table->tableCards().size(), 5u);
    EXPECT_EQ(card(4)->getPosition(), engine::Vec2(150, 0));
    EXPECT_FALSE(LayerGameTable::isForbid);
}

TEST_F(CardTable, StockCardsFanOutToTheFifteenth) {
    startDesk(21);
    const auto& stock = table->stockPile();
    ASSERT_EQ(stock.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        // The fan runs left in steps of 10 and stops at index 14: -64 - 140 = -204, so cards 14 to
        // 19 share one place. The z order falls from 80 to 61, which keeps the next card to be
        // dealt on top.
        EXPECT_EQ(stock[i]->getPosition(), engine::Vec2(-64.0f - 10.0f * std::min(i, 14), -247)) << i;
        EXPECT_EQ(stock[i]->getLocalZOrder(), 20 - i + 60) << i;
    }
    EXPECT_EQ(stock[19]->getPositionX(), -204);
}

TEST_F(CardTable, PlaysPayTheStreakUntilTheStockIsDealt) {
    startDesk();
    const int coins = CoinWallet::coins();
    // Card 1 covers 3 and 3 covers 5, so the three can only go in this order, with ranks 4, 3 and
    // 2 running down from the open 5.
    play(1);
    EXPECT_EQ(rankOfOpenCard(), 4);
    EXPECT_TRUE(card(3)->isUncovered());
    play(3);
    play(5);
    EXPECT_EQ(rankOfOpenCard(), 2);
    EXPECT_EQ(table->streak(), 3);
    // The streak pays 10, then 20, then its last entry again.
    EXPECT_EQ(CoinWallet::coins(), coins + 50);
    EXPECT_EQ(LayerGameTable::streakCoinsCount, 50);
    EXPECT_EQ(ItemLevelScore::score, 500);
    EXPECT_EQ(ItemLevelScore::tableLeft, 2);
    EXPECT_TRUE(LayerGameTable::hasPlayed);
    // The HUD is told the suit of the cards played: 0, 2 and 0.
    EXPECT_EQ(hud.streakTypes, (std::vector<int>{0, 2, 0}));
    // Level 1 has no undo button.
    EXPECT_FALSE(hud.undoVisible);
    // Dealing from the stock breaks the streak; the coins it has paid stay in the wallet.
    deal();
    EXPECT_EQ(table->streak(), 0);
    EXPECT_EQ(hud.streakClears, 2);
}

TEST_F(CardTable, RefusedAndCoveredCardsStayOnTheTable) {
    startDesk();
    clearNotifications();
    // Sounds from the deal are dropped so that only the refusal is compared.
    engine::Audio::instance().clearRecord();
    // Card 4 is uncovered, but its 9 does not fit the open 5: it sounds a refusal and must end up
    // exactly where it lay.
    ASSERT_TRUE(tap(card(4)));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_dri_header.ogg"});
    step(0.3);
    EXPECT_EQ(card(4)->getPosition(), engine::Vec2(150, 0));
    ASSERT_TRUE(tap(card(3)));
    step(0.6);
    EXPECT_EQ(table->tableCards().size(), 5u);
    EXPECT_EQ(table->openPile().size(), 1u);
}

TEST_F(CardTable, InputLockIgnoresTaps) {
    startDesk();
    LayerGameTable::isForbid = true;
    // The taps do reach the cards; it is the table that must not act on them while the lock is
    // set. The step gives a wrongly started flight time to land and show up in the piles.
    ASSERT_TRUE(tap(card(1)));
    ASSERT_TRUE(tapStock());
    step(0.6);
    EXPECT_EQ(table->openPile().size(), 1u);
    EXPECT_EQ(table->tableCards().size(), 5u);
}

TEST_F(CardTable, UndoReturnsATableCardAndCoversAgain) {
    startDesk();
    play(1);
    ASSERT_TRUE(table->canUndo());
    // Piles, covers, streak and play counter are rolled back inside the call; only the flight back
    // to the desk takes time.
    table->undo();
    EXPECT_EQ(rankOfOpenCard(), 5);
    EXPECT_EQ(card(3)->record().coveredBy, std::vector<int>{1});
    EXPECT_EQ(table->streak(), 0);
    EXPECT_EQ(table->playCounter(), 0);
    EXPECT_EQ(hud.streakStepsBack, 1);
    EXPECT_FALSE(hud.undoVisible);
    step(0.35);
    ASSERT_EQ(table->tableCards().size(), 5u);
    // The card returns to its old place at the front of the list, not to the end.
    EXPECT_EQ(table->tableCards().front()->record().id, 1);
    EXPECT_EQ(card(1)->getPosition(), engine::Vec2(-150, 150));
    EXPECT_FALSE(table->canUndo());
    // Back on the table it plays again.
    play(1);
    EXPECT_EQ(rankOfOpenCard(), 4);
}

TEST_F(CardTable, UndoReturnsAStockCardOnlyOverAnother) {
    startDesk();
    // Only the opening card lies open, and there must be a card beneath to go back to, so this
    // undo does nothing.
    table->undo();
    EXPECT_EQ(table->openPile().size(), 1u);
    deal();
    ASSERT_EQ(table->openPile().size(), 2u);
    NodeCard* dealt = table->openCard();
    const int rank = dealt->record().number;
    table->undo();
    EXPECT_EQ(table->openPile().size(), 1u);
    ASSERT_EQ(table->stockPile().size(), 4u);
    // The card returns to the front of the stock, which makes it the next one dealt.
    EXPECT_EQ(table->stockPile().front().get(), dealt);
    EXPECT_EQ(dealt->getPosition(), LayerGameTable::stockPosition(0));
    EXPECT_TRUE(table->openCard()->isVisible());
    // Dealt again it keeps its rank.
    deal();
    EXPECT_EQ(rankOfOpenCard(), rank);
}

TEST_F(CardTable, UndoInFlightSendsTheCardBackForGood) {
    startDesk();
    play(1);
    ASSERT_TRUE(tap(card(3)));
    // The card has left the desk but not yet reached the open pile when it is called back.
    step(0.1);
    table->undo();
    // Long enough for the cancelled flight to have landed, so a late arrival on the open pile
    // would be noticed.
    step(1);
    EXPECT_EQ(card(3)->getPosition(), engine::Vec2(-150, 0));
    EXPECT_EQ(rankOfOpenCard(), 4);
    // The open pile holds the opening card and card 1; card 3 is back among the four on the desk
    // and covers card 5 again.
    EXPECT_EQ(table->openPile().size(), 2u);
    EXPECT_EQ(table->tableCards().size(), 4u);
    EXPECT_EQ(card(5)->record().coveredBy, std::vector<int>{3});
    play(3);
    EXPECT_EQ(rankOfOpenCard(), 3);
}

TEST_F(CardTable, AnUndoWhileTheKeysFlyKeepsTheDesk) {
    const std::string spare =
        R"("spare":{"desks":[{"desk":[{"id":1,"x":0,"y":100,"t":1,"special":{"num":3}}]}]},)";
    startDesk(3, spare, R"({"id":1,"x":0,"y":100,"t":0,"special":{"num":4}})");
    play(1);
    // The desk is left 2 s after it emptied; the card comes back just before, landing just after.
    step(1.8);
    table->undo();
    step(1);
    EXPECT_EQ(table->deskIndex(), 0);
    ASSERT_EQ(table->tableCards().size(), 1u);
    EXPECT_EQ(table->tableCards().front()->getPosition(), engine::Vec2(0, 100));
    // Its key has flown: played again, the desk is left at once.
    play(1);
    step(0.1);
    EXPECT_EQ(table->deskIndex(), 1);
    // Leaving a desk that has another behind it is not a win.
    EXPECT_EQ(winDialogs, 0);
}

TEST_F(CardTable, LastStockCardShowsTheAddFiveAndQuitButtons) {
    // Of two bottom cards one opens the game, so a single deal empties the stock.
    startDesk(2);
    EXPECT_FALSE(hud.addFiveVisible);
    deal();
    EXPECT_TRUE(table->stockPile().empty());
    EXPECT_TRUE(hud.addFiveVisible);
}

TEST_F(CardTable, OneClearingIsOneTransition) {
    // Three bottom cards leave two in the stock after the opening one, and the only desk card, a
    // 4, fits the open 3.
    startDesk(3, "", R"({"id":1,"x":0,"y":100,"t":0,"special":{"num":4}})");
    const int coins = CoinWallet::coins();
    play(1);
    // Effects ending after the table emptied check it again.
    for (int i = 0; i < 3; ++i)
        table->checkTableCleared();
    // The repeated checks above must not start a second payout or a second win dialog.
    step(3);
    EXPECT_EQ(winDialogs, 1);
    EXPECT_TRUE(LayerGameTable::isForbid);
    // The streak paid 10; the two stock cards left 10 each and the score at streak 1.
    EXPECT_EQ(CoinWallet::coins(), coins + 10 + 20);
    EXPECT_EQ(ItemLevelScore::leftCardsCount, 2);
    // The play scores 100 and the two cards left in the stock 600 apiece, 1300 in all.
    EXPECT_EQ(ItemLevelScore::score, 100 + 600 + 600);
    // After the win the table is still empty, so another check finds the same state and must not
    // pay again.
    table->checkTableCleared();
    step(3);
    EXPECT_EQ(winDialogs, 1);
    EXPECT_EQ(CoinWallet::coins(), coins + 30);
}

TEST_F(CardTable, AClearedTableWithoutStockGoesToThePiggyBankOffer) {
    piggyBankDue = true;
    // The only bottom card is the opening one, so the table is cleared with no stock left to
    // count.
    startDesk(1, "", R"({"id":1,"x":0,"y":100,"t":0,"special":{"num":4}})");
    ASSERT_TRUE(table->stockPile().empty());
    play(1);
    EXPECT_EQ(piggyBankGuides, 1);
    EXPECT_EQ(winDialogs, 0);
    // The offer was already made when the table emptied; asking again must not open a second one.
    table->checkShowPiggyBank();
    EXPECT_EQ(piggyBankGuides, 1);
}

TEST_F(CardTable, DesksFollowInOrderAndTheLastFinishesTheLevel) {
    // The desk-0 card lies on nothing, so it carries the key to desk 1; desk 2 is empty.
    const std::string spare =
        R"("spare":{"desks":[{"desk":[{"id":1,"x":0,"y":100,"t":1,"special":{"num":3}}]},)"
        R"({"desk":[]}]},)";
    // The level has three desks, numbered from 0: the main one, one with a single 3, and an empty
    // one.
    startDesk(3, spare, R"({"id":1,"x":0,"y":100,"t":0,"special":{"num":4}})");
    EXPECT_EQ(table->keyCount(), 1);
    EXPECT_TRUE(card(1)->opensNextDesk);
    play(1);
    for (int i = 0; i < 3; ++i)
        table->checkTableCleared();
    step(1);
    // The desk changes about 2 s after it empties, so one second in it is still desk 0, however
    // often the clearing was checked.
    EXPECT_EQ(table->deskIndex(), 0);
    step(1.2);
    ASSERT_EQ(table->deskIndex(), 1);
    // Desk 1 has a desk behind it as well, so its card carries a key although that next desk is
    // empty.
    EXPECT_EQ(table->keyCount(), 1);
    EXPECT_TRUE(hud.keysShown);
    // Waits for the new card to be dealt and the lock to clear; a tap before that would be
    // ignored.
    ASSERT_TRUE(stepUntil([&] { return card(1) && card(1)->isUncovered() && !LayerGameTable::isForbid; }, 3));
    step(1);
    play(1);
    step(2.2);
    ASSERT_EQ(table->deskIndex(), 2);
    // The last desk leads nowhere, so there are no keys to show.
    EXPECT_FALSE(hud.keysShown);
    // Desk 2 has no cards: it is cleared as soon as it is dealt, and the level ends there.
    step(4);
    EXPECT_EQ(winDialogs, 1);
    EXPECT_EQ(table->deskIndex(), 2);
}

TEST_F(CardTable, ANumberCardFeedsTheStockAndGoes) {
    startDesk(5, "", std::string(kDesk) + R"(,{"id":6,"x":300,"y":150,"t":6,"special":{"num":3}})");
    NodeCard* number = card(6);
    // The card leaves the list of table cards first, yet stays on screen while it hands out its
    // cards.
    table->removeFromTable(number);
    table->addCardFromNumberCard(number);
    // The first card is handed over inside the call, which takes the stock from 4 to 5 and the
    // number from 3 to 2; the other two follow with time, making 7.
    EXPECT_EQ(table->stockPile().size(), 5u);
    EXPECT_EQ(number->record().number, 2);
    step(2);
    EXPECT_EQ(table->stockPile().size(), 7u);
    EXPECT_EQ(card(6), nullptr);
    // Cards joining the stock move the fan, so the whole pile must end on its regular places.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(table->stockPile()[i]->getPosition(), LayerGameTable::stockPosition(i)) << i;
    EXPECT_EQ(winDialogs, 0);
}

TEST_F(CardTable, ARestartStopsANumberCardFeedingTheStock) {
    // Covered, the number card waits on the table until the test starts it.
    startDesk(5, "", std::string(kDesk) + R"(,{"id":6,"x":300,"y":150,"t":6,"special":{"num":3},"o":[2]})");
    // The reference keeps the node alive after the restart takes it off the table, so it can still
    // be asked for its parent.
    engine::RefPtr<NodeCard> number(card(6));
    table->removeFromTable(number.get());
    table->addCardFromNumberCard(number.get());
    engine::NotificationCenter::instance().postNotification("restart_game");
    ASSERT_TRUE(stepUntil([] { return !LayerGameTable::isForbid; }));
    // In this time the feeding would have finished had it gone on, and the stock would hold more
    // than its four cards.
    step(2);
    EXPECT_EQ(number->getParent(), nullptr);
    EXPECT_EQ(table->stockPile().size(), 4u);
}

TEST_F(CardTable, RestartCountsANewAttempt) {
    startDesk();
    play(1);
    // A card still on its way from the stock belongs to no pile of the new attempt.
    ASSERT_TRUE(tapStock());
    engine::NotificationCenter::instance().postNotification("restart_game");
    // The attempt is counted and reported during the notification itself, before any card is dealt
    // again.
    EXPECT_EQ(GameConfigStore::get(EGameConfig::LevelPlays), 2);
    EXPECT_EQ(java.eventsNamed("enter_play_times0").size(), 2u);
    EXPECT_EQ(java.eventsNamed("enter_play_times0").back().payload, "001@2");
    EXPECT_EQ(hud.resets, 1);
    EXPECT_TRUE(LayerGameTable::isForbid);
    EXPECT_TRUE(table->openPile().empty());
    EXPECT_EQ(table->tableCards().size(), 5u);
    ASSERT_TRUE(stepUntil([] { return !LayerGameTable::isForbid; }));
    EXPECT_EQ(table->openPile().size(), 1u);
    EXPECT_EQ(table->stockPile().size(), 4u);
    const auto& children = table->getChildren();
    // Five desk cards, four in the stock and one open make 10; a card left over from the old
    // flight would make 11.
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](engine::Node* n) { return dynamic_cast<NodeCard*>(n) != nullptr; }),
              10);
}

TEST_F(CardTable, AttemptEventsStopAtLevel500) {
    const std::string level = levelDocument(R"({"id":1,"x":0,"y":100})", 2);
    writeLevel(499, level);
    writeLevel(500, level);
    ASSERT_TRUE(start(499));
    EXPECT_EQ(java.eventsNamed("enter_play_times9"),
              (std::vector<platform::LoggedEvent>{{"enter_play_times9", "499@1"}}));
    EXPECT_EQ(java.messages(), std::vector<int>{201});
    table->removeFromParent();
    java.clear();
    // The counter is cleared so that level 500 also begins with a first attempt, leaving the level
    // as the only reason for silence.
    GameConfigStore::set(EGameConfig::LevelPlays, 0);
    ASSERT_TRUE(start(500));
    EXPECT_TRUE(java.events().empty());
}

TEST_F(CardTable, ARefusedLevelFileMakesNoTable) {
    // A level that cannot be read must leave no instance behind either, or getInstance would hand
    // out a table that was never finished.
    writeLevel(7, "not a level");
    LevelDataManager::setLevel(7);
    EXPECT_EQ(LayerGameTable::create(), nullptr);
    EXPECT_EQ(LayerGameTable::getInstance(), nullptr);
}

TEST_F(CardTable, TheHintPointsAtAPlayableCardAfterFiveIdleSeconds) {
    startDesk();
    step(5.2);
    auto* hint = table->getChildByName("hint_hand");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    // On level 1 the first playable card.
    EXPECT_EQ(hint->getPosition(), engine::Vec2(-150, 220));
    tapStock();
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(CardTable, RealLevelsPlayByTouch) {
    // Level 11 mixes suits with colour cards; a greedy player taps whatever fits.
    ASSERT_TRUE(start(11));
    // The limit of 200 moves ends the loop if the player gets stuck, and the checks below then
    // fail instead of the test hanging.
    for (int move = 0; move < 200 && !table->tableCards().empty(); ++move) {
        NodeCard* playable = table->findPlayableCard();
        if (playable && tap(playable)) {
            step(0.6);
        } else if (!table->stockPile().empty()) {
            deal();
        } else {
            // With no fitting card and an empty stock, five more cards keep the game going, so the
            // level can always be continued.
            table->addStockCards(5, 0);
            step(1.5);
        }
    }
    step(5);
    EXPECT_EQ(winDialogs, 1);
    EXPECT_TRUE(table->tableCards().empty());
}

}  // namespace
