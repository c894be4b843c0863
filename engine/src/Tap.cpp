#include "engine/Tap.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Widget.h"

namespace engine {

void tapWorldPoint(Vec2 worldPoint) {
    const GLView* view = Director::instance().getOpenGLView();
    const Vec2 viewPoint = view ? view->designToView(worldPoint)
                                : Vec2(worldPoint.x, Director::instance().getWinSize().height - worldPoint.y);
    EventDispatcher::instance().tap(viewPoint);
}

bool tapNamedWidget(Node* root, const std::string& name) {
    auto* widget = root ? dynamic_cast<ui::Widget*>(root->findChild(name)) : nullptr;
    if (!widget || !widget->isRunning() || Director::instance().isInTransition())
        return false;
    const Rect box = widget->getWorldBoundingBox();
    const Vec2 centre(box.midX(), box.midY());
    if (!widget->hitTest(centre))
        return false;
    tapWorldPoint(centre);
    return true;
}

}  // namespace engine
