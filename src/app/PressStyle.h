#pragma once

#include "engine/ui/Widget.h"

// How a pressed button looks. Most shrink to 0.9 and grey to (180, 180, 180); some screens only grey.
enum class PressFeel { ShrinkAndGrey, GreyOnly };

// The press style every button handler shares: on touch begin the button takes the feel's look; on
// cancel and on touch end it is restored to scale 1 and white. True on touch end, when the button's
// action is to run.
bool applyPressStyle(engine::Node* button, engine::ui::TouchEventType type,
                     PressFeel feel = PressFeel::ShrinkAndGrey);
