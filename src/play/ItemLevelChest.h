#pragma once

#include "play/ItemChest.h"

// The level chest of the home scene: it fills with won levels (10 needed on old installs, else
// 20, fewer with the level-chest perk) and opens as the blue chest.
class ItemLevelChest : public ItemChest {
  public:
    static ItemLevelChest* create() { return engine::createRef<ItemLevelChest>(); }
    ItemLevelChest();
    // Sets the requirement's base from the stored "versions".
    bool init() override;

    // Stores the won levels, kept within 0..levelNeeded.
    static void addLevels(int n);
    static int count();
    // Won levels needed to open the chest.
    static int levelNeeded;

  private:
    int savedCount() const override { return count(); }
    void storeCount(int count) const override;
    GameItem perk() const override { return GameItem::PerkLevelChest; }
    int requirement() const override;
    float fillPercent(int count, int needed) const override;
    int countAfterOpening(int count) const override;
};
