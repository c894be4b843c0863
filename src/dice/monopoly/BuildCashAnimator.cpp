/*
 * Drives one board part through its states by moving its timeline and showing or hiding its node.
 * attach() has to come before play(), which does nothing without a node. What must happen after an
 * animation, idling or hiding, waits as a tagged action on the node, and play() cancels it first.
 */
#include "dice/monopoly/BuildCashAnimator.h"

#include <utility>

#include "engine/Actions.h"
#include "engine/LayoutLoader.h"

namespace {
// The part's own delayed step, told apart from its timeline.
constexpr int kLaterTag = 1432;

float framesToSeconds(int frames) {
    return static_cast<float>(frames) / engine::Timeline::kFramesPerSecond;
}
}  // namespace

void BuildCashAnimator::attach(engine::Node* node, const std::string& timelineFile, Frames frames) {
    node_ = node;
    frames_ = frames;
    shown_ = false;
    if (!node_)
        return;
    node_->setVisible(false);
    timeline_ = engine::LayoutLoader::instance().createTimeline(timelineFile);
    if (timeline_) {
        node_->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
}

// The tag lets play() stop this step alone; stopping every action would also stop the timeline,
// which runs on the same node. Callers make sure node_ is set.
void BuildCashAnimator::later(float seconds, std::function<void()> then) {
    auto* step = engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then))});
    step->setTag(kLaterTag);
    node_->runAction(step);
}

void BuildCashAnimator::play(BuildCashBoardStatus status) {
    if (!node_)
        return;
    node_->stopActionByTag(kLaterTag);
    engine::Timeline* frames = timeline_.get();
    const auto idle = [this, frames] {
        if (!frames)
            return;
        // An empty range stands on its one frame instead of looping.
        if (frames_.idleFrom == frames_.idleTo)
            frames->gotoFrameAndPause(frames_.idleFrom);
        else
            frames->gotoFrameAndPlay(frames_.idleFrom, frames_.idleTo, true);
    };
    switch (status) {
        case BuildCashBoardStatus::Enter:
            shown_ = true;
            node_->setVisible(true);
            if (frames)
                frames->gotoFrameAndPlay(0, frames_.enterTo, false);
            if (frames_.idleAfterEnter)
                later(framesToSeconds(frames_.enterTo), idle);
            break;
        case BuildCashBoardStatus::Leave:
            // Cleared at the start of the way out, so a caller can bring the part in again before
            // it has hidden.
            shown_ = false;
            if (frames)
                frames->gotoFrameAndPlay(frames_.leaveFrom, frames_.leaveTo, false);
            // A range of 75 to 100 hides the node after the time of 25 frames.
            later(framesToSeconds(frames_.leaveTo - frames_.leaveFrom), [this] { node_->setVisible(false); });
            break;
        case BuildCashBoardStatus::Rest:
            if (frames)
                frames->gotoFrameAndPause(frames_.enterTo);
            break;
        case BuildCashBoardStatus::Idle:
            idle();
            break;
    }
}
