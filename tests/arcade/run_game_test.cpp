// The run played through the stand-in engine: the track scrolls, the monkey jumps, lands, glides,
// dives, picks bananas, dies in water and reaches the finish; a revived run counts down first.
#include <algorithm>
#include <string>
#include <vector>

#include "RunGameTest.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "arcade/run/ItemBananaCount.h"
#include "arcade/run/LayerMonkeyRunStart.h"
#include "arcade/run/LayerRunPause.h"
#include "arcade/run/LayerRunWin.h"
#include "arcade/run/NodeRunGuide.h"
#include "arcade/run/RunBodies.h"
#include "engine/Audio.h"
#include "engine/Physics.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr Vec2 kScreenMiddle{640, 360};

using RunPlay = RunGameTest;

TEST_F(RunPlay, AnUntouchedRunOfTheFirstLevelPicksItsBananasAndReachesTheFinish) {
    ASSERT_NE(startRun(1), nullptr);
    EXPECT_TRUE(LayerRunLevel::canMove);
    EXPECT_EQ(run->getPhysicsWorld()->getGravity(), kRunGravity);
    // The first two bananas since start-up fly off as two different pictures.
    ASSERT_TRUE(stepUntil([] { return LayerRunPause::bananaCount == 2; }, 5));
    std::vector<std::string> pictures;
    for (Node* child : game()->levelTrack()->levelNode()->getChildByName("Bananas")->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            pictures.push_back(sprite->getTextureName());
    EXPECT_EQ(pictures, (std::vector<std::string>{"define/pe/boun_good.png", "define/pe/boun_dime.png"}));
    ASSERT_TRUE(stepUntil([this] { return state() == MonkeyState::Finished; }, 20));
    EXPECT_TRUE(LayerRunLevel::isToPos);
    EXPECT_EQ(LayerRunPause::bananaCount, 14);
    // The win layer shows over the frozen run.
    stepFrames(1);
    engine::Scene* top = engine::Director::instance().getRunningScene();
    ASSERT_NE(top, run);
    EXPECT_NE(dynamic_cast<LayerRunWin*>(top->getChildByName("Layer")), nullptr);
    // Running spells recorded where a revive would restart.
    EXPECT_GT(SceneRun::reviveState().size(), 1u);
}

TEST_F(RunPlay, PlayOnTheEntryScreenPaysTheStageAndTheRunReachesTheFinish) {
    auto* start = LayerMonkeyRunStart::create();
    ASSERT_NE(start, nullptr);
    scene->addChild(start, 0, nameFromTable(LayerMonkeyRunStart::kNameSlot));
    step(0.5);
    tap(start, "play_button");
    ASSERT_TRUE(stepUntil(
        [this] {
            run = dynamic_cast<SceneRun*>(engine::Director::instance().getRunningScene());
            return run != nullptr;
        },
        4));
    EXPECT_EQ(LayerMonkeyRunStart::ticketCount(), 0);  // the new period's 30 paid for stage 1
    ASSERT_TRUE(stepUntil([this] { return state() == MonkeyState::Finished; }, 20));
    EXPECT_EQ(LayerRunPause::bananaCount, 14);
}

TEST_F(RunPlay, ATapJumpsAndTheMonkeyLandsRunningAgain) {
    ASSERT_NE(startRun(1), nullptr);
    step(1.5);
    ASSERT_EQ(state(), MonkeyState::Running);
    const float ground = holderY();
    ASSERT_NE(game()->guide(), nullptr);  // the first run of level 1 teaches the tap
    tapAt(kScreenMiddle);
    EXPECT_EQ(state(), MonkeyState::Jumping);
    EXPECT_FLOAT_EQ(velocityY(), NodeMonkey::kJumpSpeed);
    EXPECT_EQ(NodeRunGuide::tapCount(), 1);
    stepFrames(6);
    EXPECT_GT(holderY(), ground + 40);
    tapAt(kScreenMiddle);  // no jump in the air
    EXPECT_EQ(NodeRunGuide::tapCount(), 1);
    ASSERT_TRUE(stepUntil([this] { return state() == MonkeyState::Running; }, 2));
    step(0.2);
    EXPECT_NEAR(holderY(), ground, 2);
}

TEST_F(RunPlay, AHoldWhileFallingGlidesAtNinetyADown) {
    ASSERT_NE(startRun(1), nullptr);
    step(1);
    pressAt(kScreenMiddle);
    ASSERT_TRUE(stepUntil([this] { return state() == MonkeyState::Gliding; }, 1.5));
    // Each frame starts again from the cap; one frame of gravity is all it falls faster.
    for (int frame = 0; frame < 20 && state() == MonkeyState::Gliding; ++frame) {
        stepFrames(1);
        EXPECT_GE(velocityY(), NodeMonkey::kGlideSpeed + kRunGravity.y / 60 - 1);
    }
    EXPECT_TRUE(monkey()->isHolding());
    liftAt(kScreenMiddle);
    ASSERT_TRUE(stepUntil([this] { return state() == MonkeyState::Running; }, 3));
}

TEST_F(RunPlay, ASwipeDownHopsAndDivesButASidewaysDragDoesNot) {
    struct Case {
        Vec2 offset;
        MonkeyState after;
        float vy;
    };
    for (const Case& c : {Case{{0, -70}, MonkeyState::Diving, NodeMonkey::kDiveSpeed},
                          Case{{40, -60}, MonkeyState::Jumping, NodeMonkey::kJumpSpeed}}) {
        ASSERT_NE(startRun(1), nullptr);
        step(1);
        dragWorld(kScreenMiddle, kScreenMiddle + c.offset);
        EXPECT_EQ(state(), c.after) << c.offset.x;
        EXPECT_FLOAT_EQ(velocityY(), c.vy) << c.offset.x;
    }
}

TEST_F(RunPlay, RunningOffALedgeIntoWaterDiesOnceAndOpensTheReviveOffer) {
    ASSERT_NE(startRun(2), nullptr);
    ASSERT_TRUE(stepUntil([] { return !LayerRunLevel::canMove; }, 6));
    EXPECT_FALSE(LayerRunLevel::isToPos);
    EXPECT_LT(holderY(), 0);
    EXPECT_NE(game()->getChildByName("run_splash"), nullptr);
    const size_t points = SceneRun::reviveState().size();
    step(1);
    EXPECT_EQ(SceneRun::reviveState().size(), points);  // nothing recorded on the kill floor
    int offers = 0;
    for (Node* child : run->getChildren())
        offers += child->getName() == "LayerRunRevive" ? 1 : 0;
    EXPECT_EQ(offers, 1);
    const auto sounds = soundsPlayed();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "mainland/everyonebl_dra_throw.ogg"), 1);
}

