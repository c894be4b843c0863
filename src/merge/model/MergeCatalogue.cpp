// The fixed catalogue of the two season variants.
#include <array>
#include <span>
#include <string>

#include "app/LocalText.h"
#include "app/Settings.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"

namespace {

// One merge chain: the name used in its picture files and its highest level. The item type is the
// index into the tables below, so rows must keep their places, and row 0 is a filler because types
// start at 1.
struct Kind {
    const char* name;
    int maxLevel;
};

constexpr std::array<Kind, 30> kKindsV1{{{"", 0},
                                         {"1_kitchenutensils", 6},
                                         {"2_dessertutensils", 6},
                                         {"3_tableware", 8},
                                         {"4_decoration", 8},
                                         {"5_ingredients", 10},
                                         {"6_food", 10},
                                         {"7_building", 10},
                                         {"8_wine", 11},
                                         {"9_cloth", 10},
                                         {"10_charity_auction", 15},
                                         {"11_repairtool", 12},
                                         {"12_decorationtools", 6},
                                         {"13_promotion", 6},
                                         {"14_report", 6},
                                         {"15_jewelry", 12},
                                         {"16_money", 6},
                                         {"17_toolhouse", 1},
                                         {"18_printer", 1},
                                         {"19_safetybox", 1},
                                         {"20_clock", 1},
                                         {"21_funnel", 4},
                                         {"22_coins", 6},
                                         {"23_wild1", 4},
                                         {"24_wild2", 4},
                                         {"25_wild3", 4},
                                         {"26_coins_box", 4},
                                         {"27_wild_box", 3},
                                         {"28_mix_box", 3},
                                         {"29_cookingbook", 3}}};

// These names carry no number, unlike the variant-1 names; pictureName puts the type in front of
// them. Kinds 1 to 15 are read from here in variant 0.
constexpr std::array<Kind, 16> kKindsV0{{{"", 0},
                                         {"sand", 7},
                                         {"chair", 8},
                                         {"coconut", 10},
                                         {"flower", 10},
                                         {"food", 11},
                                         {"building", 12},
                                         {"vacation", 14},
                                         {"tasty", 14},
                                         {"shell", 11},
                                         {"apparel", 13},
                                         {"swimring", 9},
                                         {"seaside", 14},
                                         {"treasure", 15},
                                         {"adventure", 16},
                                         {"magicstone", 3}}};

// Rows are found by their first two values, type and level, so their order is free. The same
// fourteen pairs stand in kDrops; a pair added to one table needs its row in the other.
constexpr std::array<MergeProducerData, 14> kProducers{{
    {17, 1, 18, 14400, 10, true, true},
    {18, 1, 16, 14400, 10, true, true},
    {19, 1, 13, 21600, 10, true, true},
    {26, 1, 7, 0, 0, true, false},
    {26, 2, 11, 0, 0, true, false},
    {26, 3, 16, 0, 0, true, false},
    {26, 4, 16, 0, 0, true, false},
    {27, 1, 4, 0, 0, true, false},
    {27, 2, 7, 0, 0, true, false},
    {27, 3, 9, 0, 0, true, false},
    {13, 6, 6, 0, 0, true, false},
    {28, 1, 14, 600, 4, false, false},
    {28, 2, 20, 1500, 10, false, false},
    {28, 3, 24, 3600, 20, false, false},
}};

// The weights of (26, 1) add up to 99 and (11, 1) stands twice in (28, 1): the weighted pick walks
// the table as it is.
const std::array<MergeDropTable, 14> kDrops{{
    {17, 1, 4, {{11, 1, 30}, {11, 2, 25}, {11, 3, 20}, {12, 1, 25}}},
    {18, 1, 2, {{13, 1, 95}, {29, 1, 5}}},
    {26, 1, 3, {{22, 1, 33}, {22, 2, 33}, {22, 3, 33}}},
    {26, 2, 4, {{22, 1, 25}, {22, 2, 25}, {22, 3, 25}, {22, 4, 25}}},
    {26, 3, 4, {{22, 2, 25}, {22, 3, 25}, {22, 4, 25}, {22, 5, 25}}},
    {26, 4, 4, {{22, 3, 25}, {22, 4, 25}, {22, 5, 25}, {22, 6, 25}}},
    {27, 1, 2, {{23, 1, 80}, {24, 1, 20}}},
    {27, 2, 4, {{23, 2, 40}, {23, 3, 40}, {24, 1, 10}, {24, 2, 10}}},
    {27, 3, 5, {{23, 2, 35}, {23, 3, 35}, {24, 2, 10}, {24, 3, 10}, {25, 1, 10}}},
    {19, 1, 3, {{15, 1, 60}, {15, 2, 23}, {16, 1, 17}}},
    {13, 6, 1, {{14, 1, 100}}},
    {28, 1, 5, {{22, 1, 21}, {22, 2, 21}, {29, 1, 8}, {11, 1, 42}, {11, 1, 8}}},
    {28, 2, 7, {{22, 2, 25}, {22, 3, 10}, {29, 1, 10}, {11, 1, 20}, {11, 2, 20}, {12, 1, 8}, {12, 2, 7}}},
    {28, 3, 7, {{22, 3, 20}, {22, 4, 8}, {29, 1, 16}, {11, 2, 20}, {11, 3, 20}, {12, 2, 8}, {12, 3, 8}}},
}};

// The only item with a put-in record is (13, 6), which is also a row of kProducers and kDrops.
const MergePutInData kPutIn{13, 6, 1, {{29, 3, 1}}};

// The exact (type, level) pairs that isBubbleItem accepts in variant 1. A level between two listed
// ones does not count: (3, 5) and (3, 7) are in, (3, 6) is not.
constexpr std::array<MergeItemData, 22> kBubblesV1{
    {{1, 5}, {3, 5}, {4, 5}, {6, 5},  {9, 5}, {10, 5}, {2, 6}, {7, 6}, {8, 6},  {3, 7},  {5, 7},
     {9, 7}, {4, 8}, {7, 8}, {10, 8}, {5, 9}, {6, 9},  {8, 9}, {9, 9}, {7, 10}, {8, 11}, {10, 11}}};
constexpr std::array<MergeItemData, 27> kBubblesV0{
    {{1, 5},  {2, 5},   {2, 8},  {3, 6},  {3, 9},   {4, 6},   {4, 9},  {5, 7},   {5, 9},
     {6, 5},  {6, 8},   {6, 10}, {9, 6},  {9, 8},   {10, 6},  {10, 9}, {10, 11}, {11, 7},
     {12, 7}, {12, 10}, {13, 5}, {13, 8}, {13, 11}, {13, 14}, {14, 6}, {14, 9},  {14, 12}}};

// Indexed by level, with 0 for the unused level 0. Six levels match the top level of kind 22.
constexpr std::array<int, 7> kCoinValues{0, 10, 30, 80, 200, 500, 1200};
// Reaches level 16, the highest top level in either kind table. A longer chain needs more entries
// here and in kBuyPrices, or its top levels read as 0.
constexpr std::array<int, 17> kSellValues{0,    20,   40,   80,    160,   320,   600,   1000, 2000,
                                          3000, 5000, 7000, 12000, 18000, 25000, 35000, 50000};
// Levels 1 to 4 have price 0; the first real price is 4000 at level 5.
constexpr std::array<int, 17> kBuyPrices{0,      0,      0,       0,       0,      4000,
                                         7500,   14500,  28000,   55000,   100000, 190000,
                                         375000, 800000, 1500000, 3200000, 6400000};

bool isWild(MergeItemType type) {
    return type >= 23 && type <= 25;
}

// The variant-0 table stops at kind 15; the kinds above it that rewards and producers still hand out
// (wilds, boxes, the tools they drop) read as the variant-1 kind in either season.
const Kind* kindOf(MergeItemType type) {
    if (type <= 0)
        return nullptr;
    // Type 15 in variant 0 is read here, while type 17 is past the end of this table and falls
    // through to the variant-1 one.
    if (MergeConfigManager::seasonVariant() == 0 && type < static_cast<int>(kKindsV0.size()))
        return &kKindsV0[static_cast<size_t>(type)];
    if (type < static_cast<int>(kKindsV1.size()))
        return &kKindsV1[static_cast<size_t>(type)];
    return nullptr;
}

// Linear search for the first record with this type and level, or null. The pointer leads into the
// table itself, so the tables have to be static and callers do not own the result.
template <typename T, size_t N>
const T* findRecord(const std::array<T, N>& table, MergeItemType type, int level) {
    for (const T& record : table)
        if (record.type == type && record.level == level)
            return &record;
    return nullptr;
}

// Reads 0 for an index outside the table, so a level that is too low or too high is worth nothing
// instead of reading past the end.
int tableValue(std::span<const int> table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<size_t>(index)] : 0;
}

}  // namespace

