/*
 * Picks a button's image from its state and manages an optional title, a Text child that is
 * created only when getTitleRenderer is called. The other title methods look for that child and
 * fall back to defaults when there is none.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

namespace {
constexpr const char* kTitleName = "title";
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextures(normal, pressed, disabled);
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    normal_ = normal;
    pressed_ = pressed;
    disabled_ = disabled;
}

const std::string& Button::getDisplayedImage() const {
    // The disabled image goes before the pressed one. An empty name falls through, so a
    // highlighted button with no pressed image shows the normal one.
    if ((!isEnabled() || !isBright()) && !disabled_.empty())
        return disabled_;
    if (isHighlighted() && !pressed_.empty())
        return pressed_;
    return normal_;
}

Text* Button::findTitle() const {
    // Looked up by name each time instead of being stored, so a title that was removed is not used
    // again.
    return dynamic_cast<Text*>(getChildByName(kTitleName));
}

std::string Button::getTitleText() const {
    const Text* title = findTitle();
    return title ? title->getString() : std::string();
}

float Button::getTitleFontSize() const {
    const Text* title = findTitle();
    return title ? title->getFontSize() : Text::kDefaultFontSize;
}

Text* Button::getTitleRenderer() {
    Text* title = findTitle();
    if (!title) {
        title = Text::create();
        centre(title);
        addChild(title, 1, kTitleName);
    }
    return title;
}

void Button::setContentSize(Size size) {
    // The size must be set first, since centre reads it back to place the title.
    Widget::setContentSize(size);
    if (Text* title = findTitle())
        centre(title);
}

void Button::centre(Text* title) const {
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

}  // namespace engine::ui
