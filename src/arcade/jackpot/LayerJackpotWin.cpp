/*
 * Animates one ticket being added to the progress bar. init picks the starting count, update
 * advances a clock up to kFillSeconds, and refreshDisplay redraws the text, bar and marker from
 * shownTickets, so the three cannot disagree. The badge is read afresh from SceneJackpotDrop at
 * each redraw.
 */
#include "arcade/jackpot/LayerJackpotWin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/LabelText.h"
#include "arcade/jackpot/SceneJackpotDrop.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kOpenTo = 35;
}  // namespace

bool LayerJackpotWin::init(int tickets) {
    if (!engine::Layer::init())
        return false;
    auto& loader = engine::LayoutLoader::instance();
    root_ = loader.createNode(kLayoutFile);
    if (!root_)
        return false;
    addChild(root_);
    timeline_ = loader.createTimeline(kLayoutFile);
    if (timeline_)
        root_->runAction(timeline_.get());
    badge_ = root_->findChild("badge");
    progress_ = engine::findChild<engine::ui::Text>(root_, "progress");
    bar_ = engine::findChild<engine::ui::LoadingBar>(root_, "bar");
    marker_ = root_->findChild("marker");
    // The run covers one ticket, so it starts one below the count. With five per drop, 3 tickets
    // run from 2 to 3, while 5 or 7 start at 4 and end on a full bar.
    base_ = tickets < SceneJackpotDrop::kTicketsPerDrop ? std::max(0, tickets - 1)
                                                        : SceneJackpotDrop::kTicketsPerDrop - 1;
    setVisible(false);
    refreshDisplay();
    scheduleUpdate();
    return true;
}

void LayerJackpotWin::show() {
    setVisible(true);
    if (timeline_)
        timeline_->gotoFrameAndPlay(0, kOpenTo, false);
}

void LayerJackpotWin::update(float dt) {
    // Capped so that the last redraw lands exactly on base_ + 1 before the updates stop.
    elapsed_ = std::min(kFillSeconds, elapsed_ + dt);
    refreshDisplay();
    if (elapsed_ >= kFillSeconds)
        unscheduleUpdate();
}

float LayerJackpotWin::shownTickets() const {
    return static_cast<float>(base_) + elapsed_ / kFillSeconds;
}

void LayerJackpotWin::refreshDisplay() {
    const int free = SceneJackpotDrop::freeDrops();
    if (badge_) {
        badge_->setVisible(free > 0);
        setLabelText(badge_->findChild("Text"), std::to_string(free));
    }
    const float shown = shownTickets();
    const float fraction = shown / SceneJackpotDrop::kTicketsPerDrop;
    setLabelText(progress_, std::to_string(static_cast<int>(std::floor(shown))) + "/" +
                                std::to_string(SceneJackpotDrop::kTicketsPerDrop));
    if (bar_)
        bar_->setPercent(fraction * 100);
    if (marker_)
        marker_->setPositionX(fraction * kMarkerSpan);
}
