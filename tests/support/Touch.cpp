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

void dragAlong(engine::Vec2 from, engine::Vec2 to, int moves) {
    const engine::GLView* view = engine::Director::instance().getOpenGLView();
    const auto toView = [view](engine::Vec2 p) { return view->designToView(p); };
    auto& dispatcher = engine::EventDispatcher::instance();
    dispatcher.touchBegan(toView(from));
    for (int k = 1; k <= moves; ++k)
        dispatcher.touchMoved(
            toView(from + (to - from) * (static_cast<float>(k) / static_cast<float>(moves))));
    dispatcher.touchEnded(toView(to));
}
