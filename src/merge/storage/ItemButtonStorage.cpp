/*
 * Drives the storage button in its two roles, as a button that opens the storage popup and as a
 * target for dragged items. While an item is dragged, dragOver picks the animation from the
 * pointer's place and the free room; dropItem then tries to store the item and returns the
 * timeline to frame 0.
 */
#include "merge/storage/ItemButtonStorage.h"

#include <cmath>

#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "merge/screen/MergeWidgets.h"
#include "merge/storage/LayerMergeStorage.h"

namespace {
constexpr int kLayoutSlot = 5403;
constexpr int kButtonSlot = 5404;
constexpr int kStorageFullText = 424;
// The frames that say "it will take the item" (looping) and "it is full" (once).
constexpr int kTakesFrom = 1;
constexpr int kTakesTo = 120;
constexpr int kFullFrom = 125;
constexpr int kFullTo = 141;
}  // namespace

void ItemButtonStorage::bindNode(engine::Node* node, engine::Node* parent) {
    if (!attach(node, parent, kLayoutSlot, kChildName))
        return;
    listenTo(child<engine::ui::Widget>(nameFromTable(kButtonSlot)));
}

void ItemButtonStorage::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type))
        return;
    addNamedPopup(getParent(), LayerMergeStorage::kChildName, [] { return LayerMergeStorage::create(); });
}

bool ItemButtonStorage::isOver(engine::Vec2 worldPoint) const {
    const engine::Node* widget = getWidget();
    if (!widget)
        return false;
    const engine::Vec2 p = widget->convertToNodeSpace(worldPoint);
    // The area is a square reaching 70 units each way from the widget's local origin; a point
    // exactly 70 away is outside.
    return std::fabs(p.x) < kDropHalf && std::fabs(p.y) < kDropHalf;
}

void ItemButtonStorage::dragOver(engine::Vec2 worldPoint) {
    engine::Timeline* timeline = getTimeline();
    if (!timeline)
        return;
    if (!isOver(worldPoint)) {
        timeline->gotoFrameAndPause(0);
        return;
    }
    // Starting only from outside the range keeps repeated drag calls from restarting the
    // animation. The "full" frames also stay at their end, within 125 to 141, until the pointer
    // leaves and frame 0 arms them again.
    const int frame = timeline->getCurrentFrame();
    if (LayerMergeStorage::hasFreeSlot()) {
        if (frame < kTakesFrom || frame > kTakesTo)
            playFrames(kTakesFrom, kTakesTo, true);
    } else if (frame < kFullFrom || frame > kFullTo) {
        playFrames(kFullFrom, kFullTo, false);
    }
}

// True only when putItem accepted the item; a drop outside the button or on a full storage gives
// false.
bool ItemButtonStorage::dropItem(NodeMergeItem* item, engine::Vec2 worldPoint) {
    bool taken = false;
    if (isOver(worldPoint)) {
        if (LayerMergeStorage::hasFreeSlot())
            taken = LayerMergeStorage::putItem(item);
        else
            ItemMergeShowTips::show(localString(kStorageFullText));
    }
    if (engine::Timeline* timeline = getTimeline())
        timeline->gotoFrameAndPause(0);
    return taken;
}
