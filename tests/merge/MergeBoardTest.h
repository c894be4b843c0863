#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "merge/model/MergeItemData.h"
#include "support/GameTest.h"

class LayerMergeBoard;
class LayerMergeMain;
class NodeMergeItem;
class SceneHome;

// The game booted to the home scene at level 23 with a merge season running, and the merge screen
// opened over it as the entry button does, played by touch on the shipped layouts.
class MergeBoardTest : public GameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The season counter chooses the variant; the fixture plays variant 1.
    static void useVariant(int variant);
    SceneHome* home() const;
    LayerMergeMain* open();
    LayerMergeMain* screen() const;
    LayerMergeBoard* board() const;
    NodeMergeItem* cell(int x, int y) const;
    MergeItemData itemAt(int x, int y) const { return savedPlate()[static_cast<size_t>(y * 9 + x)]; }
    // The saved plate of the running variant, cell by cell.
    std::vector<MergeItemData> savedPlate() const;
    // A plate string with the given items and every other cell empty.
    struct Placed {
        int x;
        int y;
        MergeItemData item;
    };
    static std::string plateWith(const std::vector<Placed>& items);
    engine::Vec2 cellWorld(int x, int y) const;
    void drag(int fromX, int fromY, int toX, int toY);
    void tapCell(int x, int y);
    void tapPath(const std::string& path);
    int posted(const std::string& name) const;
    // Closes and reopens the settings file, then boots again and opens the screen.
    LayerMergeMain* relaunchAndOpen();

  private:
    void boot();
};
