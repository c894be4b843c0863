/*
 * Shows one reward chest of the collection book and pays it out on a tap. init builds the picture,
 * a grey copy and the button; the three state methods then go through show, which sets all of them
 * together. A tap on a ready chest claims the reward through LayerMergeCollection, starts the
 * reward popup and leaves the chest claimed. The node's tag names the level for both the claim and
 * the reward, so it must be set before the chest can be tapped.
 */
#include "merge/storage/ItemMergeCollectionChest.h"

#include "app/LayerRewardSmall.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/ShaderSprite.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"
#include "merge/storage/LayerMergeCollection.h"

namespace {
constexpr int kLayoutSlot = 5502;
constexpr int kButtonSlot = 95;
constexpr int kPictureSlot = 98;
constexpr int kStillFrame = 1;
constexpr int kReadyFrom = 10;
constexpr int kReadyTo = 60;
constexpr const char* kScreenName = "SceneMerge";
constexpr const char* kRewardName = "LayerChestReward1";
constexpr float kTargetLeft = 84;

// The merge screen the chest's book stands on; the book's own parent when it stands elsewhere.
engine::Node* screenOf(engine::Node* node) {
    // Remembers the topmost node reached, which is the answer when no ancestor bears the screen's
    // name.
    engine::Node* last = node;
    for (engine::Node* up = node; up; up = up->getParent()) {
        if (up->getName() == kScreenName)
            return up;
        last = up;
    }
    return last;
}

// The merge screen's coin counter; null when the book stands on a screen without one.
engine::Node* coinCounter(engine::Node* screen) {
    engine::Node* side = screen->findChild(nameFromTable(104));
    engine::Node* counter = side ? side->findChild(nameFromTable(1027)) : nullptr;
    // The parent is checked here because flyReward converts the counter's position through it.
    return counter && counter->getParent() ? counter : nullptr;
}
}  // namespace

bool ItemMergeCollectionChest::init() {
    if (!engine::Node::init())
        return false;
    const std::string file = nameFromTable(kLayoutSlot);
    root_ = engine::LayoutLoader::instance().createNode(file);
    if (!root_)
        return false;
    addChild(root_);
    timeline_ = playLayoutTimeline(root_, file, kStillFrame, kStillFrame, false);
    button_ = engine::findChild<engine::ui::Widget>(root_, nameFromTable(kButtonSlot));
    if (button_) {
        button_->setTouchEnabled(true);
        button_->addTouchEventListener(
            [this](engine::Ref*, engine::ui::TouchEventType type) { onButtonTouch(type); });
    }
    auto* picture = engine::findChild<engine::Sprite>(root_, nameFromTable(kPictureSlot));
    auto* effect = GreyScaleEffect::create();
    // The copy takes the picture's frame, anchor, position and scale and lies one z-order higher,
    // so showing it covers the coloured picture and hiding it uncovers it. Without a picture or
    // effect the chest simply has no grey look.
    if (picture && picture->getParent() && effect) {
        grey_ = ShaderSprite::create();
        grey_->setSpriteFrame(picture->getSpriteFrame());
        grey_->setAnchorPoint(picture->getAnchorPoint());
        grey_->setPosition(picture->getPosition());
        grey_->setScale(picture->getScale());
        grey_->setEffect(effect);
        picture->getParent()->addChild(grey_, picture->getLocalZOrder() + 1);
    }
    return true;
}

ItemMergeCollectionChest::~ItemMergeCollectionChest() {
    // The listener holds a plain pointer to this chest; cleared here, it cannot be called on a
    // destroyed object if the widget lives longer.
    if (button_)
        button_->addTouchEventListener(nullptr);
}

void ItemMergeCollectionChest::setItem(MergeItemType kind, int level) {
    // Only the chain is used for the claim; the level claimed is the tag.
    item_ = {kind, level};
}

void ItemMergeCollectionChest::showLocked() {
    show(true, false);
}

void ItemMergeCollectionChest::showReady() {
    show(false, true);
}

void ItemMergeCollectionChest::showClaimed() {
    show(false, false);
}

void ItemMergeCollectionChest::show(bool grey, bool ready) {
    if (grey_)
        grey_->setVisible(grey);
    // Ready loops frames 10 to 60. The other states play from frame 1 to frame 1 without looping,
    // which holds the chest still.
    if (timeline_)
        timeline_->gotoFrameAndPlay(ready ? kReadyFrom : kStillFrame, ready ? kReadyTo : kStillFrame, ready);
    if (button_) {
        // Only a ready chest takes taps, so showClaimed also keeps a second tap from claiming
        // again.
        button_->setEnabled(ready);
        button_->setTouchEnabled(ready);
    }
}

void ItemMergeCollectionChest::onButtonTouch(engine::ui::TouchEventType type) {
    if (!applyPressStyle(button_, type))
        return;
    playEffect("everyonebl_mut_iterative");
    // Paid and marked before anything flies: closing the book or the screen loses nothing.
    if (item_.none() || !LayerMergeCollection::claimChest(item_.type, getTag()))
        return;
    flyReward();
    showClaimed();
}

void ItemMergeCollectionChest::flyReward() {
    engine::Node* screen = screenOf(this);
    LayerRewardSmall* popup = LayerRewardSmall::create();
    if (!popup)
        return;
    // The popup only displays this amount, as claimChest has already paid it.
    const MergeCollectionReward reward = LayerMergeCollection::chestReward(getTag());
    popup->addGrantedReward(reward.item, reward.count);
    // The aim is 84 units to the left of the counter's position, in world space. On a screen
    // without a counter the popup keeps its own target.
    if (engine::Node* counter = coinCounter(screen))
        popup->setTargetPoint(counter->getParent()->convertToWorldSpace(counter->getPosition()) -
                              engine::Vec2(kTargetLeft, 0));
    // Added to the screen and not to the chest, so that closing the book does not take the flying
    // reward with it.
    screen->addChild(popup, 0, kRewardName);
}
