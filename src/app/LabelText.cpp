/*
 * Puts text into a label in three steps: set the string, choose the font from that string and the
 * current language, then scale the label to its box. The wrapped variants first break the text
 * into units, either characters or words, and share them out over the lines. The label helpers
 * find the kind of node by dynamic_cast, so other nodes pass through without effect.
 */
#include "app/LabelText.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/LocalText.h"
#include "app/Utilities.h"
#include "engine/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

namespace {
constexpr int kTallScriptLanguage = 29;
// The largest scale a fit may give: short text in a big box grows by 5 percent at most.
constexpr float kScaleCap = 1.05f;
// Serves twice for language 29: as its scale cap, and as the share of the box height its text may
// take in fitToOwnBox.
constexpr float kTallScriptFactor = 1.3f;

// A language listed here makes fontForText ask for a font file with its number in the name, and,
// except for 29, makes breakIntoLines split by character.
bool hasOwnFont(int language) {
    switch (language) {
        case 4:
        case 5:
        case 7:
        case 8:
        case 9:
        case 11:
        case 15:
        case 16:
        case 18:
        case 28:
        case 29:
            return true;
        default:
            return false;
    }
}

// Language 29 has its own font but is broken at spaces, like the western languages.
bool breaksByCharacter(int language) {
    return language != kTallScriptLanguage && hasOwnFont(language);
}

// Empty text passes. A line break (10) lies outside the range, so wrapped text of plain letters
// does not count as plain ASCII. Bytes of multi-byte characters fail whether char is signed or
// not.
bool isPlainAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126; });
}

std::string labelString(const engine::Node* label) {
    if (auto* l = dynamic_cast<const engine::Label*>(label))
        return l->getString();
    if (auto* t = dynamic_cast<const engine::ui::Text*>(label))
        return t->getString();
    if (auto* b = dynamic_cast<const engine::ui::TextBMFont*>(label))
        return b->getString();
    return {};
}

void setLabelString(engine::Node* label, const std::string& text) {
    if (auto* l = dynamic_cast<engine::Label*>(label))
        l->setString(text);
    if (auto* t = dynamic_cast<engine::ui::Text*>(label))
        t->setString(text);
    if (auto* b = dynamic_cast<engine::ui::TextBMFont*>(label))
        b->setString(text);
}

// Bitmap fonts carry their own glyphs and keep them.
void setLabelFont(engine::Node* label, const std::string& font) {
    if (auto* l = dynamic_cast<engine::Label*>(label))
        l->setTTFConfig({font, l->getFontSize()});
    if (auto* t = dynamic_cast<engine::ui::Text*>(label))
        t->setFontName(font);
}

std::optional<engine::Size> fitBox(const engine::Node* label) {
    const std::string* property = label->getComponentProperty("ComExtensionData");
    // The shortest text of the form "W*H" has three characters, such as "1*1".
    if (!property || property->size() < 3)
        return std::nullopt;
    const auto pieces = splitString(*property, "*", true);
    if (pieces.size() < 2)
        return std::nullopt;
    return engine::Size(std::strtof(pieces[0].c_str(), nullptr), std::strtof(pieces[1].c_str(), nullptr));
}

// A label with no size yet (an empty text) keeps its scale: there is nothing to fit.
void fitInto(engine::Node* label, engine::Size box, float heightFactor) {
    const engine::Size size = label->getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    const float cap = currentLanguage() == kTallScriptLanguage ? kTallScriptFactor : kScaleCap;
    const float sx = box.width / size.width;
    const float sy = box.height / size.height * heightFactor;
    // One scale for both axes keeps the proportions, so the tighter side decides. A text of 400 by
    // 40 in a box of 300 by 80 gives 0.75 across and 2 down, and gets 0.75.
    label->setScale(std::min({sx, sy, cap}));
}

void fitToOwnBox(engine::Node* label) {
    // In language 29 the height may overrun the box: a text 100 high in a box 80 high gives 0.8 *
    // 1.3 = 1.04, if the width allows it.
    if (const auto box = fitBox(label))
        fitInto(label, *box, currentLanguage() == kTallScriptLanguage ? kTallScriptFactor : 1.0f);
}

// Code points of valid UTF-8, one string each; nothing when a sequence is broken.
std::optional<std::vector<std::string>> characterUnits(const std::string& text) {
    std::vector<std::string> units;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte tell the length: 0xE4 starts with 1110, so three bytes. A
        // continuation byte in this place matches no case and gives 0.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // Must come before the loop below, which reads the following bytes without checking the
        // end of the text.
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return std::nullopt;
        units.push_back(text.substr(i, length));
        i += length;
    }
    return units;
}

std::vector<std::string> wordUnits(const std::string& text) {
    std::vector<std::string> units;
    for (size_t i = 0; i < text.size(); ++i) {
        // A unit starts at a non-space that follows a space: "a  bc d" gives "a  ", "bc " and "d".
        // The test for no units comes first, so text[i - 1] is not read at i = 0.
        if (units.empty() || (text[i] != ' ' && text[i - 1] == ' '))
            units.emplace_back(1, text[i]);
        else
            units.back() += text[i];
    }
    return units;
}

std::string spreadOverLines(const std::vector<std::string>& units, int lines) {
    const size_t count = units.size();
    size_t lineCount = lines < 0 ? 1 : static_cast<size_t>(lines);
    // With no units this makes the line count 0, so the loop and its divisions do not run.
    if (lineCount == 0 || lineCount > count)
        lineCount = count;
    std::string text;
    size_t next = 0;
    for (size_t line = 0; line < lineCount; ++line) {
        if (line > 0)
            text += '\n';
        // The first lines take the remainder: 7 units over 3 lines give 3, 2 and 2.
        const size_t take = count / lineCount + (line < count % lineCount ? 1 : 0);
        for (size_t k = 0; k < take; ++k)
            text += units[next++];
    }
    return text;
}
}  // namespace

std::string fontForText(const std::string& text, int language) {
    if (isPlainAscii(text) || !hasOwnFont(language))
        return kWesternFont;
    return "isolation/appearance" + std::to_string(language) + ".ttf";
}

void applyLanguageFont(engine::Node* label) {
    if (label)
        setLabelFont(label, fontForText(labelString(label), currentLanguage()));
}

void setLabelText(engine::Node* label, const std::string& text) {
    if (!label)
        return;
    // The order matters: the font depends on the text just set, and the fit measures the label
    // with both in place.
    setLabelString(label, text);
    applyLanguageFont(label);
    fitToOwnBox(label);
}

void setLabelTextById(engine::Node* label, int id) {
    setLabelText(label, localString(id));
}

void setLabelTextWrapped(engine::Node* label, const std::string& text, int lines) {
    setLabelText(label, breakIntoLines(text, lines));
}

void setLabelTextByIdWrapped(engine::Node* label, int id, int lines) {
    setLabelTextWrapped(label, localString(id), lines);
}

void fitLabelToBox(engine::Node* label, float width, float height) {
    if (!label)
        return;
    // The font comes first because it changes the size that is measured. The height factor is 1 in
    // every language here, unlike the fit to the label's own box.
    applyLanguageFont(label);
    fitInto(label, {width, height}, 1.0f);
}

std::string breakIntoLines(const std::string& text, int lines) {
    if (!breaksByCharacter(currentLanguage()))
        return spreadOverLines(wordUnits(text), lines);
    const auto units = characterUnits(text);
    return units ? spreadOverLines(*units, lines) : std::string();
}
