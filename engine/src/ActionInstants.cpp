/*
 * Actions that do their work in one go: run a call-back, or show, hide, toggle, place or remove
 * the target. The work sits in execute, which ActionInstant::update calls at most once per start
 * and only when there is a target.
 */
#include "engine/ActionInstants.h"

#include "engine/Node.h"

namespace engine {

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

CallFunc* CallFunc::clone() const {
    // The copy gets its own copy of the function, including what it captured by value.
    return create(function_);
}

void CallFunc::execute(Node& /*target*/) {
    // An empty function is allowed and does nothing; calling it would throw.
    if (function_)
        function_();
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

CallFuncN* CallFuncN::clone() const {
    return create(function_);
}

void CallFuncN::execute(Node& target) {
    if (function_)
        function_(&target);
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Show::execute(Node& target) {
    target.setVisible(true);
}

void Hide::execute(Node& target) {
    target.setVisible(false);
}

void ToggleVisibility::execute(Node& target) {
    target.setVisible(!target.isVisible());
}

void RemoveSelf::execute(Node& target) {
    target.removeFromParentAndCleanup(true);
}

bool Place::init(Vec2 position) {
    position_ = position;
    return true;
}

void Place::execute(Node& target) {
    target.setPosition(position_);
}

}  // namespace engine
