// The core game end to end: start-up, levels won in a row, the home scene after level 4, losses,
// retries and quits, all by touch.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LivesManager.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LayerConfirmQuitLevel.h"
#include "flow/LayerLevelStart.h"
#include "flow/LayerLevelWin.h"
#include "flow/LayerLose.h"
#include "flow/LayerQuitLevel.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/CardKinds.h"
#include "play/GameConfigStore.h"
#include "play/ItemLevelScore.h"
#include "play/ItemQuest.h"
#include "play/ItemStarChest.h"
#include "play/LayerGameRoot.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "play/NodeCard.h"

namespace {

using platform::LoggedEvent;

class LevelFlow : public FlowTest {
  protected:
    LayerLose* loseScreen() const {
        return level() ? dynamic_cast<LayerLose*>(level()->getChildByName(SceneLevel::kLoseName)) : nullptr;
    }
    LayerLevelStart* levelStart(engine::Node* parent) const {
        return parent ? dynamic_cast<LayerLevelStart*>(parent->getChildByName(nameFromTable(1074))) : nullptr;
    }
    // Quits the level in play through the quit popup's confirm button.
    void quitLevel() {
        tapQuitButton();
        auto* quit = dynamic_cast<LayerQuitLevel*>(hudChild("LayerQuitLevel"));
        ASSERT_NE(quit, nullptr);
        tap(quit, "confirm_button");
        step(0.5);
    }
};

TEST_F(LevelFlow, StartUpOpensALevelWhileTheFirstIsUnwonAndHomeAfter) {
    writeLevel(1, oneCardLevel());
    boot(1);
    EXPECT_NE(level(), nullptr);
    EXPECT_TRUE(waitForPlay());
    EXPECT_EQ(table()->levelNumber(), 1);

    relaunch();
    boot(2);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(SceneHome::fromType, EnterLevelFromType::StartUp);
    EXPECT_EQ(SceneHome::instance, home());
}

TEST_F(LevelFlow, LevelsOneToThreeChainAndLevelFourReturnsHome) {
    for (int n = 1; n <= 5; ++n)
        writeLevel(n, oneCardLevel());
    boot(1);
    int stars = 0;
    for (int n = 1; n <= 4; ++n) {
        winLevel();
        ASSERT_NE(waitForWinDialog(), nullptr);
        stars += ItemLevelScore::stars();
        tap(winDialog(), "continue_button");
        if (n == 4)
            break;
        ASSERT_TRUE(waitForPlay()) << "after level " << n;
        EXPECT_EQ(table()->levelNumber(), n + 1);
        EXPECT_EQ(SceneHome::instance, nullptr);
    }
    ASSERT_GT(stars, 0);
    EXPECT_EQ(ItemStarChest::count(), std::min(stars, ItemStarChest::starNeeded));
    ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));
    EXPECT_EQ(SceneHome::fromType, EnterLevelFromType::LevelWon);
    EXPECT_EQ(LevelDataManager::level(), 5);
    // Until the last star has landed the won level is not counted yet, and the screen takes no touch.
    EXPECT_EQ(home()->levelLabel()->getString(), "4");
    EXPECT_FALSE(home()->isInputOpen());
    // Then the automatic popups: after a won level with nothing else due, the level-start popup.
    ASSERT_TRUE(stepUntil([this] { return levelStart(home()) != nullptr; }, 5));
    EXPECT_EQ(home()->levelLabel()->getString(), "5");
    EXPECT_TRUE(home()->isInputOpen());
    EXPECT_EQ(ItemLevelScore::stars(), 0);
    tap(levelStart(home()), "root/group/popup/play_button");
    ASSERT_TRUE(waitForPlay());
    EXPECT_EQ(table()->levelNumber(), 5);
    EXPECT_EQ(java.eventsNamed("win_stars0").size(), 4u);
}

