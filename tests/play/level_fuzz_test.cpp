// Feeds the game damaged level files: each must be taken or refused without a crash, a leak or a
// deal that never ends, which the sanitizers and the step budget watch. The tests run a bounded,
// seeded mutation of the packed levels through the loader; built as the fuzz target (FERN_FUZZ),
// the entry below takes plain level text through the loader and the first frames of the deal.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "LevelDrive.h"
#include "app/Masking.h"
#include "engine/Log.h"
#include "play/LevelDataManager.h"

#ifdef FERN_LIBFUZZER

#include <cstdlib>
#include <filesystem>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"
#include "platform/JavaBridge.h"

namespace {
constexpr double kDealSeconds = 2;

std::filesystem::path& written() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setQuiet(true);
    const auto temp = std::filesystem::temp_directory_path() / "fern-fuzz";
    std::filesystem::create_directories(temp / "res");
    const char* resources = std::getenv("FERN_RESOURCES");
    auto& files = engine::FileUtils::instance();
    // The packed resources, with the written level searched first.
    for (const auto& entry :
         std::filesystem::directory_iterator(resources ? resources : FERN_TEST_RESOURCES)) {
        const auto link = temp / "res" / entry.path().filename();
        if (!std::filesystem::exists(link))
            std::filesystem::create_directory_symlink(entry.path(), link);
    }
    written() = temp / "res" / "written";
    files.setResourceRoot((temp / "res").string());
    files.addSearchPath("written");
    files.setWritablePath(temp.string());
    engine::SettingsStore::open((temp / "settings.db").string());
    static platform::RecordingJavaHost java;
    platform::JavaBridge::setHost(&java);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& director = engine::Director::instance();
    auto* view = engine::GLView::create("fernhollow");
    view->setFrameSize({1280, 720});
    view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ExactFit);
    director.setOpenGLView(view);
    dealPlainLevel(data, size, written(), kDealSeconds);
    // Nothing of one input lives on into the next, nor past the end of the run.
    director.reset();
    return 0;
}

#else

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "engine/FileUtils.h"
#include "play/LayerGameTable.h"
#include "support/GameTest.h"

namespace {

bool loadPlainLevel(const std::uint8_t* data, std::size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    masking::maskLevel(bytes.data(), bytes.size());
    return LevelDataManager::loadLevelBytes(std::move(bytes), "fuzzed level");
}

class LevelFuzz : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        auto& files = engine::FileUtils::instance();
        const auto root = tempDir() / "res";
        std::filesystem::create_directories(root);
        for (const auto& entry : std::filesystem::directory_iterator(files.resourceRoot()))
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
        files.setResourceRoot(root.string());
        files.addSearchPath("written");
    }
    bool deal(const std::vector<unsigned char>& plain) {
        return dealPlainLevel(plain.data(), plain.size(), tempDir() / "res" / "written", 4);
    }
};

std::vector<unsigned char> plainLevel(int n) {
    auto bytes = engine::FileUtils::instance().readBytes(LevelDataManager::levelFileName(n));
    masking::maskLevel(bytes.data(), bytes.size());
    return bytes;
}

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
    for (int n : {1, 13, 17, 26, 40})
        seeds.push_back(plainLevel(n));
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

// The fuzz target's own seeds: files that passed the checks once and then broke the deal.
TEST_F(LevelFuzz, TheSeedsThatBrokeTheDealAreRefusedAndAShippedLevelDealsToPlay) {
    engine::Log::setQuiet(true);
    const std::vector<unsigned char> shipped = plainLevel(1);
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FERN_LEVEL_SEEDS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<unsigned char> plain{std::istreambuf_iterator<char>(in), {}};
        EXPECT_FALSE(deal(plain)) << entry.path().filename();
        ++seeds;
    }
    EXPECT_GE(seeds, 7);
    ASSERT_TRUE(deal(shipped));
    ASSERT_NE(LayerGameTable::getInstance(), nullptr);
    EXPECT_FALSE(LayerGameTable::isForbid);
    EXPECT_FALSE(LayerGameTable::getInstance()->tableCards().empty());
    EXPECT_FALSE(LayerGameTable::getInstance()->stockPile().empty());
}

}  // namespace

#endif
