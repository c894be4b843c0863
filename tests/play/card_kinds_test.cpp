/*
 * Checks the functions that work on a bare card record: the choice of node kind from type, number
 * and tumbler counter, the preparation of a record before use, and the timeline frame of a show
 * type. No table or scene is built; a test fills a CardData by hand, calls the function and
 * compares the answer or the changed record. Random faces are scripted, so their values can be
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "play/CardKinds.h"
#include "play/ShowType.h"

namespace {

// The defaults leave the rank unset (-1) and the tumbler counter at 0, so the type alone decides
// the kind.
CardData card(int type, int number = -1, int tumbler = 0) {
    CardData record;
    record.type = type;
    record.number = number;
    record.tumbler = tumbler;
    return record;
}

TEST(CardKinds, TheFactoryTestsInItsOrder) {
    struct Case {
        CardData record;
        std::optional<CardNodeKind> kind;
    };
    // Type 9 is split by its number: 1 gives MagnetA, while 2 and the unset -1 both give MagnetB.
    // A type without a node must give nullopt, not a fallback kind.
    const std::vector<Case> cases = {
        {card(0, -1, 3), CardNodeKind::TumblerOdd},  // the tumbler counter wins over the kind
        {card(5, -1, 4), CardNodeKind::TumblerEven},
        {card(0), CardNodeKind::Poker},
        {card(3, 12), CardNodeKind::Poker},
        {card(5), CardNodeKind::Wild},
        {card(6, 3), CardNodeKind::Number},
        {card(7), CardNodeKind::Dice},
        {card(8), CardNodeKind::Project},
        {card(9, 1), CardNodeKind::MagnetA},
        {card(9, 2), CardNodeKind::MagnetB},
        {card(9), CardNodeKind::MagnetB},
        {card(10), CardNodeKind::Gift},
        {card(11), CardNodeKind::Gift},
        {card(32), CardNodeKind::Gift},
        {card(33), CardNodeKind::Gift},
        {card(34), CardNodeKind::Gift},
        {card(21), CardNodeKind::MoleChaser},
        {card(22), CardNodeKind::Mole},
        {card(23), CardNodeKind::Flower},
        {card(24), CardNodeKind::Red},
        {card(25), CardNodeKind::Black},
        {card(26), CardNodeKind::Cloud},
        {card(29), CardNodeKind::Bottle},
        {card(30), CardNodeKind::Poker},
        {card(31), CardNodeKind::Poker},
        {card(4), std::nullopt},
        {card(12), std::nullopt},
        {card(27), std::nullopt},
        {card(35), std::nullopt},
        {card(90001), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cardNodeKind(c.record), c.kind)
            << "type " << c.record.type << " tumbler " << c.record.tumbler;
}

TEST(CardKinds, ASuitCardRankOutsideTheRanksIsUnset) {
    // Ranks 0 to 12 and the wild rank 100 pass unchanged; 13, 99 and -5 fall outside and become
    // -1.
    for (auto [number, prepared] : std::vector<std::pair<int, int>>{
             {13, -1}, {99, -1}, {100, 100}, {12, 12}, {0, 0}, {-5, -1}, {-1, -1}}) {
        CardData record = card(2, number);
        prepareCardRecord(record);
        EXPECT_EQ(record.number, prepared) << number;
    }
    // Type 5 is no suit card, so its 40 is left alone.
    CardData wild = card(5, 40);
    prepareCardRecord(wild);
    EXPECT_EQ(wild.number, 40);
}

TEST(CardKinds, ATwoFaceCardIsGivenRandomFacesUpToTwo) {
    // Faces lie in 0 to 51, so a draw of 55 gives 55 - 52 = 3 and 60 gives 8. The first card lacks
    // one face and takes one draw, the second lacks two and takes the other two.
    engine::Random::script({55, 7, 60});
    CardData one = card(30);
    one.faces = {14};
    prepareCardRecord(one);
    EXPECT_EQ(one.faces, (std::vector<int>{14, 3}));
    CardData none = card(30);
    prepareCardRecord(none);
    EXPECT_EQ(none.faces, (std::vector<int>{7, 8}));
    CardData two = card(30);
    two.faces = {1, 2, 3};
    prepareCardRecord(two);
    EXPECT_EQ(two.faces, (std::vector<int>{1, 2, 3}));
}

TEST(CardKinds, OnlyAMirrorCardGetsItsMirrorCount) {
    CardData mirror = card(31);
    prepareCardRecord(mirror);
    EXPECT_EQ(mirror.mirrorCount, 1);
    // With a tumbler counter the card counts as a tumbler although its type is 31, so its mirror
    // count stays 0.
    CardData tumbler = card(31, -1, 2);
    prepareCardRecord(tumbler);
    EXPECT_EQ(tumbler.mirrorCount, 0);
}

TEST(CardKinds, ShowTypesAreStillFrames) {
    EXPECT_EQ(showTypeFrame(static_cast<int>(ShowType::FaceUp)), 20);
    EXPECT_EQ(showTypeFrame(static_cast<int>(ShowType::FaceDown)), 0);
    EXPECT_EQ(showTypeFrame(static_cast<int>(ShowType::NewStock)), 145);
    EXPECT_EQ(showTypeFrame(3), std::nullopt);
    EXPECT_EQ(showTypeFrame(-1), std::nullopt);
}

TEST(CardKinds, CopyingARecordCopiesItsLists) {
    CardData a = card(30);
    a.faces = {1, 2};
    a.coveredBy = {4};
    CardData b;
    b.copy(a);
    // Changing the source after the copy shows that b holds lists of its own; shared lists would
    // show the 3 here.
    a.faces.push_back(3);
    EXPECT_EQ(b.faces, (std::vector<int>{1, 2}));
    EXPECT_EQ(b.coveredBy, (std::vector<int>{4}));
}

}  // namespace
