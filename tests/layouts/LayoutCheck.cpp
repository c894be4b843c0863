/*
 * Checks a laid-out node tree and returns its faults as data, which describe turns into one line
 * of text each. checkLayout flattens the tree into draw order once, and the checks share that list
 * and append to one fault vector. The design-area check runs only for roots of at least 1280 by
 * 720 and moves the root while it measures, so it has to put it back before the covering and text
 * checks read positions.
 */
#include "layouts/LayoutCheck.h"

#include <array>

#include "engine/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "support/NodeTree.h"

namespace {

using node_tree::contains;
using node_tree::Drawn;
using node_tree::pathOf;
using node_tree::sizeText;
using node_tree::touchable;

constexpr float kDesignWidth = 1280;
constexpr float kDesignHeight = 720;
// The screen widths the game lays out for; on the wider one it moves a screen's root to the middle.
constexpr std::array<float, 2> kScreenWidths = {1280, 1440};

bool isScreen(const engine::Node* root) {
    const engine::Size size = root->getContentSize();
    return size.width >= kDesignWidth && size.height >= kDesignHeight;
}

// The scroll view a node is scrolled in, if any: its content is reached by scrolling, so it may lie
// anywhere in the scrolled area.
const engine::ui::ScrollView* scrolledIn(const engine::Node* node, const engine::Node* root) {
    // Looks at each node's parent, so the nearest scroll view wins and the root itself can be the
    // one found. Nothing above the root is examined.
    for (const engine::Node* n = node; n && n != root; n = n->getParent())
        if (auto* view = dynamic_cast<const engine::ui::ScrollView*>(n->getParent()))
            return view;
    return nullptr;
}

// Measures touchable nodes once per screen width, hidden ones included, so one node can be
// reported twice.
void checkDesignArea(engine::Node* root, const std::vector<Drawn>& nodes, std::vector<LayoutFault>& faults) {
    const engine::Vec2 placed = root->getPosition();
    for (float width : kScreenWidths) {
        // On the 1440 screen the root shifts right by (1440 - 1280) / 2 = 80; on the 1280 one by
        // 0. World boxes read below include this shift.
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
    // The tree belongs to the caller and later checks use it, so the shift must not remain.
    root->setPosition(placed);
}

// A touch lands on the topmost widget, so one drawn above and covering all of another takes all its touches.
void checkCovered(engine::Node* root, const std::vector<Drawn>& nodes, std::vector<LayoutFault>& faults) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].shown || !touchable(nodes[i].node))
            continue;
        const engine::Rect below = nodes[i].node->getWorldBoundingBox();
        // Later entries are drawn above earlier ones, so only those after i can cover it.
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            engine::ui::Widget* above = nodes[j].shown ? touchable(nodes[j].node) : nullptr;
            if (above && above->isSwallowTouches() && contains(above->getWorldBoundingBox(), below)) {
                faults.push_back(
                    {pathOf(nodes[i].node, root), LayoutRule::Covered, "under " + pathOf(above, root)});
                // One covering widget is enough: each covered node is reported once.
                break;
            }
        }
    }
}

void checkText(engine::Node* root, const Drawn& d, std::vector<LayoutFault>& faults) {
    const std::string* text = node_tree::labelText(d.node);
    const engine::Node* parent = d.node->getParent();
    // Only non-empty text directly inside a box is judged; a label with a fit mode is skipped.
    if (!text || text->empty() || !parent || !node_tree::isBox(parent) || node_tree::hasFitMode(d.node))
        return;
    const engine::Size box = parent->getContentSize();
    if (box.width <= 0 || box.height <= 0)
        return;
    // Both rectangles are in the parent's own coordinates. In a 200 by 50 box, a label spanning x
    // from -5 to 205 is reported.
    if (!contains(engine::Rect(0, 0, box.width, box.height), d.node->getBoundingBox()))
        faults.push_back({pathOf(d.node, root), LayoutRule::TextOverflows,
                          "\"" + *text + "\" leaves its " + sizeText(box) + " box"});
}

}  // namespace

std::string describe(const LayoutFault& fault) {
    // Indexed by the rule's numeric value, so the order must match LayoutRule.
    static const char* const kRules[] = {"outside the design area", "covered", "text overflows",
                                         "negative size"};
    return fault.node + ": " + kRules[static_cast<int>(fault.rule)] + " (" + fault.detail + ")";
}

std::vector<LayoutFault> checkLayout(engine::Node* root) {
    const std::vector<Drawn> nodes = node_tree::inDrawOrder(root);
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
