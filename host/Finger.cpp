#include "Finger.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Tap.h"
#include "engine/ui/Widget.h"

namespace {

engine::Vec2 toView(engine::Vec2 world) {
    const engine::GLView* view = engine::Director::instance().getOpenGLView();
    return view ? view->designToView(world)
                : engine::Vec2(world.x, engine::Director::instance().getWinSize().height - world.y);
}

std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> names;
    for (size_t start = 0; start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return names;
}

// The first node below `node`, at any depth, named `names[0]` under which the rest of the path is
// found the same way; a name that several nodes carry is tried in each of them.
engine::Node* findBelow(engine::Node* node, std::span<const std::string_view> names) {
    if (names.empty())
        return node;
    for (engine::Node* child : node->getChildren()) {
        engine::Node* found =
            child->getName() == names.front() ? findBelow(child, names.subspan(1)) : nullptr;
        if (!found)
            found = findBelow(child, names);
        if (found)
            return found;
    }
    return nullptr;
}

// Each name of the path is looked for below the node of the name before it, at any depth, so that
// "ItemPandaBingoIcon/button" reaches a node without naming every node on the way down to it.
engine::Node* findByPath(engine::Node* node, const std::string& path) {
    const std::vector<std::string_view> names = splitPath(path);
    return findBelow(node, names);
}

// The design-space point of a target: a node's world centre, which must be on a running node.
std::optional<engine::Vec2> locate(const ScriptTarget& target, std::string& why) {
    if (target.path.empty())
        return target.point;
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    engine::Node* node = scene ? findByPath(scene, target.path) : nullptr;
    if (!node || !node->isRunning()) {
        why = "no node " + target.path + " on the running scene";
        return std::nullopt;
    }
    const engine::Rect box = node->getWorldBoundingBox();
    const engine::Vec2 centre(box.midX(), box.midY());
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(node); widget && !widget->hitTest(centre)) {
        why = "node " + target.path + " cannot be touched now";
        return std::nullopt;
    }
    return centre;
}

}  // namespace

std::string Finger::tap(const ScriptTarget& target) {
    std::string why;
    if (const auto point = locate(target, why))
        engine::tapWorldPoint(*point);
    return why;
}

std::string Finger::startDrag(const ScriptTarget& from, const ScriptTarget& to, double seconds) {
    std::string why;
    const auto start = locate(from, why);
    const auto end = start ? locate(to, why) : std::nullopt;
    if (!start || !end)
        return why;
    engine::EventDispatcher::instance().touchBegan(toView(*start));
    drag_ = Drag{*start, *end, seconds, 0};
    // A drag of no time lands at once.
    if (seconds <= 0)
        step(0);
    return {};
}

void Finger::step(double dt) {
    if (!drag_)
        return;
    drag_->elapsed += dt;
    const float t =
        drag_->seconds > 0 ? static_cast<float>(std::min(1.0, drag_->elapsed / drag_->seconds)) : 1.0f;
    const engine::Vec2 at = drag_->from + (drag_->to - drag_->from) * t;
    auto& dispatcher = engine::EventDispatcher::instance();
    dispatcher.touchMoved(toView(at));
    if (t < 1)
        return;
    dispatcher.touchEnded(toView(at));
    drag_.reset();
}
