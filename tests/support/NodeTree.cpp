/*
 * Flattens a node tree into draw order, giving each node its visibility, clip and box on the
 * screen, and answers questions about single nodes. collect hands visibility and clip down the
 * recursion, after inDrawOrder has gathered both from the ancestors above root. Clips and boxes
 * are upright rectangles in world coordinates, so worldRect and intersection can combine them
 * freely. No state is kept between calls.
 */
#include "support/NodeTree.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <typeinfo>

#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextMetric.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"

namespace node_tree {

namespace {

// A quarter of the largest float keeps the plane's width of 2 * kFar finite; doubling the largest
// float itself would overflow to infinity.
constexpr float kFar = std::numeric_limits<float>::max() / 4;
const engine::Rect kWholePlane(-kFar, -kFar, 2 * kFar, 2 * kFar);

// What a node leaves visible of its children: a clipping widget its own box, a clipping node its
// stencil's.
engine::Rect clipOf(const engine::Node* node, const engine::Rect& clip) {
    if (auto* clipper = dynamic_cast<const engine::ClippingNode*>(node)) {
        // A clipper with no stencil, or an inverted one, leaves the clip as it was. A turned or
        // shaped stencil counts with its whole bounding box.
        if (clipper->getStencil() && !clipper->isInverted())
            return intersection(clip, worldRect(clipper, clipper->getStencil()->getBoundingBox()));
    } else if (auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
               widget && widget->isClippingChildren()) {
        return intersection(clip, widget->getWorldBoundingBox());
    }
    return clip;
}

void collect(engine::Node* node, bool shown, const engine::Rect& clip, std::vector<Drawn>& out) {
    shown = shown && node->isVisible() && node->getScaleX() != 0 && node->getScaleY() != 0;
    const engine::Rect inner = clipOf(node, clip);
    const auto& children = node->getChildren();
    size_t i = 0;
    // This relies on getChildren being in ascending z order, as the loop ends at the first child
    // not below zero. With orders -2, -1, 0 and 3, two subtrees come before the node and two after
    // it.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collect(children[i], shown, inner, out);
    // The node gets the clip from above, not inner, because its own clipping applies only to its
    // children.
    out.push_back({node, shown, clip, intersection(clip, node->getWorldBoundingBox())});
    for (; i < children.size(); ++i)
        collect(children[i], shown, inner, out);
}

}  // namespace

// Takes the extremes of all four corners, because under a rotation any of them may be outermost. A
// 10x10 square turned by 45 degrees gives a box about 14.1 wide.
engine::Rect worldRect(const engine::Node* space, const engine::Rect& local) {
    const engine::AffineTransform t = space->nodeToWorldTransform();
    const engine::Vec2 corners[] = {t.apply(local.origin), t.apply({local.maxX(), local.minY()}),
                                    t.apply({local.minX(), local.maxY()}),
                                    t.apply({local.maxX(), local.maxY()})};
    float minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar;
    for (const engine::Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::vector<Drawn> inDrawOrder(engine::Node* root) {
    std::vector<Drawn> out;
    // Ancestors only narrow the clip, so walking upwards gives the same rectangle as walking down.
    // Root's own clipping is left to collect.
    engine::Rect clip = kWholePlane;
    for (const engine::Node* n = root->getParent(); n; n = n->getParent())
        clip = clipOf(n, clip);
    bool shown = true;
    for (const engine::Node* n = root->getParent(); n; n = n->getParent())
        shown = shown && n->isVisible();
    collect(root, shown, clip, out);
    return out;
}

// Prepends parent names until root's has been added: ok_button, panel/ok_button,
// root/panel/ok_button. If root is not an ancestor, the walk goes on to the top of the tree.
std::string pathOf(const engine::Node* node, const engine::Node* root) {
    std::string path = node->getName().empty() ? "?" : node->getName();
    for (const engine::Node* n = node; n != root && n->getParent(); n = n->getParent())
        path = (n->getParent()->getName().empty() ? "?" : n->getParent()->getName()) + "/" + path;
    return path;
}

std::string className(const engine::Node* node) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status), std::free);
    const std::string text = status == 0 && name ? name.get() : typeid(*node).name();
    const size_t colons = text.rfind("::");
    return colons == std::string::npos ? text : text.substr(colons + 2);
}

engine::ui::Widget* touchable(engine::Node* node) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    return widget && widget->isTouchEnabled() ? widget : nullptr;
}

// Null means the node is no label; a label without text gives a pointer to an empty string. The
// pointer must not be kept beyond the node.
const std::string* labelText(const engine::Node* node) {
    if (auto* text = dynamic_cast<const engine::ui::Text*>(node))
        return &text->getString();
    if (auto* bitmap = dynamic_cast<const engine::ui::TextBMFont*>(node))
        return &bitmap->getString();
    if (auto* label = dynamic_cast<const engine::Label*>(node))
        return &label->getString();
    return nullptr;
}

bool hasFitMode(const engine::Node* node) {
    if (node->getComponentProperty("ComExtensionData"))
        return true;
    auto* label = dynamic_cast<const engine::Label*>(node);
    return label && label->getOverflow() != engine::Label::Overflow::None;
}

