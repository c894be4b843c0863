/*
 * Produces the grid of cells a ride scrolls through, either read from a JSON file for the first
 * stages or drawn at random from a template. Both ways yield a complete track: if any part of the
 * authored data fails its checks, the whole of it is dropped for the blank template. Drawn tracks
 * keep the template's item cells and finish, and vary only the items and the coins scattered
 * between them.
 */
#include "seasonal/snowman_rider/SnowmanTrack.h"

#include <string>

#include <cjson/cJSON.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {
constexpr const char* kTracksFile = "seasonal/snowman_rider_tracks.json";
constexpr int kFirstDrawnCell = 2;
constexpr int kItemKinds = 7;
// Indexed by item kind together with kCountRange: a count is the base plus a draw below the range,
// so kind 2 gets 10 to 24 and kind 0 gets 3 to 7.
constexpr std::array<int, kItemKinds> kCountBase = {3, 3, 10, 5, 5, 5, 5};
constexpr std::array<int, kItemKinds> kCountRange = {5, 5, 15, 10, 10, 10, 10};
constexpr int kPileBelow = 20;
constexpr int kHeapFrom = 98;
constexpr int kPileCoins = 900;
constexpr int kHeapCoins = 10000;

int draw(int below) {
    return engine::Random::next() % below;
}

// Each entry is an array of cell, kind and count. Cells not listed stay empty, and a cell listed
// twice keeps its last entry. A bad entry stops the reading with earlier ones already written, so
// the caller must discard the lane on false.
bool readLane(const cJSON* entries, SnowmanTrack::Lane& lane) {
    if (!cJSON_IsArray(entries))
        return false;
    const cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, entries) {
        const cJSON* cell = cJSON_GetArrayItem(entry, 0);
        const cJSON* kind = cJSON_GetArrayItem(entry, 1);
        const cJSON* count = cJSON_GetArrayItem(entry, 2);
        if (!cJSON_IsNumber(cell) || !cJSON_IsNumber(kind) || !cJSON_IsNumber(count))
            return false;
        const int c = cell->valueint;
        if (c < 0 || c >= SnowmanTrack::kCells || kind->valueint < SnowmanTrack::kEmpty ||
            kind->valueint > SnowmanTrack::kFinish || count->valueint < 0)
            return false;
        lane[static_cast<size_t>(c)] = {kind->valueint, count->valueint};
    }
    return true;
}
}  // namespace

SnowmanTrack SnowmanTrack::blank() {
    SnowmanTrack track;
    for (Lane& lane : track.cells_) {
        for (int cell : kItemCells)
            lane[static_cast<size_t>(cell)] = {0, 0};
        lane[kFinishCell] = {kFinish, 0};
    }
    return track;
}

SnowmanTrack SnowmanTrack::generate() {
    SnowmanTrack track = blank();
    for (Lane& lane : track.cells_) {
        int items = 0;
        // The lane ends at its fourth item, cell 48, so no coins are drawn after it and the finish
        // at 55 is not reached.
        for (int cell = kFirstDrawnCell; cell < kCells && items < kItemPoints; ++cell) {
            TrackCell& c = lane[static_cast<size_t>(cell)];
            if (c.kind == 0) {
                const int kind = draw(kItemKinds);
                const auto k = static_cast<size_t>(kind);
                c = {kind, kCountBase[k] + draw(kCountRange[k])};
                ++items;
            } else if (c.kind == kEmpty) {
                // Of 100 values, 0 to 19 give a pile, 98 and 99 a heap, and the other 78 leave the
                // cell empty.
                const int d = draw(100);
                if (d < kPileBelow)
                    c = {kCoinPile, kPileCoins};
                else if (d >= kHeapFrom)
                    c = {kCoinHeap, kHeapCoins};
            }
        }
    }
    return track;
}

SnowmanTrack SnowmanTrack::fixed(int stage) {
    SnowmanTrack track;
    const std::string text = engine::FileUtils::instance().readText(kTracksFile);
    cJSON* json = cJSON_Parse(text.c_str());
    const cJSON* stages = json ? cJSON_GetObjectItemCaseSensitive(json, "stages") : nullptr;
    // Stages count from 1 and the array from 0. The cJSON lookups return null when given null, so
    // a missing file, key or stage ends up as a failed array check below.
    const cJSON* lanes = cJSON_GetObjectItemCaseSensitive(cJSON_GetArrayItem(stages, stage - 1), "lanes");
    bool read = cJSON_IsArray(lanes) && cJSON_GetArraySize(lanes) == kRows;
    for (int row = 0; read && row < kRows; ++row)
        read = readLane(cJSON_GetArrayItem(lanes, row), track.cells_[static_cast<size_t>(row)]);
    // The cells were copied as plain numbers, so the tree can go before the track is returned;
    // deleting null does nothing.
    cJSON_Delete(json);
    if (read)
        return track;
    engine::log("snowman_rider", "the track of stage %d cannot be read from %s", stage, kTracksFile);
    return blank();
}

SnowmanTrack SnowmanTrack::forStage(int stage) {
    return stage >= 1 && stage <= kFixedStages ? fixed(stage) : generate();
}
