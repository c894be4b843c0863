#pragma once

// The kind of a reward or inventory item, always passed with a signed count. A plain integer
// enumeration: values without a name are counted items, values above 63 are stored as counts too,
// and -1 stands for no item.
enum class GameItem : int {
    None = -1,
    WildBooster = 0,
    AddFive = 1,
    Undo = 2,
    Light = 3,  // pre-level boosters 3..6
    Qualifier = 4,
    RandomRadio = 5,
    Robot = 6,
    UnlimitedLight = 7,  // n minutes of unlimited use of booster item - 4, for 7..10
    UnlimitedQualifier = 8,
    UnlimitedRandomRadio = 9,
    UnlimitedRobot = 10,
    Coins = 11,
    LifeRefill = 12,
    UnlimitedLives = 13,
    MonopolyDice = 14,
    CoinBonus = 15,         // n minutes of the level-coin bonus
    MonkeyRunTickets = 16,  // shown by the mini-game pack popup; the run takes its tickets as item 66
    MagicPairTickets = 17,  // shown by the mini-game pack popup; magic pair takes its tickets as item 65
    DreamDashDice = 18,
    CoinsShown = 19,  // shown only, never stored
    FreeDrops = 20,
    PerkWinCoins = 26,
    PerkLifeRefill = 27,
    PerkLevelChest = 28,
    PerkStarChest = 29,
    AllPerks = 30,
    AsiaDice = 32,
    MergeItemFirst = 38,  // merge items 38..44 and 49..51
    MergeItemLast = 44,
    MergeChest0 = 45,
    MergeChest1 = 46,
    MergeChest2 = 47,
    MergeRubies = 48,
    LateMergeItemFirst = 49,
    LateMergeItemLast = 51,
    PandaHomeTickets = 52,
    EggSmashTickets = 53,
    PandaMazeTickets = 56,
    PandaMazeLives = 57,
    PandaMazeSlot23 = 58,
    PandaMazeSlot26 = 60,
    JollySantaTickets = 61,
    DecorateHomeTickets = 62,
    PandaBingoTickets = 63,
};

constexpr int toInt(GameItem item) {
    return static_cast<int>(item);
}

constexpr bool isMergeItem(GameItem item) {
    const int v = toInt(item);
    return (v >= toInt(GameItem::MergeItemFirst) && v <= toInt(GameItem::MergeItemLast)) ||
           (v >= toInt(GameItem::LateMergeItemFirst) && v <= toInt(GameItem::LateMergeItemLast));
}
