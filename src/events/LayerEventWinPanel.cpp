/*
 * Animates a win panel from the progress before the level's tickets are credited to the progress
 * after. creditAndShow and creditAndFill read the progress, call the credit callback, read again
 * and hand both readings to runTo. From there the bar, the marker, the counting label and the
 * badge run as separate actions, kept in step by the delays in timing_ and the shares from
 * wrapShares. initPanel must succeed first, as it finds the parts; a part the layout lacks stays
 * null and is skipped.
 */
#include "events/LayerEventWinPanel.h"

#include <string>

#include "app/LabelText.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kFillSeconds = 1;
// 21 steps fill one second, the length of a bar run that does not wrap.
constexpr float kCountStepSeconds = 1.0f / 21;

// The two sides of a run through a full bar: from `from` up to 100, and from 0 on to `to`.
struct WrapShares {
    float toFull;
    float toEnd;
};

// From 80 to 30 the two legs are 20 and 30 long. In one second they share it as 0.4 s and 0.6 s;
// otherwise a full bar takes a second and they last 0.2 s and 0.3 s. Callers use this just for a
// wrap, where from is above to.
WrapShares wrapShares(float from, float to, bool inOneSecond) {
    const float toFull = 100 - from;
    const float way = inOneSecond ? toFull + to : 100;
    return {toFull / way * kFillSeconds, to / way * kFillSeconds};
}
}  // namespace

bool LayerEventWinPanel::initPanel(const std::string& layoutFile, int openTo, const Parts& parts,
                                   const PanelTiming& timing) {
    if (!engine::Layer::init())
        return false;
    root_ = engine::LayoutLoader::instance().createNode(layoutFile);
    if (!root_)
        return false;
    addChild(root_);
    timing_ = timing;
    timeline_ = playLayoutTimeline(root_, layoutFile, 0, openTo, false);
    badge_ = engine::findChild<engine::Node>(root_, parts.badge);
    progress_ = engine::findChild<engine::ui::Text>(root_, parts.progress);
    bar_ = engine::findChild<engine::ui::LoadingBar>(root_, parts.bar);
    marker_ = engine::findChild<engine::Node>(root_, parts.marker);
    return true;
}

float LayerEventWinPanel::percentOf(const PlaysAffordable& plays) {
    // A default PlaysAffordable has a next cost of 0, which would divide by zero. Otherwise 3
    // tickets left towards a cost of 4 give 75.
    const int cost = plays.nextCost == 0 ? 1 : plays.nextCost;
    return static_cast<float>(plays.left) / static_cast<float>(cost) * 100;
}

void LayerEventWinPanel::creditAndShow(int levelTickets, const std::function<void(int)>& credit,
                                       const std::function<PanelProgress()>& progress) {
    // Read before the credit, since the callback is expected to change what progress() returns;
    // reading later would lose the starting point of the run.
    const PanelProgress before = progress();
    show(before);
    const float from = percentOf(before.plays);
    place(from);
    if (levelTickets == 0)
        return;
    credit(levelTickets);
    const PanelProgress after = progress();
    runTo(from, percentOf(after.plays), before, after);
}

void LayerEventWinPanel::creditAndFill(int levelTickets, const std::function<void(int)>& credit,
                                       const std::function<PanelProgress()>& progress) {
    const PanelProgress before = progress();
    show(before);
    // Starts from an empty bar whatever was saved, so the run goes forward without a wrap, and it
    // runs even when the level brought no tickets.
    place(0);
    if (levelTickets != 0)
        credit(levelTickets);
    const PanelProgress after = progress();
    runTo(0, percentOf(after.plays), before, after);
}

void LayerEventWinPanel::place(float percent) {
    percent_ = percent;
    if (bar_)
        bar_->setPercent(percent);
    // The marker's x is the same share of kMarkerSpan as the bar's fill: 25 percent puts it a
    // quarter of the way along.
    if (marker_)
        marker_->setPositionX(percent / 100 * kMarkerSpan);
}

void LayerEventWinPanel::show(const PanelProgress& progress) {
    showBadge(progress);
    if (progress_)
        progress_->setString(std::to_string(progress.plays.left) + "/" +
                             std::to_string(progress.plays.nextCost));
}

void LayerEventWinPanel::showBadge(const PanelProgress& progress) {
    if (!badge_)
        return;
    badge_->setVisible(progress.badgeShown);
    setLabelText(engine::findChild<engine::ui::Text>(badge_, "Text"), std::to_string(progress.plays.plays));
}