engine::Size textSize(const engine::Node* label) {
    if (auto* text = dynamic_cast<const engine::ui::Text*>(label))
        return text->getTextSize();
    if (auto* bitmap = dynamic_cast<const engine::ui::TextBMFont*>(label))
        return engine::text_metric::measure(bitmap->getString(), engine::text_metric::kBitmapFontSize);
    if (auto* l = dynamic_cast<const engine::Label*>(label)) {
        const float size = l->getFontKind() == engine::Label::FontKind::Bitmap
                               ? engine::Label::kBitmapFontSize
                               : l->getFontSize();
        // The widest line sets the width and the line count the height: three lines at size 20 are
        // 60 * kLineHeight high.
        float widest = 0;
        for (const std::string& line : l->getLines())
            widest = std::max(widest, engine::text_metric::measure(line, size).width);
        return {widest, static_cast<float>(l->getLines().size()) * size * engine::text_metric::kLineHeight};
    }
    return {};
}

engine::Rect textWorldRect(const engine::Node* label) {
    engine::TextHAlignment h = engine::TextHAlignment::Left;
    engine::TextVAlignment v = engine::TextVAlignment::Top;
    if (auto* text = dynamic_cast<const engine::ui::Text*>(label))
        h = text->getTextHorizontalAlignment(), v = text->getTextVerticalAlignment();
    else if (auto* l = dynamic_cast<const engine::Label*>(label))
        h = l->getHorizontalAlignment(), v = l->getVerticalAlignment();
    const engine::Size box = label->getContentSize();
    const engine::Size ink = textSize(label);
    // Centred text 120 wide in a box 200 wide starts at 40. Text wider than the box gets a
    // negative start: at 240 it starts at -20 and sticks out on both sides.
    const float x = h == engine::TextHAlignment::Left     ? 0
                    : h == engine::TextHAlignment::Center ? (box.width - ink.width) / 2
                                                          : box.width - ink.width;
    // y grows upwards, so top-aligned text 20 high in a box 50 high starts at 30.
    const float y = v == engine::TextVAlignment::Top      ? box.height - ink.height
                    : v == engine::TextVAlignment::Center ? (box.height - ink.height) / 2
                                                          : 0;
    return worldRect(label, {x, y, ink.width, ink.height});
}

bool isBox(const engine::Node* node) {
    return dynamic_cast<const engine::ui::Button*>(node) ||
           dynamic_cast<const engine::ui::ImageView*>(node) ||
           dynamic_cast<const engine::ui::LoadingBar*>(node) || dynamic_cast<const engine::Sprite*>(node);
}

namespace {

// Whether the node paints its box; an opaque one paints all of it at full opacity.
bool paints(const engine::Node* node, bool opaque) {
    const engine::Size size = node->getContentSize();
    // A picture at opacity 254 is seen by the player but fails the opaque test, which asks for
    // 255.
    const int least = opaque ? 255 : 1;
    if (size.width <= 0 || size.height <= 0 || node->getDisplayedOpacity() < least)
        return false;
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node))
        return !sprite->getSpriteFrameName().empty() || !sprite->getTextureName().empty();
    if (dynamic_cast<const engine::LayerColor*>(node))
        return true;
    if (dynamic_cast<const engine::ui::Button*>(node))
        return true;
    if (auto* image = dynamic_cast<const engine::ui::ImageView*>(node))
        return !image->getTextureFile().empty();
    // A background image is enough by itself, while a colour must also reach the limit with its
    // own opacity: a fill at 128 is a picture, but not an opaque one.
    if (auto* panel = dynamic_cast<const engine::ui::Layout*>(node))
        return !panel->getBackGroundImage().empty() ||
               (panel->getBackGroundColorType() != engine::ui::Layout::BackGroundColorType::None &&
                panel->getBackGroundColorOpacity() >= least);
    return false;
}

}  // namespace

bool isOpaquePicture(const engine::Node* node) {
    return paints(node, true);
}

bool isPicture(const engine::Node* node) {
    return paints(node, false);
}

bool contains(const engine::Rect& outer, const engine::Rect& inner, float slack) {
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

engine::Rect intersection(const engine::Rect& a, const engine::Rect& b) {
    const float minX = std::max(a.minX(), b.minX()), maxX = std::min(a.maxX(), b.maxX());
    const float minY = std::max(a.minY(), b.minY()), maxY = std::min(a.maxY(), b.maxY());
    // Rectangles that do not meet get size zero, not a negative one: spans 0 to 10 and 20 to 30
    // give start 20, width 0.
    return {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

bool isEmpty(const engine::Rect& r) {
    return r.size.width <= 0 || r.size.height <= 0;
}

bool overlaps(const engine::Rect& a, const engine::Rect& b, float slack) {
    const engine::Rect shared = intersection(a, b);
    // Both sides must exceed the slack, so a shared strip 0.4 wide and 100 high is no overlap by
    // default.
    return shared.size.width > slack && shared.size.height > slack;
}

// The cast drops the fraction, so 99.9 reads 99; values must fit an int.
std::string sizeText(engine::Size size) {
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

std::string rectText(const engine::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.minX())) + ", " +
           std::to_string(static_cast<int>(r.minY())) + ") " + sizeText(r.size);
}

}  // namespace node_tree
