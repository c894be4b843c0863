// The overlays that end or confirm a shell run: cash-out, give-up and the winnings popup.
#include <tuple>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "arcade/shell/LayerShellGame.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kCashOutSlot = 1118;
constexpr int kGiveUpSlot = 1126;
constexpr int kRewardSlot = 1136;
constexpr int kPanelSlot = 1078;
constexpr int kTitleSlot = 1122;
constexpr int kTextSlot = 1123;
constexpr int kConfirmSlot = 1124;
constexpr int kCancelSlot = 1125;
constexpr int kCollectSlot = 1141;
constexpr int kAmountSlot = 1135;
constexpr const char* kQuitName = "ui_shell_quit";
constexpr const char* kRewardName = "ui_shell_reward";

enum Tag { kCashOutConfirm = 0, kCancel = 1, kCollect = 2, kGiveUpConfirm = 3 };
// An item of kind k carries the tag 100 + k in its panel, and collect finds it again by that. The
// node kept inside an item carries plain 100, which does not clash because a tag is looked up
// among direct children.
constexpr int kItemTag = 100;
// The 20 closing frames, 80 to 100, last this long at 60 frames a second.
constexpr float kCloseDelay = 0.3333333f;

engine::Node* panelOf(engine::Node* overlay) {
    return engine::findChild<engine::Node>(overlay, nameFromTable(kPanelSlot));
}

engine::Node* overlayOf(engine::Node* node) {
    // Climbs from a button to the overlay that holds it. The result is null when no ancestor has
    // either name, as after closeDialog or collect has renamed the overlay.
    while (node && node->getName() != kQuitName && node->getName() != kRewardName)
        node = node->getParent();
    return node;
}
}  // namespace

// Puts a named overlay over the screen with a backdrop that blocks what lies below and plays its
// opening frames. The timeline goes into the caller's member, because the closing frames are
// played on it later; the quit dialogs and the reward popup each have their own member for it.
// Null means the layout could not be made.
engine::Node* LayerShellGame::openOverlay(int layoutSlot, const char* name,
                                          engine::RefPtr<engine::Timeline>& timeline) {
    auto& loader = engine::LayoutLoader::instance();
    engine::Node* overlay = loader.createNode(nameFromTable(layoutSlot));
    if (!overlay)
        return nullptr;
    overlay->setName(name);
    overlay->setPositionX(isWideLayout() ? 80 : 0);
    addChild(overlay, 1);
    addBlockingBackdrop(overlay, nameFromTable(1));
    timeline = loader.createTimeline(nameFromTable(layoutSlot));
    if (timeline) {
        overlay->runAction(timeline.get());
        timeline->gotoFrameAndPlay(0, 20, false);
    }
    return overlay;
}

engine::Node* LayerShellGame::openQuitDialog(int layoutSlot, int textId, int confirmTag) {
    // Cash-out and give-up share this name, so while one of them is open neither can be opened
    // again.
    if (getChildByName(kQuitName))
        return nullptr;
    engine::Node* panel = panelOf(openOverlay(layoutSlot, kQuitName, dialogTimeline_));
    if (!panel)
        return nullptr;
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(kTitleSlot)), 250);
    setLabelTextByIdWrapped(engine::findChild<engine::ui::Text>(panel, nameFromTable(kTextSlot)), textId, 2);
    // Each button gets its tag and its label here, and onDialogButton tells the buttons apart by
    // the tag alone. A button missing from the layout is skipped and the dialog still opens.
    for (auto [slot, tag, text] : {std::tuple{kConfirmSlot, confirmTag, 251}, {kCancelSlot, kCancel, 252}}) {
        auto* button = engine::findChild<engine::ui::Widget>(panel, nameFromTable(slot));
        if (!button)
            continue;
        button->setTag(tag);
        setLabelTextById(engine::findChild<engine::ui::Text>(button, "text"), text);
        hookButton(button, &LayerShellGame::onDialogButton);
    }
    return panel;
}

void LayerShellGame::showCashOutDialog() {
    // The sound belongs to an opened dialog; a refused second one stays silent.
    if (openQuitDialog(kCashOutSlot, 253, kCashOutConfirm))
        playEffect("everyonebl_exp_ancient");
}

void LayerShellGame::showGiveUpDialog() {
    engine::Node* panel = openQuitDialog(kGiveUpSlot, 255, kGiveUpConfirm);
    if (!panel)
        return;
    listWinnings(panel, 120);
    playEffect("everyonebl_exp_ancient");
}

void LayerShellGame::showRewardPopup() {
    if (getChildByName(kRewardName))
        return;
    engine::Node* panel = panelOf(openOverlay(kRewardSlot, kRewardName, rewardTimeline_));
    if (!panel)
        return;
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(kTitleSlot)), 249);
    if (auto* button = engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCollectSlot))) {
        button->setTag(kCollect);
        setLabelTextById(engine::findChild<engine::ui::Text>(button, "text"), 248);
        hookButton(button, &LayerShellGame::onDialogButton);
    }
    listWinnings(panel, 170);
    playEffect("everyonebl_exp_ancient");
}

