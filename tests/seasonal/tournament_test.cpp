/*
 * Checks the star tournament against thirty generated opponents, first its rules and then its
 * screens. A round consists of settings, namely an end time, the opponents' final stars, the
 * player's stars and a round index, which the fixture writes directly so that a test can start at
 * any moment of a round. The opponents' current stars grow from the finals with the time passed,
 * the player's rank is worked out against them, and settling compares with the finals and mails a
 * prize. The screen tests then read list, icon and notice at known star counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SeasonalTest.h"
#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LayerRegistry.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "engine/Clock.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/ui/ScrollView.h"
#include "play/CoinWallet.h"
#include "play/LevelDataManager.h"
#include "seasonal/tournament/ItemTournamentIcon.h"
#include "seasonal/tournament/LayerTournament.h"
#include "seasonal/tournament/LayerTournamentResult.h"
#include "store/LayerInbox.h"
#include "support/Touch.h"

namespace {

constexpr int kDay = 86400;

// Gives the same asterisk-joined text the game stores, so saved lists can be compared as strings.
std::string joinedInts(const std::vector<int>& values) {
    return joinIntList(values);
}

// Thirty opponents' final stars: 600, 580, ... 20.
std::vector<int> evenFinals() {
    std::vector<int> finals;
    // Even steps of 20 make ranks easy to work out: the number of opponents above n stars is the
    // number of multiples of 20 from n up to 600.
    for (int k = 0; k < LayerTournament::kPlaces; ++k)
        finals.push_back(600 - 20 * k);
    return finals;
}

class TournamentTest : public SeasonalTest {
  protected:
    void SetUp() override {
        SeasonalTest::SetUp();
        // Level 31 is the lowest at which a round can start, so tests that need a lower level set
        // it themselves.
        LevelDataManager::setLevel(31);
    }
    // A round with this long left and these final opponents' stars.
    static void runRound(int secondsLeft, const std::vector<int>& finals = evenFinals()) {
        // Skips the normal start of a round, so names, round index and shown mark stay as they
        // were.
        ActivityScheduler::setEndTime(EActivitiesType::Tournament, nowSeconds() + secondsLeft);
        setStringSetting("tournament_end_stars", joinedInts(finals));
    }
    static void setUserStars(int n) { setIntSetting("tournament_user_star", n); }
    static std::vector<InboxMail> mails() { return LayerInbox::mails(); }
};

TEST_F(TournamentTest, ANameIsNineDrawsTakenFromTheSixtyFourCharacters) {
    // The draws hit the ends of each group of characters: a to z at 0 to 25, A to Z at 26 to 51,
    // digits at 52 to 61, then the two signs. The last draw, 65, is past the end and wraps to 1, a
    // b.
    engine::Random::script({0, 25, 26, 51, 52, 61, 62, 63, 64 + 1});
    EXPECT_EQ(LayerTournament::randomName(), "azAZ09_#b");
}

TEST_F(TournamentTest, FinalStarsAreTheBasesScaledByNinetyToOneHundredNinePercentSorted) {
    std::vector<int> draws;
    std::vector<int> expected;
    for (int k = 0; k < LayerTournament::kPlaces; ++k) {
        // A draw is reduced to 0 to 19 and added to 90 percent: for k = 1 it is 27, so 7, so 97
        // percent. Steps of 7 reach all twenty percentages within the first twenty opponents.
        draws.push_back(k * 7 + 20);  // 20 steps, from 0.90 to 1.09
        const int base = LayerTournament::endStars[static_cast<size_t>(k)];
        expected.push_back(base * (90 + (k * 7) % 20) / 100);
    }
    // Scaling can put a lower base above its neighbour, so the list has to be sorted after it and
    // not before.
    std::sort(expected.begin(), expected.end(), std::greater<>());
    engine::Random::script(draws);
    LayerTournament::generateEndStars();
    EXPECT_EQ(LayerTournament::vectorStars, expected);
    EXPECT_EQ(getStringSetting("tournament_end_stars", ""), joinedInts(expected));
}

TEST_F(TournamentTest, OpponentsGrowWithTheRoundOnATwoDayScale) {
    // Odd values and ones are included to show that halves are cut down: 175 gives 87 and 1 gives
    // 0.
    const std::vector<int> finals = {175, 91, 80, 55, 47, 42, 28, 25, 23, 19, 14, 14, 11, 11, 11,
                                     9,   8,  6,  6,  5,  5,  4,  4,  3,  3,  3,  2,  1,  1,  1};
    // One day left of a two-day scale means half the growth is done.
    runRound(kDay, finals);
    LayerTournament::loadEndStars(false);
    std::vector<int> halves;
    for (int v : finals)
        halves.push_back(v / 2);
    EXPECT_EQ(LayerTournament::vectorStars, halves);
    // True asks for the finals whatever the time, which settling a round depends on.
    LayerTournament::loadEndStars(true);
    EXPECT_EQ(LayerTournament::vectorStars, finals);
    // Once the round has ended the finals stand.
    engine::Clock::advance(kDay + 1);
    LayerTournament::loadEndStars(false);
    EXPECT_EQ(LayerTournament::vectorStars, finals);
}

TEST_F(TournamentTest, StoredListsOtherThanThirtyGoodValuesAreMadeAnew) {
    std::vector<std::string> names29(29, "abc"), names31(31, "abc");
    std::vector<int> stars29(29, 5), stars31(31, 5);
    const auto joinNames = [](const std::vector<std::string>& list) {
        std::string text;
        for (const std::string& name : list)
            text += (text.empty() ? "" : "*") + name;
        return text;
    };
    // Thirty parts, so the count alone would pass; the last one is no number and must spoil the
    // whole list.
    const std::string badStar = joinedInts(std::vector<int>(29, 5)) + "*x";
    // The last of these also has thirty parts, the first being empty.
    for (const std::string& stored : {std::string(""), std::string("5"), joinNames(names29),
                                      joinNames(names31), std::string("*") + joinNames(names29)}) {
        setStringSetting("tournament_names", stored);
        LayerTournament::loadNames();
        EXPECT_EQ(LayerTournament::names.size(), 30u) << stored;
        EXPECT_EQ(splitString(getStringSetting("tournament_names", ""), "*", false).size(), 30u) << stored;
        // A generated name has nine characters, so it can never happen to be "abc".
        EXPECT_NE(LayerTournament::names.front(), "abc") << stored;
    }
    for (const std::string& stored :
         {std::string(""), std::string("5"), joinedInts(stars29), joinedInts(stars31), badStar}) {
        // The round is set again each time, because its finals are replaced by the damaged text on
        // the next line.
        runRound(kDay);
        setStringSetting("tournament_end_stars", stored);
        LayerTournament::loadEndStars(false);
        ASSERT_EQ(LayerTournament::vectorStars.size(), 30u) << stored;
        // Made anew, and shown as the finals.
        EXPECT_EQ(getStringSetting("tournament_end_stars", ""), joinedInts(LayerTournament::vectorStars))
            << stored;
    }
    // A good list of thirty must come through unchanged, even with all names alike.
    setStringSetting("tournament_names", joinNames(std::vector<std::string>(30, "abc")));
    LayerTournament::loadNames();
    EXPECT_EQ(LayerTournament::names, std::vector<std::string>(30, "abc"));
}

TEST_F(TournamentTest, TiesGoToThePlayerAndNoStarsIsNoPlace) {
    runRound(1);
    // Loads the finals, so the ranks below do not depend on how much of the round has passed.
    LayerTournament::loadEndStars(true);
    LayerTournament::loadNames();
    const struct {
        int stars;
        int rank;
    } cases[] = {{0, 30}, {-3, 30}, {19, 30}, {20, 29}, {21, 29}, {580, 1}, {600, 0}, {9999, 0}};
    for (const auto& c : cases) {
        setUserStars(c.stars);
        EXPECT_EQ(LayerTournament::userRank(), c.rank) << c.stars;
    }
    setUserStars(580);
    // The player is slotted in at the rank, here 1, and everyone from there on moves down by one.
    // That makes 31 entries, so index 30 is the last opponent, with 20 stars.
    EXPECT_EQ(LayerTournament::nameAt(0), LayerTournament::names[0]);
    EXPECT_EQ(LayerTournament::nameAt(1), "You");
    EXPECT_EQ(LayerTournament::nameAt(2), LayerTournament::names[1]);
    EXPECT_EQ(LayerTournament::starsAt(1), 580);
    EXPECT_EQ(LayerTournament::starsAt(2), 580);
    EXPECT_EQ(LayerTournament::starsAt(30), 20);
}

TEST_F(TournamentTest, ARoundIsDueFromLevelThirtyOneWhenNoneRanOrTenDaysAfterTheEnd) {
    const int now = nowSeconds();
    const struct {
        int level;
        int end;
        bool due;
    } cases[] = {
        {30, 0, false},
        {31, 0, true},
        {31, now - 863999, false},
        {31, now - 864000, true},
        {31, now + 172800, false},
        {31, now + 172801, true},
        {31, now - 1, false},
    };
    for (const auto& c : cases) {
        LevelDataManager::setLevel(c.level);
        // An end of 0 stands for a round that never ran.
        ActivityScheduler::setEndTime(EActivitiesType::Tournament, c.end);
        setStringSetting("tournament_end_stars", joinedInts(std::vector<int>(30, 0)));
        setUserStars(1);
        // The question itself changes state: when the answer is yes, the old round has been
        // settled and the player's stars are gone. Calling it just to look is therefore not
        // harmless.
        EXPECT_EQ(LayerTournament::needsRestart(), c.due) << c.level << " " << c.end - now;
        // A due round pays the last one first.
        EXPECT_EQ(LayerTournament::userStars(), c.due ? 0 : 1) << c.end - now;
    }
}

TEST_F(TournamentTest, ANewRoundLastsThePartOfTheDayAlreadyElapsed) {
    // At 15:30 the day is 15 * 3600 + 30 * 60 = 55800 seconds old, and that becomes the length of
    // the round.
    engine::Clock::setFixed(2026, 1, 2, 15, 30, 0);
    setIntSetting("tournament_idx", 4);
    setIntSetting("tournament_showed", 1);
    engine::Random::script({});
    LayerTournament::reset();
    EXPECT_EQ(ActivityScheduler::getEndTime(EActivitiesType::Tournament), nowSeconds() + 55800);
    EXPECT_EQ(LayerTournament::secondsLeft(), 55800);
    EXPECT_EQ(LayerTournament::roundIndex(), 5);
    // The mark is cleared with the new round, so its notice may show by itself again.
    EXPECT_EQ(getIntSetting("tournament_showed", -1), 0);
    EXPECT_EQ(LayerTournament::names.size(), 30u);
    EXPECT_TRUE(LayerTournament::canAutoShow());
}

TEST_F(TournamentTest, TheScheduleStartsARoundThroughItsOwnRule) {
    ActivityScheduler::init();
    EXPECT_GT(LayerTournament::secondsLeft(), 0);
    EXPECT_EQ(ActivityScheduler::getStartCount(EActivitiesType::Tournament), 1);
    // With a round running, a second init must not start another, or the player's progress would
    // be replaced.
    ActivityScheduler::init();
    EXPECT_EQ(ActivityScheduler::getStartCount(EActivitiesType::Tournament), 1);
}

TEST_F(TournamentTest, StarsCountOnlyWhileTheRoundRuns) {
    runRound(10);
    ActivityRegistry::onLevelWon(EActivitiesType::Tournament, 3);
    EXPECT_EQ(LayerTournament::userStars(), 3);
    // One second past the end. Both ways of adding stars, through the registry and directly, have
    // to refuse.
    engine::Clock::advance(11);
    ActivityRegistry::onLevelWon(EActivitiesType::Tournament, 2);
    LayerTournament::addUserStars(2);
    EXPECT_EQ(LayerTournament::userStars(), 3);
}

TEST_F(TournamentTest, ThePrizeIsMailedByThePlaceAgainstTheFinalStarsOnce) {
    runRound(kDay);
    const int end = ActivityScheduler::getEndTime(EActivitiesType::Tournament);
    setUserStars(450);
    // Halfway through, the player leads the opponents as they stand; they end twice as high.
    LayerTournament::loadEndStars(false);
    EXPECT_EQ(LayerTournament::userRank(), 0);
    engine::Clock::advance(kDay + 5);
    LayerTournament::settleRound();
    // Against the finals, 600 down to 460 are eight opponents ahead of 450, so the place is 9. The
    // mail holds place, coins, whether it is claimed, and the end of the round.
    EXPECT_EQ(mails(), (std::vector<InboxMail>{{9, 9000, false, end}}));
    // Clearing the stars is what makes settling happen once; the next call finds nothing to pay.
    EXPECT_EQ(LayerTournament::userStars(), 0);
    LayerTournament::settleRound();
    EXPECT_EQ(mails().size(), 1u);

    // Below place 10 nothing is mailed.
    setUserStars(300);
    LayerTournament::settleRound();
    EXPECT_EQ(mails().size(), 1u);
    EXPECT_EQ(LayerTournament::userStars(), 0);
}

// A round's end and its prize claimed from the inbox, relaunched at every few frames of the claim: the
// round is settled once, its mail claimed once.
TEST_F(TournamentTest, ARelaunchAtEveryFrameOfThePrizesClaimPaysItOnce) {
    int coins = 0;
    // Despite its name this only opens the inbox and lets one frame pass; the tap on the claim
    // button is made by the callers. The RefPtr keeps the inbox alive after it has closed.
    const auto claim = [this] {
        engine::RefPtr<LayerInbox> inbox(LayerInbox::create());
        scene->addChild(inbox.get());
        stepFrames(1);
        return inbox;
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            startScene();
            LevelDataManager::setLevel(31);
            runRound(kDay);
            setUserStars(450);
            // Read before settling and claiming, so the 9000 coins show up as the difference.
            coins = CoinWallet::coins();
            engine::Clock::advance(kDay + 5);
            LayerTournament::settleRound();  // as the round's restart does
            ASSERT_EQ(mails().size(), 1u);
            engine::RefPtr<LayerInbox> inbox = claim();
            // The tap comes before the first frame counted by the cut, so every relaunch happens
            // after it. That is why the check expects a claimed mail and paid coins at every cut:
            // both must be saved at the tap, not when an animation ends.
            ASSERT_TRUE(tapWidget(inbox.get(), "claim_button"));
            cut.seconds(1);
            ASSERT_TRUE(tapWidget(inbox.get(), "close_button"));
            cut.seconds(0.5);
        },
        [&](int) {
            startScene();
            LayerTournament::settleRound();  // settled already: nothing more is mailed
            ASSERT_EQ(mails().size(), 1u);
            EXPECT_TRUE(mails()[0].claimed);
            EXPECT_EQ(CoinWallet::coins(), coins + 9000);
            engine::RefPtr<LayerInbox> inbox = claim();
            // The claimed mail offers no button that takes a tap, so the coins cannot be collected
            // again.
            EXPECT_FALSE(tapWidget(inbox.get(), "claim_button"));
            EXPECT_EQ(CoinWallet::coins(), coins + 9000);
            EXPECT_EQ(LayerTournament::userStars(), 0);
        },
        4);
}

TEST_F(TournamentTest, OddRoundsPayAThird) {
    const struct {
        int round;
        int stars;
        InboxMail mail;
    } cases[] = {
        {1, 420, {10, 2000, false, 0}}, {2, 600, {1, 90000, false, 0}}, {3, 601, {1, 30000, false, 0}}};
    for (const auto& c : cases) {
        relaunch();
        // Emptied for each case, so the list compared below holds a single mail.
        setStringSetting("inbox_mails", "");
        setStringSetting("tournament_end_stars", joinedInts(evenFinals()));
        setIntSetting("tournament_idx", c.round);
        setUserStars(c.stars);
        LayerTournament::settleRound();
        EXPECT_EQ(mails(), std::vector<InboxMail>{c.mail}) << c.round;
    }
}

class TournamentScreens : public TournamentTest {
  protected:
    // Half the round left: the opponents stand at 300, 290, ... 10.
    LayerTournament* openWithStars(int stars) {
        // Round and stars must be set before the layer is created, so that it opens on them.
        runRound(kDay);
        setUserStars(stars);
        return add(LayerTournament::create());
    }
    static engine::Node* rowWidget(LayerTournament* layer, int index) {
        // The index counts from 0, one less than the place shown in the row.
        return layer->rows()[static_cast<size_t>(index)]->widget();
    }
};

TEST_F(TournamentScreens, PlaceTwentyNineListsAndPlaceThirtyIsNotRanked) {
    // Opponents at 300 down to 30 are 28 ahead of 20 stars, so the player takes row 28, shown as
    // place 29.
    LayerTournament* layer = openWithStars(20);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->scrollView()->isVisible());
    EXPECT_FALSE(shown(layer, "not_ranked_text"));
    // Thirty rows for 31 entries: with the player listed, the last opponent falls off the end.
    ASSERT_EQ(layer->rows().size(), 30u);
    EXPECT_TRUE(shown(rowWidget(layer, 28), "player_mark"));
    EXPECT_EQ(text(rowWidget(layer, 28), "name_text"), "You");
    EXPECT_EQ(text(rowWidget(layer, 28), "place_text"), "29");
    // The opponent tied on 20 stars comes right below the player.
    EXPECT_EQ(text(rowWidget(layer, 29), "count_label"), "20");
    EXPECT_FALSE(shown(rowWidget(layer, 27), "player_mark"));
    auto* icon = add(ItemTournamentIcon::create());
    EXPECT_TRUE(shown(icon->root(), "button/ready_mark"));
    EXPECT_EQ(text(icon->root(), "button/ready_mark/Text"), "29");

    // Now 29 opponents are ahead, which would be place 30, and the screen treats that as not
    // ranked.
    setUserStars(10);
    layer->refreshDisplay();
    EXPECT_FALSE(layer->scrollView()->isVisible());
    EXPECT_TRUE(shown(layer, "not_ranked_text"));
    EXPECT_EQ(text(layer, "not_ranked_text"), "Win a level with stars to join the ranking!");
    EXPECT_FALSE(layer->userRow()->widget()->isVisible());
    // The icon is not told about the change; it picks it up within its next second.
    step(1);
    EXPECT_FALSE(shown(icon->root(), "button/ready_mark"));
}

TEST_F(TournamentScreens, ThePlayersRowIsPinnedWhileItsPlaceIsScrolledAway) {
    LayerTournament* layer = openWithStars(280);
    ASSERT_NE(layer, nullptr);
    // Only 300 and 290 are ahead of 280, so index 2 and place 3.
    EXPECT_EQ(layer->userRow()->index(), 2);
    EXPECT_EQ(text(layer->userRow()->widget(), "place_text"), "3");
    EXPECT_FALSE(layer->userRow()->widget()->isVisible());
    engine::ui::ScrollView* scroll = layer->scrollView();
    // The middle of the list in world coordinates, so the drags begin inside it.
    const engine::Vec2 centre = scroll->convertToWorldSpace(
        {scroll->getContentSize().width / 2, scroll->getContentSize().height / 2});
    // A short drag leaves row 2 in view, so the pinned copy must stay hidden.
    drag(centre, {0, 100});
    EXPECT_FALSE(layer->userRow()->widget()->isVisible());
    drag(centre, {0, 2000});
    // An inner position of 0 is the bottom of the list; the long drag is stopped there and does
    // not run past it.
    EXPECT_EQ(scroll->getInnerContainerPosition().y, 0);
    EXPECT_TRUE(layer->userRow()->widget()->isVisible());
    drag(centre, {0, -2000});
    EXPECT_FALSE(layer->userRow()->widget()->isVisible());
}

TEST_F(TournamentScreens, TheTenBestPlacesShowTheirCoinsAThirdOnOddRounds) {
    // Set before opening, since the rows get their prizes from the round index.
    setIntSetting("tournament_idx", 1);
    LayerTournament* layer = openWithStars(0);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(text(rowWidget(layer, 0), "gain_holder", "Text"), "30,000");
    EXPECT_EQ(text(rowWidget(layer, 9), "gain_holder", "Text"), "2,000");
    EXPECT_TRUE(shown(rowWidget(layer, 9), "gain_holder"));
    EXPECT_FALSE(shown(rowWidget(layer, 10), "gain_holder"));
    EXPECT_EQ(text(layer, "popup", "countdown_holder/clock/Text"), "1d 00:00:00");
    // The day part disappears as soon as less than a full day is left.
    step(1);
    EXPECT_EQ(text(layer, "popup", "countdown_holder/clock/Text"), "23:59:59");
}

TEST_F(TournamentScreens, PlayClosesTheListAndAsksForTheLevelStart) {
    // Holding a reference keeps the layer alive after it has left the scene, so its parent can
    // still be read below.
    engine::RefPtr<LayerTournament> layer(openWithStars(30));
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(tapWidget(layer.get(), "confirm_button"));
    // The request is there at once, while the list is still closing.
    EXPECT_EQ(LayerRegistry::takeRequest(), ELayers::LevelStart);
    step(0.4);
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(TournamentScreens, TheIconShowsTheRoundAndOpensTheList) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit, so a mix-up of days, hours, minutes or
    // seconds would show.
    runRound(90061);
    setUserStars(0);
    auto* icon = add(ItemTournamentIcon::create());
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->root()->isVisible());
    EXPECT_EQ(text(icon->root(), "button/label_box/Text"), "1d 01:01:01");
    EXPECT_FALSE(shown(icon->root(), "button/ready_mark"));
    setUserStars(600);
    // Changing the setting does not redraw the icon; this notification does so without waiting for
    // its next second.
    engine::NotificationCenter::instance().postNotification("update_monthly_icon");
    EXPECT_EQ(text(icon->root(), "button/ready_mark/Text"), "1");
    ASSERT_TRUE(tapWidget(icon, "button"));
    EXPECT_EQ(LayerRegistry::takeRequest(), ELayers::Tournament);
    // Brings the time left to exactly 0, which already counts as over.
    engine::Clock::advance(90061);
    step(1);
    EXPECT_FALSE(icon->root()->isVisible());
}

TEST_F(TournamentScreens, OpeningTheNoticeMarksTheRoundShown) {
    runRound(kDay);
    ASSERT_TRUE(LayerTournament::canAutoShow());
    engine::RefPtr<LayerTournamentResult> notice(add(LayerTournamentResult::create()));
    ASSERT_NE(notice, nullptr);
    // Opening alone marks the round as shown, before any button is tapped, so a notice left open
    // at a relaunch does not come back.
    EXPECT_FALSE(LayerTournament::canAutoShow());
    EXPECT_EQ(text(notice.get(), "first_note"), "A new tournament \nhas begun!");
    ASSERT_TRUE(tapWidget(notice.get(), "close_button"));
    step(0.4);
    EXPECT_EQ(notice->getParent(), nullptr);
    EXPECT_EQ(getIntSetting("tournament_showed", 0), 1);
    // Closing the notice must not lead on to another layer.
    EXPECT_FALSE(LayerRegistry::takeRequest().has_value());

    setIntSetting("tournament_showed", 0);
    // The mark is cleared first, so the level is the one thing left to stop the notice.
    LevelDataManager::setLevel(30);
    EXPECT_FALSE(LayerTournament::canAutoShow());
}

}  // namespace
