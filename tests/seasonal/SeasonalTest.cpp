/*
 * Plays a finger drag as one touch with two equal moves, flipping world points to the view's
 * downward y (700 becomes 20).
 */
#include "SeasonalTest.h"

#include "engine/EventDispatcher.h"

namespace {
engine::Vec2 view(engine::Vec2 world) {
    return {world.x, 720 - world.y};
}
}  // namespace

void SeasonalTest::drag(engine::Vec2 from, engine::Vec2 by) {
    auto& dispatcher = engine::EventDispatcher::instance();
    dispatcher.touchBegan(view(from));
    dispatcher.touchMoved(view(from + by * 0.5f));
    dispatcher.touchMoved(view(from + by));
    dispatcher.touchEnded(view(from + by));
}
