#pragma once

#include "engine/Geometry.h"

// What the level HUD asks of the card table under it (LayerGameRoot adapts the table to it).
class HudTable {
  public:
    virtual ~HudTable() = default;

    // While true every HUD touch is ignored.
    virtual bool isInputForbidden() const = 0;
    virtual void addStockCards(int count, float delay) = 0;
    virtual bool canUndo() const = 0;
    virtual void undo() = 0;
    // Starts the wild-card booster, flying from the button's world position.
    virtual void useWildBooster(engine::Vec2 worldFrom) = 0;
    // A streak-row reward: cards (wild ones when asked) fly into the stock from the world point.
    virtual void addRewardCard(int count, bool wild, engine::Vec2 worldFrom) = 0;
};
