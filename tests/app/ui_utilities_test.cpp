/*
 * Checks helpers that play sounds, build animations, run timed effects and style pressed buttons.
 * Most of the timed tests look just before and just after the expected moment, because time moves
 * in whole frames and an exact hit cannot be relied on.
 */
#include <gtest/gtest.h>

#include "app/PressStyle.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Timeline.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"

namespace {

// Nodes are added to a running scene, since delays and actions only advance on nodes that are part
// of it.
class UiUtilitiesTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_.get());
        stepFrames(1);
    }

    engine::Node* addNode() {
        auto* node = engine::Node::create();
        scene_->addChild(node);
        return node;
    }

    // Holds a reference, so the scene stays valid for the whole test.
    engine::RefPtr<engine::Scene> scene_;
};

// With no setting saved, sound counts as on. Switched off, the call returns -1 and records
// nothing.
TEST_F(UiUtilitiesTest, PlaysEffectsOnlyWithTheSoundOn) {
    const int id = playEffect(kSoundPopupOpen);
    EXPECT_GT(id, 0);
    setBoolSetting("sound", false);
    EXPECT_EQ(playEffect(kSoundPopupClose), -1);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_shi_player.ogg"});
}

// The first frame is start + 1 and the numbers wrap at count: 4 frames from start 2 give 3, 4, 1,
// 2. A start beyond count wraps as well, so 2 frames from 5 give 2, 1. A count of 0 gives an empty
// animation.
TEST_F(UiUtilitiesTest, BuildsFrameAnimationsFromTheFrameAfterStart) {
    const struct {
        int count, start;
        std::vector<std::string> frames;
    } cases[] = {
        {4, 2, {"fx3.png", "fx4.png", "fx1.png", "fx2.png"}},
        {3, 0, {"fx1.png", "fx2.png", "fx3.png"}},
        {2, 5, {"fx2.png", "fx1.png"}},
        {0, 1, {}},
    };
    for (const char* name : {"fx1.png", "fx2.png", "fx3.png", "fx4.png"})
        engine::SpriteFrameCache::instance().addSpriteFrame(engine::SpriteFrame::create(name, {32, 32}),
                                                            name);
    for (const auto& c : cases) {
        engine::Animation* animation = makeFrameAnimation("fx", c.count, 0.1f, "fx_anim", c.start);
        std::vector<std::string> names;
        for (const auto& frame : animation->getFrames())
            names.push_back(frame->getName());
        EXPECT_EQ(names, c.frames) << c.count << " from " << c.start;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
        EXPECT_EQ(animation->getLoops(), 1u);
        // Each case uses the same cache name, so a newer animation must replace the older one.
        EXPECT_EQ(engine::AnimationCache::instance().getAnimation("fx_anim"), animation);
    }
}

// The wait is from minus current, in frames: from 90 with current 60 waits 30. When current has
// reached or passed from, the range plays at once.
TEST_F(UiUtilitiesTest, PlaysATimelineAfterTheFramesBetweenNowAndItsStart) {
    const struct {
        int from, current;
        int framesBeforeStart;
    } cases[] = {{60, 0, 60}, {30, 30, 0}, {30, 45, 0}, {90, 60, 30}};
    for (const auto& c : cases) {
        engine::Node* node = addNode();
        // Plays range 0 to 1 without looping, so a range starting at from and a looping timeline
        // can only come from the delayed call.
        engine::Timeline* timeline = playLayoutTimeline(node, "no_such_layout.csb", 0, 1, false);
        ASSERT_NE(timeline, nullptr);
        playTimelineAfterDelay(node, timeline, c.from, 200, c.current);
        if (c.framesBeforeStart > 0) {  // a frame either side of the start, for the rounding of frame steps
            stepFrames(c.framesBeforeStart - 1);
            EXPECT_NE(timeline->lastPlayedRange().first, c.from) << c.from << " from " << c.current;
            stepFrames(2);
        }
        EXPECT_EQ(timeline->lastPlayedRange(), std::make_pair(c.from, 200))
            << c.from << " from " << c.current;
        EXPECT_TRUE(timeline->isLooping());
    }
    // A null node or timeline must be accepted without a crash.
    playTimelineAfterDelay(nullptr, nullptr, 10, 20, 0);
    playTimelineAfterDelay(addNode(), nullptr, 10, 20, 0);
}

