// What played and uncovered cards set off: woodpeckers, wild waves, tumblers, bottles, number and
// dice cards and gifts.
#include "SpecialCardsTest.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "play/CardKinds.h"
#include "play/ItemQuest.h"
#include "play/NodeBottleCard.h"
#include "play/NodeTumblerCard.h"

namespace {

using SpecialEffects = SpecialCardsTest;

TEST_F(SpecialEffects, AWoodpeckerKnocksTheFirstUncoveredPlainCardOff) {
    startDesk({suitCard(1, -300, 100, 0, 4, R"("w":1)"), suitCard(2, 0, 100, 2, 9, R"("b":9)"),
               suitCard(3, 300, 100, 3, 10), suitCard(4, 300, 250, 1, 11, R"("o":[3])")});
    // Held by reference because the card leaves the table during the test and is asked for its
    // parent afterwards.
    engine::RefPtr<NodeCard> target(card(3));
    tapCard(1);
    // The counter is used up at the tap, before anything has been knocked off.
    EXPECT_EQ(card(1)->record().woodpecker, 0);
    ASSERT_NE(table->getChildByName(nameFromTable(4189)), nullptr);
    // The bomb card is not plain: the 10 is the target, its button off at once.
    EXPECT_FALSE(target->touchWidget()->isEnabled());
    // Measured from the tap, the hole shows between 1.55 and 1.65 s and the target leaves the
    // table's cards between 1.95 and 2.05 s. That uncovers card 4 while the target's node may
    // still be in the scene; it is gone by 2.65 s.
    step(1.55);
    EXPECT_FALSE(target->getChildByName("cardHole")->isVisible());
    step(0.1);
    EXPECT_TRUE(target->getChildByName("cardHole")->isVisible());
    step(0.3);
    EXPECT_TRUE(onTable(3));
    step(0.1);
    EXPECT_FALSE(onTable(3));
    EXPECT_TRUE(card(4)->isUncovered());
    step(0.6);
    EXPECT_EQ(target->getParent(), nullptr);
    EXPECT_EQ(table->getChildByName(nameFromTable(4189)), nullptr);
    EXPECT_TRUE(inputFree());
}

struct WaveCase {
    // The target is the front of the shuffled list. With 2 in the list, a draw of 0 puts 4 before
    // it. A last draw of 0 then gives 5, 4, 2 and picks 5, while a 1 gives 4, 5, 2 and picks 4.
    std::vector<int> draws;
    int target;
    int suit;
    engine::Vec2 place;
    size_t index;  // in the table's order once the wave card is played
};

// googletest finds this by the argument's type, so it has to stay in the same namespace as the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const WaveCase& c, std::ostream* out) {
    *out << "target " << c.target;
}

class WildWaves : public SpecialCardsTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WildWaves, AWaveTurnsARandomCardWildWithItsRecordButItsBomb) {
    const WaveCase& c = GetParam();
    // The wave waits 60 s on its card; the sandglass card is never a target.
    startDesk({suitCard(1, -400, 100, 0, 4, R"("ti":60)"), suitCard(2, -200, 100, 1, 9),
               suitCard(3, 0, 100, 2, 10, R"("s":3)"), suitCard(4, 200, 100, 3, 11, R"("b":4)"),
               suitCard(5, 400, 250, 1, 12)});
    // Scripted after the desk is set up, so that the setup can't use up the wave's draws.
    engine::Random::script(c.draws);
    tapCard(1);
    EXPECT_FALSE(inputFree());
    // The card keeps its suit for at least 0.75 s and is wild by 0.85 s, with the input locked
    // from the tap until then.
    step(0.75);
    EXPECT_EQ(card(c.target)->record().type, c.suit);
    step(0.1);
    EXPECT_TRUE(inputFree());
    NodeCard* wild = card(c.target);
    ASSERT_NE(wild, nullptr);
    EXPECT_EQ(wild->record().type, CardKind::Wild);
    // Only the case with target 4 puts this to the test, as card 5 has no bomb to lose.
    EXPECT_EQ(wild->record().bombCount, 0);
    EXPECT_EQ(wild->getPosition(), c.place);
    // Once card 1 is played, the order is 2, 3, 4, 5. The wild card must keep its target's slot:
    // index 3 for card 5, 2 for card 4.
    EXPECT_EQ(table->tableCards()[c.index].get(), wild);
    play(c.target);
}

