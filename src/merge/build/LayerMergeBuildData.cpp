// The buildings' tables and their saved progress: one flag list per building, loaded on demand.
#include <algorithm>
#include <string>

#include "app/ProcessState.h"
#include "app/Settings.h"
#include "merge/build/LayerMergeBuild.h"
#include "merge/model/MergeSaved.h"

namespace {

using Flags = std::vector<bool>;

// Loaded flags per building; an empty list is not loaded yet.
std::array<Flags, LayerMergeBuild::kBuilds>& loadedFlags() {
    // Created on first use, so the list exists whatever the order in which static objects in
    // different files are set up.
    static std::array<Flags, LayerMergeBuild::kBuilds> flags;
    return flags;
}

// The page on view, which is separate from the building under construction. It is kept in memory
// only and can hold a value out of range until selectedPageClamped corrects it.
int& selectIndex() {
    static int index = 0;
    return index;
}

// Drops the cached flags on a process reset, so the next question loads them from the settings
// again.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    for (Flags& flags : loadedFlags())
        flags.clear();
    selectIndex() = 0;
});

std::string flagsKey(int build) {
    return "merge_build_finished" + std::to_string(build);
}

bool validBuild(int build) {
    return build >= 0 && build < LayerMergeBuild::kBuilds;
}

// The building's flags, at least 29; only an entry reading as 1 counts as built.
const Flags& flagsOf(int build) {
    Flags& flags = loadedFlags()[static_cast<size_t>(build)];
    // Fewer than 29 entries means not loaded yet. A shorter saved list, say three values, is
    // padded with false up to 29, so callers can index any piece without a size check.
    if (flags.size() < LayerMergeBuild::kMaxPieces) {
        flags.clear();
        for (int value : savedInts(getStringSetting(flagsKey(build), "")))
            flags.push_back(value == 1);
        if (flags.size() < LayerMergeBuild::kMaxPieces)
            flags.resize(LayerMergeBuild::kMaxPieces, false);
    }
    return flags;
}

int clampedBuild(int build) {
    return std::clamp(build, 0, LayerMergeBuild::kLastBuild);
}

}  // namespace

// Pieces used per building. The rows of buildItems are all 29 long and the tail of a shorter one
// holds default items, so loops must stop at this count: building 0 uses positions 0 to 12.
const std::array<int, LayerMergeBuild::kBuilds> LayerMergeBuild::counts{13, 15, 20, 23, 29};
const std::array<int, LayerMergeBuild::kBuilds> LayerMergeBuild::rewardCoins{30000, 50000, 100000, 200000,
                                                                             1000000};
// Each entry is a type and a level, and its position is both the piece index and the position of
// its saved flag. Reordering a row would therefore hand existing progress to other pieces. No item
// occurs twice in a row, so pieceOf has one answer per item.
const std::array<std::array<MergeItemData, LayerMergeBuild::kMaxPieces>, LayerMergeBuild::kBuilds>
    LayerMergeBuild::buildItems{{
        {{{1, 5},
          {1, 7},
          {3, 6},
          {3, 7},
          {3, 8},
          {3, 9},
          {4, 6},
          {4, 7},
          {4, 8},
          {5, 5},
          {5, 6},
          {5, 8},
          {5, 9}}},
        {{{6, 5},
          {5, 11},
          {6, 8},
          {6, 10},
          {2, 5},
          {2, 7},
          {2, 8},
          {3, 7},
          {3, 9},
          {3, 10},
          {5, 9},
          {4, 6},
          {4, 10},
          {1, 6},
          {1, 7}}},
        {{{6, 9},  {10, 8},  {6, 5}, {3, 7}, {6, 7}, {6, 11}, {2, 6}, {2, 8}, {3, 5},  {10, 6},
          {10, 9}, {10, 13}, {5, 5}, {5, 7}, {4, 5}, {4, 8},  {1, 6}, {9, 7}, {9, 10}, {9, 9}}},
        {{{6, 7},   {4, 5}, {6, 9}, {12, 10}, {5, 6},  {6, 12}, {2, 8}, {10, 10},
          {3, 5},   {2, 6}, {3, 8}, {10, 5},  {10, 6}, {10, 7}, {5, 9}, {12, 8},
          {12, 14}, {4, 9}, {1, 7}, {9, 8},   {9, 11}, {11, 7}, {11, 9}}},
        {{{13, 9}, {13, 12}, {14, 8}, {14, 12}, {14, 13}, {6, 7},  {3, 5},   {14, 14}, {14, 16}, {6, 6},
          {2, 7},  {3, 8},   {10, 8}, {5, 10},  {5, 11},  {12, 7}, {12, 9},  {12, 11}, {13, 8},  {4, 5},
          {4, 9},  {4, 10},  {1, 6},  {9, 11},  {9, 9},   {11, 6}, {13, 10}, {13, 13}, {13, 15}}},
    }};

