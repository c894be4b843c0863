// Feeds the level loader damaged level files: each must be taken or refused without a crash or a
// leak, which the sanitizers watch. The test runs a bounded, seeded mutation of the packed levels;
// compiled with FERN_LIBFUZZER the same entry serves libFuzzer, whose inputs are plain level text.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/Masking.h"
#include "engine/Log.h"
#include "play/LevelDataManager.h"

namespace {
bool loadPlainLevel(const std::uint8_t* data, std::size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    masking::maskLevel(bytes.data(), bytes.size());
    return LevelDataManager::loadLevelBytes(std::move(bytes), "fuzzed level");
}
}  // namespace

#ifdef FERN_LIBFUZZER

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    loadPlainLevel(data, size);
    return 0;
}

#else

#include <random>
#include <string>

#include "engine/FileUtils.h"
#include "support/GameTest.h"

namespace {

using LevelFuzz = GameTest;

// JSON pieces that reach the loader's checks more often than random bytes do.
const std::vector<std::string> kTokens = {
    "{",         "}",         "[",           "]",    ",",      ":",       "\"",    "-1",
    "0",         "1e400",     "-2147483649", "null", "\"id\"", "\"o\"",   "\"t\"", "\"special\"",
    "\"spare\"", "\"desks\"", "\"desk\"",    "[]",   "{}",     "\\u0000", "\xff"};

std::vector<unsigned char> mutate(std::vector<unsigned char> bytes, std::mt19937& random) {
    const int edits = 1 + random() % 4;
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
        const size_t at = random() % bytes.size();
        switch (random() % 4) {
            case 0:
                bytes[at] ^= static_cast<unsigned char>(1u << (random() % 8));
                break;
            case 1:
                bytes.resize(at);
                break;
            case 2: {
                const std::string& token = kTokens[random() % kTokens.size()];
                bytes.insert(bytes.begin() + at, token.begin(), token.end());
                break;
            }
            default:
                bytes.erase(bytes.begin() + at,
                            bytes.begin() + std::min(bytes.size(), at + 1 + random() % 16));
        }
    }
    return bytes;
}

TEST_F(LevelFuzz, DamagedFilesNeverCrashTheLoader) {
    engine::Log::setQuiet(true);
    std::vector<std::vector<unsigned char> > seeds;
    for (int n : {1, 13, 17, 26, 40}) {
        auto bytes = engine::FileUtils::instance().readBytes(LevelDataManager::levelFileName(n));
        masking::maskLevel(bytes.data(), bytes.size());
        seeds.push_back(std::move(bytes));
    }
    std::mt19937 random(20260102);
    int taken = 0;
    const int runs = 4000;
    for (int i = 0; i < runs; ++i) {
        const auto input = mutate(seeds[i % seeds.size()], random);
        taken += loadPlainLevel(input.data(), input.size());
    }
    // Both roads are walked: some damage leaves a valid level, most does not.
    EXPECT_GT(taken, 0);
    EXPECT_LT(taken, runs);
}

}  // namespace

#endif
