/*
 * Hands callbacks to the shared registries and link structs, so that code outside the merge game
 * can pay merge rewards, finish merge videos and ask for season facts without calling merge
 * classes by name. Registering changes no player data; the callbacks read or write the merge
 * config when they run.
 */
#include "merge/MergeRegistration.h"

#include "app/HomeFeatureRegistry.h"
#include "app/RewardRegistry.h"
#include "app/VideoAdManager.h"
#include "flow/LayerGuide.h"
#include "merge/MergeSeasonScreens.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/LayerMergeItemReward.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/screen/MergeEntryHooks.h"
#include "merge/shop/MergeShop.h"
#include "merge/storage/LayerMergeCollection.h"
#include "play/GameItem.h"

namespace {

// The kind is captured by value in both callbacks, since they are called long after this function
// has returned.
void registerChest(GameItem item, int kind) {
    RewardRegistry::registerOwner(
        toInt(item), [kind](int, int count) { ItemMergeChest::addChests(count, kind); },
        [kind](int) { return ItemMergeChest::count(kind); });
}

// A merge item reward waits in the list the board drains, one entry per item.
void registerMergeItems(int first, int last) {
    // Both ends of the range are included. The callback is given the item number it is paying, so
    // it needs no capture, and these items register no callback for reading a count.
    for (int item = first; item <= last; ++item)
        RewardRegistry::registerOwner(item, [](int gameItem, int count) {
            const MergeItemData merge = NodeMergeItem::mergeItemForGameItem(gameItem);
            // An item number with no merge item behind it pays nothing.
            if (merge.none())
                return;
            for (int i = 0; i < count; ++i)
                MergeConfigManager::queueAddItem(merge.type, merge.level);
        });
}

void registerRewards() {
    registerChest(GameItem::MergeChest0, 0);
    registerChest(GameItem::MergeChest1, 1);
    registerChest(GameItem::MergeChest2, 2);
    RewardRegistry::registerOwner(
        toInt(GameItem::MergeRubies), [](int, int count) { MergeConfigManager::addRubies(count); },
        [](int) { return MergeConfigManager::rubies(); });
    // The merge items lie in two separate number ranges, so both need registering.
    registerMergeItems(toInt(GameItem::MergeItemFirst), toInt(GameItem::MergeItemLast));
    registerMergeItems(toInt(GameItem::LateMergeItemFirst), toInt(GameItem::LateMergeItemLast));
}

void registerVideos() {
    HomeFeatureRegistry::registerVideoReward(kVideoMergeRewardChoice, [](engine::Node* home) {
        // The day's count goes up before the finish call, so code run by that call already finds
        // this video counted.
        MergeConfigManager::set(EMergeConfig::BubbleVideosToday,
                                MergeConfigManager::get(EMergeConfig::BubbleVideosToday) + 1);
        LayerMergeItemReward::finishWatchedVideo(home, kVideoMergeRewardChoice);
    });
    HomeFeatureRegistry::registerVideoReward(kVideoMergeReward, [](engine::Node* home) {
        // The chest is booked in the config before the popup is finished, so the reward does not
        // depend on what the popup does.
        MergeConfigManager::add(EMergeConfig::PendingChest0, 1);
        MergeConfigManager::set(EMergeConfig::ChestVideosToday,
                                MergeConfigManager::get(EMergeConfig::ChestVideosToday) + 1);
        LayerMergeItemReward::finishWatchedVideo(home, kVideoMergeReward);
    });
}

}  // namespace

void registerMerge() {
    registerRewards();
    registerVideos();
    // This must stay a reference: the callbacks have to land in the shared struct, not in a local
    // copy.
    MergeGuideLinks& guide = mergeGuideLinks();
    guide.seasonSecondsLeft = [] { return LayerMergeMain::secondsLeft(); };
    guide.seasonVariant = [] { return MergeConfigManager::seasonVariant(); };
    guide.storeGuideStep = [] { return MergeConfigManager::get(EMergeConfig::StoreGuideStep); };
    registerMergeSeasonScreens();
    registerMergeShop();
    registerMergeScreen();
    registerMergeEntry();
    // Whatever comes onto the board is found for the collection.
    mergeBoardLinks().itemFound = [](MergeItemType kind, int level) {
        LayerMergeCollection::setUnlocked(kind, level, true);
    };
}
