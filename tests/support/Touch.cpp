/*
 * Passes taps to the engine's helpers and builds drags and held presses from single touch events.
 * The dispatcher is given view coordinates, so world points first go through designToView.
 */
#include "support/Touch.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Tap.h"

bool tapWidget(engine::Node* root, const std::string& name) {
    return engine::tapNamedWidget(root, name);
}

void tapAt(engine::Vec2 worldPoint) {
    engine::tapWorldPoint(worldPoint);
}

void dragWorld(engine::Vec2 from, engine::Vec2 to) {
    auto& director = engine::Director::instance();
    auto& touches = engine::EventDispatcher::instance();
    const engine::Vec2 start = director.getOpenGLView()->designToView(from);
    const engine::Vec2 end = director.getOpenGLView()->designToView(to);
    // No frame is stepped between the three events, so nothing that needs time to pass happens
    // during the drag.
    touches.touchBegan(start);
    touches.touchMoved(end);
    touches.touchEnded(end);
}

void pressAt(engine::Vec2 worldPoint) {
    engine::EventDispatcher::instance().touchBegan(
        engine::Director::instance().getOpenGLView()->designToView(worldPoint));
}

void liftAt(engine::Vec2 worldPoint) {
    engine::EventDispatcher::instance().touchEnded(
        engine::Director::instance().getOpenGLView()->designToView(worldPoint));
}
