/*
 * Drives input from code: world points are converted to view points and handed to the event
 * dispatcher as a tap or a complete drag. Tapping by name aims at the centre of the widget's world
 * box.
 */
#include "engine/Tap.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
// Without a view only y is flipped: in a window 640 high, world y 100 becomes 540.
Vec2 toView(Vec2 worldPoint) {
    const GLView* view = Director::instance().getOpenGLView();
    return view ? view->designToView(worldPoint)
                : Vec2(worldPoint.x, Director::instance().getWinSize().height - worldPoint.y);
}
}  // namespace

void tapWorldPoint(Vec2 worldPoint) {
    EventDispatcher::instance().tap(toView(worldPoint));
}

void dragWorldPoints(Vec2 from, Vec2 to) {
    auto& dispatcher = EventDispatcher::instance();
    dispatcher.touchBegan(toView(from));
    dispatcher.touchMoved(toView(to));
    dispatcher.touchEnded(toView(to));
}

bool tapNamedWidget(Node* root, const std::string& name) {
    auto* widget = root ? dynamic_cast<ui::Widget*>(root->findChild(name)) : nullptr;
    if (!widget || !widget->isRunning() || Director::instance().isInTransition())
        return false;
    const Rect box = widget->getWorldBoundingBox();
    const Vec2 centre(box.midX(), box.midY());
    // Refuses a widget that is disabled, hidden or clipped away at its centre. A true result means
    // that the tap was sent, not that this widget took it.
    if (!widget->hitTest(centre))
        return false;
    tapWorldPoint(centre);
    return true;
}

}  // namespace engine
