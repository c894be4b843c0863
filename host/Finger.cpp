#include "Finger.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "Touches.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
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

// Every node below `node`, at any depth, named `names[0]` under which the rest of the path is found
// the same way, in the order met; a name that several nodes carry is tried in each of them.
void findBelow(engine::Node* node, std::span<const std::string_view> names,
               std::vector<engine::Node*>& found) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == names.front()) {
            if (names.size() == 1)
                found.push_back(child);
            else
                findBelow(child, names.subspan(1), found);
        }
        findBelow(child, names, found);
    }
}

// Each name of the path is looked for below the node of the name before it, at any depth, so that
// "ItemPandaBingoIcon/button" reaches a node without naming every node on the way down to it.
std::vector<engine::Node*> findByPath(engine::Node* node, const std::string& path) {
    const std::vector<std::string_view> names = splitPath(path);
    std::vector<engine::Node*> found;
    findBelow(node, names, found);
    std::vector<engine::Node*> once;
    for (engine::Node* n : found)
        if (std::find(once.begin(), once.end(), n) == once.end())
            once.push_back(n);
    return once;
}

struct Spot {
    engine::Vec2 point;
    // Every node the path names: a tap that lands on any of them reached what was named.
    std::vector<const engine::Node*> named;
};

// The design-space point of a target: the world centre of the first node of the path that is
// running and, for a widget, takes a touch there (of the same buttons on a map, the one that can be
// pressed).
std::optional<Spot> locate(const ScriptTarget& target, std::string& why) {
    if (target.path.empty())
        return Spot{target.point, {}};
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    const std::vector<engine::Node*> found =
        scene ? findByPath(scene, target.path) : std::vector<engine::Node*>{};
    bool running = false;
    for (engine::Node* node : found) {
        if (!node->isRunning())
            continue;
        running = true;
        const engine::Rect box = node->getWorldBoundingBox();
        const engine::Vec2 centre(box.midX(), box.midY());
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(node); !widget || widget->hitTest(centre))
            return Spot{centre, {found.begin(), found.end()}};
    }
    why = running ? "node " + target.path + " cannot be touched now"
                  : "no node " + target.path + " on the running scene";
    return std::nullopt;
}

}  // namespace

std::string Finger::tap(const ScriptTarget& target) {
    std::string why;
    const auto spot = locate(target, why);
    if (!spot)
        return why;
    // Something drawn above the node (a popup) takes the touch instead.
    const Landing landing = tapAt(spot->point, spot->named);
    if (!spot->named.empty() && landing.taken && !landing.onTarget)
        return "tap " + target.path + " landed on " + landing.holder;
    return {};
}

std::string Finger::startDrag(const ScriptTarget& from, const ScriptTarget& to, double seconds) {
    std::string why;
    const auto start = locate(from, why);
    const auto end = start ? locate(to, why) : std::nullopt;
    if (!start || !end)
        return why;
    engine::EventDispatcher::instance().touchBegan(toView(start->point));
    drag_ = Drag{start->point, end->point, seconds, 0};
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
