#pragma once

#include <string>

namespace engine {
class Node;
}

// Putting localised text into labels: the language's font, the fit into the label's box, and line
// breaking. A label is any text node of the engine (Label, ui::Text, ui::TextBMFont); a null label
// or another kind of node is left alone.

// Fonts by script: plain ASCII (or nothing) always takes the western font; other text takes the
// current language's own font where it has one.
inline constexpr const char* kWesternFont = "isolation/appearanceall_west.ttf";
std::string fontForText(const std::string& text, int language);
void applyLanguageFont(engine::Node* label);

// Sets the text, applies the language font, then fits the label into the fit box its layout gives
// it (the "ComExtensionData" property "W*H"); without a usable box the scale stays as it is.
void setLabelText(engine::Node* label, const std::string& text);
void setLabelTextById(engine::Node* label, int id);
void setLabelTextWrapped(engine::Node* label, const std::string& text, int lines);
void setLabelTextByIdWrapped(engine::Node* label, int id, int lines);
// Applies the language font and fits the label into the given box.
void fitLabelToBox(engine::Node* label, float width, float height);

// Spreads the text over `lines` lines, by characters in the languages written without spaces and by
// words (each keeping the spaces after it) in the others. -1 keeps one line; 0, or more lines than
// units, puts every unit on its own line. Text that is not valid UTF-8 gives "" in character mode.
std::string breakIntoLines(const std::string& text, int lines);
