// The island map's rules: the piece table, the saved flags, the stage and plane slots, and what can
// be built now.
#include <algorithm>
#include <map>

#include "app/GameClock.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "engine/NotificationCenter.h"
#include "merge/build/LayerMergeBuildV2.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/screen/LayerMergeBoard.h"

namespace {

// A plane's slot is 66 + 10 x stage + index, so stage 2, index 3 uses slot 89. Changing either
// number makes end times already stored read as those of other planes.
constexpr int kPlaneSlotFirst = 66;
constexpr int kPlaneSlotsPerStage = 10;
// Caps the unbuilt pieces offered at one time on the current island; upgrades don't count towards
// it.
constexpr int kReadyBuildTasks = 4;
// The first two islands give a chest gift after their chest.
constexpr int kGiftStages = 2;
// The claim step is saved with its island (10 x stage + step), so a step of an earlier island reads as
// nothing paid on the next one.
constexpr int kChestPaid = 1;
constexpr int kGiftPaid = 2;
// Must stay above the highest step, because paidStep() takes the stored value apart with / and %:
// 22 is island 2 with step 2.
constexpr int kStepsPerStage = 10;

// tools/make_merge_build_map.py reads the rows between the markers to lay out the map.
// map-rows-begin
const std::array<std::vector<std::string>, LayerMergeBuildV2::kStages> kBuildPicNames = {{
    {"4_3", "3_4", "1_4", "6_2", "4_4", "2_6", "3_8", "1_6", "4_8", "5_9", "6_10", "3_4a11_4_1_12_2_1",
     "6_2a14_3_1_12_5_1", "1_6a13_4_1_12_4_1", "4_8a13_3_1_12_3_1", "1_4a11_3_1_12_1_1"},
    {"1_5",
     "2_3",
     "3_5",
     "4_3",
     "5_2",
     "5_8",
     "6_3",
     "6_7",
     "7_4",
     "7_6",
     "7_10",
     "8_3",
     "8_6",
     "8_9",
     "11_10",
     "3_5a14_2_1_12_3_1",
     "5_8a14_3_1_12_3_1",
     "6_3a14_3_2_12_4_2",
     "7_4a14_4_1_12_5_2",
     "7_6a14_5_1_12_6_1",
     "7_10a14_6_1_12_5_1",
     "8_9a14_6_2_12_6_1"},
    {"6_2",
     "4_4",
     "3_5",
     "4_2",
     "15_5",
     "7_3",
     "8_2",
     "2_6",
     "1_6",
     "5_6",
     "9_7",
     "7_9",
     "11_7",
     "9_10",
     "8_9",
     "15_11",
     "15_8",
     "11_12",
     "1_6a16_3_1_14_3_1",
     "15_8a12_6_1_14_6_2",
     "4_4a12_5_1_14_5_2",
     "7_9a12_5_2_14_4_1",
     "3_5a16_4_1_14_4_1",
     "15_11a16_6_2_14_5_2",
     "6_2a16_4_2_14_6_2"},
    {"8_5",
     "9_8",
     "9_6",
     "6_3",
     "1_6",
     "5_2",
     "7_2",
     "8_3",
     "4_7",
     "3_5",
     "7_6",
     "9_9",
     "6_8",
     "8_10",
     "7_8",
     "7_10",
     "15_12",
     "11_11",
     "4_5",
     "7_10a14_6_1_16_6_2",
     "7_8a12_4_1_16_6_1",
     "9_8a12_5_2_16_6_2",
     "7_2a14_6_1_16_4_2",
     "7_6a14_5_2_16_5_2",
     "5_10",
     "8_10a14_5_1_16_4_2",
     "6_8a12_4_2_16_5_2",
     "4_7a14_5_1_16_5_2",
     "4_5a14_5_1_16_6_1",
     "2_6",
     "15_12a14_2_2_16_6_2"},
    // Kind 29 tops out at level 3: the last piece asks for that.
    {"8_10", "5_10",  "7_6",   "6_9",   "4_4",   "9_9",   "4_8",   "8_9",   "10_11", "7_9",
     "10_9", "10_12", "10_13", "10_10", "10_14", "10_15", "15_12", "15_10", "15_7",  "29_3"},
}};
// map-rows-end

// The decimal numbers between the "_" of the text; false when a piece is no number.
bool readNumbers(const std::string& text, std::vector<int>& numbers) {
    // On false the vector may still hold the numbers read before the bad piece, so callers test
    // the result before using it.
    numbers.clear();
    for (const std::string& piece : splitString(text, "_", false)) {
        // The digit test keeps std::stoi from throwing, and the six-character limit keeps the
        // value below a million, well inside int.
        if (piece.empty() || piece.size() > 6 ||
            !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        numbers.push_back(std::stoi(piece));
    }
    return true;
}

// Gives -1 for a stage or index outside the block, so a bad index can't reach a neighbouring
// stage's slots. Stage 1, index 4 gives 66 + 10 + 4 = 80.
int planeSlot(int stage, int index) {
    if (stage < 0 || stage > LayerMergeBuildV2::kLastStage || index < 0 || index >= kPlaneSlotsPerStage)
        return -1;
    return kPlaneSlotFirst + kPlaneSlotsPerStage * stage + index;
}

// An index outside the row reads as not built. The stage is not checked: the flags must be loaded
// and the stage in range before the call.
bool flag(int stage, int index) {
    const auto& flags = LayerMergeBuildV2::finished[static_cast<size_t>(stage)];
    return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<size_t>(index)];
}

// An empty table means "not read yet", since loadFinished() leaves kStages rows even when nothing
// was saved.
void loadWhenEmpty() {
    if (LayerMergeBuildV2::finished.empty())
        LayerMergeBuildV2::loadFinished();
}

// The items that the ready tasks want, split into build and upgrade wants.
std::vector<MergeItemData> wantedItems(bool upgrades) {
    // The task's size tells its kind: one entry is a build piece, three are an upgrade. Entry 0 of
    // an upgrade is the piece already standing, so only entries 1 and 2 are wanted. The counts are
    // dropped here.
    std::vector<MergeItemData> wanted;
    for (const auto& task : LayerMergeBuildV2::readyTasks()) {
        if (!upgrades && task.size() == 1)
            wanted.emplace_back(task[0].type, task[0].level);
        if (upgrades && task.size() == 3)
            for (size_t k = 1; k < 3; ++k)
                wanted.emplace_back(task[k].type, task[k].level);
    }
    return wanted;
}

// Each call rebuilds the task list, which reads the saved flags again and parses the piece names,
// so it is costly inside a loop over many items.
bool wants(bool upgrades, MergeItemType type, int level) {
    const std::vector<MergeItemData> wanted = wantedItems(upgrades);
    return std::find(wanted.begin(), wanted.end(), MergeItemData{type, level}) != wanted.end();
}

// Fresh counts of an item where the build takes it from.
int boardCount(MergeItemType type, int level) {
    LayerMergeBoard* board = LayerMergeBoard::instance;
    int n = 0;
    for (int x = 0; board && x < LayerMergeBoard::kColumns; ++x)
        for (int y = 0; y < LayerMergeBoard::kRows; ++y) {
            const NodeMergeItem* node = board->nodeAt(x, y);
            // Items in a bubble are left out, so they don't help to pay for a piece. Without a
            // board the outer loop ends at once and the count is 0.
            n += node && !node->bubbled() && node->type() == type && node->level() == level ? 1 : 0;
        }
    return n;
}

int storedCount(MergeItemType type, int level) {
    const MergeBuildStorageLinks& storage = mergeBuildStorageLinks();
    return storage.count ? storage.count(type, level) : 0;
}

int paidStep() {
    // A stored 21 means step 1 on island 2. Once the island is 3, 21 / 10 no longer matches the
    // stage and the result is 0, so nothing has to be cleared between islands.
    const int value = MergeConfigManager::get(EMergeConfig::BuildClaimStep);
    const int step = value % kStepsPerStage;
    return value / kStepsPerStage == LayerMergeBuildV2::stage() && step >= kChestPaid && step <= kGiftPaid
               ? step
               : 0;
}

// Stamps the step with the island current at the time of the call, so it has to run before
// setStage() moves on.
void savePaidStep(int step) {
    MergeConfigManager::set(EMergeConfig::BuildClaimStep, kStepsPerStage * LayerMergeBuildV2::stage() + step);
}

// The constant exists only to run the registration during static initialisation. Clearing the
// table makes the next loadWhenEmpty() read the settings again.
[[maybe_unused]] const bool kResetRegistered =
    ProcessState::registerReset([] { LayerMergeBuildV2::finished.clear(); });

}  // namespace

