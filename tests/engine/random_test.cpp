/*
 * Drives the static generator in engine::Random through three sources of numbers: a seeded
 * sequence, a separate stream of device seeds, and scripted draws that are handed out ahead of
 * generated ones. That state is shared by the whole process, so the fixture resets it after each
 * test. Sequences are compared by seeding, drawing a vector, then seeding again and drawing the
 * same number.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using engine::Random;

namespace {

class RandomTest : public ::testing::Test {
  protected:
    void TearDown() override { Random::reset(); }
};

std::vector<int> draws(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::next());
    }
    return values;
}

TEST_F(RandomTest, ASeedRepeatsItsSequence) {
    Random::seed(1234);
    const std::vector<int> first = draws(100);
    Random::seed(1234);
    EXPECT_EQ(draws(100), first);
    Random::seed(1235);
    EXPECT_NE(draws(100), first);
    // Reset leaves the generator as seeding with 1 does, which the two draws of ten below compare.
    Random::reset();
    const std::vector<int> afterReset = draws(10);
    Random::seed(1);
    EXPECT_EQ(draws(10), afterReset);
}

TEST_F(RandomTest, SeededDeviceSeedsRepeatForASeedAndLeaveTheRulesSequenceAlone) {
    auto deviceSeeds = [](unsigned seed) {
        Random::seedDevice(seed);
        std::vector<unsigned> values;
        for (int i = 0; i < 20; ++i)
            values.push_back(Random::deviceSeed());
        return values;
    };
    Random::seed(7);
    const std::vector<unsigned> first = deviceSeeds(99);
    EXPECT_EQ(deviceSeeds(99), first);
    EXPECT_NE(deviceSeeds(100), first);
    // The same ten draws are taken with and without device seeds pulled in between, so equality
    // shows that the two streams share no state.
    Random::seed(7);
    const std::vector<int> rules = draws(10);
    Random::seed(7);
    deviceSeeds(99);
    EXPECT_EQ(draws(10), rules);
    // After a reset the seeds come from the device again: twenty equal draws are not the seeded ones.
    Random::reset();
    std::vector<unsigned> device;
    for (int i = 0; i < 20; ++i)
        device.push_back(Random::deviceSeed());
    EXPECT_NE(device, first);
}

TEST_F(RandomTest, DrawsCoverTheRangeEvenlyInTheLowBits) {
    // The rules take draws mod 2, 4 and 100; weak low bits would show here.
    Random::seed(7);
    std::array<int, 4> residues{};
    int high = 0;
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) {
        const int value = Random::next();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, Random::kMax);
        ++residues[value % 4];
        high += value > Random::kMax / 2;
    }
    for (int count : residues) {
        // Each residue expects 10000 of the 40000 draws, give or take 1000; the upper half expects
        // 20000, give or take 2000.
        EXPECT_NEAR(count, kDraws / 4, kDraws / 40);
    }
    EXPECT_NEAR(high, kDraws / 2, kDraws / 20);
}

TEST_F(RandomTest, ScriptedDrawsComeFirstAndSurviveReseeding) {
    Random::seed(99);
    const std::vector<int> unscripted = draws(3);
    Random::seed(99);
    Random::script({5, 0, Random::kMax});
    // Seeding again must keep the script and restart the sequence: the three scripted values use
    // up none of it.
    Random::seed(99);
    EXPECT_EQ(draws(6), (std::vector<int>{5, 0, Random::kMax, unscripted[0], unscripted[1], unscripted[2]}));
}

TEST_F(RandomTest, ANewScriptReplacesThePendingOne) {
    Random::script({1, 2, 3});
    // Takes the 1 and leaves 2 and 3 pending, which the next script must drop.
    Random::next();
    Random::script({7});
    EXPECT_EQ(Random::next(), 7);
    Random::seed(3);
    const int generated = Random::next();
    Random::script({1});
    // The scripted 1 is still undrawn here; had the reset kept it, it would come out in place of
    // the generated value.
    Random::reset();
    Random::seed(3);
    EXPECT_EQ(Random::next(), generated);
}

TEST_F(RandomTest, DeviceSeedsDiffer) {
    // Equal by chance once in 2^32 runs.
    EXPECT_NE(Random::deviceSeed(), Random::deviceSeed());
}

}  // namespace
