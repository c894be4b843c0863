#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "TableTest.h"
#include "engine/Audio.h"
#include "play/CardKinds.h"
#include "play/InventoryManager.h"
#include "play/LevelFlowHooks.h"

namespace {

constexpr const char* kDesk = R"({"id":1,"x":-150,"y":150,"t":0,"special":{"num":4}},)"
                              R"({"id":2,"x":150,"y":150,"t":1,"special":{"num":6}},)"
                              R"({"id":3,"x":-150,"y":0,"t":2,"special":{"num":3},"o":[1]},)"
                              R"({"id":4,"x":150,"y":0,"t":3,"special":{"num":9}},)"
                              R"({"id":5,"x":-300,"y":0,"t":0,"special":{"num":2},"o":[3]})";

class Boosters : public TableTest {
  protected:
    void startLevel() {
        writeLevel(1, levelDocument(kDesk, 5));
        ASSERT_TRUE(start(1));
    }
    long countIn(const LayerGameTable::Cards& cards, int type, int number) const {
        return std::count_if(cards.begin(), cards.end(), [&](const auto& c) {
            return c->record().type == type || (number >= 0 && c->record().number == number);
        });
    }
};

TEST_F(Boosters, ChosenBoostersAreSpentAndEachReleasesTheInput) {
    LevelStartBoosters::selectedBoosters.fill(true);
    startLevel();
    step(7);
    EXPECT_FALSE(LayerGameTable::isForbid);
    EXPECT_EQ(LevelStartBoosters::selectedBoosters, (std::array<bool, 4>{}));
    for (GameItem booster : {GameItem::Light, GameItem::Qualifier, GameItem::RandomRadio, GameItem::Robot})
        EXPECT_EQ(InventoryManager::itemCount(booster), 2) << toInt(booster);
    // The radio made two cards wild in their suit; the qualifier took uncovered plain ones away.
    EXPECT_EQ(countIn(table->tableCards(), -1, CardKind::AnyRank), 2);
    EXPECT_LT(table->tableCards().size(), 5u);
    EXPECT_GE(table->tableCards().size(), 2u);
    for (const auto& card : table->tableCards())
        EXPECT_EQ(card->getParent(), table);
    // The robot brought three cards, each at its place in the stock.
    ASSERT_EQ(table->stockPile().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(table->stockPile()[i]->restsInPile);
        EXPECT_EQ(table->stockPile()[i]->getPosition(), LayerGameTable::stockPosition(i));
    }
    EXPECT_EQ(table->lightBoosterLevel(), 3);
    deal();
    EXPECT_EQ(table->lightBoosterLevel(), 2);
}

struct SequenceCase {
    const char* name;
    std::array<bool, 4> chosen;  // light, qualifier, random radio, robot
    double opensAfter;           // seconds from the level-start step
};

void PrintTo(const SequenceCase& c, std::ostream* out) {
    *out << c.name;
}

class BoosterSequence : public Boosters, public ::testing::WithParamInterface<SequenceCase> {};

// Radio and qualifier start at once, the robot 2.06 s later, the light (or the video check) after
// the robot's 1.5 s and the second video check 2.3 s after that. The qualifier's three cards take
// it to 2.3 s, past its 2.06 s step: input opens only when the sequence is through and the last
// running effect has ended.
TEST_P(BoosterSequence, InputOpensWhenTheLastRunningBoosterHasEnded) {
    const SequenceCase& c = GetParam();
    LevelStartBoosters::selectedBoosters = c.chosen;
    writeLevel(1, levelDocument(kDesk, 5));
    ASSERT_NE(start(1, false), nullptr);
    // The level-start step spends the first chosen booster at once.
    ASSERT_TRUE(stepUntil([&c] { return LevelStartBoosters::selectedBoosters != c.chosen; }));
    int frames = 0;
    for (; frames < 8 * 60 && LayerGameTable::isForbid; ++frames)
        stepFrames(1);
    EXPECT_NEAR(frames / 60.0, c.opensAfter, 2.5 / 60);
    // The second video check and the boosters' ends leave it open.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        stepFrames(1);
        ASSERT_FALSE(LayerGameTable::isForbid) << "locked again " << frame << " frames after opening";
    }
}

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterSequence,
                         ::testing::Values(SequenceCase{"all four", {true, true, true, true}, 4.56},
                                           SequenceCase{"qualifier alone", {false, true, false, false}, 2.3},
                                           SequenceCase{
                                               "qualifier and robot", {false, true, false, true}, 3.56},
                                           SequenceCase{"radio and light", {true, false, true, false}, 1.0}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(Boosters, ABoosterWonByVideoIsFreeAndRunsAtOnce) {
    LevelStartBoosters::videoBooster = toInt(GameItem::Robot);
    startLevel();
    EXPECT_EQ(LevelStartBoosters::videoBooster, -1);
    step(2);
    EXPECT_EQ(table->stockPile().size(), 7u);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), 3);
    EXPECT_FALSE(LayerGameTable::isForbid);
}

TEST_F(Boosters, AnUnlimitedBoosterIsNotSpent) {
    InventoryManager::addUnlimitedSeconds(GameItem::UnlimitedLight, 600);
    LevelStartBoosters::selectedBoosters[0] = true;
    startLevel();
    step(2);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), 3);
    EXPECT_EQ(table->lightBoosterLevel(), 3);
}

TEST_F(Boosters, TheWildCardBecomesTheOpenCard) {
    startLevel();
    table->useWildBooster({640, 650});
    EXPECT_TRUE(LayerGameTable::isForbid);
    step(0.6);
    EXPECT_FALSE(LayerGameTable::isForbid);
    ASSERT_EQ(table->openPile().size(), 2u);
    EXPECT_EQ(table->openCard()->record().type, CardKind::Wild);
    EXPECT_FALSE(table->canUndo());
    EXPECT_FALSE(table->openPile().front()->isVisible());
    // A nine did not fit the five; it fits the wild card.
    play(4);
    EXPECT_EQ(rankOfOpenCard(), 9);
    table->undo();
    EXPECT_EQ(table->openCard()->record().type, CardKind::Wild);
    table->undo();
    EXPECT_EQ(table->openCard()->record().type, CardKind::Wild);
}

TEST_F(Boosters, RewardCardsJumpIntoTheStock) {
    startLevel();
    hud.addFiveVisible = true;
    table->addRewardCard(2, true, {900, 600});
    EXPECT_FALSE(hud.addFiveVisible);
    step(0.9);
    const auto& stock = table->stockPile();
    ASSERT_EQ(stock.size(), 6u);
    EXPECT_EQ(countIn(stock, CardKind::Wild, -1), 2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(stock[i]->getPosition(), LayerGameTable::stockPosition(i)) << i;
        EXPECT_TRUE(stock[i]->touchWidget()->isEnabled()) << i;
    }
    // A wild card dealt from the stock keeps its kind.
    while (table->openCard()->record().type != CardKind::Wild)
        deal();
    EXPECT_EQ(table->openCard()->record().number, -1);
}

TEST_F(Boosters, AddFiveCardsFanIn) {
    startLevel();
    clearNotifications();
    engine::Audio::instance().clearRecord();
    table->addStockCards(5, 0);
    EXPECT_EQ(table->stockPile().size(), 9u);
    step(1.2);
    const auto sounds = soundsPlayed();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "mainland/everyonebl_cry_median.ogg"), 5);
    EXPECT_EQ(table->stockPile().back()->getPosition(), LayerGameTable::stockPosition(8));
}

}  // namespace
