#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Widget.h"
#include "merge/model/MergeItemData.h"

// The map's small nodes share their buttons' feel: a press only greys, and the release plays the
// nodes' tap sound before the node acts on the tag.
engine::ui::Widget* wireBuildV2Button(engine::Node* button, int tag, std::function<void(int)> act);
// The node's layout child by the name of a name-table slot, searched below the node.
engine::Node* buildV2Child(engine::Node* parent, int slot);
// Opens the item's chain popup over the merge screen, as the board's own items do.
void openBuildItemChain(MergeItemType type, int level);