// One row per island. The build pieces' flags come first, then the upgrades', each group in table
// order, so a flag's index is not always its table index. On island 3 "5_10" is table entry 24 but
// flag 19, and the first upgrade, table entry 19, has flag 21.
std::vector<std::vector<bool>> LayerMergeBuildV2::finished;

const std::array<std::vector<std::string>, LayerMergeBuildV2::kStages>& LayerMergeBuildV2::buildPicNames() {
    return kBuildPicNames;
}

// "15_5" gives type 15, level 5. Upgrade names are refused, which lets callers use this as a
// filter; on failure type and level are 0. The name field is left to the caller.
bool LayerMergeBuildV2::parseBuildName(const std::string& name, MergeBuildItem& item) {
    item.type = 0;
    item.level = 0;
    std::vector<int> numbers;
    if (isUpgradeName(name) || !readNumbers(name, numbers) || numbers.size() < 2)
        return false;
    item.type = numbers[0];
    item.level = numbers[1];
    return true;
}

// "3_4a11_4_1_12_2_1" is the upgrade of piece 3 level 4, costing one item 11 of level 4 and one
// item 12 of level 2. The node, slot and plane already in the item survive; the parsed fields are
// written only after the whole name has passed.
bool LayerMergeBuildV2::parseUpgradeName(const std::string& name, MergeBuildUpgrageItem& item) {
    item = MergeBuildUpgrageItem{item.node, item.slot, item.plane, name};
    const std::vector<std::string> parts = splitString(name, "a", false);
    std::vector<int> base;
    std::vector<int> costs;
    if (parts.size() != 2 || !readNumbers(parts[0], base) || base.size() != 2 ||
        !readNumbers(parts[1], costs) || costs.size() < 6)
        return false;
    item.baseType = base[0];
    item.baseLevel = base[1];
    item.typeA = costs[0];
    item.levelA = costs[1];
    item.countA = costs[2];
    item.typeB = costs[3];
    item.levelB = costs[4];
    item.countB = costs[5];
    return true;
}

