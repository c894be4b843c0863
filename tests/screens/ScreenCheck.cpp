#include "screens/ScreenCheck.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/NodeTree.h"

namespace {

using node_tree::contains;
using node_tree::Drawn;
using node_tree::overlaps;
using node_tree::pathOf;
using node_tree::rectText;

constexpr float kDesignHeight = 720;
// Texts are measured by a fixed metric, a little wider than most glyphs are drawn: two texts that
// touch by less than this do not hide each other.
constexpr float kTextTouch = 2;

struct Checked {
    engine::Node* root;
    ScreenShape shape;
    std::vector<Drawn> nodes;
    std::vector<ScreenFault> faults;

    engine::Rect screen() const { return {0, 0, shape.width, kDesignHeight}; }
    void fault(const engine::Node* node, ScreenRule rule, std::string detail) {
        faults.push_back({pathOf(node, root), rule, std::move(detail)});
    }
};

bool related(const engine::Node* a, const engine::Node* b) {
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

int depthBelow(const engine::Node* node, const engine::Node* root) {
    int depth = 0;
    for (const engine::Node* n = node; n && n != root; n = n->getParent())
        ++depth;
    return depth;
}

// Two copies of one piece (the cards of a pile) lie on each other by design: the node above belongs
// to another piece whose path is the same as the piece of the node below.
bool copiesOfOnePiece(const Checked& c, const engine::Node* below, const engine::Node* above) {
    const engine::Node* piece = below->getParent();
    if (!piece || piece == c.root || piece->isAncestorOf(above))
        return false;
    const engine::Node* other = above;
    for (int d = depthBelow(above, c.root); other && d > depthBelow(piece, c.root); --d)
        other = other->getParent();
    return other && other != piece && pathOf(other, c.root) == pathOf(piece, c.root);
}

const std::string* shownText(const Drawn& d) {
    const std::string* text = d.shown ? node_tree::labelText(d.node) : nullptr;
    return text && !node_tree::isEmpty(d.box) ? text : nullptr;
}

// Where a text shows: its letters, cut by its clipping ancestors.
engine::Rect textBox(const Drawn& d) {
    return node_tree::intersection(d.clip, node_tree::textWorldRect(d.node));
}

// Whether a picture covers the screen point. A picture of a render texture (a guide's bright copy of
// the controls it points at) is clear except where it painted something.
bool coversPoint(const Drawn& d, engine::Vec2 point) {
    if (!d.box.containsPoint(point))
        return false;
    auto* sprite = dynamic_cast<const engine::Sprite*>(d.node);
    auto* rendered = sprite ? dynamic_cast<const engine::RenderedTexture*>(sprite->getTexture()) : nullptr;
    if (!rendered)
        return true;
    const engine::Vec2 pixel = d.node->convertToNodeSpace(point);
    return std::any_of(rendered->painted().begin(), rendered->painted().end(),
                       [&](const engine::PaintedArea& area) { return area.covers(pixel); });
}

// A widget over most of the screen is a backdrop or a touch shield, not a control.
bool isControl(const Checked& c, const Drawn& d) {
    if (!d.shown || !node_tree::touchable(d.node) || node_tree::isEmpty(d.box))
        return false;
    const engine::Rect onScreen = node_tree::intersection(d.box, c.screen());
    return onScreen.size.width * onScreen.size.height * 4 < c.shape.width * kDesignHeight * 3;
}

// A picture hides a control when it covers the control's middle and most of it; one that stays within
// the control is its face.
bool hides(const engine::Rect& picture, const engine::Rect& control) {
    const engine::Rect shared = node_tree::intersection(picture, control);
    return !contains(control, picture) && picture.containsPoint({control.midX(), control.midY()}) &&
           shared.size.width * shared.size.height * 2 > control.size.width * control.size.height;
}

void checkControls(Checked& c) {
    for (size_t i = 0; i < c.nodes.size(); ++i) {
        const Drawn& d = c.nodes[i];
        if (!isControl(c, d))
            continue;
        if (!contains(c.screen(), d.box))
            c.fault(d.node, ScreenRule::ControlOffScreen, "at " + rectText(d.box));
        for (size_t j = i + 1; j < c.nodes.size(); ++j) {
            const Drawn& above = c.nodes[j];
            if (!above.shown || related(d.node, above.node) || node_tree::isEmpty(above.box) ||
                copiesOfOnePiece(c, d.node, above.node))
                continue;
            engine::ui::Widget* widget = node_tree::touchable(above.node);
            const bool takesTouches =
                widget && widget->isEnabled() && widget->isSwallowTouches() && contains(above.box, d.box);
            if (takesTouches || (node_tree::isOpaquePicture(above.node) && hides(above.box, d.box))) {
                c.fault(d.node, ScreenRule::ControlCovered, "under " + pathOf(above.node, c.root));
                break;
            }
        }
    }
}

// The panel a text belongs to: the nearest picture it sits in that is no button and not smaller
// than the text (a count beside its small icon belongs to the panel around both).
const Drawn* panelOf(const Checked& c, const Drawn& text, const engine::Rect& box) {
    for (const engine::Node* n = text.node->getParent(); n && n != c.root->getParent(); n = n->getParent()) {
        if (dynamic_cast<const engine::ui::Button*>(n) || !node_tree::isOpaquePicture(n))
            continue;
        const auto found =
            std::find_if(c.nodes.begin(), c.nodes.end(), [n](const Drawn& d) { return d.node == n; });
        if (found != c.nodes.end() && found->box.size.width >= box.size.width &&
            found->box.size.height >= box.size.height)
            return &*found;
    }
    return nullptr;
}

// The same words drawn again a few units off are a text's shadow.
bool isShadow(const std::string& text, const engine::Rect& box, const std::string& other,
              const engine::Rect& otherBox) {
    constexpr float kShadowOffset = 4;
    return text == other && std::abs(box.midX() - otherBox.midX()) <= kShadowOffset &&
           std::abs(box.midY() - otherBox.midY()) <= kShadowOffset;
}

void checkTexts(Checked& c) {
    for (size_t i = 0; i < c.nodes.size(); ++i) {
        const Drawn& d = c.nodes[i];
        const std::string* text = shownText(d);
        if (!text || text->empty())
            continue;
        const engine::Rect box = textBox(d);
        if (node_tree::isEmpty(box))
            continue;
        if (!contains(c.screen(), box))
            c.fault(d.node, ScreenRule::TextOffScreen, "\"" + *text + "\" at " + rectText(box));
        if (const Drawn* panel = panelOf(c, d, box); panel && !contains(panel->box, box))
            c.fault(d.node, ScreenRule::TextOutsidePanel,
                    "\"" + *text + "\" at " + rectText(box) + " leaves " + pathOf(panel->node, c.root));
        for (size_t j = i + 1; j < c.nodes.size(); ++j) {
            const Drawn& other = c.nodes[j];
            const std::string* otherText = shownText(other);
            if (otherText && !otherText->empty() && !related(d.node, other.node) &&
                overlaps(box, textBox(other), kTextTouch) &&
                !isShadow(*text, box, *otherText, textBox(other)))
                c.fault(d.node, ScreenRule::TextOverlapsText,
                        "\"" + *text + "\" under \"" + *otherText + "\" of " + pathOf(other.node, c.root));
        }
        for (size_t j = 0; j < c.nodes.size(); ++j) {
            const Drawn& button = c.nodes[j];
            // A button drawn fully transparent (a guide's tap area) has no face to spoil.
            if (!button.shown || !dynamic_cast<engine::ui::Button*>(button.node) ||
                button.node->getDisplayedOpacity() == 0 || related(d.node, button.node) ||
                !overlaps(box, button.box, kTextTouch))
                continue;
            // Drawn over a button and inside it, a text is its caption; drawn over it and across its edge
            // within the same piece, the piece's own label (an icon's timer). Anything else spoils its face.
            const engine::Node* piece = button.node->getParent();
            if (j < i && (contains(button.box, box) || (piece != c.root && piece->isAncestorOf(d.node))))
                continue;
            c.fault(d.node, ScreenRule::TextOverButton,
                    "\"" + *text + "\" " + (j < i ? "across" : "under") + " " + pathOf(button.node, c.root));
        }
        for (size_t j = i + 1; j < c.nodes.size(); ++j) {
            const Drawn& above = c.nodes[j];
            if (above.shown && !dynamic_cast<engine::ui::Button*>(above.node) &&
                !related(d.node, above.node) && node_tree::isOpaquePicture(above.node) &&
                coversPoint(above, {box.midX(), box.midY()})) {
                c.fault(d.node, ScreenRule::TextHidden,
                        "\"" + *text + "\" under " + pathOf(above.node, c.root));
                break;
            }
        }
    }
}

// On a popup every text sits on a picture of the popup's own, drawn before it.
void checkGround(Checked& c) {
    for (size_t i = 0; i < c.nodes.size(); ++i) {
        const std::string* text = shownText(c.nodes[i]);
        if (!text || text->empty())
            continue;
        const engine::Rect box = textBox(c.nodes[i]);
        const engine::Vec2 middle(box.midX(), box.midY());
        const bool grounded =
            std::any_of(c.nodes.begin(), c.nodes.begin() + static_cast<long>(i), [&](const Drawn& d) {
                return d.shown && node_tree::isOpaquePicture(d.node) && coversPoint(d, middle);
            });
        if (!grounded)
            c.fault(c.nodes[i].node, ScreenRule::NothingUnderText,
                    "\"" + *text + "\" floats over the screen below");
    }
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isFileName(const std::string& text) {
    static const std::array<const char*, 9> kExtensions = {".png", ".jpg", ".json",  ".plist", ".ttf",
                                                           ".fnt", ".csb", ".atlas", ".mp3"};
    return std::any_of(kExtensions.begin(), kExtensions.end(),
                       [&](const char* e) { return endsWith(text, e); }) ||
           engine::SpriteFrameCache::instance().hasSpriteFrame(text);
}

// The box a text has to fit: its own text area when it has one, else the picture or button it sits on.
void checkFit(Checked& c, const Drawn& d, const std::string& text) {
    if (node_tree::hasFitMode(d.node))
        return;
    const engine::Size ink = node_tree::textSize(d.node);
    auto* widget = dynamic_cast<const engine::ui::Text*>(d.node);
    if (widget && (widget->getTextAreaSize().width > 0 || widget->getTextAreaSize().height > 0)) {
        const engine::Size area = widget->getTextAreaSize();
        if ((area.width > 0 && ink.width > area.width + node_tree::kSlack) ||
            (area.height > 0 && ink.height > area.height + node_tree::kSlack))
            c.fault(d.node, ScreenRule::TextOverflows,
                    "\"" + text + "\" is " + node_tree::sizeText(ink) + " in its " +
                        node_tree::sizeText(area) + " area");
        return;
    }
    const engine::Node* parent = d.node->getParent();
    if (!parent || !node_tree::isBox(parent))
        return;
    const engine::Size size = parent->getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    const engine::Rect own = node_tree::worldRect(parent, {0, 0, size.width, size.height});
    if (!contains(own, node_tree::textWorldRect(d.node)))
        c.fault(d.node, ScreenRule::TextOverflows,
                "\"" + text + "\" leaves its " + node_tree::sizeText(size) + " " + pathOf(parent, c.root));
}

// An empty label has no size: it shows when its place is inside what its clipping ancestors leave. A
// button's own title is made empty for buttons whose picture says it all.
bool isShownEmpty(const Drawn& d) {
    const std::string* text = d.shown ? node_tree::labelText(d.node) : nullptr;
    const bool buttonTitle =
        d.node->getName() == "title" && dynamic_cast<const engine::ui::Button*>(d.node->getParent());
    return text && text->empty() && !buttonTitle && d.clip.containsPoint(d.node->convertToWorldSpace({0, 0}));
}

void checkWords(Checked& c) {
    for (const Drawn& d : c.nodes) {
        const std::string* text = shownText(d);
        if (isShownEmpty(d))
            c.fault(d.node, ScreenRule::EmptyText, "shows nothing");
        if (!text || text->empty())
            continue;
        if (isFileName(*text))
            c.fault(d.node, ScreenRule::FileNameText, "\"" + *text + "\"");
        else
            checkFit(c, d, *text);
    }
}

// A node that paints its box, at any opacity: a picture, a filled panel, a colour or dim layer. A
// guide's bright copy of the screen is clear but where it painted, so it is none.
bool paints(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    if (size.width <= 0 || size.height <= 0 || node->getDisplayedOpacity() == 0)
        return false;
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node))
        return !dynamic_cast<const engine::RenderedTexture*>(sprite->getTexture()) &&
               (!sprite->getSpriteFrameName().empty() || !sprite->getTextureName().empty());
    if (dynamic_cast<const engine::LayerColor*>(node))
        return true;
    if (auto* image = dynamic_cast<const engine::ui::ImageView*>(node))
        return !image->getTextureFile().empty();
    if (auto* panel = dynamic_cast<const engine::ui::Layout*>(node))
        return !panel->getBackGroundImage().empty() ||
               (panel->getBackGroundColorType() != engine::ui::Layout::BackGroundColorType::None &&
                panel->getBackGroundColorOpacity() > 0);
    return false;
}

// A backdrop: a picture or dim layer at least the size of the narrow design area (1280x720) that
// takes in the middle of the screen (a glow, a side bar or a panel is smaller; the next tile of a
// scrolling background lies beside the screen). A screen with one is a full-screen screen, and each
// of its backdrops covers the whole design area at the width checked: one sized for the narrow
// screen and centred on the wide one shows the screen below at both edges.
void checkBackdrops(Checked& c) {
    constexpr float kNarrowWidth = 1280;
    const engine::Rect screen = c.screen();
    for (const Drawn& d : c.nodes) {
        if (!d.shown || !paints(d.node) || d.box.size.width < kNarrowWidth - node_tree::kSlack ||
            d.box.size.height < kDesignHeight - node_tree::kSlack ||
            !d.box.containsPoint({screen.midX(), screen.midY()}))
            continue;
        if (!contains(d.box, screen))
            c.fault(d.node, ScreenRule::BackdropShort,
                    "at " + rectText(d.box) + " on the " + node_tree::sizeText(screen.size) + " screen");
    }
}

}  // namespace

const char* ruleName(ScreenRule rule) {
    static const char* const kNames[] = {
        "control off the screen",
        "control covered",
        "text off the screen",
        "text outside its panel",
        "texts overlap",
        "text over a button",
        "text hidden",
        "nothing under a text",
        "empty text",
        "file name as text",
        "text overflows",
        "backdrop short of the screen",
    };
    return kNames[static_cast<int>(rule)];
}

std::string describe(const ScreenFault& fault) {
    return fault.node + ": " + ruleName(fault.rule) + " (" + fault.detail + ")";
}

std::vector<ScreenFault> checkScreen(engine::Node* root, const ScreenShape& shape) {
    Checked c{root, shape, node_tree::inDrawOrder(root), {}};
    checkControls(c);
    checkTexts(c);
    if (shape.popup)
        checkGround(c);
    checkWords(c);
    checkBackdrops(c);
    return c.faults;
}
