#pragma once

#include "engine/Geometry.h"
#include "play/ItemChest.h"

// The star chest of the home scene: it fills with the stars earned in levels (20 needed, fewer with
// the star-chest perk; its bar always reads stars out of 20) and opens as the purple chest.
class ItemStarChest : public ItemChest {
  public:
    static ItemStarChest* create() { return engine::createRef<ItemStarChest>(); }
    ItemStarChest();
    bool init() override;

    // One star flew in: a sparkle, the count up by one and a short pulse of the chest.
    void addStar();
    // Stores the stars, kept within 0..starNeeded.
    static void addStars(int n);
    static int count();
    // A control point of a star's flight to the chest.
    static engine::Vec2 arcControlPoint(engine::Vec2 from, engine::Vec2 to);
    // Stars needed to open the chest.
    static int starNeeded;

  private:
    int savedCount() const override { return count(); }
    void storeCount(int count) const override;
    GameItem perk() const override { return GameItem::PerkStarChest; }
    int requirement() const override;
    float fillPercent(int count, int needed) const override;
    int countAfterOpening(int count) const override;
    void beforePopupOpens() override;
};
