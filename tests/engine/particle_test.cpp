/*
 * Checks how long a particle system stays active and whether it then leaves its parent and is
 * destroyed. Systems are created by file name, added to the scene and stepped at sixty frames a
 * second. A file that is absent or gives no usable duration must fall back to the default instead
 * of failing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MediaTest.h"
#include "engine/ParticleSystem.h"

using namespace engine;

namespace {

// Counts live systems so a test sees the node destroyed, not only detached.
struct CountedParticles : ParticleSystem {
    // Static, so it carries over between tests; the fixture sets it back to 0.
    static inline int alive = 0;
    CountedParticles() { ++alive; }
    ~CountedParticles() override { --alive; }
    static CountedParticles* create(const std::string& file) { return createRef<CountedParticles>(file); }
};

class ParticleTest : public MediaTest {
  protected:
    void SetUp() override {
        MediaTest::SetUp();
        CountedParticles::alive = 0;
    }
};

}  // namespace

TEST_F(ParticleTest, AutoRemovedAndDestroyedOnceItsDurationHasPassed) {
    struct Case {
        std::optional<std::string> content;  // none: no file
        float duration;
        // The duration times sixty: 0.5 seconds ends on frame 30, and the default on frame 60.
        int lastFrame;  // the frame that ends it
    } cases[] = {
        {std::string(R"({"duration": 0.5, "emission": 40})"), 0.5f, 30},
        {std::nullopt, ParticleSystem::kDefaultDuration, 60},
        {std::string("<plist><dict/></plist>"), ParticleSystem::kDefaultDuration, 60},
        {std::string(R"({"duration": "long"})"), ParticleSystem::kDefaultDuration, 60},
    };
    int index = 0;
    for (const auto& c : cases) {
        // Each case has its own file name, so no case can read what an earlier one wrote.
        const std::string file = "fx/burst" + std::to_string(index++) + ".plist";
        if (c.content)
            writeResource(file, *c.content);
        auto* burst = CountedParticles::create(file);
        burst->setAutoRemoveOnFinish(true);
        scene->addChild(burst);
        EXPECT_FLOAT_EQ(burst->getDuration(), c.duration) << file;
        // Stops one frame short, to show that the system does not end early.
        stepFrames(c.lastFrame - 1);
        EXPECT_TRUE(burst->isActive()) << file;
        EXPECT_EQ(scene->getChildrenCount(), 1u) << file;
        stepFrames(1);
        EXPECT_EQ(scene->getChildrenCount(), 0u) << file;
        // Detaching and destruction must both happen within the ending frame.
        EXPECT_EQ(CountedParticles::alive, 0) << file;
    }
}

TEST_F(ParticleTest, ForeverAndWithoutAutoRemoveItStays) {
    writeResource("fx/rain.plist", R"({"duration": -1})");
    auto* rain = ParticleSystem::create("fx/rain.plist");
    auto* spark = ParticleSystem::create("fx/none.plist");
    rain->setAutoRemoveOnFinish(true);
    scene->addChild(rain);
    scene->addChild(spark);
    step(10);
    EXPECT_EQ(rain->getDuration(), ParticleSystem::kDurationInfinity);
    EXPECT_TRUE(rain->isActive());
    // The default duration has long passed, but without auto-removal the finished system stays a
    // child.
    EXPECT_FALSE(spark->isActive());
    EXPECT_EQ(scene->getChildrenCount(), 2u);
}

TEST_F(ParticleTest, ResetStartsAgainAndStopFinishes) {
    auto* burst = CountedParticles::create("fx/none.plist");
    burst->setAutoRemoveOnFinish(true);
    burst->setDuration(0.5f);
    scene->addChild(burst);
    stepFrames(20);
    burst->resetSystem();
    // Creation counts as the first start, the reset as the second.
    EXPECT_EQ(burst->getStartCount(), 2);
    stepFrames(29);
    // 20 + 29 frames would exceed the 30 that 0.5 seconds allow, so being active still proves that
    // the reset set the elapsed time back to zero.
    EXPECT_TRUE(burst->isActive());
    EXPECT_NEAR(burst->getElapsed(), 29.0f / 60, 1e-5);
    burst->stopSystem();
    stepFrames(1);
    EXPECT_EQ(CountedParticles::alive, 0);
}
