/*
 * Runs the popup that offers coins and boosters for watching a video: it wires the layout, redraws
 * the allowance once a second and reveals the rolled rewards. The rolled items and counts are
 * static and shared with LayerFreeCoinsReward, which grants them after the video, so what the
 * cells show is what the player gets. Watching only requests the video here; the reward popup uses
 * up the watch and then calls rollRewards for the next set. The saved allowance and the refill
 * clock are reached through the static methods, and refreshDisplay brings them up to date before
 * drawing.
 */
#include "store/LayerFreeCoins.h"

#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayerMessageBox.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "app/VideoAdManager.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"

namespace {
constexpr int kLayoutSlot = 3042;
constexpr int kRevealEffectSlot = 2176;
constexpr int kBackdropSlot = 1;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kCloseSlot = 12;
constexpr int kWatchSlot = 1542;
constexpr int kRollHolderSlot = 153;
constexpr int kRollSlot = 46;
constexpr int kMarkSlot = 457;
constexpr int kCounterSlot = 84;
constexpr int kCellsSlot = 3053;
constexpr int kCellSlot = 3054;
constexpr int kHolderSlot = 728;
constexpr int kEffectSlot = 2707;
constexpr int kTimerPanelSlot = 3057;
constexpr int kTimerLabelSlot = 7;
constexpr int kLightSlot = 3060;
constexpr int kTitleSlot = 1014;
constexpr int kTextTitleSlot = 30;
constexpr int kPictureTitleSlot = 6;

constexpr int kStringFreeCoins = 22;
constexpr int kStringWatch = 23;
constexpr int kStringNoVideo = 24;
constexpr int kStringTitle = 25;

enum Tag { kTagClose = 0, kTagWatch = 1, kTagRoll = 2 };

constexpr const char* kSoundOpen = "everyonebl_exp_ancient";
constexpr const char* kSoundReveal = "everyonebl_aa_linker";
constexpr int kOpenTo = 20;
constexpr int kCloseFrom = 200;
constexpr int kCloseTo = 220;
constexpr int kRevealFrom = 32;
constexpr int kRevealTo = 72;
// Equal to kOpenTo, the end of the opening stretch: the popup stands open there without the reveal
// having played.
constexpr int kHeldFrame = 20;
// rollRewards compares its delay with this value to recognise the roll after a video.
// LayerFreeCoinsReward passes its own kNextRollDelay, so the two constants must stay equal.
constexpr float kAfterVideoDelay = 1.5f;
constexpr float kRollLockSeconds = 0.5f;
constexpr float kRevealEffectAfter = 0.38333333f;
constexpr float kRevealEffectSeconds = 2.0f;
constexpr engine::Vec2 kRevealEffectAt{121, 101};
constexpr engine::Vec2 kIconAt{45, 80};
constexpr float kIconScale = 0.6f;
constexpr int kIconLift = -15;

constexpr const char* kMessageBoxLayout = "everyonebl_dump_course.csb";
constexpr int kMessageTitle = 46;
constexpr int kMessageText = 47;
constexpr int kMessageButton = 48;
constexpr int kMessageLines = 2;

// The turns add up to zero (2 - 4 + 2), so the cell does not drift however often the loop runs.
// One loop takes 4 seconds.
engine::RepeatForever* sway() {
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::RotateBy::create(1, 2), engine::RotateBy::create(2, -4), engine::RotateBy::create(1, 2)}));
}

// Also returns to its start (2 - 4 + 2), but in 3.6 seconds, so it keeps shifting against the 4
// second sway and the motion looks less regular.
engine::RepeatForever* bob() {
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(0.8f, {0, 2}), engine::MoveBy::create(2, {0, -4}),
                                  engine::MoveBy::create(0.8f, {0, 2})}));
}
}  // namespace

// The order matters: findChildren fills the pointers that the later steps use, and refreshDisplay
// gives back due watches before rollRewards asks whether any are left. Without a layout nothing is
// set up and the result is false.
bool LayerFreeCoins::init() {
    if (!engine::Layer::init())
        return false;
    const PopupLayout layout = openPopupLayout(this, nameFromTable(kLayoutSlot), kOpenTo);
    if (!layout.root)
        return false;
    playEffect(kSoundOpen);
    root_ = layout.root;
    timeline_ = layout.timeline;
    findChildren();
    startIdleMotions();
    setTexts();
    refreshDisplay();
    schedule([this](float) { refreshDisplay(); }, 1.0f, "refresh_display");
    rollRewards(0.5f);
    return true;
}