TEST_F(LevelFlow, ALostLevelCostsALifeSendsItsEventsAndEndsTheStreak) {
    writeLevel(20, oneCardLevel());
    // As after a win: the loss counts in the difficulty.
    GameConfigStore::set(EGameConfig::WinStreak, 1);
    GameConfigStore::set(EGameConfig::CarriedShift, -100);
    boot(20);
    ASSERT_NE(home(), nullptr);
    step(1);
    tap(home(), "root/top_group/play_group/play_button");
    tap(levelStart(home()), "root/group/popup/play_button");
    dealTwice();
    step(25);  // long enough for the loss to count in the difficulty
    const int lives = LivesManager::getLives();
    java.clear();
    quitLevel();
    ASSERT_NE(loseScreen(), nullptr);
    EXPECT_EQ(LivesManager::getLives(), lives - 1);
    EXPECT_EQ(GameConfigStore::get(EGameConfig::WinStreak), 0);
    EXPECT_EQ(GameConfigStore::get(EGameConfig::LossCount), 1);
    const std::vector<LoggedEvent> expected = {{"lose_left_cards0", "020@1"},
                                               {"lose_score0", "020@0"},
                                               {"lose_play_times0", "020@1"},
                                               {"lose_play_how_long0", "020@0"}};
    EXPECT_EQ(java.events(), expected);

    // Back home from the lose screen: the level is left, not won.
    tap(loseScreen(), "quit_button");
    ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));
    EXPECT_EQ(SceneHome::fromType, EnterLevelFromType::LevelLeft);
    EXPECT_EQ(java.messages().back(), 3);
    EXPECT_EQ(LevelDataManager::level(), 20);
}

TEST_F(LevelFlow, RetryFromTheLoseScreenRestartsTheAttempt) {
    writeLevel(20, oneCardLevel());
    boot(20);
    step(1);
    tap(home(), "root/top_group/play_group/play_button");
    tap(levelStart(home()), "root/group/popup/play_button");
    dealTwice();
    quitLevel();
    ASSERT_NE(loseScreen(), nullptr);
    LayerGameTable* played = table();
    const int plays = GameConfigStore::get(EGameConfig::LevelPlays);
    tap(loseScreen(), "retry_button");
    step(0.5);
    EXPECT_EQ(loseScreen(), nullptr);
    LayerLevelStart* retry = levelStart(level());
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->inLevel);
    tap(retry, "root/group/popup/play_button");
    step(0.5);
    EXPECT_EQ(levelStart(level()), nullptr);
    EXPECT_EQ(table(), played);
    EXPECT_EQ(GameConfigStore::get(EGameConfig::LevelPlays), plays + 1);
    EXPECT_TRUE(waitForPlay());
    EXPECT_FALSE(LayerGameTable::hasPlayed);
}

TEST_F(LevelFlow, QuittingBeforeAPlayGoesHomeWithoutALoss) {
    // A 9, which the 5 that level 1 opens with does not take: no guide asks for a play.
    writeLevel(1, oneCardLevel(10, 9));
    boot(1);
    ASSERT_TRUE(waitForPlay());
    const int lives = LivesManager::getLives();
    quitLevel();
    ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));
    EXPECT_EQ(SceneHome::fromType, EnterLevelFromType::LevelLeft);
    EXPECT_EQ(LivesManager::getLives(), lives);
    EXPECT_TRUE(java.eventsNamed("lose_score0").empty());
}

// A project card's rocks still fly when the level is given up and retried: the cards they were to
// knock onto the open pile of the lost attempt leave with it, and none lies over the new desk.
TEST_F(LevelFlow, ARetryWhileRocksFlyLeavesNoCardOfTheLostAttemptOnTheTable) {
    const auto card = [](int id, int x, const std::string& kind) {
        return R"({"id":)" + std::to_string(id) + R"(,"x":)" + std::to_string(x) + R"(,"y":100,)" + kind +
               "}";
    };
    std::string document = oneCardLevel();
    document.replace(document.find(R"("desk":[)"), std::string::npos,
                     R"("desk":[)" + card(1, -400, R"("t":8)") + "," +
                         card(2, -200, R"("t":0,"special":{"num":9})") + "," +
                         card(3, 0, R"("t":1,"special":{"num":10})") + "," +
                         card(4, 200, R"("t":2,"special":{"num":11})") + "," +
                         card(5, 400, R"("t":3,"special":{"num":12})") + "]}");
    writeLevel(20, document);
    // The deals below pass playable cards: the miss guide is behind this player.
    setIntSetting("miss_guide", 1);
    boot(20);
    step(1);
    tap(home(), "root/top_group/play_group/play_button");
    tap(levelStart(home()), "root/group/popup/play_button");
    dealTwice();
    std::vector<engine::RefPtr<NodeCard>> lost(table()->tableCards().begin(), table()->tableCards().end());
    ASSERT_TRUE(stepUntil([] { return !LayerGameTable::isForbid; }, 3));
    ASSERT_EQ(lost.front()->record().type, CardKind::Project);
    tap(lost.front().get(), "button");
    ASSERT_TRUE(table()->tableCards().empty());
    const int attempt = table()->attempt();
    quitLevel();
    tap(loseScreen(), "retry_button");
    step(0.5);
    tap(levelStart(level()), "root/group/popup/play_button");
    // The rocks of the lost attempt are still in the air as the new one is dealt.
    ASSERT_TRUE(stepUntil([this, attempt] { return table()->attempt() == attempt + 1; }, 1));
    ASSERT_TRUE(waitForPlay());
    step(3);
    for (const auto& gone : lost)
        EXPECT_EQ(gone->getParent(), nullptr) << gone->record().id;
    // What the table holds is the new attempt's desk, stock and open pile, and nothing above them.
    size_t cards = 0;
    for (const engine::Node* child : table()->getChildren())
        cards += dynamic_cast<const NodeCard*>(child) != nullptr;
    EXPECT_EQ(cards, table()->tableCards().size() + table()->stockPile().size() + table()->openPile().size());
    ASSERT_EQ(table()->tableCards().size(), 5u);
    for (const auto& dealt : table()->tableCards())
        EXPECT_LT(dealt->getLocalZOrder(), 100) << dealt->record().id;
}

