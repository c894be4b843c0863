/*
 * Shows either a key picture with its count or a plain frame, and gives the point in the world
 * where the picture stands. `bindWidget` finds the parts and sets the visibility of the whole
 * counter; the count and the choice of picture come from the caller through separate calls.
 */
#include "play/ItemDeskKeys.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "engine/ui/TextBMFont.h"
#include "play/LevelDataManager.h"

namespace {
constexpr int kLayoutSlot = 796;
constexpr int kHolderSlot = 507;
constexpr int kFrameSlot = 798;
constexpr int kPictureSlot = 799;
constexpr int kLabelSlot = 194;
}  // namespace

void ItemDeskKeys::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot))
        return;
    frame_ = child<engine::Node>(slotPath({kHolderSlot, kFrameSlot}));
    picture_ = child<engine::Node>(slotPath({kHolderSlot, kPictureSlot}));
    label_ = child<engine::ui::TextBMFont>(slotPath({kHolderSlot, kLabelSlot}));
    refreshDisplay();
}

void ItemDeskKeys::refreshDisplay() {
    // With one desk the whole widget is hidden, whatever `showKeys` chose for its parts.
    setNodeVisible(getWidget(), LevelDataManager::deskCount() > 1);
}

// Changes the number and its text only; a count of 0 shows "x0" and does not switch to the frame.
void ItemDeskKeys::setKeyCount(int count) {
    keys_ = count;
    setLabelText(label_, "x" + std::to_string(count));
}

void ItemDeskKeys::showKeys(bool keysLeft) {
    setNodeVisible(frame_, !keysLeft);
    setNodeVisible(picture_, keysLeft);
    setNodeVisible(label_, keysLeft);
}

engine::Vec2 ItemDeskKeys::keyTargetPosition() const {
    // Converts the picture's anchor point to world space. Without a picture the result is the
    // default vector, so callers get no sign that nothing was found.
    return picture_ ? picture_->convertToWorldSpaceAR(engine::Vec2()) : engine::Vec2();
}