void LayerFreeCoins::findChildren() {
    addBlockingBackdrop(root_, nameFromTable(kBackdropSlot));
    // Must come before the wire calls, which search below panel_; in the same way the watch button
    // is needed before its label can be looked up.
    panel_ = engine::findChild<engine::Node>(root_, slotPath({kGroupSlot, kPanelSlot}));
    const auto wire = [this](const std::string& path, int tag) {
        auto* button = engine::findChild<engine::ui::Button>(panel_, path);
        if (button) {
            button->setTag(tag);
            button->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
        }
        return button;
    };
    wire(nameFromTable(kCloseSlot), kTagClose);
    watchButton_ = wire(nameFromTable(kWatchSlot), kTagWatch);
    watchLabel_ = engine::findChild<engine::ui::Text>(watchButton_, "Text");
    rollButton_ = wire(slotPath({kRollHolderSlot, kRollSlot}), kTagRoll);
    for (int i = 0; i < kWatches; ++i) {
        // The digit is appended to the table name, counting from 0, and the node kept is the
        // mark's inner image, so only that image is shown or hidden.
        const std::string mark = nameFromTable(kMarkSlot) + std::to_string(i);
        marks_[i] = engine::findChild<engine::Node>(panel_, mark + "/Image");
    }
    counterLabel_ = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kCounterSlot));
    for (int i = 0; i < kRewardSlots; ++i) {
        const std::string cell =
            nameFromTable(kCellsSlot) + "/" + nameFromTable(kCellSlot) + std::to_string(i);
        cells_[i] = engine::findChild<engine::Node>(panel_, cell);
    }
    effectHolder_ = engine::findChild<engine::Node>(panel_, slotPath({kHolderSlot, kEffectSlot}));
    timerPanel_ = engine::findChild<engine::Node>(panel_, nameFromTable(kTimerPanelSlot));
    timerLabel_ = engine::findChild<engine::ui::Text>(panel_, slotPath({kTimerPanelSlot, kTimerLabelSlot}));
}

void LayerFreeCoins::startIdleMotions() {
    // The motions run on the cells themselves, not on the icons, so they go on when
    // showRewardCells swaps the icons.
    for (engine::Node* cell : cells_) {
        if (cell) {
            cell->runAction(sway());
            cell->runAction(bob());
        }
    }
    if (auto* light = engine::findChild<engine::Node>(panel_, slotPath({kHolderSlot, kLightSlot})))
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
}

void LayerFreeCoins::setTexts() {
    // Only a first value: refreshDisplay, which init calls next, replaces it when no video is
    // ready.
    setLabelTextById(watchLabel_, kStringWatch);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel_, nameFromTable(kTitleSlot)), kStringTitle);
    auto* textTitle = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kTextTitleSlot));
    setLabelTextById(textTitle, kStringFreeCoins);
    // Language 0 has a picture title; the others show the title as text.
    engine::Node* hidden = currentLanguage() == 0
                               ? static_cast<engine::Node*>(textTitle)
                               : engine::findChild<engine::Node>(panel_, nameFromTable(kPictureTitleSlot));
    if (hidden)
        hidden->setVisible(false);
}

void LayerFreeCoins::refreshDisplay() {
    // Has to run first, since the count, the marks and the timer below all depend on the refilled
    // allowance.
    refillWatches();
    const int left = watchesLeft();
    setLabelText(counterLabel_, std::to_string(kWatches - left) + "/" + std::to_string(kWatches));
    // Marks light up from the first one as watches are used: with 3 left only mark 0 passes (3 <
    // 4), with 0 left all four do, and the counter reads 1/4 and 4/4.
    for (int i = 0; i < kWatches; ++i) {
        if (marks_[i])
            marks_[i]->setVisible(left < kWatches - i);
    }
    const bool ready = VideoAdManager::isReady;
    if (timerPanel_)
        timerPanel_->setVisible(left == 0);
    if (watchButton_)
        watchButton_->setVisible(left > 0);
    if (rollButton_ && !rollLocked_)
        rollButton_->setEnabled(left > 0 && ready);
    if (left > 0) {
        setLabelTextById(watchLabel_, ready ? kStringWatch : kStringNoVideo);
        return;
    }
    // Time until the next watch comes back: 600 seconds after the clock started, 3000 remain. A
    // negative rest leaves the old text standing.
    const int remaining = windowStart() + kRefillSeconds - nowSeconds();
    if (remaining >= 0)
        setLabelText(timerLabel_, formatClockShort(remaining));
}

