#pragma once

#include "engine/ui/Widget.h"

// The press style every button handler shares: on touch begin the button shrinks to 0.9 and greys
// to (180, 180, 180); on cancel and on touch end it is restored to scale 1 and white. True on touch
// end, when the button's action is to run.
bool applyPressStyle(engine::Node* button, engine::ui::TouchEventType type);
