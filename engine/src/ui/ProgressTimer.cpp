/*
 * Holds the sprite, percentage and midpoint of a progress display, keeping the percentage within 0
 * to 100 and both midpoint coordinates within 0 to 1.
 */
#include "engine/ui/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool ProgressTimer::init(Node* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Node* sprite) {
    sprite_ = sprite;
    // The sprite's size is taken over at this moment only, and a null sprite leaves the old size.
    if (sprite)
        setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::isnan(percentage) ? 0 : std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

}  // namespace engine::ui