// Rolls and fills the cells in any case, but plays the reveal only when a video can be watched
// now. Otherwise a roll after a video sends the timeline back to the held frame, away from the end
// of the previous reveal.
void LayerFreeCoins::rollRewards(float delay) {
    rollRewardSlots();
    showRewardCells();
    if (watchesLeft() > 0 && VideoAdManager::isReady)
        revealRewards(delay);
    else if (delay == kAfterVideoDelay && timeline_)
        timeline_->gotoFrameAndPlay(kHeldFrame, kHeldFrame, false);
}

void LayerFreeCoins::showRewardCells() {
    for (int i = 0; i < kRewardSlots; ++i) {
        if (!cells_[i])
            continue;
        // Clears the icon of the previous roll, which would otherwise stay under the new one.
        cells_[i]->removeAllChildren();
        if (engine::Node* icon = RewardIcons::createItemIcon(items[i], counts[i], kIconLift, false)) {
            icon->setPosition(kIconAt);
            icon->setScale(kIconScale);
            cells_[i]->addChild(icon);
        }
    }
}

// A helper node carries the sequence and removes itself at the end, so each roll has its own
// timing. With a delay of 0.5 the timeline and sound start at 0.5 seconds and the effect follows
// at about 0.88.
void LayerFreeCoins::revealRewards(float delay) {
    engine::Node* reveal = engine::Node::create();
    addChild(reveal);
    engine::RefPtr<engine::Timeline> timeline = timeline_;
    engine::Node* holder = effectHolder_;
    reveal->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create([timeline] {
             if (timeline)
                 timeline->gotoFrameAndPlay(kRevealFrom, kRevealTo, false);
             playEffect(kSoundReveal);
         }),
         engine::DelayTime::create(kRevealEffectAfter), engine::CallFunc::create([holder] {
             const std::string file = nameFromTable(kRevealEffectSlot);
             engine::Node* effect = holder ? engine::LayoutLoader::instance().createNode(file) : nullptr;
             if (!effect)
                 return;
             effect->setPosition(kRevealEffectAt);
             holder->addChild(effect);
             removeNodeAfter(effect, kRevealEffectSeconds);
         }),
         engine::RemoveSelf::create()}));
}

void LayerFreeCoins::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    // The press style is applied before closing_ is tested, so buttons still react visually while
    // the popup closes, but no action starts.
    if (!applyPressStyle(button, type) || closing_)
        return;
    switch (button->getTag()) {
        case kTagClose:
            // Keeps a second tap from restarting the closing stretch and scheduling another
            // removal.
            closing_ = true;
            playEffect(kSoundPopupClose);
            if (timeline_)
                timeline_->gotoFrameAndPlay(kCloseFrom, kCloseTo, false);
            removeNodeAfter(this, kPopupCloseSeconds);
            break;
        case kTagWatch:
            watchVideo();
            break;
        case kTagRoll:
            rollAgain();
            break;
        default:
            break;
    }
}

// With a video ready but no watches left, nothing happens. Without a video, a message box goes to
// the parent, so it does not depend on this popup staying open.
void LayerFreeCoins::watchVideo() {
    if (VideoAdManager::isReady) {
        if (watchesLeft() > 0)
            VideoAdManager::request(kVideoFreeCoins);
        return;
    }
    auto* box = getParent() ? LayerMessageBox::create(kMessageBoxLayout, kMessageTitle, kMessageText,
                                                      kMessageButton, kMessageLines)
                            : nullptr;
    if (box)
        getParent()->addChild(box, 0);
}

void LayerFreeCoins::rollAgain() {
    // The tiny delay makes the reveal start almost at once, unlike the 0.5 seconds on opening.
    rollRewards(0.01f);
    // The once-a-second refresh must not enable it again before the lock ends.
    rollLocked_ = true;
    if (rollButton_)
        rollButton_->setEnabled(false);
    callAfterDelay(
        this,
        [this] {
            rollLocked_ = false;
            if (rollButton_)
                rollButton_->setEnabled(true);
        },
        kRollLockSeconds);
}
