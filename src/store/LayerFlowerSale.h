#pragma once

#include <array>
#include <vector>

#include "app/LayerPopup.h"
#include "play/GameItem.h"
#include "play/HudLinks.h"

// The flower sale (activity 11): three packs, each of a fixed number of coins and up to three items
// the player picks from small choice lists before buying. The main layer holds the sale's state,
// saved under "flower_sale_config" as 13 integers: the nine choices (pack a, slot s at 3a + s; -1 for
// none), the purchases of each pack and the automatic-show counter.
class LayerFlowerSale : public LayerPopup {
  public:
    static constexpr int kPacks = 3;
    static constexpr int kItemSlots = 3;
    static constexpr int kChoices = 4;
    static constexpr int kNoChoice = -1;
    static constexpr int kEntries = kPacks * kItemSlots * kChoices;
    static constexpr int kFirstProduct = 34;
    static constexpr const char* kChangedNotification = "flower_sale_changed";

    static constexpr std::array<int, kPacks> rewardCoins = {30000, 42000, 66000};
    // Entry (pack a, slot s, choice d) at 12a + 4s + d; a count of 0 is no item.
    static constexpr std::array<int, kEntries> selectItems = {1, 0, 12, 0, 3, 4, 6,  0, 0,  0, 0, 0,  //
                                                              1, 0, 5,  0, 4, 6, 12, 0, 0,  0, 0, 0,  //
                                                              0, 1, 12, 6, 2, 3, 4,  5, 11, 5, 6, 12};
    static constexpr std::array<int, kEntries> selectItemsCounts = {
        8,  5,  5,  0,  10, 8,  8,  0,  0,     0,  0, 0,  //
        12, 8,  25, 0,  11, 7,  2,  0,  0,     0,  0, 0,  //
        9,  13, 8,  28, 50, 20, 15, 15, 24000, 12, 8, 3};

    // Seconds left of the sale; -1 when it has ended or ends more than a day ahead.
    static int secondsLeft();
    // Once an hour during the sale's last day: while hour slots are left unshown up to the current one.
    static bool canAutoShow();
    static void markShown();
    static void reset();

    // The stored choice, read as -1..3; -1 for a pack or slot outside the sale.
    static int choice(int pack, int slot);
    // Stores a choice of -1..3; anything else is ignored.
    static void setChoice(int pack, int slot, int value);
    static bool hasAnyChoice();
    // The entry of the table, or no item for an entry that is empty or outside it.
    static ShownReward selectEntry(int pack, int slot, int choiceIndex);
    // Position 0 is the pack's coins, positions 1..3 the chosen items of slots 0..2; no item for a
    // slot without a choice.
    static ShownReward packReward(int pack, int position);
    // The pack's coins followed by its chosen items, leaving out what is not there.
    static std::vector<ShownReward> packRewards(int pack);
    // Packs 0 and 1 take items in slots 0 and 1, pack 2 in all three.
    static int neededSlots(int pack);
    // The first needed slot of the pack without a choice; -1 when the pack is ready to buy.
    static int firstMissingChoice(int pack);
    static void addPurchase(int pack);
    // Read as 0..2.
    static int purchases(int pack);
    // The purchase of a pack: grants its coins and chosen items and records it, in one step.
    static std::vector<ShownReward> grantPack(int pack);

    static LayerFlowerSale* create() { return engine::createRef<LayerFlowerSale>(); }
    bool init() override;
    ~LayerFlowerSale() override;

    void refreshDisplay();
    void refreshTime();
    // Opens the choice popup of the pack's slot beside this layer, unless one is open.
    void openSelect(int pack, int slot);

  private:
    void onButton(int tag) override;
    void buy(int pack);
    void showChoiceCell(int pack, int slot);
};
