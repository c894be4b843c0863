// The car race played through the whole game: the race starts with the home scene, its icon opens
// it, its play button leads to a level, and the won level moves the player's car.
#include <string>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "play/ItemLevelScore.h"
#include "seasonal/car_race/ItemCarRaceIcon.h"
#include "seasonal/car_race/LayerCarRace.h"
#include "seasonal/tournament/LayerTournament.h"

namespace {

class CarRaceFlow : public FlowTest {
  protected:
    // The scheduler's start of the race, whatever else runs, and a home scene that shows it.
    void startRace() {
        ActivityScheduler::setEndTime(EActivitiesType::CarRace,
                                      nowSeconds() + ActivityScheduler::duration(EActivitiesType::CarRace));
        ActivityScheduler::addActive(EActivitiesType::CarRace);
        ActivityRegistry::start(EActivitiesType::CarRace);
        SceneHome::enterHome(EnterLevelFromType::StartUp);
        ASSERT_TRUE(stepUntil([this] { return home() && home()->isInputOpen(); }));
    }
    ItemCarRaceIcon* icon() const {
        return dynamic_cast<ItemCarRaceIcon*>(home()->leftIcon(EActivitiesType::CarRace));
    }
    LayerCarRace* race() const {
        return dynamic_cast<LayerCarRace*>(home()->getChildByName(nameFromTable(1066)));
    }
    engine::Node* plan() const { return home()->getChildByName(nameFromTable(1067)); }
    SceneHome* enterHome() {
        SceneHome::enterHome(EnterLevelFromType::LevelLeft);
        return stepUntil([this] { return home() != nullptr; }) ? home() : nullptr;
    }
    static int slot(int i) { return LayerCarRace::configs()[static_cast<size_t>(i)]; }
    static std::string text(engine::Node* root, const std::string& path) {
        auto* label = engine::findChild<engine::ui::Text>(root, path);
        return label ? label->getString() : "<none>";
    }
};

TEST_F(CarRaceFlow, TheIconOpensTheRaceAndAWonLevelMovesThePlayersCarOneStep) {
    writeLevel(31, oneCardLevel());
    boot(31);
    ASSERT_NE(home(), nullptr);
    ASSERT_GT(LayerTournament::secondsLeft(), 0);
    startRace();
    ASSERT_GT(LayerCarRace::secondsLeft(), 86000);
    ASSERT_NE(icon(), nullptr);
    EXPECT_FALSE(icon()->root()->findChild("place_holder")->isVisible());

    tap(icon()->root(), "button");
    ASSERT_NE(race(), nullptr);
    EXPECT_EQ(race()->carNode(0)->getPositionX(), LayerCarRace::trackX(0));
    step(1.1);
    tap(race(), "race_play_button");
    ASSERT_TRUE(stepUntil([this] { return race() == nullptr; }));
    tap(home()->getChildByName(nameFromTable(SceneHome::kLevelStartNameSlot)),
        "root/group/popup/play_button");
    winLevel();
    ASSERT_NE(waitForWinDialog(), nullptr);
    const int stars = ItemLevelScore::stars();
    ASSERT_GT(stars, 0);
    EXPECT_EQ(LayerCarRace::playerPosition(), 1);
    EXPECT_EQ(LayerTournament::userStars(), stars);
    tap(winDialog(), "continue_button");
    ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));

    // Home after a win with stars: the icon plays its car and shows the player first.
    ASSERT_NE(icon(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return icon()->effect()->isVisible(); }, 2));
    EXPECT_EQ(text(icon()->root(), "button/place_holder/Text"), "1");
    // The next level's start comes first; closed, it leaves the icon free.
    const auto levelStart = [this] {
        return home()->getChildByName(nameFromTable(SceneHome::kLevelStartNameSlot));
    };
    ASSERT_TRUE(stepUntil([&] { return levelStart() && home()->isInputOpen(); }));
    tap(levelStart(), "close_button");
    ASSERT_TRUE(stepUntil([&] { return !levelStart(); }));
    tap(icon()->root(), "button");
    ASSERT_NE(race(), nullptr);
    EXPECT_FALSE(race()->closeButton()->isEnabled());
    step(0.4);
    EXPECT_EQ(race()->carNode(0)->getPositionX(), LayerCarRace::trackX(1));
    EXPECT_EQ(slot(LayerCarRace::kShownSlot), 1);
    // Each contest heard of the win once.
    EXPECT_EQ(LayerCarRace::playerPosition(), 1);
    EXPECT_EQ(LayerTournament::userStars(), stars);
}

TEST_F(CarRaceFlow, AnEntryOpensThePlanOnceThenTheRaceWhenACarIsFourStepsAheadOfTheScreen) {
    withAutoPopups = true;
    writeLevel(31, oneCardLevel());
    boot(31);
    startRace();
    // Not at start-up: the race's popups wait for an entry.
    EXPECT_EQ(plan(), nullptr);
    ASSERT_TRUE(enterHome());
    ASSERT_TRUE(stepUntil([this] { return plan() != nullptr; }, 3));
    EXPECT_EQ(slot(LayerCarRace::kStartShownSlot), 1);
    EXPECT_EQ(race(), nullptr);

    // Three steps ahead is not enough; four are.
    LayerCarRace::configs()[2] = 3;
    LayerCarRace::saveState();
    ASSERT_TRUE(enterHome());
    step(3);
    EXPECT_EQ(plan(), nullptr);
    EXPECT_EQ(race(), nullptr);
    LayerCarRace::configs()[2] = 4;
    LayerCarRace::saveState();
    ASSERT_TRUE(enterHome());
    ASSERT_TRUE(stepUntil([this] { return race() != nullptr; }, 3));
    EXPECT_EQ(plan(), nullptr);
}

}  // namespace
