/*
 * Drives the tappable plane and its cooldown ring. The end of the cooling isn't kept here: refresh
 * asks LayerMergeBuildV2 for it by stage and index, once a second and again after a paid tap, and
 * derives label, clock and ring from it. A tap goes to collectPlane, and a nonzero payout redraws
 * the screen and sends the planes flying. One timeline serves both the idle loop and the one-shot
 * clips, so the loop starts only when nothing else is playing.
 */
#include "merge/build/ItemMergeBuildPlane.h"

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/ProgressTimer.h"
#include "merge/build/BuildV2Buttons.h"
#include "merge/build/LayerMergeBuildV2.h"
#include "merge/model/MergeConfigManager.h"

namespace {

constexpr int kLayoutSlot = 5104;
// Shown until the first refresh sets the real percentage.
constexpr float kRingStart = 70;

}  // namespace

bool ItemMergeBuildPlane::init(LayerMergeBuildV2* screen, int stage, int index) {
    if (!engine::Node::init())
        return false;
    setName(kName);
    screen_ = screen;
    stage_ = stage;
    index_ = index;
    root_ = engine::LayoutLoader::instance().createNode(nameFromTable(kLayoutSlot));
    if (!root_)
        return false;
    addChild(root_);
    timeline_ = playLayoutTimeline(root_, nameFromTable(kLayoutSlot), 0, 0, false);
    if (timeline_)
        timeline_->gotoFrameAndPause(0);
    wireBuildV2Button(buildV2Child(root_, 95), 0, [this](int) { tap(); });
    engine::Node* group = buildV2Child(root_, 3);
    if (engine::Node* picture = buildV2Child(group, 5037); picture && picture->getParent()) {
        // The ring is built from the layout's own picture and takes over its parent, position and
        // z order, so the hidden picture still decides where it sits.
        ring_ = engine::ui::ProgressTimer::create(picture);
        ring_->setMidpoint({0.5f, 0.5f});
        ring_->setPercentage(kRingStart);
        ring_->setPosition(picture->getPosition());
        picture->getParent()->addChild(ring_, picture->getLocalZOrder());
        picture->setVisible(false);
    }
    schedule([this](float) { refresh(); }, 1.0f, "plane_tick");
    engine::NotificationCenter::instance().addObserver(this, "merge_plane_show_change",
                                                       [this](engine::Ref*) { showChanged(); });
    return true;
}

ItemMergeBuildPlane::~ItemMergeBuildPlane() {
    // The observer's callback holds this, so it must go before the plane does.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

// refresh calls this on each tick while the plane is ready; the isPlaying test keeps it from
// cutting off a clip or restarting the loop.
void ItemMergeBuildPlane::loopWhenIdle() {
    if (timeline_ && !timeline_->isPlaying())
        timeline_->gotoFrameAndPlay(0, 120, true);
}

void ItemMergeBuildPlane::refresh() {
    setVisible(MergeConfigManager::get(EMergeConfig::PlanePanelFlag) == 0);
    engine::Node* group = buildV2Child(root_, 3);
    engine::Node* timer = buildV2Child(group, 4797);
    engine::Node* label = buildV2Child(group, 10);
    const int end = LayerMergeBuildV2::planeEndTime(stage_, index_);
    const int left = end - nowSeconds();
    const bool cooling = end > 0 && left >= 1;
    showIf(timer, cooling);
    setLabelText(label, end <= 0 ? "x100" : "x10");
    float percent = 100;
    if (cooling && left <= LayerMergeBuildV2::kPlaneCooling) {
        setLabelText(timer, formatClockShort(left));
        // Fills as the wait runs down: with 4 hours of cooling and 1 hour left, (14400 - 3600) *
        // 100 / 14400 = 75.
        percent = static_cast<float>(LayerMergeBuildV2::kPlaneCooling - left) * 100 /
                  LayerMergeBuildV2::kPlaneCooling;
    } else if (cooling) {
        // A cooling end further off than one cooling (a clock set back) shows an empty ring.
        setLabelText(timer, formatClockShort(left));
        percent = 0;
    } else {
        loopWhenIdle();
    }
    if (ring_)
        ring_->setPercentage(percent);
}

void ItemMergeBuildPlane::tap() {
    const int points = LayerMergeBuildV2::collectPlane(stage_, index_);
    if (points == 0)
        return;
    if (timeline_)
        timeline_->gotoFrameAndPlay(121, 141, false);
    if (screen_) {
        screen_->refresh();
        screen_->flyPlanes(points, convertToWorldSpaceAR({}));
    }
    refresh();
}

void ItemMergeBuildPlane::showChanged() {
    if (!timeline_)
        return;
    if (MergeConfigManager::get(EMergeConfig::PlanePanelFlag) != 0) {
        // The next tick of refresh hides the plane, which leaves this clip up to a second to run.
        timeline_->gotoFrameAndPlay(141, 162, false);
    } else {
        setVisible(true);
        timeline_->gotoFrameAndPlay(121, 141, false);
    }
}
