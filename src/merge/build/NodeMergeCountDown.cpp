/*
 * Draws a wait as a radial ring and hides itself when the wait ends. init() swaps the layout's
 * ring picture for a progress timer and schedules a redraw each second. bind() supplies the
 * callbacks, which are asked again on each redraw, so a changed end time is picked up without
 * binding again.
 */
#include "merge/build/NodeMergeCountDown.h"

#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/ProgressTimer.h"
#include "play/HudItem.h"

namespace {
constexpr int kLayoutSlot = 5114;
constexpr int kLoopTo = 300;
constexpr int kRingHolderSlot = 5116;
constexpr int kRingSlot = 5037;
constexpr float kStartPercent = 70;
}  // namespace

bool NodeMergeCountDown::init() {
    if (!engine::Node::init())
        return false;
    const std::string file = nameFromTable(kLayoutSlot);
    root_ = engine::LayoutLoader::instance().createNode(file);
    if (!root_)
        return false;
    addChild(root_);
    timeline_ = playLayoutTimeline(root_, file, 0, kLoopTo, true);
    // The ring's picture becomes a radial timer standing in its place.
    auto* picture = engine::findChild<engine::Node>(root_, slotPath({kRingHolderSlot, kRingSlot}));
    if (picture && picture->getParent()) {
        engine::Node* holder = picture->getParent();
        // The timer is made from the picture while that is still in place, then takes over its
        // position, name and parent.
        ring_ = engine::ui::ProgressTimer::create(picture);
        ring_->setType(engine::ui::ProgressTimer::Type::Radial);
        ring_->setMidpoint({0.5f, 0.5f});
        ring_->setPosition(picture->getPosition());
        ring_->setName(picture->getName());
        ring_->setPercentage(kStartPercent);
        picture->removeFromParent();
        holder->addChild(ring_);
    }
    schedule([this](float) { refreshDisplay(); }, 1.0f, "refresh_display");
    return true;
}

void NodeMergeCountDown::bind(Cooling cooling) {
    cooling_ = std::move(cooling);
    // Draws at once instead of showing the start value until the next tick.
    refreshDisplay();
}

float NodeMergeCountDown::percent() const {
    return ring_ ? ring_->getPercentage() : 0;
}

void NodeMergeCountDown::refreshDisplay() {
    if (!cooling_.endTime)
        return;
    // Subtracting in long long keeps extreme end times from overflowing int.
    const long long left = static_cast<long long>(cooling_.endTime()) - nowSeconds();
    if (left <= 0) {
        setVisible(false);
        if (cooling_.over)
            cooling_.over();
        return;
    }
    setVisible(true);
    const int whole = cooling_.seconds ? cooling_.seconds() : 0;
    // With 30 of 120 seconds left the ring shows 75. A total of 0 is skipped to avoid dividing by
    // it.
    if (ring_ && whole > 0)
        ring_->setPercentage(100 - static_cast<float>(left) / static_cast<float>(whole) * 100);
}
