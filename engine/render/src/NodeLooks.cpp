/*
 * Draws the look of a single node with cairo, in the node's own space with the origin at its
 * bottom left and y going up, so the caller must have set that transform on the context.
 * drawNodeLook finds the node's kind by casts and hands its size, text or picture name to one of
 * the helpers, which don't visit children. With no image data at hand, a picture becomes a box
 * whose colour is computed from its name. The helpers change the context's colour and font size
 * without putting them back, so each sets what it needs before drawing.
 */
#include "NodeLooks.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "PackagedFonts.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

namespace engine::render {

namespace {

constexpr double kNameFontSize = 10;
constexpr double kNameMargin = 2;
// Of the font size: how far capitals rise above the baseline, to centre a name by eye.
constexpr double kCapHeight = 0.7;
constexpr double kOutlineWidth = 2;
constexpr double kGrey = 0.55;

struct Rgb {
    double r = 1, g = 1, b = 1;
};

Rgb fromColor(Color3B c) {
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0};
}

// Multiplies channel by channel, so a white tint changes nothing and a black one gives black.
Rgb tinted(Rgb rgb, Color3B tint) {
    const Rgb t = fromColor(tint);
    return {rgb.r * t.r, rgb.g * t.g, rgb.b * t.b};
}

Rgb darker(Rgb rgb) {
    return {rgb.r * 0.5, rgb.g * 0.5, rgb.b * 0.5};
}

// A stable, fairly light colour for a picture name, so the same picture looks the same everywhere.
Rgb colourForName(const std::string& name) {
    // FNV-1a in 32 bits: the unsigned product wraps by definition, so a name gives the same hash
    // on every platform, which std::hash does not promise. Reading the bytes as unsigned char
    // matters too, as a signed one would change the result for non-ASCII names.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    // HSV to RGB. The remainder keeps hue below 6, so the sector is 0 to 5 and stays inside the
    // arrays. A remainder of 90 gives hue 1.5, sector 1, and about (0.66, 0.85, 0.47); no channel
    // falls below m, 0.4675, which keeps the colours light.
    const double hue = (hash % 360) / 60.0;
    const double s = 0.45, v = 0.85;
    const double c = v * s;
    const double x = c * (1 - std::abs(std::fmod(hue, 2.0) - 1));
    const double m = v - c;
    const int sector = static_cast<int>(hue);
    const double r[] = {c, x, 0, 0, x, c}, g[] = {x, c, c, x, 0, 0}, b[] = {0, 0, x, c, c, x};
    return {r[sector] + m, g[sector] + m, b[sector] + m};
}

double alphaOf(const Node* node) {
    return node->getDisplayedOpacity() / 255.0;
}

void setColour(cairo_t* cr, Rgb rgb, double alpha) {
    cairo_set_source_rgba(cr, rgb.r, rgb.g, rgb.b, alpha);
}

void boxPath(cairo_t* cr, Size size) {
    cairo_rectangle(cr, 0, 0, size.width, size.height);
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The picture's base name in small dark text, centred, where it fits inside the box.
void drawPictureName(cairo_t* cr, const std::string& picture, Size size, Rgb fill, double alpha) {
    const std::string name = baseName(picture);
    // The size has to be set before the advance is taken, since the text is measured with the
    // context's current font.
    setFontSize(cr, kNameFontSize);
    const double advance = lineAdvance(cr, name);
    // With a margin of 2 on each side, a box lower than 14 gets no name, however short the name
    // is.
    if (advance > size.width - 2 * kNameMargin || kNameFontSize > size.height - 2 * kNameMargin)
        return;
    setColour(cr, darker(darker(fill)), alpha);
    showLine(cr, (size.width - advance) / 2, (size.height - kNameFontSize * kCapHeight) / 2, name);
}

void drawPicture(cairo_t* cr, const Node* node, const std::string& picture, Size size) {
    if (picture.empty() || size.width <= 0 || size.height <= 0)
        return;
    const Rgb fill = tinted(colourForName(picture), node->getDisplayedColor());
    const double alpha = alphaOf(node);
    boxPath(cr, size);
    setColour(cr, fill, alpha);
    cairo_fill(cr);
    drawPictureName(cr, picture, size, fill, alpha);
}

// A render texture's picture shows the pictures painted into it where they lay, inside the
// texture, and nothing elsewhere.
void drawPainted(cairo_t* cr, const Node* node, const RenderedTexture& texture) {
    // Clips to the texture's own size, so a picture painted partly over its edge is cut there. The
    // outer save and restore keep that clip from the nodes drawn later.
    const Size size = texture.getContentSize();
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, size.width, size.height);
    cairo_clip(cr);
    for (const PaintedArea& area : texture.painted()) {
        const AffineTransform& t = area.worldToNode;
        // A transform with a zero determinant has no inverse, so an area squashed to nothing is
        // skipped before the inverse is taken.
        if (area.picture.empty() || std::abs(t.a * t.d - t.b * t.c) <= 0)
            continue;
        // The inverse takes the picture's own space back to the texture's, so drawPicture can draw
        // its box at the origin. Saving and restoring around each area stops the transforms from
        // piling up.
        const AffineTransform toTexture = t.inverse();
        cairo_save(cr);
        cairo_matrix_t m;
        cairo_matrix_init(&m, toTexture.a, toTexture.b, toTexture.c, toTexture.d, toTexture.tx, toTexture.ty);
        cairo_transform(cr, &m);
        drawPicture(cr, node, area.picture, area.size);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Filled by position in drawNodeLook, so the order of the fields matters; trailing ones left out
// keep these defaults.
struct TextLook {
    std::vector<std::string> lines;
    float fontSize = 12;
    Color3B colour;
    TextHAlignment h = TextHAlignment::Left;
    TextVAlignment v = TextVAlignment::Top;
};

// Blank lines in the middle are kept, but a final newline adds no line: "a\n" gives one line, and
// empty text gives none.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Lines are as tall as the engine's text metric makes them, so the text sits where it is measured.
void drawText(cairo_t* cr, const Node* node, const TextLook& look) {
    if (look.lines.empty())
        return;
    const Size box = node->getContentSize();
    const double lineHeight = look.fontSize * text_metric::kLineHeight;
    const double height = lineHeight * look.lines.size();
    // The top edge of the first line, measured up from the box's bottom. Two lines of 24 in a box
    // 100 high start at 100 for top, 74 for centre and 48 for bottom. Text taller than the box
    // spills out, as nothing clips it here.
    const double top = look.v == TextVAlignment::Top      ? box.height
                       : look.v == TextVAlignment::Center ? (box.height + height) / 2
                                                          : height;
    setFontSize(cr, look.fontSize);
    const cairo_font_extents_t font = fontExtents(cr);
    setColour(cr, tinted(fromColor(look.colour), node->getDisplayedColor()), alphaOf(node));
    for (size_t i = 0; i < look.lines.size(); ++i) {
        const double advance = lineAdvance(cr, look.lines[i]);
        const double x = look.h == TextHAlignment::Left     ? 0
                         : look.h == TextHAlignment::Center ? (box.width - advance) / 2
                                                            : box.width - advance;
        const double lineTop = top - i * lineHeight;
        // Centres the font's ascent and descent within the line: with a line of 24, ascent 16 and
        // descent 4, the baseline lies 2 + 16 = 18 below the line's top.
        const double baseline = lineTop - (lineHeight - font.ascent - font.descent) / 2 - font.ascent;
        showLine(cr, x, baseline, look.lines[i]);
    }
}

void drawButton(cairo_t* cr, const ui::Button* button) {
    const Size size = button->getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    const bool disabled = !button->isEnabled() || !button->isBright();
    const std::string& picture = button->getDisplayedImage();
    Rgb fill = disabled          ? Rgb{kGrey, kGrey, kGrey}
               : picture.empty() ? Rgb{0.9, 0.9, 0.9}
                                 : colourForName(picture);
    // A disabled button stays plain grey whatever its tint, though its opacity still counts.
    if (!disabled)
        fill = tinted(fill, button->getDisplayedColor());
    const double alpha = alphaOf(button);
    boxPath(cr, size);
    setColour(cr, fill, alpha);
    // Keeps the path for the stroke below, which straddles the edge and so reaches half its width
    // outside the box.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, kOutlineWidth);
    setColour(cr, disabled ? Rgb{0.35, 0.35, 0.35} : darker(fill), alpha);
    cairo_stroke(cr);
}

void drawLoadingBar(cairo_t* cr, const ui::LoadingBar* bar) {
    Size size = bar->getContentSize();
    const double full = size.width;
    // At 25 percent a bar 200 wide is drawn 50 wide, and one filled from the right is moved by
    // 150. At 0 the width is 0 and drawPicture draws nothing.
    size.width *= bar->getPercent() / 100;
    cairo_save(cr);
    if (bar->getDirection() == ui::LoadingBar::Direction::Right)
        cairo_translate(cr, full - size.width, 0);
    drawPicture(cr, bar, bar->getTextureFile(), size);
    cairo_restore(cr);
}

// The colour goes first so that the image lies over it. Any type but None gives one flat colour,
// faded by both the node's opacity and the background's own.
void drawPanel(cairo_t* cr, const ui::Layout* panel) {
    if (panel->getBackGroundColorType() != ui::Layout::BackGroundColorType::None) {
        boxPath(cr, panel->getContentSize());
        setColour(cr, tinted(fromColor(panel->getBackGroundColor()), panel->getDisplayedColor()),
                  alphaOf(panel) * panel->getBackGroundColorOpacity() / 255.0);
        cairo_fill(cr);
    }
    drawPicture(cr, panel, panel->getBackGroundImage(), panel->getContentSize());
}

}  // namespace

// The first cast that matches wins, so a class derived from another one tested here must come
// before it. Scroll, list and page views are drawn as panels through Layout, and a node of no
// listed kind draws nothing.
void drawNodeLook(cairo_t* cr, const Node* node) {
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) {
        if (auto* rendered = dynamic_cast<const RenderedTexture*>(sprite->getTexture())) {
            drawPainted(cr, node, *rendered);
            return;
        }
        const std::string& frame = sprite->getSpriteFrameName();
        drawPicture(cr, node, frame.empty() ? sprite->getTextureName() : frame, node->getContentSize());
    } else if (auto* layer = dynamic_cast<const LayerColor*>(node)) {
        boxPath(cr, layer->getContentSize());
        setColour(cr, fromColor(layer->getDisplayedColor()), alphaOf(layer));
        cairo_fill(cr);
    } else if (auto* label = dynamic_cast<const Label*>(node)) {
        const float size =
            label->getFontKind() == Label::FontKind::Bitmap ? Label::kBitmapFontSize : label->getFontSize();
        drawText(cr, node,
                 {label->getLines(), size, label->getTextColor(), label->getHorizontalAlignment(),
                  label->getVerticalAlignment()});
    } else if (auto* text = dynamic_cast<const ui::Text*>(node)) {
        drawText(cr, node,
                 {splitLines(text->getString()), text->getFontSize(), text->getTextColor(),
                  text->getTextHorizontalAlignment(), text->getTextVerticalAlignment()});
    } else if (auto* bitmap = dynamic_cast<const ui::TextBMFont*>(node)) {
        // White leaves the node's displayed colour as the only tint, and the alignment stays left
        // and top.
        drawText(cr, node, {splitLines(bitmap->getString()), text_metric::kBitmapFontSize, Color3B::white()});
    } else if (auto* button = dynamic_cast<const ui::Button*>(node)) {
        drawButton(cr, button);
    } else if (auto* image = dynamic_cast<const ui::ImageView*>(node)) {
        drawPicture(cr, node, image->getTextureFile(), node->getContentSize());
    } else if (auto* bar = dynamic_cast<const ui::LoadingBar*>(node)) {
        drawLoadingBar(cr, bar);
    } else if (auto* panel = dynamic_cast<const ui::Layout*>(node)) {
        drawPanel(cr, panel);
    }
}

}  // namespace engine::render