TEST_F(RunPlay, ADeathInWaterIsRevivedForBananasAndTheRunGoesOnAfterTheCountdown) {
    setIntSetting(ItemBananaCount::kKey, 600);
    SceneRun* died = startRun(2);
    ASSERT_TRUE(stepUntil([] { return !LayerRunLevel::canMove; }, 6));
    step(1.1);
    auto* offer = run->getChildByName("LayerRunRevive");
    ASSERT_NE(offer, nullptr);
    tap(offer, "pay_bananas_button");
    EXPECT_EQ(ItemBananaCount::count(), 0);
    ASSERT_TRUE(stepUntil(
        [&] {
            auto* now = dynamic_cast<SceneRun*>(engine::Director::instance().getRunningScene());
            return now && now != died;
        },
        2));
    run = dynamic_cast<SceneRun*>(engine::Director::instance().getRunningScene());
    // Back on the point recorded before the gap, the track 420 behind its offset.
    EXPECT_FLOAT_EQ(game()->levelTrack()->levelNode()->getPositionX(),
                    SceneRun::reviveState().latestOffset() + LayerRunGame::kReviveTrackShift);
    EXPECT_LT(SceneRun::reviveState().latestOffset(), -251);
    ASSERT_TRUE(stepUntil([] { return LayerRunLevel::canMove; }, 7));
    stepFrames(1);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), run);
    EXPECT_EQ(run->getPhysicsWorld()->getGravity(), kRunGravity);
    EXPECT_NE(state(), MonkeyState::Dead);
}

TEST_F(RunPlay, AWonRunIsCollectedOnceAndTheEntryShowsTheStageComplete) {
    sendVideoStatus(0);
    ASSERT_NE(startRun(1), nullptr);
    ASSERT_TRUE(stepUntil([this] { return state() == MonkeyState::Finished; }, 20));
    step(1);
    Node* win = engine::Director::instance().getRunningScene()->getChildByName("Layer");
    ASSERT_NE(win, nullptr);
    tap(win, "win_collect_button");
    EXPECT_EQ(ItemBananaCount::count(), 14);
    step(3.5);
    engine::Scene* home = engine::Director::instance().getRunningScene();
    EXPECT_EQ(engine::Director::instance().sceneStackDepth(), 1u);
    EXPECT_NE(home->getChildByName(nameFromTable(LayerMonkeyRunStart::kNameSlot)), nullptr);
    EXPECT_EQ(ItemBananaCount::count(), 14);
}