int LayerMergeBuild::currentBuild() {
    return clampedBuild(getIntSetting(kIndexKey, 0));
}

int LayerMergeBuild::builtCountOf(int build) {
    if (!validBuild(build))
        return 0;
    // Counts only the building's real pieces; padding flags beyond its count are left out even if
    // the save holds a 1 there.
    const Flags& flags = flagsOf(build);
    return static_cast<int>(
        std::count(flags.begin(), flags.begin() + counts[static_cast<size_t>(build)], true));
}

int LayerMergeBuild::pieceTotal() {
    return counts[static_cast<size_t>(currentBuild())];
}

bool LayerMergeBuild::isBuilt(int build, int piece) {
    return validBuild(build) && piece >= 0 && piece < counts[static_cast<size_t>(build)] &&
           flagsOf(build)[static_cast<size_t>(piece)];
}

int LayerMergeBuild::pieceOf(int build, MergeItemData item) {
    if (!validBuild(build))
        return -1;
    const auto& row = buildItems[static_cast<size_t>(build)];
    // For example, {5, 8} in building 0 is found at position 11. The count keeps the search out of
    // the default tail.
    for (int piece = 0; piece < counts[static_cast<size_t>(build)]; ++piece)
        if (row[static_cast<size_t>(piece)] == item)
            return piece;
    return -1;
}

bool LayerMergeBuild::canBuildItem(MergeItemType type, int level) {
    // Turns low levels away before any lookup; the tables ask for level 5 and up.
    if (level <= 4)
        return false;
    const int build = currentBuild();
    const int piece = pieceOf(build, {type, level});
    return piece >= 0 && !isBuilt(build, piece);
}

void LayerMergeBuild::setBuilt(int build, int piece) {
    if (!validBuild(build) || piece < 0 || piece >= counts[static_cast<size_t>(build)])
        return;
    // Called for its loading: the list must be filled from the settings before one flag changes,
    // or saving would wipe the pieces built earlier.
    flagsOf(build);
    Flags& flags = loadedFlags()[static_cast<size_t>(build)];
    flags[static_cast<size_t>(piece)] = true;
    std::string text;
    // Writes the whole list, padding included, as 29 digits joined by '*', for instance "1*0*0" at
    // its start.
    for (bool flag : flags) {
        if (!text.empty())
            text += '*';
        text += flag ? '1' : '0';
    }
    setStringSetting(flagsKey(build), text);
}

void LayerMergeBuild::selectPage(int page) {
    if (selectIndex() <= kLastBuild)
        selectIndex() = page;
}

// Clamps the stored index as well as the answer, so a page of -1 is 0 from here on.
int LayerMergeBuild::selectedPageClamped() {
    selectIndex() = clampedBuild(selectIndex());
    return selectIndex();
}

void LayerMergeBuild::reset() {
    setIntSetting(kAllKey, 0);
    setIntSetting(kIndexKey, 0);
    for (int build = 0; build < kBuilds; ++build) {
        setStringSetting(flagsKey(build), "");
        // The cached list has to go with the setting, or flagsOf would keep answering with the old
        // progress.
        loadedFlags()[static_cast<size_t>(build)].clear();
    }
}