TEST_F(LevelFlow, ClosingTheRetryPopupGoesHome) {
    writeLevel(20, oneCardLevel());
    boot(20);
    step(1);
    tap(home(), "root/top_group/play_group/play_button");
    tap(levelStart(home()), "root/group/popup/play_button");
    dealTwice();
    quitLevel();
    tap(loseScreen(), "retry_button");
    step(0.5);
    tap(levelStart(level()), "close_button");
    ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));
    EXPECT_EQ(SceneHome::fromType, EnterLevelFromType::LevelLeft);
}

TEST_F(LevelFlow, WithoutLivesPlayOpensTheRefillAndNothingElse) {
    writeLevel(20, oneCardLevel());
    boot(20);
    LivesManager::setLives(0);
    step(1);
    tap(home(), "root/top_group/play_group/play_button");
    LayerLevelStart* start = levelStart(home());
    tap(start, "root/group/popup/play_button");
    step(1);
    EXPECT_NE(home()->getChildByName("LayerLivesRefill"), nullptr);
    EXPECT_EQ(levelStart(home()), start);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
}

TEST_F(LevelFlow, ALevelThatCannotBeLoadedIsNeverPlayedInItsPlace) {
    writeLevel(8, oneCardLevel());
    writeLevel(9, "not a level");
    boot(8);
    step(1);
    tap(home(), "root/top_group/play_group/play_button");
    LevelDataManager::setLevel(9);
    home()->removeChildByName(nameFromTable(1074));
    tap(home(), "root/top_group/play_group/play_button");
    EXPECT_EQ(levelStart(home()), nullptr);
    step(1);
    ASSERT_NE(home(), nullptr);
    EXPECT_NE(home()->getChildByName(SceneHome::kLevelUnavailableName), nullptr);

    // At start-up too: the first scene is the home scene with the message.
    writeLevel(1, "{}");
    relaunch();
    boot(1);
    ASSERT_NE(home(), nullptr);
    EXPECT_NE(home()->getChildByName(SceneHome::kLevelUnavailableName), nullptr);
}

TEST_F(LevelFlow, AfterAWinANextLevelThatCannotBePlayedKeepsThePlayerHomeWithOneMessage) {
    const struct {
        const char* name;
        const char* file;  // null: no file, as past the last shipped level
        int messageId;
    } cases[] = {
        {"refused", "not a level", 746},
        {"missing", nullptr, 749},
    };
    for (const auto& c : cases) {
        relaunch();
        engine::Log::setCapture(true);
        engine::Log::clearCaptured();
        writeLevel(141, oneCardLevel());
        const auto next = tempDir() / "res" / "written" / LevelDataManager::levelFileName(142);
        std::filesystem::remove(next);
        if (c.file)
            writeLevel(142, c.file);
        boot(141);
        // The first scene is the home scene: play the level from there.
        ASSERT_TRUE(stepUntil([this] { return home() != nullptr; })) << c.name;
        step(1);
        tap(home(), "root/top_group/play_group/play_button");
        tap(levelStart(home()), "root/group/popup/play_button");
        winLevel();
        ASSERT_NE(waitForWinDialog(), nullptr) << c.name;
        tap(winDialog(), "continue_button");
        ASSERT_TRUE(stepUntil([this] { return home() != nullptr; })) << c.name;
        step(20);
        ASSERT_NE(home(), nullptr) << c.name;
        EXPECT_EQ(levelStart(home()), nullptr) << c.name;
        auto* box = home()->getChildByName(SceneHome::kLevelUnavailableName);
        ASSERT_NE(box, nullptr) << c.name;
        auto* message = dynamic_cast<engine::ui::Text*>(box->findChild("message"));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getString(), breakIntoLines(localString(c.messageId), 2)) << c.name;
        EXPECT_FALSE(localString(c.messageId).empty());
        // Playing again from the home scene shows the same message and stays home.
        tap(box, "root/group/popup/confirm_button");
        step(1);
        tap(home(), "root/top_group/play_group/play_button");
        step(5);
        ASSERT_NE(home(), nullptr) << c.name;
        EXPECT_NE(home()->getChildByName(SceneHome::kLevelUnavailableName), nullptr) << c.name;
        EXPECT_EQ(levelStart(home()), nullptr) << c.name;
        const auto lines = engine::Log::captured();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.rfind("[level]", 0) == 0; }),
                  1)
            << c.name;
    }
}

