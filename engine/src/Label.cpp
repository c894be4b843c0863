/*
 * Breaks a label's text into lines and derives its content size from them. The setters for text,
 * font size and widths end in relayout, which splits at newlines, has wrapParagraph fit each piece
 * to wrapWidth and measures the result. Outline and shadow do not enter into the measuring, so
 * their setters skip that step. Drawing only hands the label over to RenderTexture.
 */
#include "engine/Label.h"

#include <algorithm>

#include "engine/RenderTexture.h"

namespace engine {

namespace {

constexpr size_t kNoBreak = std::string::npos;

float widthOf(std::string_view line, float fontSize) {
    return text_metric::measure(line, fontSize).width;
}

// Strips spaces only, not tabs. The result points into the caller's characters and must not
// outlive them.
std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Greedy wrapping of one paragraph: a line breaks after its last space or next to a wide
// character; a run with no such place breaks where it no longer fits.
void wrapParagraph(std::string_view paragraph, float fontSize, float maxWidth,
                   std::vector<std::string>& out) {
    if (maxWidth <= 0 || widthOf(paragraph, fontSize) <= maxWidth) {
        out.emplace_back(paragraph);
        return;
    }
    std::string line;
    size_t breakAt = kNoBreak;  // bytes of `line` that may end it
    for (size_t i = 0; i < paragraph.size();) {
        const size_t start = i;
        const char32_t c = text_metric::next(paragraph, i);
        const std::string_view bytes = paragraph.substr(start, i - start);
        const bool wide = text_metric::isWide(c);
        // A line may end just before a wide character and, once that is appended below, just after
        // it too.
        if (wide && !line.empty())
            breakAt = line.size();
        // A space never forces a break; it may hang past the limit and is trimmed when the line
        // goes out. With characters 10 wide and a limit of 50, "aaa bb c" grows to "aaa b"; the
        // second b would make 60, so the cut at byte 4 emits "aaa", and the "b" left over starts
        // the next line, which ends as "bb c".
        if (!line.empty() && c != U' ' &&
            widthOf(std::string(line) + std::string(bytes), fontSize) > maxWidth) {
            // With no place to break, the whole line goes out and nothing is carried over.
            const size_t cut = breakAt == kNoBreak ? line.size() : breakAt;
            out.emplace_back(trimSpaces(std::string_view(line).substr(0, cut)));
            line = std::string(trimSpaces(std::string_view(line).substr(cut)));
            breakAt = kNoBreak;
        }
        // Spaces that would start a wrapped line are dropped, so they neither indent it nor use up
        // its width.
        if (line.empty() && c == U' ')
            continue;
        line += bytes;
        if (c == U' ' || wide)
            breakAt = line.size();
    }
    if (!trimSpaces(line).empty())
        out.emplace_back(trimSpaces(line));
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    label->setTTFConfig({fontFile, fontSize});
    label->setAlignment(hAlignment, vAlignment);
    label->setDimensions(dimensions.width, dimensions.height);
    // The text goes in last: until then relayout has nothing to wrap, so the setters before it
    // cost little.
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text) {
    return createWithTTF(text, config.fontFilePath, config.fontSize);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    label->setSystemFontName(font);
    label->setFontSize(fontSize);
    label->setAlignment(hAlignment, vAlignment);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setString(text);
    return label;
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text) {
    Label* label = create();
    label->setBMFontFilePath(fontFile);
    label->setString(text);
    return label;
}

void Label::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Label::setTTFConfig(const TTFConfig& config) {
    kind_ = FontKind::TTF;
    fontName_ = config.fontFilePath;
    setFontSize(config.fontSize);
}

// No relayout is needed here, because the measuring uses the font size and not the font's name or
// kind.
void Label::setSystemFontName(const std::string& font) {
    kind_ = FontKind::System;
    fontName_ = font;
}

void Label::setBMFontFilePath(const std::string& fontFile) {
    kind_ = FontKind::Bitmap;
    fontName_ = fontFile;
    setFontSize(kBitmapFontSize);
}

void Label::setFontSize(float size) {
    fontSize_ = std::max(0.0f, size);
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {std::max(0.0f, width), std::max(0.0f, height)};
    relayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = std::max(0.0f, width);
    relayout();
}

void Label::enableOutline(Color3B color, int size) {
    outlineColor_ = color;
    outlineSize_ = std::max(0, size);
}

void Label::enableShadow(Color3B color, Size offset) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::disableEffect() {
    outlineSize_ = 0;
    shadow_ = false;
}

// A fixed width wins over the maximum line width; 0 from both means no wrapping.
float Label::wrapWidth() const {
    return dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
}

void Label::relayout() {
    lines_.clear();
    if (!text_.empty()) {
        std::string_view rest(text_);
        // Each newline ends a paragraph, so "a\n\nb" has three, the middle one empty. When no
        // newline is left, nl is npos, substr takes all the rest and the loop stops.
        for (size_t nl = rest.find('\n');; nl = rest.find('\n')) {
            wrapParagraph(rest.substr(0, nl), fontSize_, wrapWidth(), lines_);
            if (nl == std::string_view::npos)
                break;
            rest.remove_prefix(nl + 1);
        }
    }
    float widest = 0;
    for (const auto& line : lines_)
        widest = std::max(widest, widthOf(line, fontSize_));
    const float linesHeight = static_cast<float>(lines_.size()) * fontSize_ * text_metric::kLineHeight;
    Size size(widest, linesHeight);
    // A fixed width replaces the measured one, whereas maxLineWidth_ only limits where lines
    // break. A fixed height counts only together with a fixed width; otherwise the height follows
    // the number of lines.
    if (dimensions_.width > 0)
        size.width = dimensions_.width;
    if (dimensions_.width > 0 && dimensions_.height > 0)
        size.height = dimensions_.height;
    setContentSize(size);
}

void Label::draw() {
    if (!text_.empty())
        RenderTexture::recordPaint(*this);
}

}  // namespace engine
