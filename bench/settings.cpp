#include "engine/Log.h"
#include "engine/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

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

void BM_SettingsWrite(benchmark::State& state) {
    TempSettingsFile file;
    int value = 0;
    for (auto _ : state) {
        SettingsStore::instance().setInt("gold_count", ++value);
    }
}
BENCHMARK(BM_SettingsWrite);

void BM_SettingsRead(benchmark::State& state) {
    TempSettingsFile file;
    SettingsStore::instance().setInt("gold_count", 1234);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SettingsStore::instance().getInt("gold_count", 0));
    }
}
BENCHMARK(BM_SettingsRead);

}  // namespace
