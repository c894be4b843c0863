/*
 * Plays animations on a SkeletonAnimation and checks which entry is current and what the listeners
 * hear after a known amount of time. The fixture writes a side file with three animations and puts
 * a hero that uses it into the scene. The tests then queue entries on tracks and move time by
 * frames at 60 a second, or by one long Director::mainLoop step. Listeners append to local lists
 * or counters, which are compared with the expected calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MediaTest.h"
#include "engine/Skeleton.h"

using namespace engine;

namespace {

// Strike lists its events out of time order, with one at 0 and one at the full duration, so the
// event test also covers sorting and both ends of a loop.
constexpr const char* kSideFile = R"({"animations": {
    "walk": {"duration": 1.5},
    "hop": {"duration": 0.5},
    "strike": {"duration": 1.0, "events": [{"name": "late", "time": 1.0}, {"name": "begin", "time": 0},
                                           {"name": "hit", "time": 0.25}]}
}})";

class SkeletonTest : public MediaTest {
  protected:
    void SetUp() override {
        MediaTest::SetUp();
        writeResource("spine/hero.json", kSideFile);
        hero = SkeletonAnimation::create("spine/hero.skel", "spine/hero.atlas", 0.5f);
        scene->addChild(hero);
    }

    // Steps frames until the current animation of track 0 is `name`; the frames taken, or -1.
    int framesUntilCurrent(const std::string& name, int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            // A frame is stepped before the first look, so the smallest result is 1, even for an
            // animation that is already current.
            stepFrames(1);
            if (hero->getCurrent() && hero->getCurrent()->getAnimationName() == name)
                return frame;
        }
        return -1;
    }

    SkeletonAnimation* hero = nullptr;
};

}  // namespace

TEST_F(SkeletonTest, SideFileNameAndDurations) {
    struct Case {
        std::string skeleton, side;
    } cases[] = {
        {"a/b.skel", "a/b.json"}, {"a/b", "a/b.json"}, {"a.d/b", "a.d/b.json"}, {"b.json", "b.json"}};
    // The extension is looked for in the last path part: the dot in the directory of a.d/b stays,
    // and a name without an extension gets .json added.
    for (const auto& c : cases)
        EXPECT_EQ(SkeletonAnimation::sideFileFor(c.skeleton), c.side) << c.skeleton;

    EXPECT_EQ(hero->getAnimationNames(), (std::vector<std::string>{"hop", "strike", "walk"}));
    EXPECT_FLOAT_EQ(hero->getAnimationDuration("walk"), 1.5f);
    EXPECT_FLOAT_EQ(hero->getAnimationDuration("unlisted"), SkeletonAnimation::kDefaultDuration);
    EXPECT_FLOAT_EQ(hero->getLoadScale(), 0.5f);
}

// A queued animation starts after the previous entry: a positive delay from that entry's start,
// otherwise from its end (one loop when it loops) plus the delay.
TEST_F(SkeletonTest, QueuedAnimationStartsAtItsTime) {
    // Walk lasts 1.5 s, 90 frames. Delay 0 waits for that end, looping or not; -0.5 starts hop 30
    // frames before it, at 60. A delay of 0.5 counts from walk's start and gives 30; so does 2.0,
    // which keeps walk current past its end until frame 120.
    struct Case {
        bool loop;
        float delay;
        int frame;  // at 60 frames a second
    } cases[] = {{false, 0, 90}, {false, -0.5f, 60}, {true, 0, 90}, {false, 0.5f, 30}, {false, 2.0f, 120}};
    for (const auto& c : cases) {
        hero->setAnimation(0, "walk", c.loop);
        hero->addAnimation(0, "hop", true, c.delay);
        EXPECT_EQ(hero->getQueuedNames(), std::vector<std::string>{"hop"});
        EXPECT_EQ(framesUntilCurrent("hop"), c.frame) << "loop " << c.loop << " delay " << c.delay;
        EXPECT_TRUE(hero->getQueuedNames().empty());
    }
    EXPECT_EQ(hero->getPlayedNames().size(), 10u);
}

TEST_F(SkeletonTest, ListenersFollowTheEntriesInOrder) {
    std::vector<std::string> calls;
    auto record = [&](const char* what) {
        return [&calls, what](TrackEntry* e) {
            calls.push_back(std::string(what) + " " + e->getAnimationName());
        };
    };
    hero->setStartListener(record("start"));
    hero->setCompleteListener(record("complete"));
    hero->setEndListener(record("end"));
    hero->setAnimation(0, "hop", false);
    hero->addAnimation(0, "walk", false, 0);
    hero->addAnimation(0, "hop", false, 0.25f);
    step(3.0);
    // The second hop is due 0.25 s after walk starts, before walk's 1.5 s are over, so walk ends
    // without a complete call. The last hop completes at 1.25 s, but nothing follows it, so it
    // stays current and gets no end call.
    EXPECT_EQ(calls, (std::vector<std::string>{"start hop", "complete hop", "end hop", "start walk",
                                               "end walk", "start hop", "complete hop"}));
    EXPECT_EQ(hero->getPlayedNames(), (std::vector<std::string>{"hop", "walk", "hop"}));
}

TEST_F(SkeletonTest, AddOnAnEmptyTrackWaitsForItsDelay) {
    // With no previous entry the delay runs from the moment of adding: 0.5 s is 30 frames, so
    // frame 29 finds nothing played and frame 30 starts walk.
    hero->addAnimation(0, "walk", true, 0.5f);
    EXPECT_TRUE(hero->getPlayedNames().empty());
    stepFrames(29);
    EXPECT_TRUE(hero->getPlayedNames().empty());
    stepFrames(1);
    EXPECT_EQ(hero->getPlayedNames(), std::vector<std::string>{"walk"});
}

// However the time is cut into steps, the same completions happen.
TEST_F(SkeletonTest, CompletionsCountedOverBigAndSmallSteps) {
    // Hop is 0.5 s long. A step of 2.99 s falls short of the sixth loop end at 3.0 and gives 5. At
    // half time scale, 3 s are 1.5 s of track time, so 3. Without looping it completes once,
    // however long the step.
    struct Case {
        bool loop;
        float timeScale;
        std::vector<float> steps;
        int completions;
    } cases[] = {
        {true, 1, std::vector<float>(180, 1.0f / 60), 6},  // 0.5 s loops over 3 s
        {true, 1, {3.0f}, 6},
        {true, 1, {0.7f, 0.05f, 2.25f}, 6},
        {true, 1, {2.99f}, 5},
        {true, 0.5f, {3.0f}, 3},
        {false, 1, {3.0f}, 1},
        {false, 1, std::vector<float>(180, 1.0f / 60), 1},
    };
    for (const auto& c : cases) {
        auto* skeleton = SkeletonAnimation::create("spine/hero.skel", "spine/hero.atlas");
        scene->addChild(skeleton);
        int completions = 0;
        skeleton->setCompleteListener([&](TrackEntry*) { ++completions; });
        skeleton->setTimeScale(c.timeScale);
        skeleton->setAnimation(0, "hop", c.loop);
        for (float dt : c.steps)
            Director::instance().mainLoop(dt);
        EXPECT_EQ(completions, c.completions) << "loop " << c.loop << ", " << c.steps.size() << " steps";
        EXPECT_EQ(skeleton->getCurrent()->getCompletedLoops(), c.completions);
        skeleton->removeFromParent();
    }
}

TEST_F(SkeletonTest, EventsFireAtTheirTimesEachLoop) {
    for (bool oneBigStep : {false, true}) {
        std::vector<std::string> calls;
        hero->setEventListener([&](TrackEntry* e, const SkeletonEvent& event) {
            calls.push_back(event.name + "@" +
                            std::to_string(static_cast<int>(e->getTrackTime() * 60 + 0.5f)));
        });
        hero->setCompleteListener([&](TrackEntry*) { calls.push_back("complete"); });
        hero->setAnimation(0, "strike", true);
        if (oneBigStep) {
            Director::instance().mainLoop(1.5f);
            // Within one long step the track time has already moved to 1.5 s when the listeners
            // run, so every call reads frame 90; the order is still that of the small steps.
            EXPECT_EQ(calls, (std::vector<std::string>{"begin@90", "hit@90", "late@90", "complete",
                                                       "begin@90", "hit@90"}));
        } else {
            step(1.5);
            // The event at time 0 fires with the first step, so it reads frame 1. At frame 60 the
            // late event comes before complete, and the next loop's begin follows in the same
            // frame; hit then comes at 60 + 15.
            EXPECT_EQ(calls, (std::vector<std::string>{"begin@1", "hit@15", "late@60", "complete", "begin@60",
                                                       "hit@75"}));
        }
        // Empties the track before calls goes out of scope, since the hero's listeners still refer
        // to it.
        hero->clearTracks();
    }
}

TEST_F(SkeletonTest, DefaultDurationWithoutSideFile) {
    auto* plain = SkeletonAnimation::create("spine/none.skel", "spine/none.atlas");
    scene->addChild(plain);
    EXPECT_TRUE(plain->getAnimationNames().empty());
    int completions = 0;
    plain->setCompleteListener([&](TrackEntry*) { ++completions; });
    plain->setAnimation(0, "idle", false);
    stepFrames(59);
    EXPECT_EQ(completions, 0);
    stepFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(plain->getCurrent()->getDuration(), SkeletonAnimation::kDefaultDuration);
}

// The game removes a finished one-shot from its complete listener.
TEST_F(SkeletonTest, RemovedByItsOwnListenerStopsCleanly) {
    int completions = 0;
    hero->setCompleteListener([&](TrackEntry*) {
        ++completions;
        hero->removeFromParent();
    });
    hero->setAnimation(0, "hop", true);
    // Three seconds hold six ends of hop; the removal in the first must stop the rest of that same
    // step, or completions would reach 6.
    Director::instance().mainLoop(3.0f);
    stepFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SkeletonTest, SetAndClearEndTheStartedEntry) {
    std::vector<std::string> ended;
    hero->setEndListener([&](TrackEntry* e) { ended.push_back(e->getAnimationName()); });
    hero->setAnimation(0, "walk", true);
    hero->setAnimation(0, "hop", true);  // walk never started: nothing to end
    stepFrames(1);
    hero->setAnimation(1, "strike", false);
    stepFrames(1);
    // Clearing ends what is playing on both tracks, in track order: hop on 0, then strike on 1.
    hero->clearTracks();
    EXPECT_EQ(hero->getCurrent(0), nullptr);
    stepFrames(1);
    EXPECT_EQ(ended, (std::vector<std::string>{"hop", "strike"}));
    EXPECT_EQ(hero->setAnimation(-1, "hop", true), nullptr);
}
