#include "layouts/LayoutCheck.h"

#include <array>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kDesignWidth = 1280;
constexpr float kDesignHeight = 720;
// The screen widths the game lays out for; on the wider one it moves a screen's root to the middle.
constexpr std::array<float, 2> kScreenWidths = {1280, 1440};
// Layout coordinates are whole units; allow for rounding in the transforms.
constexpr float kSlack = 0.5f;

std::string pathOf(const engine::Node* node, const engine::Node* root) {
    std::string path = node->getName().empty() ? "?" : node->getName();
    for (const engine::Node* n = node; n != root && n->getParent(); n = n->getParent())
        path = (n->getParent()->getName().empty() ? "?" : n->getParent()->getName()) + "/" + path;
    return path;
}

struct Drawn {
    engine::Node* node;
    bool shown;  // it and all its ancestors are visible
};

// The nodes in the order the engine draws them: children below zero first, then the node, then the rest.
void collectInDrawOrder(engine::Node* node, bool shown, std::vector<Drawn>& out) {
    shown = shown && node->isVisible();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectInDrawOrder(children[i], shown, out);
    out.push_back({node, shown});
    for (; i < children.size(); ++i)
        collectInDrawOrder(children[i], shown, out);
}

engine::ui::Widget* touchable(engine::Node* node) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    return widget && widget->isTouchEnabled() ? widget : nullptr;
}

bool contains(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

std::string sizeText(engine::Size size) {
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

bool isScreen(const engine::Node* root) {
    const engine::Size size = root->getContentSize();
    return size.width >= kDesignWidth && size.height >= kDesignHeight;
}

// The scroll view a node is scrolled in, if any: its content is reached by scrolling, so it may lie
// anywhere in the scrolled area.
const engine::ui::ScrollView* scrolledIn(const engine::Node* node, const engine::Node* root) {
    for (const engine::Node* n = node; n && n != root; n = n->getParent())
        if (auto* view = dynamic_cast<const engine::ui::ScrollView*>(n->getParent()))
            return view;
    return nullptr;
}

void checkDesignArea(engine::Node* root, const std::vector<Drawn>& nodes, std::vector<LayoutFault>& faults) {
    const engine::Vec2 placed = root->getPosition();
    for (float width : kScreenWidths) {
        root->setPosition(placed + engine::Vec2((width - kDesignWidth) / 2, 0));
        const engine::Rect screen(0, 0, width, kDesignHeight);
        for (const Drawn& d : nodes) {
            if (!touchable(d.node))
                continue;
            const engine::Rect box = d.node->getWorldBoundingBox();
            const engine::ui::ScrollView* view = scrolledIn(d.node, root);
            if (!contains(screen, box) &&
                !(view && contains(view->getInnerContainer()->getWorldBoundingBox(), box)))
                faults.push_back({pathOf(d.node, root), LayoutRule::OutsideDesignArea,
                                  "not inside the " + std::to_string(static_cast<int>(width)) +
                                      "-wide screen" +
                                      (view ? " nor the scrolled area of " + pathOf(view, root) : "")});
        }
    }
    root->setPosition(placed);
}

// A touch lands on the topmost widget, so one drawn above and covering all of another takes all its touches.
void checkCovered(engine::Node* root, const std::vector<Drawn>& nodes, std::vector<LayoutFault>& faults) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].shown || !touchable(nodes[i].node))
            continue;
        const engine::Rect below = nodes[i].node->getWorldBoundingBox();
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            engine::ui::Widget* above = nodes[j].shown ? touchable(nodes[j].node) : nullptr;
            if (above && above->isSwallowTouches() && contains(above->getWorldBoundingBox(), below)) {
                faults.push_back(
                    {pathOf(nodes[i].node, root), LayoutRule::Covered, "under " + pathOf(above, root)});
                break;
            }
        }
    }
}

// The text a layout gives a label, or none for a node that is not a label.
const std::string* labelText(const engine::Node* node) {
    if (auto* text = dynamic_cast<const engine::ui::Text*>(node))
        return &text->getString();
    if (auto* bitmap = dynamic_cast<const engine::ui::TextBMFont*>(node))
        return &bitmap->getString();
    if (auto* label = dynamic_cast<const engine::Label*>(node))
        return &label->getString();
    return nullptr;
}

// A fit box, or a label's own overflow mode, makes the game scale the text into place.
bool hasFitMode(const engine::Node* node) {
    if (node->getComponentProperty("ComExtensionData"))
        return true;
    auto* label = dynamic_cast<const engine::Label*>(node);
    return label && label->getOverflow() != engine::Label::Overflow::None;
}

// A label's box is the picture or button it sits on; a plain node's size only places its children.
bool isBox(const engine::Node* node) {
    return dynamic_cast<const engine::ui::Button*>(node) ||
           dynamic_cast<const engine::ui::ImageView*>(node) ||
           dynamic_cast<const engine::ui::LoadingBar*>(node) || dynamic_cast<const engine::Sprite*>(node);
}

void checkText(engine::Node* root, const Drawn& d, std::vector<LayoutFault>& faults) {
    const std::string* text = labelText(d.node);
    const engine::Node* parent = d.node->getParent();
    if (!text || text->empty() || !parent || !isBox(parent) || hasFitMode(d.node))
        return;
    const engine::Size box = parent->getContentSize();
    if (box.width <= 0 || box.height <= 0)
        return;
    if (!contains(engine::Rect(0, 0, box.width, box.height), d.node->getBoundingBox()))
        faults.push_back({pathOf(d.node, root), LayoutRule::TextOverflows,
                          "\"" + *text + "\" leaves its " + sizeText(box) + " box"});
}

}  // namespace

std::string describe(const LayoutFault& fault) {
    static const char* const kRules[] = {"outside the design area", "covered", "text overflows",
                                         "negative size"};
    return fault.node + ": " + kRules[static_cast<int>(fault.rule)] + " (" + fault.detail + ")";
}

std::vector<LayoutFault> checkLayout(engine::Node* root) {
    std::vector<Drawn> nodes;
    collectInDrawOrder(root, true, nodes);
    std::vector<LayoutFault> faults;
    if (isScreen(root))
        checkDesignArea(root, nodes, faults);
    checkCovered(root, nodes, faults);
    for (const Drawn& d : nodes) {
        checkText(root, d, faults);
        const engine::Size size = d.node->getContentSize();
        if (size.width < 0 || size.height < 0)
            faults.push_back({pathOf(d.node, root), LayoutRule::NegativeSize, sizeText(size)});
    }
    return faults;
}