// Replaces the table in memory with the saved text, so a flag set in memory is lost unless
// saveFinished() runs before the next load. readyTasks() loads too.
void LayerMergeBuildV2::loadFinished() {
    finished.assign(kStages, {});
    const std::vector<std::string> stages = splitString(getStringSetting(kFlagsKey, ""), "#", false);
    for (int s = 0; s < kStages; ++s) {
        auto& flags = finished[static_cast<size_t>(s)];
        // In the saved text "#" parts the islands and "*" the flags: "1*0#1" is two flags for
        // island 0 and one for island 1.
        if (s < static_cast<int>(stages.size()) && !stages[static_cast<size_t>(s)].empty())
            for (const std::string& piece : splitString(stages[static_cast<size_t>(s)], "*", false))
                flags.push_back(piece == "1");
        // Pads a short or absent row with "not built", so every table entry has a flag. A longer
        // saved row keeps its extra flags.
        if (flags.size() < kBuildPicNames[static_cast<size_t>(s)].size())
            flags.resize(kBuildPicNames[static_cast<size_t>(s)].size(), false);
    }
}

void LayerMergeBuildV2::saveFinished() {
    // Without this, saving before the first load would write an empty text over the stored
    // progress.
    loadWhenEmpty();
    std::string text;
    for (size_t s = 0; s < finished.size(); ++s) {
        if (s > 0)
            text += "#";
        for (size_t j = 0; j < finished[s].size(); ++j)
            text += (j > 0 ? "*" : "") + std::string(finished[s][j] ? "1" : "0");
    }
    setStringSetting(kFlagsKey, text);
}

void LayerMergeBuildV2::reset() {
    setIntSetting("merge_build_index", 0);
    setStringSetting(kFlagsKey, "");
    // The table in memory must go as well, or the next saveFinished() would write the old flags
    // back.
    finished.clear();
}

// Clamped on reading as well as writing, so the result can index the per-island arrays directly.
int LayerMergeBuildV2::stage() {
    return std::clamp(MergeConfigManager::get(EMergeConfig::BuildStage), 0, kLastStage);
}

