#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "play/HudTable.h"
#include "support/GameTest.h"

namespace engine {
class Node;
class Scene;
namespace ui {
class Text;
}
}  // namespace engine

// What the HUD asked of the table.
class FakeTable : public HudTable {
  public:
    bool isInputForbidden() const override { return forbidden; }
    void addStockCards(int count, float) override { stockCardsAdded += count; }
    bool canUndo() const override { return undoable; }
    void undo() override { ++undos; }
    void useWildBooster(engine::Vec2) override { ++wildBoosters; }
    void addRewardCard(int count, bool wild, engine::Vec2) override {
        (wild ? wildRewardCards : rewardCards) += count;
    }

    bool forbidden = false;
    bool undoable = true;
    int stockCardsAdded = 0, undos = 0, wildBoosters = 0, rewardCards = 0, wildRewardCards = 0;
};

// The HUD and the home items on the shipped layouts, strictly (a layout or child that is missing
// fails the test), in a running scene, driven by taps. Levels written by a test are searched before
// the packed ones.
class HudTest : public GameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A level of one desk with the given price lists, written and loaded as the player's level.
    void loadLevel(int level, const std::string& addFiveCosts = "[1000]",
                   const std::string& undoCosts = "[100]", int deskCount = 1);
    // The widget of the item layout in the name-table slot, added to the scene.
    engine::Node* itemWidget(int layoutSlot, engine::Vec2 position = {640, 360});
    // Taps the named widget below root through the real touch path; fails the test when it cannot.
    void tap(engine::Node* root, const std::string& name);
    static std::string textOf(engine::Node* root, const std::string& path);

    engine::RefPtr<engine::Scene> scene;
    FakeTable table;
};
