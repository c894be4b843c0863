// The counters that fall after each play and stock deal: bombs, rank shifts, medusas, snowflakes,
// clouds and robots.
#include <algorithm>
#include <string>
#include <vector>

#include "SpecialCardsTest.h"
#include "engine/Audio.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "play/CardKinds.h"
#include "play/NodePokerCard.h"

namespace {

using SpecialTicks = SpecialCardsTest;

// The "o" key lists the cards lying over a card, so bomb 3 waits under card 4. Bomb 2 goes from 5
// to 4 with the play and to 3 with the deal, whose card lands on a pile that already holds cards.
TEST_F(SpecialTicks, BombsCountDownAfterPlaysAndLandingsOnAFullPile) {
    startDesk({suitCard(1, -300, 100, 0, 4), suitCard(2, 0, 100, 2, 9, R"("b":5)"),
               suitCard(3, 300, 100, 3, 10, R"("b":5,"o":[4])"), suitCard(4, 300, 250, 1, 11)});
    // The first stock card landed on an empty pile: no bomb counted.
    EXPECT_EQ(card(2)->record().bombCount, 5);
    play(1);
    EXPECT_EQ(card(2)->record().bombCount, 4);
    // Covered, the second bomb waits.
    EXPECT_EQ(card(3)->record().bombCount, 5);
    deal();
    EXPECT_EQ(card(2)->record().bombCount, 3);
    EXPECT_TRUE(inputFree());
}

// Both bombs stand at 1, so the same play takes both to 0. Each one sounds, but the loss they
// share may be posted only once.
TEST_F(SpecialTicks, TwoBombsGoingOffLoseTheLevelWithOneShowLose) {
    startDesk({suitCard(1, -300, 100, 0, 4), suitCard(2, 0, 100, 2, 9, R"("b":1)"),
               suitCard(3, 300, 100, 3, 10, R"("b":1)")});
    engine::Audio::instance().clearRecord();
    clearNotifications();
    tapCard(1);
    EXPECT_EQ(played("everyonebl_eff_crazy"), 2);
    // Lost: nothing more can be played.
    EXPECT_FALSE(inputFree());
    // The loss is posted between 0.95 s and 1.05 s after the tap. The 5 s after that would reveal
    // a second one from the other bomb.
    step(0.95);
    EXPECT_EQ(posted("show_lose"), 0);
    step(0.1);
    EXPECT_EQ(posted("show_lose"), 1);
    step(5);
    EXPECT_EQ(posted("show_lose"), 1);
    EXPECT_FALSE(inputFree());
    EXPECT_EQ(winDialogs, 0);
}

TEST_F(SpecialTicks, ARestartBeforeTheLossIsPostedCancelsIt) {
    startDesk({suitCard(1, -300, 100, 0, 4), suitCard(2, 0, 100, 2, 9, R"("b":1)")});
    clearNotifications();
    tapCard(1);
    // Half a second is before the loss is due, about 1 s after the tap. The 2 s stepped after the
    // restart carry the clock past that moment, so a leftover timer would show.
    step(0.5);
    engine::NotificationCenter::instance().postNotification("restart_game");
    ASSERT_TRUE(stepUntil(inputFree));
    step(2);
    EXPECT_EQ(posted("show_lose"), 0);
    EXPECT_EQ(card(2)->record().bombCount, 1);
}

// Ranks run from 0 to 12 and wrap at both ends. With "var" 1 the card goes 12, 0, 1; with "var" 2
// it goes 0, 12, 11. The play makes the first step and the stock deal the second.
TEST_F(SpecialTicks, RanksShiftUpAndDownWhileUncovered) {
    startDesk({suitCard(1, -300, 100, 0, 4), suitCard(2, 0, 100, 2, 12, R"("var":1)"),
               suitCard(3, 300, 100, 3, 0, R"("var":2)")});
    play(1);
    EXPECT_EQ(card(2)->record().number, 0);
    EXPECT_EQ(card(3)->record().number, 12);
    deal();
    EXPECT_EQ(card(2)->record().number, 1);
    EXPECT_EQ(card(3)->record().number, 11);
}

// The medusa starts at 2: the first play leaves 1, the deal changes nothing, and the second play
// brings it to 0, which puts a stone of 2 on the card.
TEST_F(SpecialTicks, AMedusaTurnsToStoneAfterPlaysAndATapChipsIt) {
    startDesk({suitCard(1, -300, 100, 0, 6), suitCard(2, -100, 100, 1, 7),
               suitCard(3, 100, 100, 2, 8, R"("st":2)"), suitCard(4, 300, 100, 3, 11)});
    engine::Audio::instance().clearRecord();
    play(1);
    EXPECT_EQ(played("everyonebl_sal_prevent"), 1);
    EXPECT_EQ(card(3)->record().medusaCount, 1);
    // Stock deals leave the medusa alone.
    deal();
    EXPECT_EQ(card(3)->record().medusaCount, 1);
    // The deal put an unknown stock card on top, and the 7 can only follow on a 6 or an 8.
    const int open = rankOfOpenCard();
    ASSERT_TRUE(open == 6 || open == 8) << open;
    play(2);
    EXPECT_EQ(played("everyonebl_url_rough"), 1);
    EXPECT_EQ(card(3)->record().medusaCount, 0);
    EXPECT_EQ(card(3)->record().stoneCount, 2);
    step(1.2);
    EXPECT_EQ(guide.shown.back(), "medusa2");
    // The 8 fits the 7 but a tap chips its stone instead.
    engine::Audio::instance().clearRecord();
    tapCard(3);
    EXPECT_EQ(card(3)->record().stoneCount, 1);
    EXPECT_EQ(played("everyonebl_tro_theunitedstates"), 1);
    // The chip counts at once, with no time stepped. The wait makes sure that the card is not
    // played afterwards either.
    step(0.5);
    EXPECT_TRUE(onTable(3));
}

// The draws are handed out in this order; the targets are the ids of the two cards that must end
// with a top two.
struct FlakeCase {
    std::vector<int> draws;
    std::vector<int> targets;
};

void PrintTo(const FlakeCase& c, std::ostream* out) {
    *out << "targets " << c.targets[0] << " " << c.targets[1];
}

class Snowflakes : public SpecialCardsTest, public ::testing::WithParamInterface<FlakeCase> {};

TEST_P(Snowflakes, AMeltedSnowflakeSendsTopTwoToTwoRandomCards) {
    startDesk({suitCard(1, -400, 100, 0, 4), suitCard(2, -200, 100, 1, 9, R"("sf":1)"),
               suitCard(3, 0, 100, 2, 10), suitCard(4, 200, 100, 3, 11), suitCard(5, 400, 100, 0, 12)});
    engine::Audio::instance().clearRecord();
    // The list is built in table order from the snowflake card on: 2, 3, 4, 5.
    engine::Random::script(GetParam().draws);
    tapCard(1);
    EXPECT_EQ(played("everyonebl_pal_tool"), 1);
    EXPECT_EQ(card(2)->record().snowflakeCount, 0);
    EXPECT_FALSE(inputFree());
    // The flakes arrive between 1.75 s and 1.85 s after the tap. Until then no card may carry a
    // top two and input stays locked; both change together.
    step(1.75);
    EXPECT_FALSE(inputFree());
    for (int id = 2; id <= 5; ++id)
        EXPECT_EQ(card(id)->record().topTwo, 0) << id;
    step(0.1);
    EXPECT_TRUE(inputFree());
    for (int id = 2; id <= 5; ++id) {
        const bool target = std::count(GetParam().targets.begin(), GetParam().targets.end(), id) > 0;
        EXPECT_EQ(card(id)->record().topTwo, target ? 1 : 0) << id;
    }
}

// Both rows agree with each card being inserted at its drawn index and the first two being taken.
// Draws 0, 0, 1, 2 turn 2, 3, 4, 5 into 3, 4, 5, 2, giving 3 and 4; four zeros reverse the list,
// giving 5 and 4.
INSTANTIATE_TEST_SUITE_P(Draws, Snowflakes,
                         ::testing::Values(FlakeCase{{0, 0, 1, 2}, {3, 4}}, FlakeCase{{0, 0, 0, 0}, {5, 4}}));

TEST_F(SpecialTicks, ARestartWhileFlakesFlyLeavesTheNewAttemptAlone) {
    startDesk({suitCard(1, -400, 100, 0, 4), suitCard(2, -200, 100, 1, 9, R"("sf":1)"),
               suitCard(3, 0, 100, 2, 10)});
    tapCard(1);
    ASSERT_FALSE(inputFree());
    // The restart comes while the flakes are in the air, and the 3 s stepped later pass the time
    // they would have landed. A callback surviving from the old attempt would then mark a card of
    // the new one.
    step(0.5);
    engine::NotificationCenter::instance().postNotification("restart_game");
    ASSERT_TRUE(stepUntil(inputFree));
    step(3);
    EXPECT_TRUE(inputFree());
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(card(id)->record().topTwo, 0) << id;
    EXPECT_EQ(card(2)->record().snowflakeCount, 1);
}

TEST_F(SpecialTicks, AClearedCloudDropsTheUncoveredAndTheOnceCoveredCards) {
    startDesk({suitCard(1, -400, 100, 0, 4), kindCard(2, -200, 100, CardKind::Cloud, R"("sn":1)"),
               suitCard(3, 0, 100, 2, 9), suitCard(4, 200, 100, 3, 10),
               suitCard(5, 0, 250, 1, 11, R"("o":[3])"), suitCard(6, 100, 250, 1, 12, R"("o":[3,4])")});
    engine::Audio::instance().clearRecord();
    // The play takes the cloud's only count. Everything that falls leaves the table's list within
    // the tap, before any animation, so the checks below need no step.
    tapCard(1);
    EXPECT_EQ(played("everyonebl_bos_long"), 1);
    EXPECT_FALSE(onTable(2));
    // The two uncovered cards are fewer than four: the card under one of them goes too.
    EXPECT_FALSE(onTable(3));
    EXPECT_FALSE(onTable(4));
    EXPECT_FALSE(onTable(5));
    EXPECT_TRUE(onTable(6));
    EXPECT_FALSE(inputFree());
    // The last of three drops from 35 * 3 / 60 s and is down 1.5 s later.
    step(3.2);
    EXPECT_FALSE(inputFree());
    // The last card is down at 1.75 + 1.5 = 3.25 s, between the looks at 3.2 s and 3.3 s. Card 6
    // lay under both 3 and 4, so it stays and is now uncovered.
    step(0.1);
    EXPECT_TRUE(inputFree());
    EXPECT_TRUE(card(6)->isUncovered());
    EXPECT_EQ(table->tableCards().size(), 1u);
    EXPECT_EQ(winDialogs, 0);
}

// The played card and the cloud leave in the same tap, and either could report the empty table.
// Only one win dialog may come of it.
TEST_F(SpecialTicks, ACloudWithNothingLeftToDropClearsTheTableOnce) {
    startDesk({suitCard(1, -200, 100, 0, 4), kindCard(2, 200, 100, CardKind::Cloud, R"("sn":1)")});
    tapCard(1);
    EXPECT_TRUE(table->tableCards().empty());
    step(6);
    EXPECT_EQ(winDialogs, 1);
}

// The robot counts 2, 1 with the play, then reaches 0 with the deal, shoots and starts again at 2.
TEST_F(SpecialTicks, ARobotShootsTheFirstStockCardAndRestarts) {
    startDesk({suitCard(1, -300, 100, 0, 4), suitCard(2, 0, 100, 2, 9, R"("h":2)")});
    engine::Audio::instance().clearRecord();
    play(1);
    EXPECT_EQ(card(2)->record().robotCount, 1);
    EXPECT_EQ(played("everyonebl_edu_employee"), 1);
    ASSERT_EQ(table->stockPile().size(), 4u);
    tapStock();
    EXPECT_EQ(played("everyonebl_loo_many_to_many"), 1);
    EXPECT_EQ(card(2)->record().robotCount, 2);
    // Taken after the tap, so the front is the card behind the dealt one: the robot's target. The
    // reference keeps it alive once it has been shot off the scene.
    engine::RefPtr<NodeCard> next(table->stockPile().front());
    step(0.45);
    EXPECT_EQ(table->stockPile().size(), 3u);
    // Of the four stock cards one was dealt, which leaves three; the shot takes the second one
    // away about half a second after the tap.
    step(0.1);
    EXPECT_EQ(table->stockPile().size(), 2u);
    EXPECT_EQ(played("everyonebl_tra_beginning"), 1);
    step(1.6);
    EXPECT_EQ(next->getParent(), nullptr);
    // The two cards left must have closed the gap and lie at the first two stock positions.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(table->stockPile()[i]->getPosition(), LayerGameTable::stockPosition(i));
}

TEST_F(SpecialTicks, ARobotShotAtAnEmptyStockRemovesNothing) {
    // With a stock of one, its card opens the pile and nothing remains to shoot at. The robot
    // still fires, and the pile keeps its opening card and the played 4.
    startDesk({suitCard(1, -300, 100, 0, 4), suitCard(2, 0, 100, 2, 9, R"("h":1)")}, 1);
    ASSERT_TRUE(table->stockPile().empty());
    engine::Audio::instance().clearRecord();
    play(1);
    EXPECT_EQ(played("everyonebl_loo_many_to_many"), 1);
    step(1);
    EXPECT_TRUE(table->stockPile().empty());
    EXPECT_EQ(table->openPile().size(), 2u);
    EXPECT_TRUE(inputFree());
}

TEST_F(SpecialTicks, WithinAPlayRobotsTickBeforeTwoFaceCardsTurnAndTimersAfter) {
    startDesk({suitCard(1, -300, 100, 0, 4), suitCard(2, -100, 100, 2, 9, R"("h":3)"),
               kindCard(3, 100, 100, CardKind::TwoFace, R"("special":{"inversedUp":3,"inversedDown":40})"),
               suitCard(4, 300, 100, 3, 10, R"("s":3)")});
    engine::Audio::instance().clearRecord();
    play(1);
    const std::vector<std::string> sounds = soundsPlayed();
    // Gives the place of a sound's first playing, or the number of sounds if it was not played.
    const auto at = [&sounds](const char* name) {
        return std::find(sounds.begin(), sounds.end(), std::string("mainland/") + name + ".ogg") -
               sounds.begin();
    };
    const auto robot = at("everyonebl_edu_employee"), turn = at("everyonebl_mod_opaque"),
               sandglass = at("everyonebl_pay_blank");
    // This one check covers all three sounds: with robot before turn before sandglass, none of
    // them can stand at the end value that means missing.
    ASSERT_LT(sandglass, static_cast<long>(sounds.size()));
    EXPECT_LT(robot, turn);
    EXPECT_LT(turn, sandglass);
}

}  // namespace