void LayerEventWinPanel::runTo(float from, float to, const PanelProgress& before,
                               const PanelProgress& after) {
    // Holds the target from the start of the run, not the point the moving bar has reached.
    percent_ = to;
    // For equal percentages, Keep leaves the old texts and ShowAtOnce replaces them now; with any
    // other setting the code goes on and the new texts appear after the usual delay.
    if (from == to && timing_.same == PanelTiming::Same::Keep)
        return;
    if (from == to && timing_.same == PanelTiming::Same::ShowAtOnce)
        return show(after);
    runBarAndMarker(from, to);
    engine::RefPtr<LayerEventWinPanel> self(this);
    // A falling percentage marks a wrap. With 3 of 4 held, 2 more tickets complete a play and
    // leave 1; if the next cost is again 4, the bar goes from 75 through 100 to 25.
    const bool wraps = from > to;
    // On a wrap the label counts up to the old cost, as in 4/4, because the new remainder belongs
    // to the next play.
    if (timing_.countSteps > 0 && from != to)
        countUp(before, wraps ? before.plays.nextCost : after.plays.left);
    // Fires when the bar reaches 100, so the badge gains its play there rather than at the end of
    // the run.
    if (wraps && timing_.badgeAtWrap)
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(timing_.barDelay +
                                       wrapShares(from, to, timing_.wrapInOneSecond).toFull),
             engine::CallFunc::create([self, after] { self->showBadge(after); })}));
    // The texts show the new values when the bar arrives.
    runAction(engine::Sequence::create({engine::DelayTime::create(delayToEnd(from, to)),
                                        engine::CallFunc::create([self, after] { self->show(after); })}));
}

// Must add up to the same time as the bar's sequence in runBarAndMarker, or the final texts would
// appear before or after the bar stops.
float LayerEventWinPanel::delayToEnd(float from, float to) const {
    if (from <= to)
        return timing_.barDelay + kFillSeconds;
    const WrapShares shares = wrapShares(from, to, timing_.wrapInOneSecond);
    return timing_.barDelay + shares.toFull + shares.toEnd;
}

void LayerEventWinPanel::runBarAndMarker(float from, float to) {
    // The moves are horizontal, so the marker's current height is carried into each target
    // position.
    const float y = marker_ ? marker_->getPositionY() : 0;
    const engine::Vec2 end{to / 100 * kMarkerSpan, y};
    if (from <= to) {
        if (bar_)
            bar_->runAction(
                engine::Sequence::create({engine::DelayTime::create(timing_.barDelay),
                                          engine::ProgressFromTo::create(kFillSeconds, from, to)}));
        if (marker_)
            marker_->runAction(engine::Sequence::create(
                {engine::DelayTime::create(timing_.markerDelay), engine::MoveTo::create(kFillSeconds, end)}));
        return;
    }
    // A play was completed: the bar fills up, starts again and runs on to where the tickets stand.
    const WrapShares shares = wrapShares(from, to, timing_.wrapInOneSecond);
    if (bar_)
        bar_->runAction(engine::Sequence::create({engine::DelayTime::create(timing_.barDelay),
                                                  engine::ProgressFromTo::create(shares.toFull, from, 100),
                                                  engine::ProgressFromTo::create(shares.toEnd, 0, to)}));
    // Place jumps the marker back to the left edge between its two moves. The bar needs no such
    // step, because its second action names 0 as its start.
    if (marker_)
        marker_->runAction(engine::Sequence::create({engine::DelayTime::create(timing_.markerDelay),
                                                     engine::MoveTo::create(shares.toFull, {kMarkerSpan, y}),
                                                     engine::Place::create({0, y}),
                                                     engine::MoveTo::create(shares.toEnd, end)}));
}

// The label counts from where the tickets stood to `goal` (a full set on a wrap) in even steps; the
// bar's arrival then shows the exact figure.
void LayerEventWinPanel::countUp(const PanelProgress& before, int goal) {
    if (!progress_)
        return;
    // One callback object is repeated, so the step number lives in the panel between calls and has
    // to restart here.
    countStep_ = 0;
    engine::RefPtr<LayerEventWinPanel> self(this);
    const int start = before.plays.left;
    const int cost = before.plays.nextCost;
    auto* step = engine::CallFunc::create([self, start, goal, cost] {
        const int steps = self->timing_.countSteps;
        const int k = ++self->countStep_;
        // Multiplying before dividing keeps the integer steps even and ends exactly on goal: from
        // 1 to 3 in 4 steps shows 1, 2, 2, 3.
        const int shown = (start * steps + (goal - start) * k) / steps;
        self->progress_->setString(std::to_string(shown) + "/" + std::to_string(cost));
    });
    progress_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(timing_.barDelay),
         engine::Repeat::create(
             engine::Sequence::create({engine::DelayTime::create(kCountStepSeconds), step}),
             static_cast<unsigned>(timing_.countSteps))}));
}
