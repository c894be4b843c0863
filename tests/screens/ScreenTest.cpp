/*
 * Drives the running game to one screen or popup and hands back its node, or null when that screen
 * did not come up. The boot methods start the game and wait until home or the level table takes
 * input. The open methods then pass one move (a tap, a notification, a direct call) to opened,
 * which compares the node tree before and after it and picks what appeared. State is shared
 * through the running scene and the recorded java messages, so a boot has to come before anything
 * that looks for home, a shop or an icon.
 */
#include "screens/ScreenTest.h"

#include <set>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/HomeFeatureRegistry.h"
#include "app/JavaCalls.h"
#include "app/NativeCallbacks.h"
#include "app/PurchaseRegistry.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Tap.h"
#include "engine/ui/Widget.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/LayerGameTable.h"
#include "support/NodeTree.h"

engine::Node* ScreenTest::bootHome(int level, const std::vector<EActivitiesType>& running) {
    java.setValue(kValueScreenKind, screenKind);
    boot(level);
    for (EActivitiesType type : running)
        ActivityScheduler::grantRun(type);
    // The runs are granted after the boot, so home is entered once more to be built with them
    // running; with no runs the home from the boot is kept.
    if (!running.empty())
        SceneHome::enterHome(EnterLevelFromType::EventClosed);
    if (!stepUntil([this] { return home() != nullptr && home()->isInputOpen(); }))
        return nullptr;
    settle();
    return home();
}

engine::Node* ScreenTest::bootLevel(int level, const std::vector<EActivitiesType>& running) {
    if (!bootHome(level, running))
        return nullptr;
    SceneLevel::replaceRunning();
    dealTwice();
    if (!stepUntil([] { return !LayerGameTable::isForbid; }))
        return nullptr;
    settle();
    // Qualified because the parameter level hides the method of the same name.
    return FlowTest::level();
}

namespace {
bool hasTouchable(engine::Node* node) {
    if (node_tree::touchable(node) && node->isVisible())
        return true;
    for (engine::Node* child : node->getChildren())
        if (hasTouchable(child))
            return true;
    return false;
}

// Lists a parent before its children and siblings in child order. opened relies on this order when
// it takes the last match as the newest.
void collectNodes(engine::Node* node, std::vector<engine::Node*>& out) {
    out.push_back(node);
    for (engine::Node* child : node->getChildren())
        collectNodes(child, out);
}
}  // namespace

// The newest popup: of the nodes the move added below nodes that were there before, the last drawn
// that holds a widget, else the last layer (a fly-in picture is no popup), else the last node.
engine::Node* ScreenTest::opened(const std::function<void()>& move, engine::Node* parent, double wait) {
    engine::Node* under = parent ? parent : running();
    if (!under)
        return nullptr;
    engine::RefPtr<engine::Node> held(under);
    std::vector<engine::Node*> nodes;
    collectNodes(under, nodes);
    std::set<engine::Node*> before(nodes.begin(), nodes.end());
    // The set compares bare addresses. Without these references a node freed during the move could
    // leave its address to a new one, which would then pass for an old node and be missed.
    std::vector<engine::RefPtr<engine::Node>> keep(nodes.begin(), nodes.end());
    move();
    step(wait);
    // A move that starts another scene opens that scene.
    if (!parent && running() != under)
        return stepUntil([] { return !engine::Director::instance().isInTransition(); })
                   ? (settle(), running())
                   : nullptr;
    nodes.clear();
    collectNodes(under, nodes);
    engine::Node* newest = nullptr;
    engine::Node* newestLayer = nullptr;
    engine::Node* newestWithWidgets = nullptr;
    // Only the top of each added subtree counts: a new popup's inner nodes have a parent that is
    // new too, so they are skipped.
    for (engine::Node* n : nodes)
        if (!before.contains(n) && before.contains(n->getParent()) && n->isVisible()) {
            newest = n;
            if (dynamic_cast<engine::Layer*>(n))
                newestLayer = n;
            if (hasTouchable(n))
                newestWithWidgets = n;
        }
    // Example for the climb below: a tap adds a picture without widgets to a board inside an open
    // layer. The picture is the newest node, its parent the board is no layer, the next parent is,
    // so that layer is returned.
    engine::Node* shown = newestWithWidgets ? newestWithWidgets : newestLayer ? newestLayer : newest;
    // What a tap adds inside a screen that is open (a choice, a board) shows that screen anew.
    while (shown && !dynamic_cast<engine::Layer*>(shown) && shown->getParent() != under &&
           before.contains(shown->getParent()))
        shown = shown->getParent();
    return shown;
}