// The win layer keeps the run's bananas with the won stage: stopped before the collect, or during the
// fly-in after it, the app pays them once, and the entry screen completes the stage once.
TEST_F(RunPlay, AWonRunStoppedOnItsWinLayerIsPaidOnceAndItsStageCompletedOnce) {
    struct Cut {
        bool collected;
        int frames;
    };
    // Every 20th frame of the win layer before its collect, and of the fly-in and the way home after.
    std::vector<Cut> cuts = {{false, 1}, {true, 1}};
    for (int frames = 0; frames <= 240; frames += 20)
        cuts.insert(cuts.end(), {{false, frames}, {true, frames}});
    for (const Cut& cut : cuts) {
        relaunchOnScene();
        setIntSetting(ItemBananaCount::kKey, 0);
        sendVideoStatus(0);
        ASSERT_NE(startRun(1), nullptr);
        ASSERT_TRUE(stepUntil([this] { return state() == MonkeyState::Finished; }, 20));
        stepFrames(1);
        if (cut.collected) {
            step(1);
            Node* win = engine::Director::instance().getRunningScene()->getChildByName("Layer");
            ASSERT_NE(win, nullptr);
            tap(win, "win_collect_button");
        }
        stepFrames(cut.frames);
        for (int launch = 0; launch < 2; ++launch) {
            relaunchOnScene();
            auto* start = LayerMonkeyRunStart::create();
            ASSERT_NE(start, nullptr);
            scene->addChild(start, 0, nameFromTable(LayerMonkeyRunStart::kNameSlot));
            step(5);
            EXPECT_EQ(ItemBananaCount::count(), 14) << cut.collected << " " << cut.frames;
            EXPECT_EQ(LayerMonkeyRunStart::level(), 2) << cut.collected << " " << cut.frames;
            EXPECT_FALSE(LayerMonkeyRunStart::isLevelFinished());
        }
    }
}

TEST_F(RunPlay, ARevivedRunRestartsFromTheLatestPointAfterACountdown) {
    SceneRun::reviveState().reviving = true;
    ASSERT_NE(startRun(1), nullptr);
    EXPECT_FLOAT_EQ(game()->levelTrack()->levelNode()->getPositionX(), 420);
    EXPECT_EQ(game()->monkeyHolder()->getPosition(), Vec2(513, 166));
    EXPECT_EQ(run->getPhysicsWorld()->getGravity(), Vec2{});
    EXPECT_FALSE(LayerRunLevel::canMove);
    EXPECT_NEAR(monkey()->shieldTime(), 3, 0.02);
    step(0.75);
    EXPECT_FALSE(SceneRun::reviveState().reviving);
    EXPECT_NE(engine::Director::instance().getRunningScene(), run);  // the countdown over the frozen run
    clearNotifications();
    engine::Audio::instance().reset();
    // The countdown shows 3, 2 and 1 in turn, a third of its four seconds each, centred on the screen.
    engine::Node* digit3 = engine::Director::instance().getRunningScene()->findChild("count_3");
    ASSERT_NE(digit3, nullptr);
    engine::Node* countdown = digit3->getParent();
    ASSERT_NE(countdown, nullptr);
    const auto shown = [countdown] {
        std::string digits;
        for (const char* name : {"count_3", "count_2", "count_1"})
            if (auto* digit = dynamic_cast<engine::ui::Text*>(countdown->findChild(name));
                digit && digit->isVisible())
                digits += digit->getString();
        return digits;
    };
    EXPECT_EQ(shown(), "3");
    const Vec2 centre = digit3->convertToWorldSpace(
        {digit3->getContentSize().width / 2, digit3->getContentSize().height / 2});
    EXPECT_NEAR(centre.x, engine::Director::instance().getVisibleSize().width / 2, 1);
    EXPECT_NEAR(centre.y, 360, 1);
    step(1);
    EXPECT_EQ(shown(), "3");
    step(0.5);
    EXPECT_EQ(shown(), "2");
    step(1.25);
    EXPECT_EQ(shown(), "1");
    step(1.35);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), run);
    EXPECT_TRUE(LayerRunLevel::canMove);
    EXPECT_EQ(run->getPhysicsWorld()->getGravity(), kRunGravity);
    EXPECT_EQ(soundsPlayed(),
              (std::vector<std::string>{
                  "mainland/everyonebl_fru_sidebyside.ogg", "mainland/everyonebl_arm_second.ogg",
                  "mainland/everyonebl_xsl_winner.ogg", "mainland/everyonebl_dum_comparative.ogg"}));
    // The record keeps its pair: a second death before running again restarts there too.
    EXPECT_EQ(SceneRun::reviveState().latestPoint(), RunReviveState::kFirstPoint);
}

TEST_F(RunPlay, AFreshRunForgetsThePointsOfEarlierRuns) {
    SceneRun::reviveState().push({700, 300}, -5000);
    ASSERT_NE(startRun(1), nullptr);
    EXPECT_EQ(SceneRun::reviveState().size(), 1u);
    ASSERT_TRUE(stepUntil([] { return SceneRun::reviveState().size() == 2; }, 1));
    // Half a second of track ahead of where it is, within a frame's scroll.
    EXPECT_NEAR(SceneRun::reviveState().latestOffset(),
                game()->levelTrack()->levelNode()->getPositionX() - 251, 9);
    EXPECT_EQ(SceneRun::reviveState().latestPoint().y, LayerRunGame::kLowestRevivePoint);
}

}  // namespace
