/*
 * Checks the HUD's streak row, whose slots fill one step at a time until the full row pays a
 * reward and gives way to the next. Random draws choose some of the row kinds, so they are
 * scripted to make lengths and rewards predictable. makeRow has to come first, since it builds the
 * HUD that the other helpers read. Rewards are checked where they arrive, in the coin wallet and
 * in the table's counts of extra cards.
 */
#include <gtest/gtest.h>

#include "HudTest.h"
#include "app/NameTable.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "play/CoinWallet.h"
#include "play/ItemStreaks.h"
#include "play/LayerGameHud.h"

namespace {

class StreakTest : public HudTest {
  protected:
    // The HUD of level 10 with the first row's draw scripted.
    ItemStreaks* makeRow(int firstDraw) {
        // The draw is scripted before the HUD exists, because building it already settles the
        // first row's kind.
        loadLevel(10);
        engine::Random::script({firstDraw});
        hud = LayerGameHud::create(&table);
        scene->addChild(hud);
        stepFrames(1);
        return hud->streaks();
    }
    // Plays the row full and waits for the next one.
    void fillRow(ItemStreaks* row, int nextDraw) {
        // Read once before the loop, as the row that follows may have another length.
        const int length = row->length();
        for (int i = 0; i < length; ++i)
            row->advance(0);
        // Scripted before time runs, so that the next row's draw finds it.
        engine::Random::script({nextDraw});
        step(1.1);
    }
    // Slots count from 0 but their nodes from 1, so slot 4 is the node ending in 5. The result is
    // null if no sprite is found there.
    engine::Sprite* picture(int slot) const {
        return dynamic_cast<engine::Sprite*>(
            hud->streaks()->getWidget()->findChild(nameFromTable(3) + "/" + nameFromTable(517) +
                                                   std::to_string(slot + 1) + "/" + nameFromTable(650)));
    }

    // Null until makeRow sets it; each further call replaces it.
    LayerGameHud* hud = nullptr;
};

TEST_F(StreakTest, RowKindsFollowTheRowsPaid) {
    const struct {
        int firstDraw;
        int laterDraw;
        std::vector<int> lengths;
    } cases[] = {{10, 1, {5, 4, 6, 5}}, {89, 3, {5, 4, 6, 4}}, {90, 5, {4, 5, 6, 6}}};
    // The first draw gives 5 slots up to 89 and 4 from 90. The next two rows bring the lengths not
    // yet seen, whatever is drawn. From the fourth row the draw decides again: 1 gives 5 slots, 3
    // gives 4 and 5 gives 6.
    for (const auto& c : cases) {
        ItemStreaks* row = makeRow(c.firstDraw);
        std::vector<int> lengths;
        for (int r = 0; r < 4; ++r) {
            lengths.push_back(row->length());
            fillRow(row, c.laterDraw);
        }
        EXPECT_EQ(lengths, c.lengths) << c.firstDraw;
        EXPECT_EQ(row->rowsDone(), 4);
        hud->removeFromParent();
    }
}

TEST_F(StreakTest, FullRowsPayTheirKindOnce) {
    ItemStreaks* row = makeRow(95);  // 4 slots, 100 coins
    const int coins = CoinWallet::coins();
    fillRow(row, 0);
    EXPECT_EQ(CoinWallet::coins(), coins + 100);
    fillRow(row, 0);  // 5 slots, an extra card
    EXPECT_EQ(table.rewardCards, 1);
    fillRow(row, 0);  // 6 slots, an extra wild card
    EXPECT_EQ(table.wildRewardCards, 1);
    // Time for a late second payment to show up; coins and cards must stay as they are.
    step(3);
    EXPECT_EQ(CoinWallet::coins(), coins + 100);
    EXPECT_EQ(table.rewardCards + table.wildRewardCards, 2);
}

TEST_F(StreakTest, TheRowFillsFromItsEndAndTellsWhenSixSlotsHaveOneLeft) {
    ItemStreaks* row = makeRow(95);
    fillRow(row, 0);
    fillRow(row, 0);
    ASSERT_EQ(row->length(), 6);
    std::vector<bool> answers;
    // Slots fill from 5 downwards and store another number than the one passed in: 0 is kept as 1,
    // 10 as 11, but 5 as 7. The fifth step leaves only slot 0 empty and so answers true.
    for (int type : {0, 5, 2, 10, 1})
        answers.push_back(row->advance(type));
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(row->slotType(5), 1);
    EXPECT_EQ(row->slotType(4), 7);  // a wild card
    EXPECT_EQ(row->slotType(2), 11);
    EXPECT_EQ(picture(4)->getSpriteFrameName(), "unlucky/onto/type7.png");
    // A type past the pictures keeps whatever the slot showed.
    EXPECT_EQ(picture(2)->getSpriteFrameName(), "unlucky/onto/type1.png");
    EXPECT_FALSE(picture(0)->isVisible());
    EXPECT_TRUE(picture(1)->isVisible());
}

TEST_F(StreakTest, UndoAndStockDealsTakeStepsAwayButNeverAPaidReward) {
    ItemStreaks* row = makeRow(10);  // 5 slots, an extra card
    row->advance(0);
    row->advance(1);
    // The latest step is undone first: slot 3 empties while slot 4 keeps its type.
    row->stepBack();
    EXPECT_EQ(row->progress(), 1);
    EXPECT_EQ(row->slotType(3), 0);
    EXPECT_EQ(row->slotType(4), 1);
    row->clear();
    EXPECT_EQ(row->progress(), 0);
    EXPECT_EQ(row->slotType(4), 0);
    EXPECT_EQ(row->length(), 5);

    fillRow(row, 0);
    EXPECT_EQ(table.rewardCards, 1);
    // The paid row is gone and the new one is empty, so progress stays at 0 and the extra card is
    // kept.
    row->stepBack();
    EXPECT_EQ(row->progress(), 0);
    EXPECT_EQ(table.rewardCards, 1);
}

TEST_F(StreakTest, TheBackgroundShrinksWithTheRow) {
    ItemStreaks* row = makeRow(95);
    engine::Node* background = row->getWidget()->findChild(nameFromTable(3) + "/" + nameFromTable(712));
    // Six slots take the full 320, and each missing slot takes 50 off: 220 for four.
    EXPECT_EQ(background->getContentSize().width, 320 - 2 * 50);
    EXPECT_FALSE(row->getWidget()->findChild(slotPath({3}) + "/" + nameFromTable(517) + "5")->isVisible());
    fillRow(row, 0);
    fillRow(row, 0);
    EXPECT_EQ(background->getContentSize().width, 320);
    auto* icon = dynamic_cast<engine::Sprite*>(row->getWidget()->findChild(slotPath({3, 326, 98})));
    EXPECT_EQ(icon->getSpriteFrameName(), "unlucky/onto/reward3.png");
    step(0.3);
    EXPECT_EQ(icon->getPosition(), engine::Vec2());
}

}  // namespace
