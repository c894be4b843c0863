/*
 * Shows what a merge item produces in a bubble that opens and closes by a timeline. setItem stores
 * the item and refresh fills the picture slots from its drop table. A tap switches the bubble by
 * way of shown_, and opening it also starts a timer on the bubble node that closes it again.
 * Frames 0 to 20 open the bubble and 20 to 40 close it.
 */
#include "merge/popups/ItemMergeChainCell.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/screen/LayerMergeBoard.h"
#include "play/HudItem.h"

namespace {
constexpr int kLayoutSlot = 4891;
constexpr int kBubbleSlot = 4895;
constexpr int kBubbleBodySlot = 853;
constexpr int kProduceSlot = 4897;
constexpr int kPictureSlot = 650;
constexpr int kButtonSlot = 120;
constexpr int kLabelSlot = 30;
constexpr int kLabelRow = 86;
constexpr int kOpenTo = 20;
constexpr int kCloseTo = 40;
constexpr float kAutoClose = 2.5f;
constexpr engine::Vec2 kRowCentre{168, 63};

// The distance between neighbouring pictures shrinks as the row fills: 120 for two, 100 for three
// and 82 for four.
int spacingFor(int entries) {
    if (entries == 3)
        return 100;
    return entries == 2 ? 120 : 82;
}
}  // namespace

bool ItemMergeChainCell::init() {
    if (!engine::Node::init())
        return false;
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(LayerMergeBoard::kSpriteSheet);
    const std::string file = nameFromTable(kLayoutSlot);
    root_ = engine::LayoutLoader::instance().createNode(file);
    if (!root_)
        return false;
    addChild(root_);
    timeline_ = playLayoutTimeline(root_, file, 0, 0, false);
    bubble_ = engine::findChild<engine::Node>(root_, nameFromTable(kBubbleSlot));
    button_ = engine::findChild<engine::ui::Widget>(root_, nameFromTable(kButtonSlot));
    if (button_) {
        button_->setTag(0);
        button_->setTouchEnabled(true);
        button_->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
    }
    setLabelText(engine::findChild<engine::Node>(bubble_, slotPath({kBubbleBodySlot, kLabelSlot})),
                 LocalText::getCell("table_level_merge.csv", kLabelRow));
    // Runs after the bubble is found, so the slots match the item even before setItem is called.
    refresh();
    return true;
}

ItemMergeChainCell::~ItemMergeChainCell() {
    // The listener captures a plain this, so it is cleared in case the button outlives the cell.
    if (button_)
        button_->addTouchEventListener(nullptr);
}

void ItemMergeChainCell::setItem(MergeItemData item) {
    item_ = item;
    refresh();
}

void ItemMergeChainCell::refresh() {
    const MergeDropTable* drops = NodeMergeItem::dropTable(item_.type, item_.level);
    // An item without a drop table counts as zero entries, which hides all slots and ends each
    // pass before drops is read.
    const int entries = drops ? drops->count : 0;
    engine::Node* body = engine::findChild<engine::Node>(bubble_, nameFromTable(kBubbleBodySlot));
    // The layout has kProduceSlots slots, so entries past the fourth are not shown.
    for (int i = 0; i < kProduceSlots; ++i) {
        engine::Node* slot =
            engine::findChild<engine::Node>(body, nameFromTable(kProduceSlot) + std::to_string(i));
        if (!slot)
            continue;
        slot->setVisible(i < entries);
        if (i >= entries)
            continue;
        slot->setPosition(rowSlotPosition(kRowCentre, i, entries, spacingFor(entries)));
        const MergeDropTable::Drop& drop = drops->drops[i];
        if (auto* picture = engine::findChild<engine::Sprite>(slot, nameFromTable(kPictureSlot)))
            picture->setSpriteFrame(NodeMergeItem::pictureName(drop.type, drop.level));
    }
}

void ItemMergeChainCell::hideBubble() {
    if (!shown_)
        return;
    // Cancels the pending automatic close. Otherwise a bubble opened at 0 s, closed at 1 s and
    // opened again at 2 s would be shut at 2.5 s by the first timer, not at 4.5 s by its own.
    if (bubble_)
        bubble_->stopAllActions();
    close();
}

void ItemMergeChainCell::close() {
    if (timeline_)
        timeline_->gotoFrameAndPlay(kOpenTo, kCloseTo, false);
    shown_ = false;
}

void ItemMergeChainCell::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (!applyPressStyle(dynamic_cast<engine::Node*>(sender), type))
        return;
    playEffect("everyonebl_mut_iterative");
    if (shown_) {
        hideBubble();
        return;
    }
    stopAllActions();
    if (timeline_)
        timeline_->gotoFrameAndPlay(0, kOpenTo, false);
    // Set as soon as the opening starts, so a second tap during the animation closes the bubble.
    shown_ = true;
    if (bubble_) {
        // The callback holds a counted reference, so the cell stays alive for as long as the
        // waiting action exists.
        engine::RefPtr<ItemMergeChainCell> self(this);
        bubble_->runAction(
            engine::Sequence::create({engine::DelayTime::create(kAutoClose), engine::CallFunc::create([self] {
                                          // Calls close and not hideBubble, since the latter would
                                          // stop the bubble's actions from inside the very
                                          // sequence that is running.
                                          if (self->shown_)
                                              self->close();
                                      })}));
    }
}
