#include "support/Touch.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Widget.h"

bool tapWidget(engine::Node* root, const std::string& name) {
    auto* widget = root ? dynamic_cast<engine::ui::Widget*>(root->findChild(name)) : nullptr;
    if (!widget || !widget->isRunning())
        return false;
    const engine::Rect box = widget->getWorldBoundingBox();
    const engine::Vec2 centre(box.midX(), box.midY());
    if (!widget->hitTest(centre))
        return false;
    tapAt(centre);
    return true;
}

void tapAt(engine::Vec2 worldPoint) {
    const engine::GLView* view = engine::Director::instance().getOpenGLView();
    const engine::Vec2 viewPoint =
        view ? view->designToView(worldPoint)
             : engine::Vec2(worldPoint.x, engine::Director::instance().getWinSize().height - worldPoint.y);
    engine::EventDispatcher::instance().tap(viewPoint);
}