// Lays out the winnings, bonus included, in a panel and raises them by lift. The index i moves on
// only when an item is placed, so the row has no gaps: with just kinds 0 and 2 won, they take
// places 0 and 1 of 2 and the tags 100 and 102.
void LayerShellGame::listWinnings(engine::Node* panel, int lift) {
    const Counts shown = shownCounts(rewardCounts_, true);
    const int f = shownKinds(shown);
    int i = 0;
    for (int k = 0; k < kKinds; ++k) {
        if (shown[static_cast<size_t>(k)] < 1)
            continue;
        engine::Node* item = makeRewardItem(k);
        if (!item)
            continue;
        item->setScale(1.1f);
        item->setTag(kItemTag + k);
        item->setPosition(rewardItemPos(i++, 100, 20, f) + engine::Vec2{0, static_cast<float>(lift)});
        setLabelText(
            engine::findChild<engine::ui::Text>(item->getChildByTag(kItemTag), nameFromTable(kAmountSlot)),
            amountText(k, rewardCounts_, true));
        panel->addChild(item);
    }
}

void LayerShellGame::onDialogButton(engine::ui::Widget* button) {
    playEffect(kSoundButton);
    switch (button->getTag()) {
        case kCashOutConfirm:
            closeDialog(button);
            // The next step waits until the dialog has played its closing frames.
            callAfterDelay(
                this,
                [this] {
                    // Above floor 0 there are winnings to show, and the popup's button pays them.
                    // Otherwise the screen plays its own closing frames and the layer is removed.
                    if (storedFloor() > 0)
                        return showRewardPopup();
                    if (screenTimeline_)
                        screenTimeline_->gotoFrameAndPlay(520, 535, false);
                    callAfterDelay(
                        this, [this] { removeFromParentAndCleanup(true); }, kCloseDelay);
                },
                kCloseDelay);
            return;
        case kCancel:
            return closeDialog(button);
        case kCollect:
            return collect(button);
        case kGiveUpConfirm:
            closeDialog(button);
            giveUp();
            // The counts held in memory must go with the run, or the reward bar and the winnings
            // lists would go on drawing from them.
            rewardCounts_ = {};
            refreshDisplay();
            if (mainButton_)
                mainButton_->setEnabled(true);
            return;
        default:
            return;
    }
}

// The dialog plays its closing frames and goes, so that its backdrop no longer holds the screen.
void LayerShellGame::closeDialog(engine::ui::Widget* button) {
    // Disabled first, so that a second tap during the closing frames cannot run the button's
    // action again.
    button->setEnabled(false);
    engine::Node* overlay = overlayOf(button);
    if (!overlay)
        return;
    // The overlay gives up its name before it is gone, which lets openQuitDialog open a new dialog
    // while this one is still closing.
    overlay->setName("");
    if (dialogTimeline_)
        dialogTimeline_->gotoFrameAndPlay(80, 100, false);
    removeNodeAfter(overlay, kCloseDelay);
}

// The winnings are paid at the tap; the icons only fly off after.
void LayerShellGame::collect(engine::ui::Widget* button) {
    button->setEnabled(false);
    engine::Node* popup = overlayOf(button);
    engine::Node* panel = panelOf(popup);
    payOut();
    rewardCounts_ = {};
    int found = 0;
    // In the wide layout the overlay stands 80 further right, so the target lies 80 further left
    // within it and stays at the same point of the screen.
    const engine::Vec2 target{isWideLayout() ? -672.0f : -592.0f, 250};
    for (int tag = kItemTag; tag < kItemTag + kKinds && panel; ++tag) {
        engine::Node* item = panel->getChildByTag(tag);
        if (!item)
            continue;
        // Items leave 0.1 seconds apart in order of kind; found counts those present, so a kind
        // that was not won leaves no pause.
        item->runAction(engine::Sequence::create({
            engine::DelayTime::create(0.1f * static_cast<float>(found++)),
            engine::Spawn::create(
                {engine::MoveTo::create(0.5f, target), engine::ScaleTo::create(0.5f, 0.7f)}),
            engine::CallFunc::create([] { playEffect("everyonebl_sis_assignment"); }),
            engine::RemoveSelf::create(),
        }));
    }
    // With no popup to close there is nothing to wait for, and the screen is redrawn at once.
    if (!popup)
        return refreshDisplay();
    popup->setName("");
    // Long enough for the last item to land: with three items it starts at 0.2 and lands at 0.7
    // seconds, and the wait is 0.3 + 0.5 + 0.2 = 1 second.
    const float wait = 0.1f * static_cast<float>(found) + 0.5f + 0.2f;
    // The reference keeps the popup alive through both delays, even if something else takes it off
    // the layer meanwhile.
    engine::RefPtr<engine::Node> held(popup);
    callAfterDelay(
        this,
        [this, held] {
            if (rewardTimeline_)
                rewardTimeline_->gotoFrameAndPlay(80, 100, false);
            callAfterDelay(
                this,
                [this, held] {
                    refreshDisplay();
                    held->removeFromParentAndCleanup(true);
                },
                kCloseDelay);
        },
        wait);
}
