#pragma once

#include <string>
#include <string_view>

#include "app/NameTable.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Timeline.h"
#include "play/HudLinks.h"

// What the decorate-home screens share.
inline constexpr const char* kDecorateTextTable = "table_level_panda_maze.csv";
// Where every reward flight of the event ends: the coin counter's corner.
inline constexpr engine::Vec2 kRewardTarget{60, 610};

namespace decorate {
// The name of slot `slot` followed by k: the k-th of a row of children.
std::string named(int slot, int k);
// The child at the path (or of the name) anywhere below root; null when it is missing.
engine::Node* find(engine::Node* root, std::string_view path);
engine::Node* findSlot(engine::Node* root, int slot);
// The parent's child under the name of the slot, when it is a T.
template <typename T>
T* childOf(engine::Node* parent, int slot) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(nameFromTable(slot))) : nullptr;
}
// The title shown twice: a picture (child slot 6) in the first language, a label (child slot 30)
// in the others; the label, filled by the caller.
engine::Node* languageTitle(engine::Node* parent);
// A row of the event's text table into the label.
void setTableText(engine::Node* label, int row);
// 80 on the wide layout, else 0.
float wideShift();
// The reward's icon in the holder at the scale, its "Text" scaled by textScale; null without a
// holder or an icon.
engine::Node* addRewardIcon(engine::Node* holder, const ShownReward& reward, int style, bool bitmap,
                            float scale, float textScale);
// The world point of the node's centre; the screen's centre without a node.
engine::Vec2 worldCentre(engine::Node* node);
// Runs the layout file's timeline on the node, held at the frame; null without a node.
engine::Timeline* holdLayoutTimeline(engine::Node* node, const std::string& layoutFile, int frame);
// Redraws the event's screens open on the parent that show tickets: the main layer and the chapters.
void refreshTicketScreens(engine::Node* parent);
}  // namespace decorate
