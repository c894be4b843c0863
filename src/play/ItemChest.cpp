/*
 * Runs a chest that collects a count, explains itself in a popup while filling and opens once
 * full. The subclass supplies the count, the requirement and what remains after opening, while
 * `refreshDisplay` turns them into bar, markers and animation. A tap on either button goes through
 * `onTouch`, which opens a full chest and otherwise toggles the popup. Two flags carry the state
 * between calls: `idle_` for the running animation and `popupShown_` for the popup.
 */
#include "play/ItemChest.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "play/HudLinks.h"
#include "play/InventoryManager.h"

namespace {
constexpr int kLayoutSlot = 725;
constexpr int kChestButtonSlot = 95;
constexpr int kPopupSlot = 727;
constexpr int kHolderSlot = 728;
constexpr int kPerkSlot = 729;
constexpr int kReadySlot = 88;
constexpr int kPanelSlot = 731;
constexpr int kPopupLabelSlot = 733;
constexpr int kOpenButtonSlot = 279;
constexpr int kProgressSlot = 734;
constexpr int kProgressBarSlot = 130;
constexpr int kOpenCaptionId = 35;
constexpr float kTimeScale = 0.9f;
constexpr float kChestScale = 0.25f;
constexpr const char* kGuideName = "guide";
constexpr const char* kGuideSkeleton = "wor_corner/wor_view/dq_doily_beenies";
constexpr engine::Vec2 kGuidePosition{55, -39};
constexpr float kPopupAutoClose = 2.5f;
constexpr float kPopupHideDelay = 1.0f / 3;
}  // namespace

void ItemChest::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot, shape_.nodeName))
        return;
    chestButton_ = child<engine::ui::Widget>(nameFromTable(kChestButtonSlot));
    listenTo(chestButton_);
    popup_ = child<engine::Node>(nameFromTable(kPopupSlot));
    panel_ = child<engine::Node>(nameFromTable(kPanelSlot));
    popupLabel_ = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kPopupLabelSlot));
    holder_ = child<engine::Node>(nameFromTable(kHolderSlot));
    perkMarker_ = child<engine::Node>(nameFromTable(kPerkSlot));
    readyMarker_ = child<engine::Node>(nameFromTable(kReadySlot));
    openButton_ = child<engine::ui::Widget>(nameFromTable(kOpenButtonSlot));
    listenTo(openButton_);
    progressGroup_ = child<engine::Node>(nameFromTable(kProgressSlot));
    progressBar_ = engine::findChild<engine::ui::LoadingBar>(progressGroup_, nameFromTable(kProgressBarSlot));
    countLabel_ = engine::findChild<engine::ui::Text>(progressGroup_, "Text");
    setNodeVisible(popup_, false);
    setNodeVisible(panel_, false);

    if (holder_) {
        chest_ = engine::SkeletonAnimation::create(shape_.skeleton + ".skel", shape_.skeleton + ".atlas", 1);
        chest_->setTimeScale(kTimeScale);
        chest_->setScale(kChestScale);
        holder_->addChild(chest_);
        chest_->setAnimation(0, "idle", true);
        // Set before the refresh at the end, so a chest that is already full when bound switches
        // to its standby animation there.
        idle_ = true;
    }
    setExplanation();
    setLabelTextById(engine::findChild<engine::ui::Text>(openButton_, "Text"), kOpenCaptionId);

    anyTouch_ = engine::EventListenerTouchOneByOne::create();
    anyTouch_->onTouchBegan = [this](engine::Touch* touch) {
        // The chest's own buttons are left out because their tap toggles the popup. Hiding it here
        // first would make `togglePopup` open it again.
        if (!touchesOwnButtons(touch->getLocation()))
            hidePopup();
        // Returning false leaves the touch unclaimed: this listener only watches, and buttons
        // elsewhere still receive it.
        return false;
    };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(anyTouch_.get(), this);
    // The subclass names the notification, which is how a new perk count reaches the requirement
    // and the bar.
    observe(shape_.refreshNotification, [this] { refreshDisplay(); });
    refreshDisplay();
}

bool ItemChest::touchesOwnButtons(engine::Vec2 worldPoint) const {
    return (chestButton_ && chestButton_->hitTest(worldPoint)) ||
           (openButton_ && openButton_->hitTest(worldPoint));
}

bool ItemChest::isReady() const {
    return savedCount() >= requirement();
}

