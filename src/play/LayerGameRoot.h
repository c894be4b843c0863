#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "play/HudTable.h"

namespace engine {
class Sprite;
}
class LayerGameHud;
class LayerGameTable;

// The root of the game screen: the level's background, the card table (z-order 1, its origin at the
// centre of the screen), the level HUD over it (z-order 2) and the tutorial guide layer on top
// (z-order 5). It hands the HUD to the table and the table's answers to the HUD; touches pass
// through it to them.
class LayerGameRoot : public engine::Layer, public HudTable {
  public:
    static constexpr int kTableZOrder = 1;
    static constexpr int kHudZOrder = 2;
    static constexpr int kGuideZOrder = 5;

    static LayerGameRoot* create() { return engine::createRef<LayerGameRoot>(); }
    LayerGameRoot();
    // False when the current level's file is refused: no table plays another level's cards.
    bool init() override;
    ~LayerGameRoot() override;

    LayerGameTable* table() const { return table_.get(); }
    LayerGameHud* hud() const { return hud_.get(); }
    // The picture the magnet, project and cloud effects shake.
    engine::Sprite* background() const { return background_.get(); }
    // The tutorial guide layer of the level flow; it becomes the table's guide when it is one.
    void addGuideLayer(engine::Node* guide);

    // The background picture of a level: one of four, changing every 25 levels.
    static std::string backgroundFor(int level);

    // HudTable
    bool isInputForbidden() const override;
    void addStockCards(int count, float delay) override;
    bool canUndo() const override;
    void undo() override;
    void useWildBooster(engine::Vec2 worldFrom) override;
    void addRewardCard(int count, bool wild, engine::Vec2 worldFrom) override;

  private:
    engine::RefPtr<engine::Sprite> background_;
    engine::RefPtr<LayerGameTable> table_;
    engine::RefPtr<LayerGameHud> hud_;
};
