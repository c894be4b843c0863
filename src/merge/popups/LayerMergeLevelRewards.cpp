/*
 * Shows the next reward steps in a row of cells and lets the player claim them one by one against
 * the plane count. The claimed-steps counter in the merge config is the shared state: nextStep
 * reads it, claimNext moves it on, and refresh draws the cells from it. A tap runs claim, which
 * grants the reward and opens the reward popup; the notification merge_reward_item_complete then
 * starts the slide in onRewardClaimed. When the slide is over, the last cell puts the row back and
 * refreshes it.
 */
#include "merge/popups/LayerMergeLevelRewards.h"

#include <algorithm>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/popups/LayerMergeRewardPopup.h"
#include "merge/popups/MergePopupTexts.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/screen/MergeWidgets.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"

namespace {
constexpr int kLayoutSlot = 4780;
constexpr int kCellSlot = 4790;
constexpr int kCellTimelineSlot = 4791;
constexpr int kOpenTo = 20;
constexpr const char* kSound = "everyonebl_exp_ancient";
constexpr int kTitleRow = 69;
constexpr int kTooFewPlanesRow = 71;
constexpr int kDaysTextId = 438;
constexpr int kIconLift = 20;
constexpr std::int64_t kTailStartNeed = 12000;
constexpr std::int64_t kTailStepNeed = 1000;
constexpr int kDaySeconds = 86400;

// The slide after a claim.
constexpr int kLoopTo = 100;
constexpr int kArriveFrom = 100;
constexpr int kArriveTo = 130;
constexpr float kShrink = 0.33f;
constexpr float kSlideDelay = 0.66f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kRestDelay = 1.33f;
constexpr float kLockedShrinkDelay = 0.5f;
constexpr float kClaimGrowDelay = 0.83f;
constexpr engine::Vec2 kSlide{-272, 0};

// Cell i gets claim tag 1 + i and locked tag 5 + i, so the two ranges stay apart for up to four
// cells.
enum Tag { kCloseTag = 0, kFirstClaimTag = 1, kFirstLockedTag = 5 };

int nextStep() {
    return std::max(MergeConfigManager::get(EMergeConfig::LevelRewardsClaimed), 0);
}
int planes() {
    return MergeConfigManager::get(EMergeConfig::PlanePoints);
}
engine::Node* childOf(engine::Node* node, int slot) {
    return node ? node->getChildByName(nameFromTable(slot)) : nullptr;
}
}  // namespace

// Past the fixed steps the tail rows repeat: step kSteps takes kTailFirstRow, and kTailRows steps
// later the same row comes round again. A negative step gives row 0.
int LayerMergeLevelRewards::tableRow(int step) {
    if (step < kSteps)
        return std::max(step, 0);
    return kTailFirstRow + (step - kSteps) % kTailRows;
}

LayerMergeLevelRewards::Reward LayerMergeLevelRewards::rewardAt(int step) {
    const auto row = static_cast<size_t>(tableRow(step));
    return {rewardItems[row], rewardItemsCounts[row], rewardPlaneNeeds[row]};
}

std::int64_t LayerMergeLevelRewards::planesNeeded(int step) {
    if (step < kSteps)
        return rewardPlaneNeeds[static_cast<size_t>(tableRow(step))];
    // The need rises by 1000 a step: 12000 at step kSteps, 15000 three steps later. The step is
    // widened first, so the product is computed in 64 bits.
    return kTailStartNeed + kTailStepNeed * (std::int64_t{step} - kSteps);
}

bool LayerMergeLevelRewards::canClaimNext() {
    return planes() > rewardAt(nextStep()).planes;
}

bool LayerMergeLevelRewards::claimNext() {
    const int step = nextStep();
    // Reaching the need exactly is enough. The largest int is refused because step + 1 below would
    // overflow.
    if (planes() < planesNeeded(step) || step == INT32_MAX)
        return false;
    const Reward reward = rewardAt(step);
    LayerMergeRewardPopup::grantReward(reward.item, reward.count);
    MergeConfigManager::set(EMergeConfig::LevelRewardsClaimed, step + 1);
    MergeConfigManager::add(EMergeConfig::PlanePoints, 0);
    return true;
}

bool LayerMergeLevelRewards::init() {
    if (!openLayout(kLayoutSlot, kOpenTo, kSound))
        return false;
    panel_ = child<engine::Node>(slotPath({3, 4}));
    if (!panel_)
        return false;
    wire(dynamic_cast<engine::ui::Widget*>(childOf(panel_, 12)), kCloseTag);
    setLabelText(childOf(panel_, 243), mergeText(kTitleRow));
    engine::Node* holder = childOf(panel_, 21);
    for (int i = 0; i < kCells; ++i)
        bindCell(i, holder);
    planeLabel_ = child<engine::Node>(slotPath({4801, 4803}));
    refresh();
    // Registered once the cells are bound, as onRewardClaimed works on them; the destructor
    // removes it because the callback holds this.
    engine::NotificationCenter::instance().addObserver(this, "merge_reward_item_complete",
                                                       [this](engine::Ref*) { onRewardClaimed(); });
    return true;
}

LayerMergeLevelRewards::~LayerMergeLevelRewards() {
    engine::NotificationCenter::instance().removeAllObservers(this);
}

