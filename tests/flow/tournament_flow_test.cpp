// The tournament played through the whole game: a round starts on the home scene, a won level's
// stars rank the player, and the next round mails the prize.
#include <string>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/ui/Text.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/ItemLevelScore.h"
#include "seasonal/tournament/ItemTournamentIcon.h"
#include "seasonal/tournament/LayerTournament.h"
#include "store/LayerInbox.h"

namespace {

// Plays one tournament round through the real scenes by taps, with the engine clock moved by hand.
// The helpers lower a level's star thresholds, enter the home scene and read icons and labels from
// the live node tree. The test follows one order: win a level, check the icon and the list, then
// pass the mailing time, enter home again and claim the prize. Icons are looked up anew on each
// call, so no pointer outlives a scene change.
class TournamentFlow : public FlowTest {
  protected:
    // One play wins the level with three stars.
    static std::string threeStarLevel() {
        std::string level = oneCardLevel();
        const std::string stars = R"("starScores":[100,200,3000])";
        // If the level text lacks this exact piece, find gives npos and replace throws, so a
        // changed base level cannot slip by with its old thresholds.
        level.replace(level.find(stars), stars.size(), R"("starScores":[1,2,3])");
        return level;
    }
    SceneHome* enterHome(EnterLevelFromType from) {
        SceneHome::enterHome(from);
        // A null result means the home scene did not appear in time; the callers' ASSERT_TRUE then
        // stops the test.
        return stepUntil([this] { return home() != nullptr; }) ? home() : nullptr;
    }
    ItemTournamentIcon* icon() const {
        return dynamic_cast<ItemTournamentIcon*>(home()->leftIcon(EActivitiesType::Tournament));
    }
    static std::string text(engine::Node* root, const std::string& path) {
        auto* label = engine::findChild<engine::ui::Text>(root, path);
        return label ? label->getString() : "<none>";
    }
};

TEST_F(TournamentFlow, AThreeStarWinRanksThePlayerAndTheNextRoundMailsThePrize) {
    writeLevel(31, threeStarLevel());
    boot(31);
    ASSERT_NE(home(), nullptr);
    // Started at noon, the round lasts the twelve hours already gone of the day.
    EXPECT_EQ(LayerTournament::secondsLeft(), 43200);
    EXPECT_EQ(LayerTournament::roundIndex(), 1);
    // Read now, because the next round will have its own end, while the mail is checked against
    // this one.
    const int end = ActivityScheduler::getEndTime(EActivitiesType::Tournament);
    ASSERT_NE(icon(), nullptr);
    EXPECT_FALSE(icon()->root()->findChild("ready_mark")->isVisible());
    // A weak field of opponents, saved.
    setStringSetting("tournament_end_stars", joinIntList(std::vector<int>(30, 2)));

    step(1);
    tap(home(), "root/top_group/play_group/play_button");
    tap(home()->getChildByName(nameFromTable(SceneHome::kLevelStartNameSlot)),
        "root/group/popup/play_button");
    winLevel();
    ASSERT_NE(waitForWinDialog(), nullptr);
    ASSERT_EQ(ItemLevelScore::stars(), 3);
    EXPECT_EQ(LayerTournament::userStars(), 3);
    tap(winDialog(), "continue_button");
    ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));
    ASSERT_NE(icon(), nullptr);
    EXPECT_TRUE(icon()->root()->findChild("ready_mark")->isVisible());
    EXPECT_EQ(text(icon()->root(), "button/ready_mark/Text"), "1");

    ASSERT_TRUE(enterHome(EnterLevelFromType::LevelLeft));
    // The scene exists before it accepts input, so the tap on the icon has to wait.
    ASSERT_TRUE(stepUntil([this] { return home()->isInputOpen(); }));
    tap(icon()->root(), "button");
    auto* list = dynamic_cast<LayerTournament*>(home()->getChildByName(nameFromTable(1052)));
    ASSERT_NE(list, nullptr);
    // Three stars beat the two of each of the thirty opponents, which puts the player in the first
    // row.
    EXPECT_EQ(text(list->rows()[0]->widget(), "name_text"), "You");
    EXPECT_EQ(text(list->rows()[0]->widget(), "count_label"), "3");
    EXPECT_TRUE(list->rows()[0]->widget()->findChild("player_mark")->isVisible());

    // Nothing is mailed until ten days after the end.
    engine::Clock::advance(end + 863990 - nowSeconds());
    // The clock stands ten seconds short of the 864000 that make ten days.
    ASSERT_TRUE(enterHome(EnterLevelFromType::LevelLeft));
    EXPECT_EQ(LayerInbox::countUnclaimedMails(), 0);
    // advance takes a difference, so subtracting the current time lands on the exact second,
    // however long the steps before took.
    engine::Clock::advance(end + 864000 - nowSeconds());
    ASSERT_TRUE(enterHome(EnterLevelFromType::LevelLeft));
    ASSERT_EQ(LayerInbox::mails(), (std::vector<InboxMail>{{1, 30000, false, end}}));
    EXPECT_EQ(LayerTournament::roundIndex(), 2);
    EXPECT_EQ(LayerTournament::userStars(), 0);

    auto* inbox = LayerInbox::create();
    home()->addChild(inbox, 5);
    stepFrames(1);
    // Read before the claim, so the check measures the prize alone, whatever the win paid.
    const int coins = CoinWallet::coins();
    tap(inbox, "claim_button");
    EXPECT_EQ(CoinWallet::coins(), coins + 30000);
    EXPECT_EQ(LayerInbox::countUnclaimedMails(), 0);
}

}  // namespace
