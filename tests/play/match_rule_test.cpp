/*
 * Runs fitsOpenCard and isAdjacentRank through tables of cases and compares the answers. A card is
 * described by type and number: types 0 and 1 go with Red, 2 and 3 with Black, and ranks run from
 * 0 for the ace to 12 for the king. The helpers below build the cards, so that one row holds one
 * rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/CardKinds.h"
#include "play/LayerGameTable.h"

namespace {

// Sets the two values the rule starts from and leaves the other members as CardData's defaults, so
// a row without with() tests type and number alone.
CardData cardOf(int type, int number) {
    CardData c;
    c.type = type;
    c.number = number;
    return c;
}

// card is the one being played and open the one it would land on; the rows for wild and project
// cards need this distinction.
struct Fit {
    const char* what;
    CardData card;
    CardData open;
    bool fits;
};

// Works on its own copy and sets the counter picked by the member pointer to 1. The blocking rows
// use a king on an ace, which fits without a counter, so the counter alone turns the answer to
// false.
CardData with(CardData c, int CardData::*counter) {
    c.*counter = 1;
    return c;
}

TEST(MatchRule, Matrix) {
    using namespace CardKind;
    const std::vector<Fit> cases = {
        {"king on ace", cardOf(0, 12), cardOf(2, 0), true},
        {"ace on king", cardOf(3, 0), cardOf(1, 12), true},
        {"two on ace", cardOf(1, 1), cardOf(0, 0), true},
        {"same rank", cardOf(1, 5), cardOf(0, 5), false},
        {"two apart", cardOf(1, 7), cardOf(0, 5), false},
        {"unset rank next to an ace", cardOf(0, -1), cardOf(1, 0), false},
        {"unset rank next to a queen", cardOf(0, -1), cardOf(1, 11), false},
        {"wild rank on its suit", cardOf(2, AnyRank), cardOf(2, 7), true},
        {"wild rank on another suit", cardOf(2, AnyRank), cardOf(3, 7), false},
        {"card on its suit's wild rank", cardOf(1, 4), cardOf(1, AnyRank), true},
        {"card on another suit's wild rank", cardOf(1, 4), cardOf(0, AnyRank), false},
        {"red colour on a red suit", cardOf(Red, -1), cardOf(1, 3), true},
        {"red colour on red colour", cardOf(Red, -1), cardOf(Red, -1), true},
        {"red colour on a black suit", cardOf(Red, -1), cardOf(2, 3), false},
        {"red suit on red colour", cardOf(0, 8), cardOf(Red, -1), true},
        {"black suit on red colour", cardOf(3, 8), cardOf(Red, -1), false},
        {"black colour on a black suit", cardOf(Black, -1), cardOf(3, 3), true},
        {"black colour on red colour", cardOf(Black, -1), cardOf(Red, -1), false},
        {"black suit on black colour", cardOf(2, 8), cardOf(Black, -1), true},
        {"wild on a suit", cardOf(Wild, -1), cardOf(2, 9), true},
        {"wild on a colour card", cardOf(Wild, -1), cardOf(Black, -1), true},
        {"suit on wild", cardOf(1, 9), cardOf(Wild, -1), true},
        {"colour on wild", cardOf(Red, -1), cardOf(Wild, -1), true},
        {"project card on wild", cardOf(Project, 0), cardOf(Wild, -1), false},
        {"flower card on a suit", cardOf(Flower, 0), cardOf(0, 1), false},
        {"sandglass blocks", with(cardOf(0, 12), &CardData::sandglassCount), cardOf(2, 0), false},
        {"flowers block", with(cardOf(0, 12), &CardData::flowerCount), cardOf(2, 0), false},
        {"mirror blocks", with(cardOf(0, 12), &CardData::mirrorCount), cardOf(2, 0), false},
        {"mirror blocks a wild", with(cardOf(Wild, -1), &CardData::mirrorCount), cardOf(2, 0), false},
    };
    for (const Fit& c : cases)
        EXPECT_EQ(fitsOpenCard(c.card, c.open), c.fits) << c.what;
}

TEST(MatchRule, AdjacentRanksAreBothInTheDeck) {
    struct Pair {
        int a, b;
        bool adjacent;
    };
    // The ends join, so 12 and 0 are neighbours, but both ranks must lie in 0 to 12. 13 and 12
    // differ by one and still fail. -1 must not wrap to 12, which would make it a neighbour of 0
    // and 11.
    const std::vector<Pair> cases = {{12, 0, true},  {0, 12, true},   {5, 6, true},     {6, 5, true},
                                     {5, 5, false},  {5, 7, false},   {100, 99, false}, {-1, 0, false},
                                     {0, -1, false}, {-1, 11, false}, {13, 12, false},  {12, 13, false}};
    for (const Pair& p : cases)
        EXPECT_EQ(isAdjacentRank(p.a, p.b), p.adjacent) << p.a << " " << p.b;
}

}  // namespace
