/*
 * Keeps the player's tap and hold counts and a swipe flag in saved settings, and shows an overlay
 * that follows them. The static functions write and read the settings, while an instance reads
 * them again in refreshDisplay, so an open overlay changes only when refreshDisplay is called
 * after a count was added. The static type must be set before init runs, because init picks the
 * layout from it.
 */
#include "arcade/run/NodeRunGuide.h"

#include <climits>
#include <string>

#include "app/GameClock.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"

namespace {
constexpr const char* kTapKey = "run_tap_count";
constexpr const char* kSwipeKey = "run_guide_swip";
constexpr const char* kSwipeTimeKey = "swip_finish_time";
constexpr const char* kHoldKey = "run_hold_count";
constexpr int kLayoutSlots[] = {5636, 5641, 5643};
constexpr int kTickHolderSlot = 5639;
constexpr int kTickSlot = 98;
constexpr int kLearnt = 3;
constexpr float kWideShift = 80;

// Puts only the in-memory type back to tap; the saved counts are not touched.
[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { NodeRunGuide::type = NodeRunGuide::kTap; });

// Adds in long long so the sum cannot overflow an int, then clamps it to 0..INT_MAX: 2 plus -5 is
// stored as 0, and INT_MAX plus 1 stays INT_MAX.
void addCount(const char* key, int n) {
    const long long sum = static_cast<long long>(getIntSetting(key, 0)) + n;
    setIntSetting(key, static_cast<int>(sum > INT_MAX ? INT_MAX : sum < 0 ? 0 : sum));
}
}  // namespace

int NodeRunGuide::type = NodeRunGuide::kTap;

void NodeRunGuide::addTapCount(int n) {
    addCount(kTapKey, n);
}

int NodeRunGuide::tapCount() {
    return getIntSetting(kTapKey, 0);
}

bool NodeRunGuide::isTapDone() {
    return tapCount() >= kLearnt;
}

// The time is saved with the flag because shouldShowHoldGuide counts its delay from it; marking
// the swipe again restarts that delay.
void NodeRunGuide::markSwipeDone() {
    setIntSetting(kSwipeKey, 1);
    setIntSetting(kSwipeTimeKey, nowSeconds());
}

bool NodeRunGuide::isSwipeDone() {
    return getIntSetting(kSwipeKey, 0) != 0;
}

void NodeRunGuide::addHoldCount(int n) {
    addCount(kHoldKey, n);
}

bool NodeRunGuide::isHoldDone() {
    return getIntSetting(kHoldKey, 0) >= kLearnt;
}

bool NodeRunGuide::shouldShowHoldGuide() {
    const int swiped = getIntSetting(kSwipeTimeKey, 0);
    if (!isTapDone() || !isSwipeDone())
        return false;
    // Zero means no swipe time was saved. With a swipe at second 100, second 101 still gives false
    // and 102 gives true.
    return swiped != 0 && !isHoldDone() && nowSeconds() - swiped > 1;
}

bool NodeRunGuide::init() {
    // The range test must come before type is used as an index into kLayoutSlots.
    if (!engine::Layer::init() || type < kTap || type > kHold)
        return false;
    // Copied because type is shared and may be set for the next guide while this one is still
    // open.
    shown_ = type;
    const std::string file = nameFromTable(kLayoutSlots[shown_]);
    engine::Node* root = engine::LayoutLoader::instance().createNode(file);
    if (!root)
        return false;
    addChild(root);
    if (isWideLayout())
        root->setPositionX(root->getPositionX() + kWideShift);
    timeline_ = playLayoutTimeline(root, file, 0, 20, false);
    // The swipe guide has no count, so its ticks_ stay null. For the others the child names count
    // from 1, so ticks_[0] is looked up with the suffix 1.
    if (shown_ != kSwipe) {
        auto* holder = engine::findChild<engine::Node>(root, nameFromTable(3));
        for (size_t k = 0; k < ticks_.size(); ++k)
            ticks_[k] = engine::findChild<engine::Node>(
                holder,
                nameFromTable(kTickHolderSlot) + std::to_string(k + 1) + "/" + nameFromTable(kTickSlot));
    }
    refreshDisplay();
    return true;
}

// With a count of 2 the first two ticks show and the third is hidden; at 3 all show and the guide
// closes.
void NodeRunGuide::refreshDisplay() {
    if (shown_ == kSwipe) {
        if (isSwipeDone())
            close();
        return;
    }
    const int count = getIntSetting(shown_ == kTap ? kTapKey : kHoldKey, 0);
    for (size_t k = 0; k < ticks_.size(); ++k)
        if (ticks_[k])
            ticks_[k]->setVisible(count > static_cast<int>(k));
    if (count >= kLearnt)
        close();
}

void NodeRunGuide::close() {
    // refreshDisplay can get here again before the node is removed; without this flag the closing
    // frames would restart and a second removal would be queued.
    if (closing_)
        return;
    closing_ = true;
    if (timeline_)
        timeline_->gotoFrameAndPlay(80, 100, false);
    removeNodeAfter(this, 1.0f / 3);
}