// Candidates in table order: 2, 4, 5; each goes in at a draw modulo the list's length so far, so the
// first of them can only end up last.
INSTANTIATE_TEST_SUITE_P(Draws, WildWaves,
                         ::testing::Values(WaveCase{{0, 0, 0}, 5, 1, {400, 250}, 3},
                                           WaveCase{{0, 0, 1}, 4, 3, {200, 100}, 2}));

TEST_F(SpecialEffects, AWaveWithoutTargetReleasesInputAtOnce) {
    startDesk({suitCard(1, -400, 100, 0, 4, R"("ti":60)"), suitCard(2, 0, 100, 1, 9, R"("l":1)")});
    tapCard(1);
    EXPECT_TRUE(inputFree());
    // Longer than the 0.85 s in which a wave changes its target, so a late change would be seen.
    step(1);
    EXPECT_EQ(card(2)->record().type, 1);
}

struct TumblerCase {
    int counter;
    int suit;
    bool takes;
};

void PrintTo(const TumblerCase& c, std::ostream* out) {
    *out << "tumbler " << c.counter << " suit " << c.suit;
}

class Tumblers : public SpecialCardsTest, public ::testing::WithParamInterface<TumblerCase> {};

TEST_P(Tumblers, ATumblerTakesOnlyItsColour) {
    const TumblerCase& c = GetParam();
    startDesk({suitCard(1, -300, 100, c.suit, 4),
               R"({"id":2,"x":0,"y":100,"tu":)" + std::to_string(c.counter) + "}",
               suitCard(3, 300, 100, 2, 10)});
    ASSERT_NE(dynamic_cast<NodeTumblerCard*>(card(2)), nullptr);
    // The desk entry gives no type; the record gets it from the parity of the counter.
    EXPECT_EQ(card(2)->record().type, c.counter % 2 ? CardKind::TumblerOdd : CardKind::TumblerEven);
    engine::Audio::instance().clearRecord();
    tapCard(1);
    // A matching suit takes one off, such as 3 to 2. A card of the other colour leaves the counter
    // alone but is played all the same, as the open pile shows below.
    EXPECT_EQ(card(2)->record().tumbler, c.takes ? c.counter - 1 : c.counter);
    EXPECT_EQ(played("everyonebl_dev_bell"), c.takes ? 1 : 0);
    step(0.55);
    EXPECT_EQ(table->openCard(), card(1));
    EXPECT_EQ(card(1)->getPosition(), LayerGameTable::openPilePosition());
}

// An odd counter takes the black suits 2 and 3, an even one the red suits 0 and 1.
INSTANTIATE_TEST_SUITE_P(Colours, Tumblers,
                         ::testing::Values(TumblerCase{3, 0, false}, TumblerCase{3, 1, false},
                                           TumblerCase{3, 2, true}, TumblerCase{3, 3, true},
                                           TumblerCase{4, 0, true}, TumblerCase{4, 1, true},
                                           TumblerCase{4, 2, false}, TumblerCase{4, 3, false}));

TEST_F(SpecialEffects, AnEmptiedTumblerLeavesTheTable) {
    startDesk(
        {suitCard(1, -300, 100, 2, 4), R"({"id":2,"x":0,"y":100,"tu":1})", suitCard(3, 300, 100, 1, 10)});
    engine::RefPtr<NodeCard> tumbler(card(2));
    tapCard(1);
    EXPECT_FALSE(onTable(2));
    step(1.95);
    // The tumbler stops counting as a table card at the tap, but its node stays for about 2 s.
    EXPECT_NE(tumbler->getParent(), nullptr);
    step(0.1);
    EXPECT_EQ(tumbler->getParent(), nullptr);
}

