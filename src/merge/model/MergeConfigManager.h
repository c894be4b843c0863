#pragma once

#include <array>
#include <vector>

#include "merge/model/MergeItemData.h"

// The merge game's saved integer slots (the ones with a name are read or written by name).
enum class EMergeConfig : int {
    MarketRefreshTime = 0,
    MarketFirst = 1,  // 8 offers of 6 slots each, 1..48
    Rubies = 50,
    OrderBoardRefresh = 51,
    PendingChest0 = 52,
    PendingChest1 = 53,
    PendingChest2 = 54,
    LastBoardEntry = 56,
    StoreGuideStep = 57,
    BubbleVideosToday = 58,
    BubbleVideosDay = 59,
    ChestVideosToday = 60,
    ChestVideosDay = 61,
    DailyChestChange = 62,
    BuildStage = 63,
    BuildRewardStep = 64,
    PlanePoints = 65,
    BuildClaimStep = 116,  // how far the current island's reward has been paid
    PlanePanelFlag = 117,
    LevelRewardsClaimed = 118,
    BossDropCount = 119,
    BossVip = 120,
    BossFreeIndex = 121,
    BossVipIndex = 122,
    WelcomeShown = 123,
    SeasonCounter = 124,
};

// One offer of the ruby market, as saved.
struct MergeMarketRecord {
    MergeItemType type = 0;
    int level = 0;
    int stock = 0;         // purchases left; 0 or below is sold out
    int pricePercent = 0;  // below 1: no discount
    int currency = 0;      // 0 free, 1 coins, 2 rubies
    int price = 0;
};

// The merge game's saved slots ("merge_config"), the items waiting for the board
// ("merge_add_items"), the rubies, the season variant and the ruby market. Loaded on first use,
// saved whole on every change.
class MergeConfigManager {
  public:
    static constexpr int kSlots = 125;
    static constexpr int kMarketOffers = 8;

    static void load();
    static void save();

    static int get(EMergeConfig slot);
    static int get(int slot);
    // Stores a changed value, saves, then posts the slot's notification; an equal value does nothing.
    static void set(EMergeConfig slot, int value);
    static void set(int slot, int value);
    // Posts the slot's notification, then adds the delta and saves (a delta of 0 posts and saves).
    static void add(EMergeConfig slot, int delta);
    static void add(int slot, int delta);

    static int rubies();
    // Never below 0; posts "ruby_count_change" even when nothing changes.
    static void addRubies(int delta);

    // 0 or 1, by the parity of the season counter.
    static int seasonVariant();
    static int typeTableSize();
    // A new season: every slot but the season counter cleared, the counter moved on.
    static void reset();

    // The season's welcome is due: not shown yet, the season runs and the home guide is past step 1.
    static bool shouldShowWelcome();

    static std::vector<MergeItemData> plateAddItems();
    static void queueAddItem(MergeItemType type, int level);
    static void clearPlateAddItems();
    // Takes the first waiting entry of the item off the list; false when none waits.
    static bool removePlateAddItem(const MergeItemData& item);

    static std::array<MergeMarketRecord, kMarketOffers> marketRecords();
    static void rollMarket();
    // Every offer of that item with stock left loses one.
    static void marketItemBought(MergeItemType type, int level);
    // Seconds to the next refresh (blocks of 6 local hours, 0 at a block's start); rolls when due.
    static int marketRefreshSeconds();
};