void LayerMergeLevelRewards::bindCell(int index, engine::Node* holder) {
    Cell& cell = cells_[static_cast<size_t>(index)];
    cell.node = holder ? holder->getChildByName(nameFromTable(kCellSlot) + std::to_string(index)) : nullptr;
    if (!cell.node)
        return;
    // Kept as a whole number, with the fraction cut off; cellRested returns the cell to it after a
    // slide.
    cell.startX = static_cast<float>(static_cast<int>(cell.node->getPositionX()));
    cell.timeline = playLayoutTimeline(cell.node, nameFromTable(kCellTimelineSlot), 0, kLoopTo, true);
    engine::Node* body = childOf(cell.node, 853);
    cell.iconHolder = childOf(body, 4793);
    cell.claim = wire(dynamic_cast<engine::ui::Widget*>(childOf(body, 95)), kFirstClaimTag + index);
    cell.locked = wire(dynamic_cast<engine::ui::Widget*>(childOf(body, 4796)), kFirstLockedTag + index);
    cell.claimedMark = childOf(body, 4800);
}

void LayerMergeLevelRewards::refresh() {
    setLabelText(planeLabel_, std::to_string(planes()));
    const int left = LayerMergeMain::secondsShown();
    // Up to one day the time is a countdown; above it the started day is counted too: 200000 s
    // gives 2 + 1 = 3 days.
    setLabelText(childOf(panel_, 7), left <= kDaySeconds ? formatCountdownLong(left)
                                                         : std::to_string(left / kDaySeconds + 1) + " " +
                                                               localString(kDaysTextId));
    const int step = nextStep();
    for (int i = 0; i < kCells; ++i) {
        const Cell& cell = cells_[static_cast<size_t>(i)];
        if (!cell.node)
            continue;
        const Reward reward = rewardAt(step + i);
        if (cell.iconHolder) {
            // refresh runs again after each slide, so the old icon has to go before the new one is
            // added.
            cell.iconHolder->removeAllChildren();
            if (engine::Node* icon = RewardIcons::createItemIcon(static_cast<GameItem>(reward.item),
                                                                 reward.count, kIconLift, false))
                cell.iconHolder->addChild(icon);
        }
        const std::string need = "X" + std::to_string(planesNeeded(step + i));
        for (engine::ui::Widget* button : {cell.claim, cell.locked})
            if (button)
                setLabelText(childOf(button, 10), need);
        // The first cell holds the next step and so has the claim button; the mark left by the
        // last slide is hidden again.
        showIf(cell.claim, i == 0);
        showIf(cell.locked, i != 0);
        showIf(cell.claimedMark, false);
    }
}

void LayerMergeLevelRewards::onButton(engine::ui::Widget*, int tag) {
    if (tag == kCloseTag)
        return closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    // Claim and locked buttons alike try the next step; the cell's index plays no part.
    if (tag >= kFirstClaimTag && tag < kFirstLockedTag + kCells)
        claim();
}

void LayerMergeLevelRewards::claim() {
    engine::Node* parent = getParent();
    // One step at a time: the next claim waits for the reward on display to be collected.
    if (!parent || parent->getChildByName(LayerMergeRewardPopup::kChildName))
        return;
    // Read before claimNext, which moves the counter on; afterwards nextStep would give the
    // following reward.
    const Reward reward = rewardAt(nextStep());
    if (!claimNext()) {
        ItemMergeShowTips::show(mergeText(kTooFewPlanesRow));
        return;
    }
    // The reward is already granted and counted here, so it is not lost if the popup cannot be
    // made.
    if (LayerMergeRewardPopup* popup = LayerMergeRewardPopup::create()) {
        parent->addChild(popup, 0, LayerMergeRewardPopup::kChildName);
        popup->setReward(reward.item, reward.count);
    }
}

void LayerMergeLevelRewards::onRewardClaimed() {
    const Cell& first = cells_[0];
    if (first.claim)
        first.claim->runAction(engine::ScaleTo::create(kShrink, 0));
    if (first.claimedMark) {
        first.claimedMark->setScale(0);
        first.claimedMark->setVisible(true);
        first.claimedMark->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kShrink), engine::ScaleTo::create(kShrink, 1)}));
    }
    for (int i = 0; i < kCells; ++i) {
        engine::Node* node = cells_[static_cast<size_t>(i)].node;
        if (!node)
            continue;
        node->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kSlideDelay), engine::MoveBy::create(kSlideSeconds, kSlide),
             engine::CallFunc::create([this, i] { cellArrived(i); }), engine::DelayTime::create(kRestDelay),
             engine::CallFunc::create([this, i] { cellRested(i); })}));
    }
}

void LayerMergeLevelRewards::cellArrived(int index) {
    // Each cell reports its arrival; acting on the last one alone makes this run once per slide.
    if (index != kCells - 1)
        return;
    // The second cell now stands in the first place, so its locked button shrinks away by 0.83 s
    // and its claim button grows until 1.16 s, inside the 1.33 s before cellRested.
    const Cell& second = cells_[1];
    if (second.timeline)
        second.timeline->gotoFrameAndPlay(kArriveFrom, kArriveTo, false);
    if (second.locked)
        second.locked->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kLockedShrinkDelay), engine::ScaleTo::create(kShrink, 0)}));
    if (second.claim) {
        second.claim->setScale(0);
        second.claim->setVisible(true);
        second.claim->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kClaimGrowDelay), engine::ScaleTo::create(kShrink, 1)}));
    }
}

void LayerMergeLevelRewards::cellRested(int index) {
    if (const Cell& cell = cells_[static_cast<size_t>(index)]; cell.timeline)
        cell.timeline->gotoFrameAndPlay(0, kLoopTo, true);
    if (index != kCells - 1)
        return;
    // The slide left these two buttons at scale 0; without the reset they would stay invisible
    // when refresh shows them.
    if (cells_[0].claim)
        cells_[0].claim->setScale(1);
    if (cells_[1].locked)
        cells_[1].locked->setScale(1);
    // The cells jump back and refresh draws the new steps in the same call, so the first cell
    // takes over what the second one showed.
    for (const Cell& cell : cells_)
        if (cell.node)
            cell.node->setPositionX(cell.startX);
    refresh();
}