TEST_F(SpecialEffects, AFullBottleShootsThreeCardsOff) {
    startDesk({suitCard(1, -400, 100, 0, 4), suitCard(2, -300, 250, 0, 3), suitCard(3, -200, 100, 0, 2),
               kindCard(4, 0, 100, CardKind::Bottle, R"("special":{"num":0})"), suitCard(5, 200, 100, 1, 9),
               suitCard(6, 300, 250, 2, 10), suitCard(7, 400, 100, 3, 11), suitCard(8, 200, 250, 1, 7)});
    auto* bottle = dynamic_cast<NodeBottleCard*>(card(4));
    ASSERT_NE(bottle, nullptr);
    ASSERT_EQ(bottle->wantedSuit(), 0);
    engine::Audio::instance().clearRecord();
    play(1);
    play(2);
    // The sound comes with each play, while the fill count is read a little later, once the cards
    // have had time to arrive.
    EXPECT_EQ(played("everyonebl_dbm_solution"), 2);
    step(0.4);
    EXPECT_EQ(bottle->filled(), 2);
    play(3);
    step(0.35);
    EXPECT_EQ(bottle->filled(), 3);
    // Full: the bottle leaves and three of the four suit cards left are shot.
    EXPECT_FALSE(onTable(4));
    EXPECT_FALSE(inputFree());
    step(2.4);
    EXPECT_FALSE(inputFree());
    // Of the 8 cards, three were played and the bottle has left, which makes 4. The three shots
    // then leave 1, and the input comes back only after them.
    EXPECT_EQ(table->tableCards().size(), 4u);
    step(0.2);
    EXPECT_TRUE(inputFree());
    EXPECT_EQ(table->tableCards().size(), 1u);
    EXPECT_EQ(played("everyonebl_wel_record"), 1);
}

TEST_F(SpecialEffects, OnlyAPlayedCardFillsABottleNotADealtOne) {
    startDesk({kindCard(1, 0, 100, CardKind::Bottle, R"("special":{"num":3})"), suitCard(2, 200, 100, 3, 4)});
    auto* bottle = static_cast<NodeBottleCard*>(card(1));
    play(2);
    step(0.4);
    ASSERT_EQ(bottle->filled(), 1);
    // The dealt rank comes from the random pool; the suit is the generator's next draw.
    ASSERT_TRUE(stepUntil([this] { return table->randomPoolSize() >= 50; }));
    engine::Random::script({3});
    deal();
    // The dealt card has the very suit the bottle wants. The unchanged count below is therefore
    // due to the deal and not to a wrong suit.
    ASSERT_EQ(table->openCard()->record().type, 3);
    // More than twice the 0.4 s in which the played card filled the bottle.
    step(0.85);
    EXPECT_EQ(bottle->filled(), 1);
}

struct LeanCase {
    int draw;
    int suit;
};

void PrintTo(const LeanCase& c, std::ostream* out) {
    *out << "draw " << c.draw;
}

class BottleLean : public SpecialCardsTest, public ::testing::WithParamInterface<LeanCase> {};

TEST_P(BottleLean, AnUncoveredCardMayTakeTheBottlesSuit) {
    // On the first attempt a draw below 35 + 5 * 1 gives the uncovered card the bottle's suit.
    startDesk({suitCard(1, -200, 100, 0, 4), R"({"id":2,"x":-200,"y":250,"t":0,"o":[1]})",
               kindCard(3, 200, 100, CardKind::Bottle, R"("special":{"num":3})")});
    ASSERT_TRUE(stepUntil([this] { return table->randomPoolSize() >= 50; }));
    // The second draw is the one held against the limit of 40.
    engine::Random::script({0, GetParam().draw});
    tapCard(1);
    EXPECT_EQ(card(2)->record().type, GetParam().suit);
}

// 39 is the last draw that gives the bottle's suit 3; at 40 card 2 keeps its own suit 0.
INSTANTIATE_TEST_SUITE_P(Draws, BottleLean, ::testing::Values(LeanCase{39, 3}, LeanCase{40, 0}));

struct QuestLeanCase {
    // -1 means no suit has been set. Its case uses draw 0, which would otherwise win, so the
    // missing suit is the only reason for the card to keep its 0.
    int questSuit;
    int draw;
    int suit;
};

void PrintTo(const QuestLeanCase& c, std::ostream* out) {
    *out << "quest " << c.questSuit << " draw " << c.draw;
}

class QuestLean : public SpecialCardsTest, public ::testing::WithParamInterface<QuestLeanCase> {};