// Builds the path from the kind's name and the level. Type 3 at level 2 gives
// "and/healthy/3_coconut2.png" in variant 0 and "blow/healthy/3_tableware2.png" in variant 1. An
// unknown type or a level outside 1 to the top gives the null picture.
std::string NodeMergeItem::pictureName(MergeItemType type, int level) {
    const Kind* kind = kindOf(type);
    if (!kind || level <= 0 || level > kind->maxLevel)
        return "and/healthy/null.png";
    const std::string lv = std::to_string(level);
    // Kinds from 16 up have no variant-0 name, so they take the variant-1 folder and name in both
    // seasons. This is the same split as in kindOf and has to change together with it.
    if (isWild(type) || MergeConfigManager::seasonVariant() == 1 || type >= static_cast<int>(kKindsV0.size()))
        return "blow/healthy/" + std::string(kKindsV1[static_cast<size_t>(type)].name) + lv + ".png";
    return "and/healthy/" + std::to_string(type) + "_" + kind->name + lv + ".png";
}

// The name comes from a different text source in each variant, with the type as an offset: type 3
// reads string 452 in variant 0 and table row 7 in variant 1. An unknown type gives an empty name
// before either source is asked.
std::string NodeMergeItem::displayName(MergeItemType type) {
    if (!kindOf(type))
        return "";
    if (MergeConfigManager::seasonVariant() == 0)
        return localString(449 + type);
    return LocalText::getCell("table_level_merge.csv", 4 + type);
}

