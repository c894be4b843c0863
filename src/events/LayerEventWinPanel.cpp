#include "events/LayerEventWinPanel.h"

#include <string>

#include "app/LabelText.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kStartDelay = 0.5f;
constexpr float kFillSeconds = 1;
}  // namespace

bool LayerEventWinPanel::initPanel(const std::string& layoutFile, int openTo, const Parts& parts) {
    if (!engine::Layer::init())
        return false;
    root_ = engine::LayoutLoader::instance().createNode(layoutFile);
    if (!root_)
        return false;
    addChild(root_);
    timeline_ = playLayoutTimeline(root_, layoutFile, 0, openTo, false);
    badge_ = engine::findChild<engine::Node>(root_, parts.badge);
    progress_ = engine::findChild<engine::ui::Text>(root_, parts.progress);
    bar_ = engine::findChild<engine::ui::LoadingBar>(root_, parts.bar);
    marker_ = engine::findChild<engine::Node>(root_, parts.marker);
    return true;
}

float LayerEventWinPanel::percentOf(const PlaysAffordable& plays) {
    const int cost = plays.nextCost == 0 ? 1 : plays.nextCost;
    return static_cast<float>(plays.left) / static_cast<float>(cost) * 100;
}

void LayerEventWinPanel::creditAndShow(int levelTickets, const std::function<void(int)>& credit,
                                       const std::function<PanelProgress()>& progress) {
    const PanelProgress before = progress();
    show(before);
    const float from = percentOf(before.plays);
    percent_ = from;
    if (bar_)
        bar_->setPercent(from);
    if (marker_)
        marker_->setPositionX(from / 100 * kMarkerSpan);
    if (levelTickets == 0)
        return;
    credit(levelTickets);
    const PanelProgress after = progress();
    runTo(from, percentOf(after.plays), after);
}

void LayerEventWinPanel::creditAndFill(int levelTickets, const std::function<void(int)>& credit,
                                       const std::function<PanelProgress()>& progress) {
    show(progress());
    percent_ = 0;
    if (bar_)
        bar_->setPercent(0);
    if (marker_)
        marker_->setPositionX(0);
    if (levelTickets != 0)
        credit(levelTickets);
    const PanelProgress after = progress();
    runTo(0, percentOf(after.plays), after);
}

void LayerEventWinPanel::show(const PanelProgress& progress) {
    if (badge_) {
        badge_->setVisible(progress.badgeShown);
        setLabelText(engine::findChild<engine::ui::Text>(badge_, "Text"),
                     std::to_string(progress.plays.plays));
    }
    if (progress_)
        progress_->setString(std::to_string(progress.plays.left) + "/" +
                             std::to_string(progress.plays.nextCost));
}

void LayerEventWinPanel::runTo(float from, float to, const PanelProgress& after) {
    percent_ = to;
    // Nothing to run, but the credit may have bought a play: the texts show it at once.
    if (from == to)
        return show(after);
    engine::RefPtr<LayerEventWinPanel> self(this);
    auto* update = engine::CallFunc::create([self, after] { self->show(after); });
    auto* delay = engine::DelayTime::create(kStartDelay);
    if (from < to) {
        if (bar_)
            bar_->runAction(
                engine::Sequence::create({engine::DelayTime::create(kStartDelay),
                                          engine::ProgressFromTo::create(kFillSeconds, from, to)}));
        if (marker_)
            marker_->runAction(engine::Sequence::create(
                {delay,
                 engine::MoveTo::create(kFillSeconds, {to / 100 * kMarkerSpan, marker_->getPositionY()}),
                 update}));
        else
            runAction(engine::Sequence::create({delay, engine::DelayTime::create(kFillSeconds), update}));
        return;
    }
    // A play was completed: the bar fills up, starts again and runs on to where the tickets stand.
    const float toFull = (100 - from) / 100;
    const float toEnd = to / 100;
    if (bar_)
        bar_->runAction(engine::Sequence::create({engine::DelayTime::create(kStartDelay),
                                                  engine::ProgressFromTo::create(toFull, from, 100),
                                                  engine::ProgressFromTo::create(toEnd, 0, to)}));
    if (marker_) {
        const float y = marker_->getPositionY();
        marker_->runAction(engine::Sequence::create(
            {delay, engine::MoveTo::create(toFull, {kMarkerSpan, y}), engine::Place::create({0, y}),
             engine::MoveTo::create(toEnd, {to / 100 * kMarkerSpan, y}), update}));
    } else {
        runAction(engine::Sequence::create({delay, engine::DelayTime::create(toFull + toEnd), update}));
    }
}