TEST_P(QuestLean, AReturningPlayersUncoveredCardMayTakeTheQuestSuit) {
    setIntSetting("quest_type", GetParam().questSuit);
    // A static value, set in each case so that no earlier test can decide the outcome.
    ItemQuest::longTimeReEnterIndex = 0;
    startDesk({suitCard(1, -200, 100, 0, 4), R"({"id":2,"x":-200,"y":250,"t":0,"o":[1]})"});
    ASSERT_TRUE(stepUntil([this] { return table->randomPoolSize() >= 50; }));
    engine::Random::script({0, GetParam().draw});
    tapCard(1);
    EXPECT_EQ(card(2)->record().type, GetParam().suit);
}

// Draws up to 38 of 100 take the quest's suit; without a quest suit yet the card keeps its own.
INSTANTIATE_TEST_SUITE_P(Draws, QuestLean,
                         ::testing::Values(QuestLeanCase{2, 38, 2}, QuestLeanCase{2, 39, 0},
                                           QuestLeanCase{-1, 0, 0}));

TEST_F(SpecialEffects, AnUncoveredDiceCardFeedsTheStockAfterItsRoll) {
    startDesk({suitCard(1, -300, 100, 0, 4),
               kindCard(2, 0, 250, CardKind::Dice, R"("special":{"num":2},"o":[1])"),
               suitCard(3, 300, 100, 2, 10)});
    const size_t stock = table->stockPile().size();
    engine::RefPtr<NodeCard> dice(card(2));
    tapCard(1);
    // The card lies uncovered for about 0.2 s before it leaves the table. Adding 0.7 s and 1.1 s
    // gives the 2.0 s at which the first stock card is due.
    step(0.15);
    EXPECT_TRUE(onTable(2));
    step(0.1);
    EXPECT_FALSE(onTable(2));
    // Up and larger in 0.7 s, the roll 1.1 s: the first card at 2.0 s.
    step(1.7);
    // 1.95 s have passed here, just short of the first card; the next 0.1 s brings it.
    EXPECT_EQ(table->stockPile().size(), stock);
    step(0.1);
    EXPECT_EQ(table->stockPile().size(), stock + 1);
    step(2);
    EXPECT_EQ(table->stockPile().size(), stock + 2);
    EXPECT_EQ(dice->getParent(), nullptr);
}

TEST_F(SpecialEffects, ANumberCardDealtUncoveredGoesAfterItArrives) {
    startDesk(
        {suitCard(1, -300, 100, 0, 4), kindCard(2, 0, 100, CardKind::Number, R"("special":{"num":3})")});
    const size_t stock = table->stockPile().size();
    // Nothing is tapped: the card is uncovered from the start and acts by itself, adding as many
    // stock cards as its number says.
    step(3);
    EXPECT_FALSE(onTable(2));
    EXPECT_EQ(table->stockPile().size(), stock + 3);
}

TEST_F(SpecialEffects, AGiftOpensIntoThreeStockCardsWhenTappedOrUncovered) {
    startDesk({kindCard(1, -300, 100, CardKind::Gift), suitCard(2, 0, 100, 0, 4),
               kindCard(3, 300, 250, CardKind::GiftB, R"("o":[2])")});
    // The plain gift kind is turned into a key when it is loaded, so the tests see the key's type.
    EXPECT_EQ(card(1)->record().type, CardKind::Key);
    const size_t stock = table->stockPile().size();
    tapCard(1);
    // A gift that is opening refuses a second tap, although it stays on the table for another half
    // second. Otherwise it could hand out its three cards twice.
    EXPECT_FALSE(tap(card(1)));
    step(0.45);
    EXPECT_TRUE(onTable(1));
    step(0.1);
    EXPECT_FALSE(onTable(1));
    EXPECT_EQ(table->stockPile().size(), stock + 3);
    step(0.5);
    // Playing card 2 uncovers the second gift, which then opens without a tap and brings the stock
    // to six more than at the start.
    play(2);
    step(0.6);
    EXPECT_FALSE(onTable(3));
    EXPECT_EQ(table->stockPile().size(), stock + 6);
    EXPECT_TRUE(table->tableCards().empty());
    // Both gifts check the table 3.5 s after opening: one clearing, one win.
    step(6);
    EXPECT_EQ(winDialogs, 1);
}

}  // namespace
