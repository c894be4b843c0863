/*
 * Drives a clock drawn in a host's layout: it finds the label and the hands, turns the hands with
 * endless actions and rewrites the label from the host's function. The node joins the host under
 * the same name that attachTo looks for in the layout.
 */
#include "events/NodeEventCountdown.h"

#include <algorithm>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kNameSlot = 474;
constexpr int kTimelineSlot = 590;
constexpr int kClockSlot = 591;
constexpr int kDialSlot = 592;
constexpr int kHandASlot = 593;
constexpr int kHandBSlot = 594;

void turnForever(engine::Node* hand, float seconds, float degrees) {
    if (hand)
        hand->runAction(engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees)));
}
}  // namespace

void NodeEventCountdown::bindWidget(engine::Node* layoutNode, engine::Node* parent) {
    if (!layoutNode || !parent)
        return;
    // The counted reference keeps the layout node alive for the clock, while the label below is a
    // plain pointer into that layout.
    layout_ = layoutNode;
    timeline_ = playLayoutTimeline(layoutNode, nameFromTable(kTimelineSlot), 0, 0, false);
    parent->addChild(this, 0, nameFromTable(kNameSlot));
    auto* clock = engine::findChild<engine::Node>(layoutNode, nameFromTable(kClockSlot));
    auto* dial = engine::findChild<engine::Node>(clock, nameFromTable(kDialSlot));
    // One hand turns 18 degrees a second and the other 72, four times as fast.
    turnForever(engine::findChild<engine::Node>(dial, nameFromTable(kHandBSlot)), 20, 360);
    turnForever(engine::findChild<engine::Node>(dial, nameFromTable(kHandASlot)), 10, 720);
    label_ = engine::findChild<engine::ui::Text>(clock, "Text");
}

void NodeEventCountdown::setSeconds(int seconds) {
    setLabelText(label_, formatCountdownLong(std::max(seconds, 0)));
}

NodeEventCountdown* NodeEventCountdown::attachTo(engine::Node* host, engine::Node* layoutRoot,
                                                 std::function<int()> secondsLeft) {
    auto* holder = engine::findChild<engine::Node>(layoutRoot, nameFromTable(kNameSlot));
    if (!host || !holder || !secondsLeft)
        return nullptr;
    NodeEventCountdown* clock = create();
    clock->bindWidget(holder, host);
    // Needs the label bindWidget found, and fills it now because the schedule first fires a second
    // later.
    clock->setSeconds(secondsLeft());
    clock->schedule([clock, secondsLeft](float) { clock->setSeconds(secondsLeft()); }, 1.0f, "countdown");
    return clock;
}