// Depends on the season: type 1 tops out at 7 in variant 0 and at 6 in variant 1. An unknown type
// gives 0, which isValidItem relies on to refuse every level of it.
int NodeMergeItem::maxLevel(MergeItemType type) {
    const Kind* kind = kindOf(type);
    return kind ? kind->maxLevel : 0;
}

bool NodeMergeItem::isValidItem(MergeItemType type, int level) {
    return level >= 1 && level <= maxLevel(type);
}

// Null means that the item is no producer. The season plays no part in this lookup.
const MergeProducerData* NodeMergeItem::producerData(MergeItemType type, int level) {
    return findRecord(kProducers, type, level);
}

const MergeDropTable* NodeMergeItem::dropTable(MergeItemType type, int level) {
    return findRecord(kDrops, type, level);
}

// Compares with the single record directly; a second one would call for a table and findRecord.
const MergePutInData* NodeMergeItem::putInData(MergeItemType type, int level) {
    return type == kPutIn.type && level == kPutIn.level ? &kPutIn : nullptr;
}

// Looks for the exact pair in the list of the running season, so the same item can pass in one
// variant and fail in the other: (2, 6) is listed for variant 1 only.
bool NodeMergeItem::isBubbleItem(MergeItemType type, int level) {
    const MergeItemData item{type, level};
    auto in = [&](const auto& list) {
        for (const MergeItemData& entry : list)
            if (entry == item)
                return true;
        return false;
    };
    return MergeConfigManager::seasonVariant() == 1 ? in(kBubblesV1) : in(kBubblesV0);
}

// Tells whether a chain in play goes higher than this kind's own top level. In variant 0 with 8
// chains, kind 4 (top 10) passes because kind 5 reaches 11, while kind 7 (top 14) fails because
// none of the eight goes past 14.
bool NodeMergeItem::canCrossUp(MergeItemType type) {
    switch (type) {
        // These kinds are refused whatever their top level; without the list their low tops would
        // let them pass the comparison below.
        case 13:
        case 17:
        case 18:
        case 19:
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
            return false;
        default:
            break;
    }
    const int chains = chainsInPlay();
    const int top = maxLevel(type);
    for (int k = 1; k <= chains; ++k)
        if (maxLevel(k) > top)
            return true;
    return false;
}

// The number of chains, counted from kind 1, that the present building stage opens. Variant 0
// takes the stage from the "merge_build_index" setting, variant 1 from the BuildStage slot. A
// value without a case takes the default, so 0 means 8 chains in variant 0 and 15 in variant 1.
int NodeMergeItem::chainsInPlay() {
    if (MergeConfigManager::seasonVariant() == 0) {
        switch (getIntSetting("merge_build_index", 0)) {
            case 1:
                return 10;
            case 2:
                return 12;
            case 3:
                return 14;
            default:
                return 8;
        }
    }
    switch (MergeConfigManager::get(EMergeConfig::BuildStage)) {
        case 1:
            return 10;
        case 2:
            return 12;
        default:
            return 15;
    }
}

// The highest kind that a random market offer may have. rollMarket divides by it, so each result
// must stay above 0.
int NodeMergeItem::itemTypeRange() {
    if (MergeConfigManager::seasonVariant() == 0)
        return chainsInPlay();
    static constexpr std::array<int, 5> kRanges{6, 8, 9, 9, 10};
    const int index = getIntSetting("merge_build_index", 0);
    // Variant 1 reads the setting here, not the BuildStage slot; an index outside 0 to 4 gives 8.
    return index >= 0 && index < 5 ? kRanges[static_cast<size_t>(index)] : 8;
}

// Maps four runs of game item numbers onto merge items. 36 gives (24, 4), 38 to 41 give kind 26 at
// levels 1 to 4, 43 gives (28, 2) and 51 gives (27, 3). Other numbers give a default
// MergeItemData.
MergeItemData NodeMergeItem::mergeItemForGameItem(int gameItem) {
    if (gameItem >= 35 && gameItem <= 37)
        return {23 + gameItem - 35, 4};
    if (gameItem >= 38 && gameItem <= 41)
        return {26, gameItem - 37};
    if (gameItem >= 42 && gameItem <= 44)
        return {28, gameItem - 41};
    if (gameItem >= 49 && gameItem <= 51)
        return {27, gameItem - 48};
    return {};
}

int NodeMergeItem::coinValue(int level) {
    return tableValue(kCoinValues, level);
}

int NodeMergeItem::sellValue(int level) {
    return tableValue(kSellValues, level);
}

int NodeMergeItem::buyPrice(int level) {
    return tableValue(kBuyPrices, level);
}
