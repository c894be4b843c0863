#include "merge/model/ItemMergeDailyReward.h"

#include "app/GameClock.h"
#include "app/VideoAdManager.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"

bool ItemMergeDailyReward::canShow() {
    const int now = nowSeconds();
    const int today = localDayOfYear();
    int watched = MergeConfigManager::get(EMergeConfig::ChestVideosToday);
    int changed = MergeConfigManager::get(EMergeConfig::DailyChestChange);
    if (changed == 0) {
        changed = now;
        MergeConfigManager::set(EMergeConfig::DailyChestChange, now);
    }
    const long long elapsed = static_cast<long long>(now) - changed;
    if (MergeConfigManager::get(EMergeConfig::ChestVideosDay) != today) {
        MergeConfigManager::set(EMergeConfig::ChestVideosToday, 0);
        MergeConfigManager::set(EMergeConfig::DailyChestChange, now);
        MergeConfigManager::set(EMergeConfig::ChestVideosDay, today);
        watched = 0;
    }
    return elapsed > kWaitSeconds && watched < kVideosPerDay && VideoAdManager::isReady &&
           ItemMergeChest::count(0) == 0;
}
