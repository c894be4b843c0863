// The kinds that clear cards: magnets, the project card, the flower card and the mole chaser.
#include "SpecialCardsTest.h"
#include "engine/Audio.h"
#include "play/CardKinds.h"

namespace {

using SpecialClearing = SpecialCardsTest;

TEST_F(SpecialClearing, AMagnetPullsTheUncoveredCardsOfItsColourOneByOne) {
    startDesk({kindCard(1, -400, 100, CardKind::Magnet, R"("special":{"num":1})"),
               suitCard(2, -200, 100, 0, 9), suitCard(3, 0, 100, 1, 10), suitCard(4, 200, 100, 2, 11),
               suitCard(5, 400, 100, 1, 12, R"("o":[4])")});
    hud.streakTypes.clear();
    engine::RefPtr<NodeCard> magnet(card(1));
    tapCard(1);
    // The magnet leaves at once; input stays free.
    EXPECT_FALSE(onTable(1));
    EXPECT_TRUE(inputFree());
    // Target i turns from 0.5 i s for 0.5 s, then leaves 0.1 i s later and reaches the centre 0.5 s on.
    step(0.55);
    EXPECT_FALSE(onTable(2));
    EXPECT_TRUE(onTable(3));
    step(0.6);
    EXPECT_FALSE(onTable(3));
    EXPECT_EQ(hud.streakTypes, std::vector<int>{0});
    step(0.5);
    EXPECT_EQ(hud.streakTypes, (std::vector<int>{0, 1}));
    // The black card stays, and so does the red one that was covered when the pull began.
    EXPECT_TRUE(onTable(4));
    EXPECT_TRUE(onTable(5));
    step(0.6);
    EXPECT_EQ(magnet->getParent(), nullptr);
}

TEST_F(SpecialClearing, AMagnetWithoutTargetsFizzles) {
    startDesk(
        {kindCard(1, -400, 100, CardKind::Magnet, R"("special":{"num":2})"), suitCard(2, -200, 100, 0, 9)});
    engine::RefPtr<NodeCard> magnet(card(1));
    tapCard(1);
    EXPECT_FALSE(onTable(1));
    step(0.6);
    EXPECT_EQ(magnet->getParent(), nullptr);
    EXPECT_TRUE(onTable(2));
    EXPECT_TRUE(inputFree());
}

TEST_F(SpecialClearing, AProjectsRocksKnockItsTargetsOntoTheOpenPile) {
    // Two uncovered cards are fewer than four: the unranked card under the 9 is hit as well.
    startDesk({kindCard(1, -400, 100, CardKind::Project), suitCard(2, -200, 100, 0, 9),
               suitCard(3, 0, 100, 1, 10), R"({"id":4,"x":-200,"y":250,"t":2,"o":[2]})",
               suitCard(5, 200, 250, 3, 12, R"("o":[2,3])")});
    engine::Audio::instance().clearRecord();
    tapCard(1);
    EXPECT_EQ(played("card_volcano_appear"), 1);
    for (int id : {1, 2, 3, 4})
        EXPECT_FALSE(onTable(id)) << id;
    // The 12 under two of them is free as they leave, before any rock has landed.
    EXPECT_TRUE(card(5)->isUncovered());
    // Rock o lands after (35 o + 35) / 60 + 1 s; its target is played 0.5 s later.
    step(2.0);
    EXPECT_EQ(table->openPile().size(), 1u);
    step(0.1);
    EXPECT_EQ(table->openPile().size(), 2u);
    EXPECT_EQ(played("card_volcano_explode"), 1);
    step(1.3);
    EXPECT_EQ(table->openPile().size(), 4u);
    EXPECT_EQ(table->streak(), 3);
    EXPECT_EQ(table->openCard()->record().id, 4);
    // The card played from under the 9 got a rank.
    EXPECT_GE(card(4)->record().number, 0);
    EXPECT_TRUE(inputFree());
}

TEST_F(SpecialClearing, TheFlowerCardFreesFloweredCards) {
    startDesk({suitCard(1, -200, 100, 0, 4, R"("fl":2)"), kindCard(2, 200, 100, CardKind::Flower)});
    // The flowered 4 fits nothing; the flower card counts as playable.
    EXPECT_FALSE(table->canPlayOnOpenCard(*card(1)));
    EXPECT_EQ(table->findPlayableCard(), card(2));
    engine::RefPtr<NodeCard> flowers(card(2));
    engine::Audio::instance().clearRecord();
    tapCard(2);
    EXPECT_EQ(played("everyonebl_gen_adventure"), 1);
    EXPECT_FALSE(onTable(2));
    EXPECT_EQ(card(1)->record().flowerCount, 0);
    EXPECT_TRUE(table->canPlayOnOpenCard(*card(1)));
    step(2.7);
    EXPECT_EQ(flowers->getParent(), nullptr);
    EXPECT_NE(card(1)->findChild("NodeEffectFlower"), nullptr);
    play(1);
    step(6);
    EXPECT_EQ(winDialogs, 1);
}

TEST_F(SpecialClearing, TheChaserScaresTheMoleOffTheTable) {
    startDesk({kindCard(1, -200, 100, CardKind::MoleChaser), kindCard(2, 200, 100, CardKind::Mole),
               suitCard(3, 0, 250, 2, 9)});
    engine::RefPtr<NodeCard> mole(card(2));
    engine::Audio::instance().clearRecord();
    tapCard(1);
    EXPECT_FALSE(onTable(1));
    EXPECT_FALSE(inputFree());
    step(0.45);
    EXPECT_TRUE(onTable(2));
    step(0.1);
    EXPECT_FALSE(onTable(2));
    EXPECT_EQ(played("everyonebl_pol_getter"), 1);
    step(0.4);
    EXPECT_FALSE(inputFree());
    step(0.1);
    EXPECT_TRUE(inputFree());
    step(1);
    EXPECT_EQ(mole->getParent(), nullptr);
}

TEST_F(SpecialClearing, StockDealsShakeTheChasersWhileAMoleIsUncovered) {
    startDesk({kindCard(1, -200, 100, CardKind::MoleChaser), kindCard(2, 200, 100, CardKind::Mole)});
    engine::Audio::instance().clearRecord();
    deal();
    EXPECT_EQ(played("everyonebl_inv_project"), 1);
}

}  // namespace
