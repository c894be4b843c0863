// Taps that a counter or a kind takes instead of a play: the open-card consuming taps, the bomb, the
// mirror and the routing of refused taps.
#include <functional>

#include "SpecialCardsTest.h"
#include "engine/Audio.h"
#include "play/CardKinds.h"
#include "play/NodePokerCard.h"

namespace {

using SpecialTaps = SpecialCardsTest;

// One row of the tap table. The counter gets onto card 1 either through keys, as level data, or
// through set, which writes the record after the desk has started. The tap must then bring what
// counter reads to after and play sound exactly once.
struct ConsumingTap {
    const char* name;
    const char* keys;                             // on card 1, a 4 that fits the open 5
    std::function<void(CardData&)> set;           // counters no level file sets
    std::function<int(const CardData&)> counter;  // what the tap uses up
    int after;
    const char* sound;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as the struct. Without it a failure message would show the parameter as raw bytes.
void PrintTo(const ConsumingTap& tap, std::ostream* out) {
    *out << tap.name;
}

class ConsumingTaps : public SpecialCardsTest, public ::testing::WithParamInterface<ConsumingTap> {};

// Card 1 would fit the open 5, so a counter that let the tap through would show up as card 1
// leaving the table.
TEST_P(ConsumingTaps, TheOpenCardIsUsedUpInsteadOfAPlay) {
    const ConsumingTap& t = GetParam();
    startDesk({suitCard(1, -200, 100, 0, 4, t.keys), suitCard(2, 200, 100, 2, 9)});
    // Rows that set their counter through keys leave this null, and calling an empty std::function
    // would throw.
    if (t.set) {
        t.set(card(1)->record());
        card(1)->refreshDisplay();
    }
    engine::Audio::instance().clearRecord();
    // The reference keeps the open card alive after it has left the scene, so its parent can still
    // be asked for at the end.
    engine::RefPtr<NodeCard> open(table->openCard());
    const size_t stock = table->stockPile().size();
    tapCard(1);
    // The open card flies into the tapped one; the emptied pile takes the next stock card.
    EXPECT_TRUE(table->openPile().empty());
    EXPECT_EQ(table->stockPile().size(), stock - 1);
    // Two looks at the flight: at 0.25 s the old open card is still in the scene, at 0.6 s it is
    // gone and the counter has changed.
    step(0.25);
    EXPECT_NE(open->getParent(), nullptr);
    step(0.35);
    EXPECT_EQ(open->getParent(), nullptr);
    EXPECT_EQ(t.counter(card(1)->record()), t.after);
    EXPECT_EQ(played(t.sound), 1);
    EXPECT_TRUE(onTable(1));
    EXPECT_EQ(table->openPile().size(), 1u);
    EXPECT_TRUE(inputFree());
}

// Not every tap takes just one off: the leaves go from 2 to 1, while the robot drops from 3
// straight to 0. The names become part of the test names, where GoogleTest takes only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Counters, ConsumingTaps,
    ::testing::Values(ConsumingTap{"wheat", R"("l":1)", nullptr, [](const CardData& c) { return c.wheat; }, 0,
                                   "everyonebl_con_geography"},
                      ConsumingTap{"leaves", R"("cl":2)", nullptr,
                                   [](const CardData& c) { return c.leafCount; }, 1, "everyonebl_app_hooray"},
                      ConsumingTap{"robot", R"("h":3)", nullptr,
                                   [](const CardData& c) { return c.robotCount; }, 0,
                                   "everyonebl_pan_interested"},
                      ConsumingTap{"top_two", "", [](CardData& c) { c.topTwo = 1; },
                                   [](const CardData& c) { return c.topTwo; }, 0, "everyonebl_lau_define"},
                      ConsumingTap{"stone", "", [](CardData& c) { c.stoneCount = 1; },
                                   [](const CardData& c) { return c.stoneCount; }, 0,
                                   "everyonebl_ima_login"}),
    [](const ::testing::TestParamInfo<ConsumingTap>& info) { return std::string(info.param.name); });

TEST_F(SpecialTaps, TheCardIsPlayedOnceItsCounterIsUsedUp) {
    startDesk({suitCard(1, -200, 100, 0, 4, R"("cl":1)"), suitCard(2, 200, 100, 2, 9)});
    tapCard(1);
    step(0.6);
    EXPECT_EQ(card(1)->record().leafCount, 0);
    // The first tap used up the open 5, so a stock card lies there now. The 4 can only be played
    // on a neighbouring rank; the assertion stops the test here if the stock offers another.
    const int open = rankOfOpenCard();
    ASSERT_TRUE(open == 3 || open == 5);
    play(1);
    EXPECT_EQ(table->openCard(), card(1));
}

TEST_F(SpecialTaps, NothingIsUsedUpWhileTheOpenCardIsStillLanding) {
    // The 4 is played; before it lands the wheat 3 fits it but finds no card at rest on the pile.
    startDesk({suitCard(1, -200, 100, 0, 4), suitCard(2, 200, 100, 1, 3, R"("l":1)")});
    tapCard(1);
    tapCard(2);
    EXPECT_EQ(card(2)->record().wheat, 1);
    // By now the 4 has landed and the 3 would fit it. The wheat still stands at 1, so the early
    // tap was dropped and not kept for later.
    step(0.6);
    EXPECT_EQ(table->openCard(), card(1));
    EXPECT_EQ(card(2)->record().wheat, 1);
}

TEST_F(SpecialTaps, ABombTakenByAFittingCardLeavesAndClearsTheTableOnce) {
    startDesk({suitCard(1, -200, 100, 0, 4, R"("b":5)")});
    engine::Audio::instance().clearRecord();
    tapCard(1);
    // Once: its button is off while the open card flies.
    EXPECT_FALSE(tap(card(1)));
    // The bomb is still there at 0.25 s and gone at 0.35 s, and its sound comes with its leaving,
    // not with the tap.
    step(0.25);
    EXPECT_TRUE(onTable(1));
    EXPECT_EQ(played("everyonebl_ref_plan"), 0);
    step(0.1);
    EXPECT_FALSE(onTable(1));
    EXPECT_EQ(played("everyonebl_ref_plan"), 1);
    // Card 1 was the only table card, so its leaving wins the level. The long wait would bring out
    // a second win dialog or a late loss.
    step(6);
    EXPECT_EQ(winDialogs, 1);
    EXPECT_EQ(posted("show_lose"), 0);
}

TEST_F(SpecialTaps, AMirrorTakesTheOpenCardsFaceThenShakes) {
    startDesk({kindCard(1, -200, 100, CardKind::Mirror), suitCard(2, 200, 100, 2, 9)});
    NodePokerCard* mirror = poker(1);
    ASSERT_NE(mirror, nullptr);
    ASSERT_TRUE(mirror->hasMirror());
    // A copy, taken before the tap, so the comparison below does not depend on what later happens
    // to the open card.
    const CardData open = table->openCard()->record();
    engine::Audio::instance().clearRecord();
    tapCard(1);
    EXPECT_FALSE(inputFree());
    EXPECT_EQ(played("everyonebl_dri_header"), 1);
    // At 0.45 s the mirror still counts 1; at 0.55 s it has the face, its count is 0 and input is
    // free again. The mirror itself is only expected gone at 0.95 s.
    step(0.45);
    EXPECT_EQ(mirror->record().mirrorCount, 1);
    step(0.1);
    EXPECT_TRUE(inputFree());
    EXPECT_EQ(mirror->record().mirrorCount, 0);
    EXPECT_EQ(mirror->record().type, open.type);
    EXPECT_EQ(mirror->record().number, open.number);
    step(0.4);
    EXPECT_FALSE(mirror->hasMirror());
    // An ordinary card now: a tap that does not fit only shakes it.
    engine::Audio::instance().clearRecord();
    tapCard(1);
    EXPECT_TRUE(inputFree());
    EXPECT_EQ(played("everyonebl_rev_register"), 0);
    EXPECT_EQ(played("everyonebl_dri_header"), 1);
}

TEST_F(SpecialTaps, AMirrorOverAWildCardOnlyShakes) {
    startDesk({kindCard(1, -200, 100, CardKind::Mirror), suitCard(2, 200, 100, 2, 9)});
    table->useWildBooster(table->convertToWorldSpace({0, -300}));
    // The booster's card needs time to arrive and blocks input meanwhile; a tap before that would
    // be judged against the old open card.
    ASSERT_TRUE(stepUntil([] { return !LayerGameTable::isForbid; }, 2));
    ASSERT_EQ(table->openCard()->record().type, CardKind::Wild);
    tapCard(1);
    // Unlike a mirror that takes a face, this one never locks input, and after a second its count
    // is still 1, so no copy follows late.
    EXPECT_TRUE(inputFree());
    step(1);
    EXPECT_EQ(card(1)->record().mirrorCount, 1);
}

TEST_F(SpecialTaps, AChaserWithoutAMoleShakes) {
    startDesk({kindCard(1, -200, 100, CardKind::MoleChaser), suitCard(2, 200, 100, 2, 9)});
    engine::Audio::instance().clearRecord();
    tapCard(1);
    EXPECT_EQ(played("everyonebl_dri_header"), 1);
    EXPECT_TRUE(onTable(1));
    EXPECT_TRUE(inputFree());
}

}  // namespace