void LayerMergeBuildV2::setStage(int value) {
    MergeConfigManager::set(EMergeConfig::BuildStage, std::clamp(value, 0, kLastStage));
}

// Stored one higher than the island, so that 0 can mean "none claimed": 0 reads as -1 and 3 as
// island 2. Values past kStages read as the last island.
int LayerMergeBuildV2::claimedStage() {
    const int value = MergeConfigManager::get(EMergeConfig::BuildRewardStep);
    return value < 0 ? -1 : std::min(value, kStages) - 1;
}

void LayerMergeBuildV2::setClaimedStage(int value) {
    MergeConfigManager::set(EMergeConfig::BuildRewardStep, std::clamp(value, -1, kLastStage) + 1);
}

int LayerMergeBuildV2::stageTarget() {
    return counts[static_cast<size_t>(stage())];
}

int LayerMergeBuildV2::progressOfStage(int s) {
    if (s < 0 || s > kLastStage)
        return 0;
    loadWhenEmpty();
    const auto& flags = finished[static_cast<size_t>(s)];
    // Only the first counts[s] flags are counted; the minimum keeps the end iterator inside a
    // shorter row.
    const int n = std::min(counts[static_cast<size_t>(s)], static_cast<int>(flags.size()));
    return static_cast<int>(std::count(flags.begin(), flags.begin() + n, true));
}

int LayerMergeBuildV2::progress() {
    return progressOfStage(stage());
}

int LayerMergeBuildV2::islandKind() {
    const int s = stage();
    return s == 1 ? 10 : s == 2 ? 12 : 15;
}

int LayerMergeBuildV2::unlockItemKind() {
    const int s = stage();
    return s == 1 ? 10 : s == 2 ? 12 : s == 3 ? 14 : 8;
}

// 0 stands both for an invalid plane and for one whose wait was never started, so callers that
// must tell them apart check planeSlot() first.
int LayerMergeBuildV2::planeEndTime(int s, int index) {
    const int slot = planeSlot(s, index);
    return slot < 0 ? 0 : MergeConfigManager::get(slot);
}

void LayerMergeBuildV2::startPlaneCooling(int s, int index) {
    const int slot = planeSlot(s, index);
    if (slot >= 0)
        MergeConfigManager::set(slot, nowSeconds() + kPlaneCooling);
}

// With no end time stored, the first reward is due. After that, an end time of 100 gives nothing
// at 99 and the normal reward from 100 on.
int LayerMergeBuildV2::planePointsDue(int s, int index) {
    const int end = planeEndTime(s, index);
    if (end <= 0)
        return planeFirstReward(s, index);
    return end - nowSeconds() >= 1 ? 0 : planeReward(s, index);
}

int LayerMergeBuildV2::collectPlane(int s, int index) {
    // The slot is tested first because an invalid plane has end time 0 and would otherwise look
    // due for a first reward.
    const int points = planeSlot(s, index) < 0 ? 0 : planePointsDue(s, index);
    if (points == 0)
        return 0;
    // The points are read before this call, since the new end time changes what planePointsDue()
    // answers.
    startPlaneCooling(s, index);
    MergeConfigManager::add(EMergeConfig::PlanePoints, points);
    return points;
}