engine::ui::Widget* ScreenTest::tappable(engine::Node* root, const std::string& name) {
    if (!root)
        return nullptr;
    engine::ui::Widget* widget = nullptr;
    const std::function<void(engine::Node*)> search = [&](engine::Node* n) {
        if (widget || !n->isVisible())
            return;
        auto* w = dynamic_cast<engine::ui::Widget*>(n);
        // The name must match whole trailing parts of the path. With "ok", "/panel/ok" matches
        // since the character before the match is a slash, while "/panel/book" does not. The
        // leading slash lets a first part match too, and the size test keeps the index from going
        // below zero.
        const std::string path = "/" + node_tree::pathOf(n, root);
        const bool named = path.size() > name.size() &&
                           path.compare(path.size() - name.size(), name.size(), name) == 0 &&
                           path[path.size() - name.size() - 1] == '/';
        if (w && named && w->isTouchEnabled() && w->isEnabled()) {
            widget = w;
            return;
        }
        for (engine::Node* child : n->getChildren())
            search(child);
    };
    search(root);
    return widget;
}

bool ScreenTest::tapByName(engine::Node* root, const std::string& name) {
    engine::ui::Widget* widget = tappable(root, name);
    if (!widget)
        return false;
    const engine::Rect box = widget->getWorldBoundingBox();
    engine::tapWorldPoint({box.midX(), box.midY()});
    return true;
}

engine::Node* ScreenTest::openByName(engine::Node* root, const std::string& name, double wait) {
    // A popup that comes up by itself during the wait does not count when no widget was tapped.
    bool tapped = false;
    engine::Node* popup = opened([&] { tapped = tapByName(root, name); }, nullptr, wait);
    return tapped ? popup : nullptr;
}

engine::Node* ScreenTest::buy(engine::Node* shop, const std::string& name) {
    const size_t sent = java.messages().size();
    if (!tapByName(shop, name))
        return nullptr;
    settle();
    if (java.messages().size() == sent)
        return nullptr;
    // The newest message carries the product as an offset number; taking the offset off gives the
    // id that the purchase callback is then called with.
    const int product = java.messages().back() - kProductMessageOffset;
    // Keeps the shop alive through the purchase, so its parent can still be read afterwards: no
    // parent means it closed, and the result is null.
    engine::RefPtr<engine::Node> held(shop);
    engine::Node* shown = opened([product] { notifyItemBought(product); });
    // A purchase that the shop shows on itself (a sale's card claimed) opens nothing new.
    return shown ? shown : shop->getParent() ? shop : nullptr;
}

engine::Node* ScreenTest::openFromIcon(EActivitiesType type) {
    engine::Node* icon = home() ? home()->leftIcon(type) : nullptr;
    if (!icon)
        return nullptr;
    std::string name;
    const std::function<bool(engine::Node*)> firstTouchable = [&](engine::Node* n) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(n);
        if (widget && widget->isTouchEnabled() && widget->isVisible()) {
            name = n->getName();
            return true;
        }
        for (engine::Node* child : n->getChildren())
            if (firstTouchable(child))
                return true;
        return false;
    };
    if (!firstTouchable(icon))
        return nullptr;

    // The tap goes by name, so the search above only has to find the first touchable widget, the
    // icon itself included.
    return opened([&] { engine::tapNamedWidget(icon, name); });
}

engine::Node* ScreenTest::openLayer(ELayers layer) {
    return opened([layer] { SceneHome::openLayer(layer); });
}

engine::Node* ScreenTest::openByTap(engine::Node* root, const std::string& path, engine::Node* parent) {
    return opened([&] { engine::tapNamedWidget(root, path); }, parent);
}

engine::Node* ScreenTest::show(engine::Node* popup, engine::Node* parent) {
    if (!popup)
        return nullptr;
    // The popup may remove itself while opened steps the game; this reference keeps it valid until
    // then.
    engine::RefPtr<engine::Node> held(popup);
    return opened([&] { (parent ? parent : running())->addChild(popup); }, parent);
}

engine::Node* ScreenTest::openQuit() {
    return opened([this] { tapQuitButton(); });
}

engine::Node* ScreenTest::loseLevel() {
    if (!bootLevel())
        return nullptr;
    return opened([] { engine::NotificationCenter::instance().postNotification("show_lose"); });
}

engine::Node* ScreenTest::openInventory() {
    return opened([] { engine::EventDispatcher::instance().keyReleased(124); });
}

engine::Node* ScreenTest::openCoinStore() {
    return opened([] { engine::NotificationCenter::instance().postNotification("show_coins_store"); });
}

engine::Node* ScreenTest::openDailyReward() {
    return opened([this] { HomeFeatureRegistry::tryAutoPopup(EAutoPopup::DailyReward, home()); });
}

void ScreenTest::playLevel() {
    SceneLevel::replaceRunning();
    winLevel();
}

engine::Node* ScreenTest::winDialogNode() const {
    return winDialog();
}