// 30 frames at half speed take 30 / 60 / 0.5 = 1 second, so the effect is still there at 0.95 and
// gone at 1.05.
TEST_F(UiUtilitiesTest, PlaysALayoutEffectOnceAndRemovesIt) {
    engine::Node* parent = addNode();
    playLayoutEffectOnce(parent, "bomb_explode.csb", {10, 20}, 30, 0.5f);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren()[0]->getPosition(), engine::Vec2(10, 20));
    step(0.95);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    step(0.1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(UiUtilitiesTest, AddsParticlesThatGoWhenTheyFinish) {
    engine::Node* parent = addNode();
    engine::ParticleSystem* particle = addParticle(parent, "fx/sparkle.plist", {5, 6}, {0.5f, 0}, 0.7f);
    EXPECT_EQ(particle->getParent(), parent);
    EXPECT_EQ(particle->getPosition(), engine::Vec2(5, 6));
    EXPECT_EQ(particle->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(particle->getScale(), 0.7f);
    step(engine::ParticleSystem::kDefaultDuration + 0.1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(UiUtilitiesTest, CallsAfterTheDelayOnce) {
    engine::Node* node = addNode();
    int calls = 0;
    callAfterDelay(
        node, [&] { ++calls; }, 0.5f);
    step(0.45);
    EXPECT_EQ(calls, 0);
    step(0.1);
    EXPECT_EQ(calls, 1);
    step(1);
    EXPECT_EQ(calls, 1);
    // Nothing used for the delay may stay behind on the node.
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

TEST_F(UiUtilitiesTest, RemovingTheNodeCancelsTheCall) {
    engine::Node* node = addNode();
    int calls = 0;
    callAfterDelay(
        node, [&] { ++calls; }, 0.5f);
    node->removeFromParent();
    step(1);
    EXPECT_EQ(calls, 0);
}

// The callback may drop the last reference to the node that is running it, so the helper must not
// depend on the node afterwards.
TEST_F(UiUtilitiesTest, TheCallMayRemoveItsOwnNode) {
    engine::Node* node = addNode();
    bool called = false;
    callAfterDelay(
        node, [&] { called = true, node->removeFromParent(); }, 0.2f);
    step(0.5);
    EXPECT_TRUE(called);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

// Taking a node out of its parent normally ends its pending work, as the cancelled call above
// shows. Here the one-second move must go on: 0.5 seconds before and 0.6 after the change bring it
// to 100.
TEST_F(UiUtilitiesTest, ReparentingKeepsTheNodeRunning) {
    engine::Node* from = addNode();
    engine::Node* to = addNode();
    auto* node = engine::Node::create();
    from->addChild(node);
    node->runAction(engine::MoveBy::create(1, {100, 0}));
    step(0.5);
    EXPECT_EQ(reparentNode(node, to), node);
    EXPECT_EQ(node->getParent(), to);
    step(0.6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    stopButtonAnimation(node);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// One button goes through the cases in order, so each starts from the state the last one left.
// Only Ended returns true, which tells the caller to run the button's action; Canceled restores
// the look without it. A null button gives false.
TEST(PressStyle, ShrinksAndGreysWhilePressed) {
    using Type = engine::ui::TouchEventType;
    const engine::Color3B grey{180, 180, 180}, white{255, 255, 255};
    const struct {
        Type type;
        float scale;
        engine::Color3B color;
        bool runs;
    } cases[] = {{Type::Began, 0.9f, grey, false},
                 {Type::Moved, 0.9f, grey, false},
                 {Type::Canceled, 1.0f, white, false},
                 {Type::Began, 0.9f, grey, false},
                 {Type::Ended, 1.0f, white, true}};
    engine::RefPtr<engine::ui::Button> button = engine::ui::Button::create();
    for (const auto& c : cases) {
        EXPECT_EQ(applyPressStyle(button.get(), c.type), c.runs);
        EXPECT_FLOAT_EQ(button->getScale(), c.scale);
        EXPECT_EQ(button->getColor(), c.color);
    }
    EXPECT_FALSE(applyPressStyle(nullptr, Type::Ended));
}

}  // namespace