// Build tasks come only from the current island, upgrades from it and every earlier one. Flags are
// reloaded first, so the answer follows the saved state and not unsaved changes in memory.
std::vector<std::vector<MergeItemIndexData>> LayerMergeBuildV2::readyTasks() {
    std::vector<std::vector<MergeItemIndexData>> tasks;
    loadFinished();
    const int current = stage();
    for (int i = 0; i <= current; ++i) {
        std::vector<MergeItemIndexData> builds;
        std::vector<std::vector<MergeItemIndexData>> groups;
        for (const std::string& name : kBuildPicNames[static_cast<size_t>(i)]) {
            if (isUpgradeName(name)) {
                MergeBuildUpgrageItem up;
                parseUpgradeName(name, up);
                // Entry 0 is the base piece, entries 1 and 2 the costs; wantedItems() relies on
                // this order. The last field is the island.
                groups.push_back({{up.baseType, up.baseLevel, 1, i},
                                  {up.typeA, up.levelA, up.countA, i},
                                  {up.typeB, up.levelB, up.countB, i}});
            } else {
                MergeBuildItem item;
                parseBuildName(name, item);
                builds.push_back({item.type, item.level, 1, i});
            }
        }
        const int n = static_cast<int>(builds.size());
        int listed = 0;
        // Takes the first four unbuilt pieces in table order. With flags 1 0 1 0 0 0 0, pieces 1,
        // 3, 4 and 5 are listed and 6 waits.
        for (int j = 0; i == current && j < n && listed < kReadyBuildTasks; ++j)
            if (!flag(i, j)) {
                tasks.push_back({builds[static_cast<size_t>(j)]});
                ++listed;
            }
        for (size_t g = 0; g < groups.size(); ++g) {
            // Upgrade flags follow the n build flags, so upgrade g is at n + g. A finished upgrade
            // is not offered again.
            if (flag(i, n + static_cast<int>(g)))
                continue;
            for (int j = 0; j < n; ++j)
                if (flag(i, j) && builds[static_cast<size_t>(j)].type == groups[g][0].type &&
                    builds[static_cast<size_t>(j)].level == groups[g][0].level)
                    tasks.push_back(groups[g]);
        }
    }
    return tasks;
}

bool LayerMergeBuildV2::canBuildItem(MergeItemType type, int level) {
    return wants(false, type, level);
}

bool LayerMergeBuildV2::canUpgradeItem(MergeItemType type, int level) {
    return wants(true, type, level);
}

// Sums the board's kept tally, not the nodes themselves, and treats a negative count as 0.
// takeItems() counts afresh instead.
int LayerMergeBuildV2::ownedCount(MergeItemType type, int level) {
    int n = 0;
    for (const MergeItemCountData& held : LayerMergeBoard::itemDatas)
        n += held.type == type && held.level == level ? std::max(held.count, 0) : 0;
    return n;
}

// Works in two passes, so a shortage is found before anything is removed. Repeated items add up:
// the same item twice needs two, which one on the board and one in storage can cover.
bool LayerMergeBuildV2::takeItems(const std::vector<MergeItemData>& items) {
    std::map<MergeItemData, int> needs;
    for (const MergeItemData& item : items)
        ++needs[item];
    for (const auto& [item, n] : needs)
        if (boardCount(item.type, item.level) + storedCount(item.type, item.level) < n)
            return false;
    LayerMergeBoard* board = LayerMergeBoard::instance;
    const MergeBuildStorageLinks& storage = mergeBuildStorageLinks();
    // The board pays first; storage is asked only when the board has no such item to give.
    for (const MergeItemData& item : items)
        if (!(board && board->removeItem(item.type, item.level)) &&
            !(storage.removeItem && storage.removeItem(item.type, item.level)))
            return false;
    return true;
}

void LayerMergeBuildV2::claimAndMoveOn() {
    const int s = stage();
    // Recorded before the stage moves. On the last island the stage stays put, and this record
    // alone makes pendingClaim() answer None.
    setClaimedStage(s);
    if (s < kLastStage)
        setStage(s + 1);
}

// Gives the next step of a finished island. Islands 0 and 1 go Chest, Gift, Advance; later ones go
// from Chest straight to Advance. It is None while pieces are unbuilt or once the island is
// claimed.
LayerMergeBuildV2::StageClaim LayerMergeBuildV2::pendingClaim() {
    const int s = stage();
    if (claimedStage() >= s || progress() < counts[static_cast<size_t>(s)])
        return StageClaim::None;
    const int paid = paidStep();
    if (paid == 0)
        return StageClaim::Chest;
    return paid == kChestPaid && s < kGiftStages ? StageClaim::Gift : StageClaim::Advance;
}

// Only records the step; the reward itself is not given here. True comes back once per island,
// because the saved step then moves pendingClaim() past Chest.
bool LayerMergeBuildV2::claimStageChest() {
    if (pendingClaim() != StageClaim::Chest)
        return false;
    savePaidStep(kChestPaid);
    return true;
}

bool LayerMergeBuildV2::claimStageGift() {
    if (pendingClaim() != StageClaim::Gift)
        return false;
    savePaidStep(kGiftPaid);
    return true;
}
