#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/TextMetric.h"

namespace engine {

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
};

// A text. Its content size follows the shared text metric (TextMetric.h) of its string at its
// font size, with lines broken at '\n' and, when a width is set (dimensions or maximum line
// width), wrapped at spaces and around wide characters to fit it. When both dimensions are set
// the content size is the dimensions; with a width alone it is that width by the lines' height.
// Fonts, colours, effects and the overflow mode are only recorded.
class Label : public Node {
  public:
    enum class FontKind { System, TTF, Bitmap };
    enum class Overflow { None, Clamp, Shrink, ResizeHeight };

    static constexpr float kDefaultFontSize = 12;
    // The size a bitmap font measures at (its files carry no size we read).
    static constexpr float kBitmapFontSize = 32;

    Label() { setAnchorPoint(kAnchorCentre); }

    // An empty text in the system font.
    static Label* create() { return createRef<Label>(); }
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions = {}, TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text);
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       Size dimensions = {}, TextHAlignment hAlignment = TextHAlignment::Left,
                                       TextVAlignment vAlignment = TextVAlignment::Top);
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Lines after breaking and wrapping; 0 for an empty string.
    int getStringNumLines() const { return static_cast<int>(lines_.size()); }
    const std::vector<std::string>& getLines() const { return lines_; }

    void setTTFConfig(const TTFConfig& config);
    TTFConfig getTTFConfig() const { return {fontName_, fontSize_}; }
    void setSystemFontName(const std::string& font);
    void setBMFontFilePath(const std::string& fontFile);
    FontKind getFontKind() const { return kind_; }
    // The TTF file, the system font's name or the bitmap font file, whichever is in use.
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    void setSystemFontSize(float size) { setFontSize(size); }
    float getFontSize() const { return fontSize_; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }

    void setAlignment(TextHAlignment h) { hAlignment_ = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v) { hAlignment_ = h, vAlignment_ = v; }
    void setHorizontalAlignment(TextHAlignment h) { hAlignment_ = h; }
    void setVerticalAlignment(TextVAlignment v) { vAlignment_ = v; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    void setTextColor(Color3B color) { textColor_ = color; }
    Color3B getTextColor() const { return textColor_; }
    void enableOutline(Color3B color, int size);
    int getOutlineSize() const { return outlineSize_; }
    Color3B getOutlineColor() const { return outlineColor_; }
    void enableShadow(Color3B color = {0, 0, 0}, Size offset = {2, -2});
    bool isShadowEnabled() const { return shadow_; }
    Size getShadowOffset() const { return shadowOffset_; }
    Color3B getShadowColor() const { return shadowColor_; }
    // Drops the outline and the shadow.
    void disableEffect();

    void setOverflow(Overflow overflow) { overflow_ = overflow; }
    Overflow getOverflow() const { return overflow_; }

    void draw() override;

  private:
    float wrapWidth() const;
    void relayout();

    std::string text_;
    std::vector<std::string> lines_;
    FontKind kind_ = FontKind::System;
    std::string fontName_;
    float fontSize_ = kDefaultFontSize;
    Size dimensions_;
    float maxLineWidth_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    Color3B textColor_;
    Color3B outlineColor_;
    int outlineSize_ = 0;
    bool shadow_ = false;
    Color3B shadowColor_{0, 0, 0};
    Size shadowOffset_;
    Overflow overflow_ = Overflow::None;
};

}  // namespace engine