void ItemChest::setExplanation() {
    setLabelTextByIdWrapped(popupLabel_, shape_.explanationId, 2);
}

// Fetches the requirement once and uses it for label, bar and state, so the three agree. With 5 of
// 20 the label reads "5/20" and the open button stays hidden; at 20 the button replaces the
// progress group.
void ItemChest::refreshDisplay() {
    const int needed = requirement();
    const int count = savedCount();
    setNodeVisible(perkMarker_, InventoryManager::itemCount(perk()) > 0);
    setLabelText(countLabel_, std::to_string(count) + "/" + std::to_string(needed));
    if (progressBar_)
        progressBar_->setPercent(fillPercent(count, needed));
    const bool ready = count >= needed;
    // The animation is set only when the state changes. Setting it on each refresh would start the
    // loop over every time.
    if (!ready && !idle_) {
        if (chest_)
            chest_->setAnimation(0, "idle", true);
        idle_ = true;
    }
    const bool switching = ready && idle_;
    if (switching) {
        if (chest_)
            chest_->setAnimation(0, "standby", true);
        idle_ = false;
    }
    // An eager chest tries on every refresh while full; `showGuideHand` itself prevents a second
    // hand.
    if (ready && (switching || shape_.eager))
        showGuideHand();
    setNodeVisible(readyMarker_, ready);
    setNodeVisible(openButton_, ready);
    setNodeVisible(progressGroup_, !ready);
}

void ItemChest::showGuideHand() {
    // The saved key ends the guide for good once a chest has been opened, and the name lookup
    // finds a hand that is already there.
    if (!chestButton_ || getIntSetting(shape_.guideKey, 0) != 0 || chestButton_->getChildByName(kGuideName))
        return;
    auto* hand = engine::SkeletonAnimation::create(std::string(kGuideSkeleton) + ".skel",
                                                   std::string(kGuideSkeleton) + ".atlas", 1);
    hand->setAnimation(0, "animation", true);
    hand->setPosition(kGuidePosition);
    hand->setRotation(180);
    chestButton_->addChild(hand, 0, kGuideName);
}

void ItemChest::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (shape_.eager)
        setExplanation();
    // Passes only when the press style reports a completed tap, so the sound and the opening
    // happen once per tap.
    if (!applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    setExplanation();
    if (isReady())
        openChest();
    else
        togglePopup();
}

void ItemChest::togglePopup() {
    if (popupShown_) {
        hidePopup();
        return;
    }
    beforePopupOpens();
    setNodeVisible(popup_, true);
    setNodeVisible(panel_, true);
    if (popup_) {
        // Removes the delayed Hide that an earlier `hidePopup` may have left running. Without
        // this, a popup reopened within a third of a second would vanish again.
        popup_->stopAllActions();
        popup_->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kPopupAutoClose), engine::CallFunc::create([this] { hidePopup(); })}));
    }
    playFrames(20, 40, false);
    popupShown_ = true;
}

void ItemChest::hidePopup() {
    // The touch listener calls this for touches anywhere outside the buttons, so without the check
    // the closing frames would play with no popup open.
    if (!popupShown_)
        return;
    playFrames(50, 70, false);
    if (popup_) {
        popup_->stopAllActions();
        // The popup node stays visible for a third of a second while the closing frames play,
        // although the panel and the flag change at once. This also replaces the pending
        // auto-close.
        popup_->runAction(
            engine::Sequence::create({engine::DelayTime::create(kPopupHideDelay), engine::Hide::create()}));
    }
    setNodeVisible(panel_, false);
    popupShown_ = false;
}

void ItemChest::openChest() {
    // The count is only lowered when the popup that grants the rewards opens with it.
    engine::Node* parent = getParent();
    const auto& make = hudLinks().chestOpen;
    engine::Node* popup = parent && make ? make(shape_.chestType) : nullptr;
    if (!popup) {
        engine::log("hud", "no chest popup: the chest stays full");
        return;
    }
    // From here the opening is certain, so the guide is marked as done and its hand removed.
    setIntSetting(shape_.guideKey, 1);
    if (chestButton_)
        chestButton_->removeChildByName(kGuideName);
    // Must precede the refresh, which reads the saved count to return the chest to its filling
    // state.
    storeCount(countAfterOpening(savedCount()));
    parent->addChild(popup, 0, "layerChestOpen");
    refreshDisplay();
}
