// Loading a level file against a bare parse of its text: reading, unmasking, checking and turning
// the cards into records should cost at most a fifth more than cJSON's parse alone.
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Masking.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "play/LevelDataManager.h"

namespace {

// The same number names the file that is written and the level that is loaded, so the two must not
// drift apart.
constexpr int kLevel = 77;

// Ten rows of ten cards, each row lying on the one above it, a few with counters.
std::string hundredCardLevel() {
    std::string desk;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            // Ids run from 1 to 100: row 3, column 4 gives 35, at x = 4 * 90 - 405 = -45 and y =
            // 240 - 96 = 144.
            const int id = row * 10 + col + 1;
            std::string card = "{\"id\":" + std::to_string(id) + ",\"x\":" + std::to_string(col * 90 - 405) +
                               ",\"y\":" + std::to_string(240 - row * 32) + ",\"z\":" + std::to_string(id) +
                               ",\"i\":" + std::to_string(id - 1) + ",\"r\":" + std::to_string(col - 5);
            // The divisors 7, 11 and 13 spread the optional keys unevenly, and a card can match
            // two of them: 77 takes this group and the next, 91 this one and the last. Card 91
            // also has num 0, as 91 % 13 is 0.
            if (id % 7 == 0)
                card +=
                    ",\"special\":{\"num\":" + std::to_string(id % 13) + "},\"t\":" + std::to_string(id % 4);
            if (id % 11 == 0)
                card += ",\"b\":9,\"s\":2";
            if (id % 13 == 0)
                card += ",\"fl\":2,\"cl\":1";
            // Each card names the one below it and that one's right neighbour: card 1 gets
            // [11,12]. Card 10 gets only [20], because 21 already begins another row, and the last
            // row gets no list.
            if (row < 9) {
                const int below = id + 10;
                card += ",\"o\":[" + std::to_string(below) +
                        (col < 9 ? "," + std::to_string(below + 1) : "") + "]";
            }
            desk += (desk.empty() ? "" : ",") + card + "}";
        }
    return "{\"bottomNum\":40,\"cancelCost\":[100,200,300],\"bottomCardCost\":[1000,1500],"
           "\"boosterCost\":[2500,3000,4000,4000],\"wildCost\":[1500],\"continuousRewardCoins\":[0,5,10,15,"
           "20],"
           "\"continuousRewardScores\":[100,150,200,250,300],\"bottomCardRewardCoins\":[10],"
           "\"bottomCardRewardScores\":[500,600],\"starScores\":[15000,26000,38000],\"passRate\":80.5,"
           "\"sendCardPosY\":-247,\"cardSendInterval\":100,\"cardFlyInterval\":120,\"boosterType\":[3,4,5,6],"
           "\"desk\":[" +
           desk + "]}";
}

// Writes the masked file into a resource folder of its own, once.
const std::string& levelText() {
    // The initialiser of a local static runs once, so the file is written and the resource root
    // set on the first call only. Later calls just return the text.
    static const std::string text = [] {
        std::string plain = hundredCardLevel();
        const auto root = std::filesystem::temp_directory_path() / "fern-bench-levels";
        std::filesystem::create_directories(root / "take");
        // Masking works in place, so it is given a copy and the plain text stays fit for the bare
        // parse.
        std::vector<unsigned char> bytes(plain.begin(), plain.end());
        masking::maskLevel(bytes.data(), bytes.size());
        std::ofstream(root / LevelDataManager::levelFileName(kLevel), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        engine::FileUtils::instance().setResourceRoot(root.string());
        return plain;
    }();
    return text;
}

void BM_LevelLoad(benchmark::State& state) {
    // Called for its side effects: the file and the resource root must be in place before the
    // first load, and outside the timing.
    levelText();
    for (auto _ : state)
        benchmark::DoNotOptimize(LevelDataManager::loadLevel(kLevel));
    // Checked after the loop, so a load that failed quickly does not pass for a good time.
    if (LevelDataManager::deskCardCount(0) != 100)
        state.SkipWithError("the level did not load");
}
BENCHMARK(BM_LevelLoad);

void BM_LevelBareParse(benchmark::State& state) {
    // The same text that the level file holds in masked form, already in memory, so neither
    // reading nor unmasking is counted here.
    const std::string& text = levelText();
    for (auto _ : state) {
        cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
        benchmark::DoNotOptimize(root);
        // Freeing the tree is part of the measured time, and it keeps memory from growing with the
        // iterations.
        cJSON_Delete(root);
    }
}
BENCHMARK(BM_LevelBareParse);

}  // namespace
