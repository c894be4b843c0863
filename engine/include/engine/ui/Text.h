#pragma once

#include <string>

#include "engine/TextMetric.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A line or block of text in a TTF font. Its content size follows the text by the fixed metric
// of TextMetric.h (fontSize x 0.5 per code point, 1.0 for wide ones; fontSize x 1.2 per line),
// except along a dimension where a text area size is set. While the widget ignores content
// adaptation (the default), setContentSize does not change the size; otherwise it sets the
// text area.
class Text : public Widget {
  public:
    static constexpr float kDefaultFontSize = 12;

    static Text* create() { return createRef<Text>(std::string(), std::string(), kDefaultFontSize); }
    static Text* create(const std::string& text, const std::string& fontName, float fontSize) {
        return createRef<Text>(text, fontName, fontSize);
    }
    using Widget::init;
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    const std::string& getString() const { return text_; }
    void setString(std::string text);
    const std::string& getFontName() const { return fontName_; }
    void setFontName(std::string name) { fontName_ = std::move(name); }
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    Color3B getTextColor() const { return textColor_; }
    void setTextColor(Color3B color) { textColor_ = color; }
    Size getTextAreaSize() const { return areaSize_; }
    void setTextAreaSize(Size size);
    TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
    void setTextHorizontalAlignment(TextHAlignment align) { hAlign_ = align; }
    TextVAlignment getTextVerticalAlignment() const { return vAlign_; }
    void setTextVerticalAlignment(TextVAlignment align) { vAlign_ = align; }

    void enableOutline(Color3B color, int size);
    bool isOutlineEnabled() const { return outline_; }
    Color3B getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outlineSize_; }
    void enableShadow(Color3B color = {0, 0, 0}, Size offset = {2, -2});
    bool isShadowEnabled() const { return shadow_; }
    Color3B getShadowColor() const { return shadowColor_; }
    Size getShadowOffset() const { return shadowOffset_; }
    void disableEffect();

    // The size of the text alone, whatever the text area.
    Size getTextSize() const { return text_metric::measure(text_, fontSize_); }

    void setContentSize(Size size) override;
    void ignoreContentAdaptWithSize(bool ignore) override;

  private:
    void updateSize();

    std::string text_;
    std::string fontName_;
    float fontSize_ = kDefaultFontSize;
    Color3B textColor_;
    Size areaSize_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    bool outline_ = false;
    Color3B outlineColor_;
    int outlineSize_ = 0;
    bool shadow_ = false;
    Color3B shadowColor_;
    Size shadowOffset_;
};

}  // namespace engine::ui
