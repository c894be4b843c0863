// One frame of a full table: 60 cards dealt, with counters whose overlays loop their timelines, a
// stock of 30 and the table's own per-frame update.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "app/Masking.h"
#include "app/ProcessState.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"

namespace {
namespace fs = std::filesystem;

// Ten columns of six rows; each card lies on the one above it, every third has leaves, every third
// a robot.
std::string fullLevel() {
    // Ids run from 1 to 60 row by row: row 2, column 3 gives 2 * 10 + 3 + 1 = 24, at x = -270 +
    // 180 = -90 and y = 220 - 100 = 120.
    std::string desk;
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 10; ++col) {
            const int id = row * 10 + col + 1;
            std::string card = R"({"id":)" + std::to_string(id) + R"(,"x":)" +
                               std::to_string(-270 + 60 * col) + R"(,"y":)" + std::to_string(220 - 50 * row) +
                               R"(,"z":)" + std::to_string(row * 10) + R"(,"i":)" + std::to_string(row);
            // The list names the card one row further on in the same column, so card 1 gets [11].
            // Row 5 gets no list, since its ids 51 to 60 would point past the last card.
            if (row < 5)
                card += R"(,"o":[)" + std::to_string(id + 10) + "]";
            // The remainder of the id splits the 60 cards into three groups of 20: 3, 6, 9 take
            // this key, 1, 4, 7 take the next one, and 2, 5, 8 stay plain. No card gets both.
            if (id % 3 == 0)
                card += R"(,"cl":2)";
            if (id % 3 == 1)
                card += R"(,"h":4)";
            // The comma goes before each card but the first, because JSON allows none after the
            // last element.
            desk += (desk.empty() ? "" : ",") + card + "}";
        }
    }
    return R"({"bottomNum":30,"cancelCost":[100],"bottomCardCost":[1000],"boosterCost":[],"wildCost":[1500],)"
           R"("continuousRewardCoins":[10],"continuousRewardScores":[100],"bottomCardRewardCoins":[10],)"
           R"("bottomCardRewardScores":[500],"starScores":[1000,2000,3000],"passRate":90,"sendCardPosY":-247,)"
           R"("cardSendInterval":100,"cardFlyInterval":120,"boosterType":[],"desk":[)" +
           desk + "]}";
}

// Owns a temporary resource folder with one masked level in it, and the running scene that shows
// the table. It is built before the timed loop, and table stays null if the table cannot be
// created.
class BenchTable {
  public:
    // The process id in the name keeps benchmarks running at the same time out of each other's
    // folders.
    BenchTable() : root_(fs::temp_directory_path() / ("bench-table-" + std::to_string(getpid()))) {
        engine::Log::setQuiet(true);
        fs::create_directories(root_ / "take");
        // The resource root is about to become this folder, so the real layouts have to be
        // reachable from it. A link avoids copying them, and remove_all later deletes the link
        // without following it.
        fs::create_directory_symlink(bench::packedResources() / "layouts", root_ / "layouts");
        std::string level = fullLevel();
        std::vector<unsigned char> bytes(level.begin(), level.end());
        masking::maskLevel(bytes.data(), bytes.size());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // completely written before the table is created.
        std::ofstream(root_ / LevelDataManager::levelFileName(1), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        engine::SettingsStore::open((root_ / "settings.db").string());
        ProcessState::resetAll();
        engine::FileUtils::instance().setResourceRoot(root_.string());
        auto& director = engine::Director::instance();
        director.setOpenGLView(engine::GLView::create("bench"));
        auto* scene = engine::Scene::create();
        director.runWithScene(scene);
        table = LayerGameTable::create();
        if (table)
            scene->addChild(table);
        // The deal-in and the level start are over after ten seconds.
        for (int frame = 0; frame < 600; ++frame)
            director.mainLoop(1.0f / 60);
    }
    // The director is reset while the settings store is still open, and the folder goes last, once
    // the store in it is closed.
    ~BenchTable() {
        engine::Director::instance().reset();
        engine::SettingsStore::close();
        std::error_code error;
        // With an error code the removal reports a failure instead of throwing, which would end
        // the program from a destructor.
        fs::remove_all(root_, error);
    }

    LayerGameTable* table = nullptr;

  private:
    fs::path root_;
};

void BM_FrameOfAFullTable(benchmark::State& state) {
    BenchTable bench;
    // A table with fewer cards would still run and give a flattering time, so anything but 6 * 10
    // cards is reported as an error.
    if (!bench.table || bench.table->tableCards().size() != 60) {
        state.SkipWithError("the table did not deal its 60 cards");
        return;
    }
    auto& director = engine::Director::instance();
    for (auto _ : state)
        director.mainLoop(1.0f / 60);
    // Read after the loop, so the report shows how many cards were still on the table at the end.
    state.counters["cards"] = static_cast<double>(bench.table->tableCards().size());
}
BENCHMARK(BM_FrameOfAFullTable);

}  // namespace
