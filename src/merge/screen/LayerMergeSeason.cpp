// The merge season's clock and its full reset.
#include "app/GameClock.h"
#include "app/Settings.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/storage/LayerMergeCollection.h"
#include "play/LevelDataManager.h"

namespace {

// Every merge record back to a new season's, in a fixed order; the config store goes last, as its
// reset flips the season variant.
void resetSeason() {
    setStringSetting("merge_plate", "");
    setStringSetting("merge_plate2", "");
    setStringSetting("merge_bubbles", "");
    LayerMergeCollection::reset();
    ItemMergeChest::reset();
    MergeConfigManager::reset();
}

}  // namespace

int LayerMergeMain::secondsLeft() {
    if (LevelDataManager::level() < kLowestLevel)
        return -1;
    const double stored = getDoubleSetting("merge_endtime", 0.0);
    const long long end = stored > 0 && stored < 4e18 ? static_cast<long long>(stored) : 0;
    const long long now = nowSeconds();
    if (end != 0 && now - end < kGraceSeconds) {
        if (now >= end)
            return -1;
        if (end - now <= kSeasonSeconds)
            return static_cast<int>(end - now);
    }
    setDoubleSetting("merge_endtime", static_cast<double>(now + kSeasonSeconds));
    resetSeason();
    return kSeasonSeconds;
}

bool LayerMergeMain::shouldAutoShow() {
    if (secondsLeft() <= 0)
        return false;
    if (ItemMergeChest::count(0) + ItemMergeChest::ticket() / ItemMergeChest::kTicketsPerChest <= 4)
        return false;
    const int shown = getIntSetting("merge_showtime", 0);
    return shown == 0 || static_cast<long long>(nowSeconds()) - shown > kAutoShowPause;
}
