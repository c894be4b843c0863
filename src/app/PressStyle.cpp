/*
 * Turns a touch event into the button's look and tells the caller when to run the action.
 */
#include "app/PressStyle.h"

namespace {
constexpr float kPressedScale = 0.9f;
constexpr engine::Color3B kPressedGrey{180, 180, 180};
}  // namespace

bool applyPressStyle(engine::Node* button, engine::ui::TouchEventType type, PressFeel feel) {
    using Type = engine::ui::TouchEventType;
    // A moving finger leaves the current look as it is.
    if (!button || type == Type::Moved)
        return false;
    const bool pressed = type == Type::Began;
    // GreyOnly never touches the scale, on release either.
    if (feel == PressFeel::ShrinkAndGrey)
        button->setScale(pressed ? kPressedScale : 1.0f);
    button->setColor(pressed ? kPressedGrey : engine::Color3B::white());
    return type == Type::Ended;
}
