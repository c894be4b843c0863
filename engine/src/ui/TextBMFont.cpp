/*
 * Stores a label's text and font file name, and updates its size whenever the text is set.
 */
#include "engine/ui/TextBMFont.h"

namespace engine::ui {

bool TextBMFont::init(const std::string& text, const std::string& fntFile) {
    text_ = text;
    fntFile_ = fntFile;
    updateSize();
    return true;
}

void TextBMFont::setString(std::string text) {
    text_ = std::move(text);
    updateSize();
}

}  // namespace engine::ui
