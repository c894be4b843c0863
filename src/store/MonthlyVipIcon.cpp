/*
 * Shows the monthly pass's level progress, waiting rewards and VIP mark on a HUD widget, and asks
 * for the pass to be opened on a tap. Binding attaches the widget, lets the pass check for a new
 * month, hooks up the button and draws; later draws come with the "update_monthly_icon"
 * notification. The icon holds no figures of its own, as each refresh reads them again from
 * LayerMonthlyVip.
 */
#include "store/MonthlyVipIcon.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "store/LayerMonthlyVip.h"

namespace {
constexpr int kLayoutSlot = 1033;
constexpr int kButtonSlot = 95;
constexpr int kAllOpenTextId = 142;
constexpr int kLoopFrom = 1;
constexpr int kLoopTo = 221;
}  // namespace

void MonthlyVipIcon::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot))
        return;
    widget->setVisible(LayerMonthlyVip::canAutoShow());
    // Runs before the first draw, so that the figures drawn belong to the current month's pass.
    LayerMonthlyVip::checkMonthChange();
    listenTo(child<engine::ui::Widget>(nameFromTable(kButtonSlot)));
    observe("update_monthly_icon", [this] { refreshDisplay(); });
    refreshDisplay();
}

// Once all 30 stages are open the progress text says so, as the pass itself does.
void MonthlyVipIcon::refreshDisplay() {
    const int finished = LayerMonthlyVip::finishedLevels();
    // Only the levels inside the current stage count here: 47 finished levels give n = 7, a bar at
    // 70 percent and the text "7/10".
    const int n = finished % LayerMonthlyVip::kStageLevels;
    if (auto* bar = child<engine::ui::LoadingBar>("progress_bar"))
        bar->setPercent(static_cast<float>(n) * 10);
    auto* progress = child<engine::ui::Text>("progress_text");
    if (finished >= LayerMonthlyVip::kStages * LayerMonthlyVip::kStageLevels)
        setLabelTextById(progress, kAllOpenTextId);
    else
        setLabelText(progress, std::to_string(n) + "/10");
    const int collectable = LayerMonthlyVip::collectableCount();
    setLabelText(child<engine::ui::Text>("count"), std::to_string(collectable));
    if (auto* mark = child<engine::Node>("vip_mark"))
        mark->setVisible(LayerMonthlyVip::isVip());
    if (auto* dot = child<engine::Node>("red_dot"))
        dot->setVisible(collectable > 0);
    // The loop runs while rewards wait; a refresh during it leaves it where it is.
    engine::Timeline* timeline = getTimeline();
    if (!timeline)
        return;
    // With nothing to collect the animation rests on frame 0, which lies outside the loop from
    // frame 1.
    if (collectable < 1)
        timeline->gotoFrameAndPause(0);
    else if (!timeline->isPlaying() || !timeline->isLooping())
        playFrames(kLoopFrom, kLoopTo, true);
}

void MonthlyVipIcon::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    LayerRegistry::requestOpen(ELayers::MonthlyVip);
}
