#pragma once

#include "merge/model/MergeItemData.h"

namespace engine {
class Node;
}  // namespace engine
namespace engine::ui {
class Widget;
}  // namespace engine::ui

// The icon of an item that a building piece wants: its picture shows the item; the screen that shows it
// wires the button.
struct MergeWantedIcon {
    engine::Node* node = nullptr;
    engine::ui::Widget* button = nullptr;
};

// Both null when the layout cannot be made.
MergeWantedIcon createWantedIcon(MergeItemData item);