TEST_F(LevelFlow, ConfirmQuitShowsTheStakesKeepsPlayingOrGivesUp) {
    writeLevel(20, oneCardLevel());
    boot(20);
    ASSERT_NE(home(), nullptr);
    step(1);
    tap(home(), "root/top_group/play_group/play_button");
    tap(levelStart(home()), "root/group/popup/play_button");
    dealTwice();
    ItemQuest::tempCount = 3;  // quest points collected in this level
    const int lives = LivesManager::getLives();
    const auto confirm = [this] { return hudChild(LayerConfirmQuitLevel::kChildName); };

    tapQuitButton();
    ASSERT_NE(confirm(), nullptr);
    for (int stake = 0; stake < LayerConfirmQuitLevel::kStakes; ++stake) {
        engine::Node* item = confirm()->findChild("root/group/popup/stakes/stake" + std::to_string(stake));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isVisible(), stake == 2) << stake;
    }
    engine::Node* quest = confirm()->findChild("root/group/popup/stakes/stake2");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(quest->findChild("count"))->getString(), "3");
    engine::Node* icon = quest->findChild("icon");
    step(0.7);
    EXPECT_EQ(icon->getChildrenCount(), 0u);
    step(0.1);
    EXPECT_EQ(icon->getChildrenCount(), 1u);  // its highlight, 0.7667 s after the dialog opened

    // Keep playing: the dialog goes and the level goes on.
    tap(confirm(), "confirm_button");
    step(0.5);
    EXPECT_EQ(confirm(), nullptr);
    EXPECT_EQ(loseScreen(), nullptr);
    EXPECT_EQ(LivesManager::getLives(), lives);
    EXPECT_TRUE(waitForPlay());

    // Give up: the lose screen, a life less, and no quest points carried home.
    tapQuitButton();
    ASSERT_NE(confirm(), nullptr);
    tap(confirm(), "give_up_button");
    step(0.5);
    EXPECT_EQ(confirm(), nullptr);
    // Opened beside the dialog, on the HUD.
    ASSERT_NE(hudChild(SceneLevel::kLoseName), nullptr);
    EXPECT_EQ(LivesManager::getLives(), lives - 1);
    EXPECT_EQ(ItemQuest::tempCount, 0);
}

TEST_F(LevelFlow, ALossCountsInTheDifficultyFromLevel16After21SecondsPlayed) {
    const struct {
        int level, seconds;
        bool counted;
    } cases[] = {{15, 30, false}, {16, 20, false}, {16, 21, true}, {40, 21, true}};
    for (const auto& c : cases) {
        relaunch();
        writeLevel(c.level, oneCardLevel());
        GameConfigStore::set(EGameConfig::CarriedShift, 0);
        GameConfigStore::set(EGameConfig::LossCount, 0);
        boot(c.level);
        ASSERT_NE(home(), nullptr);
        step(1);
        tap(home(), "root/top_group/play_group/play_button");
        tap(levelStart(home()), "root/group/popup/play_button");
        dealTwice();
        ASSERT_TRUE(stepUntil([&c] { return nowSeconds() - LayerGameTable::startTime >= c.seconds; }, 40));
        quitLevel();
        ASSERT_NE(loseScreen(), nullptr) << c.level << " after " << c.seconds << " s";
        EXPECT_EQ(GameConfigStore::get(EGameConfig::LossCount), c.counted ? 1 : 0)
            << c.level << " after " << c.seconds << " s";
    }
}

}  // namespace
