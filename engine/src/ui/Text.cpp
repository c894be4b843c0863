/*
 * Keeps a label's string, font and effects, and works out the widget's size again whenever the
 * string, font size or area changes. An area of 0 on an axis means that the text's own extent is
 * used there.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

bool Text::init(const std::string& text, const std::string& fontName, float fontSize) {
    text_ = text;
    fontName_ = fontName;
    // A size that is zero, negative or NaN becomes the default here, while setFontSize ignores
    // zero and negative sizes and keeps the present one.
    fontSize_ = fontSize > 0 ? fontSize : kDefaultFontSize;
    updateSize();
    return true;
}

void Text::setString(std::string text) {
    text_ = std::move(text);
    updateSize();
}

void Text::setFontSize(float size) {
    if (size <= 0)
        return;
    fontSize_ = size;
    updateSize();
}

void Text::setTextAreaSize(Size size) {
    areaSize_ = {std::max(size.width, 0.0f), std::max(size.height, 0.0f)};
    updateSize();
}

void Text::setContentSize(Size size) {
    // In this mode size requests are dropped, otherwise they set the text area.
    if (isIgnoreContentAdaptWithSize())
        return;
    setTextAreaSize(size);
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    updateSize();
}

void Text::updateSize() {
    const Size text = getTextSize();
    // Calls the base setter, since Text's own would lead back here without end. An area of 200 by
    // 0 around text of 120 by 24 gives 200 by 24.
    Widget::setContentSize({areaSize_.width > 0 ? areaSize_.width : text.width,
                            areaSize_.height > 0 ? areaSize_.height : text.height});
}

void Text::enableOutline(Color3B color, int size) {
    outline_ = true;
    outlineColor_ = color;
    outlineSize_ = size;
}

void Text::enableShadow(Color3B color, Size offset) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Text::disableEffect() {
    outline_ = false;
    shadow_ = false;
}

}  // namespace engine::ui
