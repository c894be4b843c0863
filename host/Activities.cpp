/*
 * Prepares the game's state from numbers given to the host: it names and lists the activities,
 * grants a run of one, raises the level for the merge game or places the player at a level. The
 * start functions change the state first and then return a line of text with the seconds left.
 */
#include "Activities.h"

#include <array>

#include "app/ActivityScheduler.h"
#include "app/Settings.h"
#include "merge/screen/LayerMergeMain.h"
#include "play/InventoryManager.h"
#include "play/ItemQuest.h"
#include "play/LevelDataManager.h"

namespace {
// A name's position is its activity number, so the order has to match EActivitiesType.
constexpr std::array<const char*, kActivityCount> kNames = {
    "Tournament",  "MonkeyRun",     "MagicPair",   "ShellGame",       "MonopolyBoard",   "JackpotDrop",
    "DreamDash",   "TreasureWheel", "WishWheel",   "TreasureExpress", "MagicalContract", "FlowerSale",
    "JigsawBoard", "AsiaJourney",   "WonderDeals", "CarRace",         "SuperRoulette",   "SnowmanRider",
    "PandaHome",   "EggSmash",      "PandaMaze",   "JollySanta",      "DecorateHome",    "PandaBingo",
};
}  // namespace

std::string activityName(int type) {
    // A number outside the valid range gives "?" and does not index the table.
    return isActivityType(type) ? kNames[static_cast<size_t>(type)] : "?";
}

std::string activityList() {
    std::string text;
    for (int type = 0; type < kActivityCount; ++type) {
        constexpr int kPerRow = 4;
        // Has to be at least as long as each padded entry, since the unsigned subtraction below
        // would wrap otherwise. The longest, "10 MagicalContract", has 18 characters and gets 2
        // spaces.
        constexpr size_t kColumn = 20;
        const std::string entry = std::to_string(type) + " " + kNames[static_cast<size_t>(type)];
        // The last entry of a row, or of the whole list, gets no padding.
        const bool rowEnds = type % kPerRow == kPerRow - 1 || type + 1 == kActivityCount;
        text += (type % kPerRow == 0 ? "\n    " : "") + entry +
                (rowEnds ? "" : std::string(kColumn - entry.size(), ' '));
    }
    return text;
}

std::string startActivity(int type) {
    const auto activity = static_cast<EActivitiesType>(type);
    // Granted before the text is built, so the seconds left are those of this run.
    ActivityScheduler::grantRun(activity);
    return std::to_string(type) + " " + activityName(type) + " started, " +
           std::to_string(ActivityRegistry::secondsLeft(activity)) + " s left";
}

std::string startMergeSeason() {
    // Only ever raises the level, so a player already further on keeps theirs.
    if (LevelDataManager::level() < LayerMergeMain::kLowestLevel)
        LevelDataManager::setLevel(LayerMergeMain::kLowestLevel);
    return std::string(kMergeActivity) + " started, " + std::to_string(LayerMergeMain::secondsLeft()) +
           " s left";
}

void startAtLevel(int level) {
    LevelDataManager::setLevel(level);
    // Relies on the boosters having consecutive values from Light to Robot.
    for (int item = toInt(GameItem::Light); item <= toInt(GameItem::Robot); ++item)
        if (InventoryManager::boosterUnlockLevel(static_cast<GameItem>(item)) < level)
            setIntSetting("booster_guide" + std::to_string(item), 1);
    // The level quest's guide shows on the home scene once the quest unlocks.
    if (level > ItemQuest::kUnlockLevel)
        setIntSetting("level_quest", 1);
}
