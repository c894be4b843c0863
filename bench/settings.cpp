#include "engine/Log.h"
#include "engine/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

// A fresh settings file for one benchmark, removed with its side files afterwards.
class TempSettingsFile {
  public:
    TempSettingsFile()
        : path_(fs::temp_directory_path() / ("bench-settings-" + std::to_string(getpid()) + ".db")) {
        engine::Log::setQuiet(true);
        SettingsStore::open(path_.string());
    }
    ~TempSettingsFile() {
        SettingsStore::close();
        for (const char* side : {"", "-wal", "-shm"}) {
            std::error_code error;
            fs::remove(path_.string() + side, error);
        }
    }

  private:
    fs::path path_;
};

constexpr int kFrameWrites = 50;

// Keys of a level's end: a few dozen written in one frame.
const std::vector<std::string>& frameKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        for (int i = 0; i < kFrameWrites; ++i) {
            names.push_back("level_state_" + std::to_string(i));
        }
        return names;
    }();
    return keys;
}

// One write, with the frame's commit shared among the frame's writes.
void BM_SettingsWrite(benchmark::State& state) {
    TempSettingsFile file;
    auto& store = SettingsStore::instance();
    int value = 0;
    size_t index = 0;
    for (auto _ : state) {
        store.setInt(frameKeys()[index], ++value);
        if (++index == frameKeys().size()) {
            store.commit();
            index = 0;
        }
    }
}
BENCHMARK(BM_SettingsWrite);

// The end of a frame that wrote 50 keys.
void BM_SettingsFrameCommit(benchmark::State& state) {
    TempSettingsFile file;
    auto& store = SettingsStore::instance();
    int value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++value;
        for (const std::string& key : frameKeys()) {
            store.setInt(key, value);
        }
        state.ResumeTiming();
        store.commit();
    }
}
BENCHMARK(BM_SettingsFrameCommit);

void BM_SettingsRead(benchmark::State& state) {
    TempSettingsFile file;
    SettingsStore::instance().setInt("gold_count", 1234);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SettingsStore::instance().getInt("gold_count", 0));
    }
}
BENCHMARK(BM_SettingsRead);

}  // namespace
