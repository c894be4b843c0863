/*
 * Finds the widgets a touch can reach, taps points through the engine's event dispatcher and tells
 * who took each tap. A node is tapped at the centre of its world box, the same point by which
 * widgets are judged reachable.
 */
#include "Touches.h"

#include <algorithm>

#include "Report.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "flow/LayerGuide.h"

namespace {
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Rect box = node->getWorldBoundingBox();
    return {box.midX(), box.midY()};
}
// A guide's tap area lies over the node the guide points at and passes a tap there on to it.
bool passesOn(const engine::Node* holder, engine::Vec2 point) {
    // The nearest guide above the holder decides; guides further up are not asked.
    for (const engine::Node* n = holder->getParent(); n; n = n->getParent())
        if (const auto* guide = dynamic_cast<const LayerGuide*>(n))
            return guide->tapArea() == holder && guide->tapArea()->hitTest(point);
    return false;
}
}  // namespace

bool shownOnScreen(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

bool isGameLayer(const engine::Node* node) {
    bool engineClass = false;
    return typeName(node, &engineClass).rfind("Layer", 0) == 0 && !engineClass;
}

// The search starts at the parent, so a layer is not its own owner. Without a game layer above,
// the topmost ancestor is returned, or the node itself if it has no parent.
engine::Node* owningLayer(engine::Node* node) {
    engine::Node* top = node;
    for (engine::Node* n = node ? node->getParent() : nullptr; n; n = n->getParent()) {
        if (isGameLayer(n))
            return n;
        top = n;
    }
    return top;
}

std::vector<engine::ui::Widget*> touchableWidgets() {
    std::vector<engine::ui::Widget*> widgets;
    if (engine::Director::instance().isInTransition())
        return widgets;
    for (const auto& listener : engine::EventDispatcher::instance().listenersInDrawOrder(true)) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(listener->getNode());
        if (!widget || !listener->isEnabled() || !widget->isRunning() || !widget->isEnabled() ||
            !widget->isTouchEnabled() || !shownOnScreen(widget) || !widget->hitTest(centreOf(widget)))
            continue;
        // Drops a repeat only when a widget's listeners follow each other directly.
        if (widgets.empty() || widgets.back() != widget)
            widgets.push_back(widget);
    }
    return widgets;
}

Landing tapAt(engine::Vec2 point, const std::vector<const engine::Node*>& targets) {
    const engine::GLView* view = engine::Director::instance().getOpenGLView();
    // Without a view only y is flipped: at a height of 640, y 100 becomes 540.
    const engine::Vec2 at =
        view ? view->designToView(point)
             : engine::Vec2(point.x, engine::Director::instance().getWinSize().height - point.y);
    auto& dispatcher = engine::EventDispatcher::instance();
    dispatcher.touchBegan(at);
    Landing landing;
    // Holders are read and described between began and ended, as the handlers run by the release
    // may change or remove nodes.
    const std::vector<engine::Node*> holders = dispatcher.holders();
    landing.taken = !holders.empty();
    if (landing.taken)
        landing.holder = describeNode(holders.front());
    // A holder below a target counts too, so a tap taken by a target's child is on target.
    for (const engine::Node* holder : holders)
        for (const engine::Node* n = holder; n && !landing.onTarget; n = n->getParent())
            landing.onTarget = std::find(targets.begin(), targets.end(), n) != targets.end();
    if (landing.taken && !targets.empty() && !landing.onTarget)
        landing.onTarget = passesOn(holders.front(), point);
    dispatcher.touchEnded(at);
    return landing;
}

Landing tapNode(const engine::Node* node) {
    return tapAt(centreOf(node), {node});
}

// An unnamed node goes by its class. A node "ok" under a LayerShop reads "ok of LayerShop".
std::string describeNode(const engine::Node* node) {
    const std::string name = node->getName().empty() ? typeName(node) : node->getName();
    const engine::Node* layer = owningLayer(const_cast<engine::Node*>(node));
    return layer && layer != node ? name + " of " + typeName(layer) : name;
}
