/*
 * Drives the score bar of a level and reads back what its widget shows. The fixture loads a
 * one-card level with star scores of 1000, 2000 and 3000, puts the bar's layout in a running scene
 * and binds the score item to it. The tests then add score or set the static counters, let time
 * pass and look at the fill, the star marks and the recorded sounds. Score and star count are
 * static, so they are shared between the item and the static calls and can be read after the item
 * is gone.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/Masking.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Scene.h"
#include "engine/ui/LoadingBar.h"
#include "play/ItemLevelScore.h"
#include "play/LevelDataManager.h"
#include "support/GameTest.h"

namespace {

class LevelScore : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        const std::string level =
            R"({"bottomNum":1,"cancelCost":[],"bottomCardCost":[],"boosterCost":[],"wildCost":[1500],)"
            R"("continuousRewardCoins":[],"continuousRewardScores":[],"bottomCardRewardCoins":[],)"
            R"("bottomCardRewardScores":[],"starScores":[1000,2000,3000],"passRate":1,"sendCardPosY":0,)"
            R"("cardSendInterval":0,"cardFlyInterval":0,"boosterType":[],"desk":[{"id":1}]})";
        std::vector<unsigned char> bytes(level.begin(), level.end());
        // The loader is handed masked bytes, so the plain JSON is masked in place first.
        masking::maskLevel(bytes.data(), bytes.size());
        ASSERT_TRUE(LevelDataManager::loadLevelBytes(bytes, "score level"));
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        widget = engine::LayoutLoader::instance().createNode("level_score.csb");
        // A fatal failure in SetUp makes googletest skip the test body, which is why the tests use
        // widget and score without null checks.
        ASSERT_NE(widget, nullptr);
        scene->addChild(widget);
        score = ItemLevelScore::create();
        score->bindWidget(widget, scene);
        stepFrames(1);
    }

    engine::Node* mark(int i) const { return widget->findChild("star_mark" + std::to_string(i)); }
    // A mark is lit while a light node hangs directly under it. The result of mark(i) is not
    // checked, so i must name a mark the layout has.
    bool lit(int i) const { return mark(i)->getChildByName("NodeGameStarLight") != nullptr; }
    float percent() const {
        return static_cast<engine::ui::LoadingBar*>(widget->findChild("progress_bar"))->getPercent();
    }
    // Counts the light sound in the whole record, so a mark lit twice would show up as one too
    // many.
    long lights() const {
        auto sounds = soundsPlayed();
        return std::count(sounds.begin(), sounds.end(), "mainland/everyonebl_vee_slow.ogg");
    }

    engine::Scene* scene = nullptr;
    engine::Node* widget = nullptr;
    ItemLevelScore* score = nullptr;
};

TEST_F(LevelScore, MarksSitAtTheThresholds) {
    // The top score of 3000 sits at 198, so 1000 lies at 1000 / 3000 * 198 = 66 and 2000 at 132.
    EXPECT_EQ(mark(1)->getPositionX(), 66);
    EXPECT_EQ(mark(2)->getPositionX(), 132);
    EXPECT_EQ(mark(3)->getPositionX(), 198);
    EXPECT_EQ(ItemLevelScore::getInstance(), score);
    EXPECT_FALSE(widget->findChild("mark")->isVisible());
}

TEST_F(LevelScore, TheBarFillsTowardsTheScoreAndLightsThePassedMarks) {
    ItemLevelScore::addScore(2500);
    step(3);
    // 60 percent after 3 s means 20 percent a second. It stands for 1800 points, so the mark at
    // 33.3 percent is passed and the one at 66.7 is not, although the score is already 2500.
    EXPECT_NEAR(percent(), 60, 0.5);
    EXPECT_EQ(ItemLevelScore::stars(), 1);
    EXPECT_TRUE(widget->findChild("mark")->isVisible());
    step(1.25);
    // 2500 of 3000 is 83.3 percent, reached after about 4.17 s. Without a stop the 4.25 s stepped
    // so far would give 85, so the upper bound proves the halt and still allows the last frame to
    // overshoot a little.
    EXPECT_GE(percent(), 2500 / 30.0f);
    EXPECT_LT(percent(), 84.5f);
    EXPECT_EQ(ItemLevelScore::stars(), 2);
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(lit(2));
    EXPECT_FALSE(lit(3));
    EXPECT_EQ(lights(), 2);
    EXPECT_EQ(widget->findChild("mark")->getPositionX(), static_cast<int>(percent() / 100 * 198 + 2));
}

TEST_F(LevelScore, AScoreAboveTheTopLightsAllThreeOnce) {
    ItemLevelScore::addScore(5000);
    // At 20 percent a second the bar is full after 5 s. The remaining 2 s would reveal a fill
    // beyond 100 or a light that comes on again.
    step(7);
    EXPECT_EQ(percent(), 100);
    EXPECT_EQ(ItemLevelScore::stars(), 3);
    EXPECT_TRUE(lit(3));
    EXPECT_EQ(lights(), 3);
}

TEST_F(LevelScore, UpdateStarsByScoreKeepsWhatTheBarGave) {
    ItemLevelScore::starsCount = 2;
    // 500 points are worth no star, yet the count stays at 2: updateStars raises the count here
    // but does not lower it. The later 3000 shows that reaching a star score exactly is enough.
    ItemLevelScore::score = 500;
    ItemLevelScore::updateStars();
    EXPECT_EQ(ItemLevelScore::stars(), 2);
    ItemLevelScore::score = 2000;
    ItemLevelScore::updateStars();
    EXPECT_EQ(ItemLevelScore::stars(), 2);
    ItemLevelScore::score = 3000;
    ItemLevelScore::updateStars();
    EXPECT_EQ(ItemLevelScore::stars(), 3);
}

TEST_F(LevelScore, ResetEmptiesTheBar) {
    ItemLevelScore::addScore(1500);
    step(3);
    ASSERT_TRUE(lit(1));
    score->resetDisplay();
    EXPECT_EQ(ItemLevelScore::score, 0);
    EXPECT_EQ(ItemLevelScore::stars(), 0);
    EXPECT_EQ(percent(), 0);
    EXPECT_FALSE(lit(1));
    EXPECT_FALSE(widget->findChild("mark")->isVisible());
    // This is not where the fill formula would put the mark at zero percent, which is 2.
    EXPECT_EQ(widget->findChild("mark")->getPositionX(), -2);
}

TEST_F(LevelScore, TheCountsOutliveTheBar) {
    ItemLevelScore::addScore(2100);
    score->removeFromParent();
    stepFrames(1);
    EXPECT_EQ(ItemLevelScore::getInstance(), nullptr);
    // With the item gone, the stars come from the static score alone: 2100 is past 2000, so two.
    ItemLevelScore::updateStars();
    EXPECT_EQ(ItemLevelScore::stars(), 2);
}

}  // namespace
