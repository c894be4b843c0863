/*
 * Checks how a label gets its text: the font is chosen from the characters and the language, the
 * text may be broken over lines, and the label is then scaled into its box. The box comes from the
 * label's ComExtensionData property, as width*height, or straight from the caller of
 * fitLabelToBox. The current language steers all three steps, so tests set it before they set a
 * text.
 */
#include <gtest/gtest.h>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "engine/Label.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace {

class LabelTextTest : public GameTest {
  protected:
    // A label whose natural size is fixed, whatever its text.
    engine::ui::Text* labelOfSize(float width, float height, const char* fitBox = nullptr) {
        auto* label = engine::ui::Text::create("x", "", 20);
        // With adapting left on, the size would follow the text and the expected scales would no
        // longer hold.
        label->ignoreContentAdaptWithSize(false);
        label->setContentSize({width, height});
        if (fitBox)
            label->setComponentProperty("ComExtensionData", fitBox);
        // The returned pointer is plain; this reference keeps the label alive until the fixture
        // goes.
        held_.push_back(label);
        return label;
    }

  private:
    std::vector<engine::RefPtr<engine::Node>> held_;
};

// A language's own font is used only when the text holds something other than printable ASCII and
// the language has such a font; either one missing leaves the western font.
TEST_F(LabelTextTest, ChoosesTheFontByScript) {
    const std::string ownFont5 = "isolation/appearance5.ttf";
    const struct {
        const char* text;
        int language;
        std::string font;
    } cases[] = {
        {"12:34", 5, kWesternFont},  // a clock in plain ASCII keeps the western font
        {"", 5, kWesternFont},
        {"\xE7\x8C\xAB", 5, ownFont5},  // non-ASCII takes the language's own font
        {"a\nb", 5, ownFont5},          // a line feed is not printable ASCII
        {"\xE7\x8C\xAB", 29, "isolation/appearance29.ttf"},
        {"caf\xC3\xA9", 2, kWesternFont},  // no font of its own
        {"caf\xC3\xA9", 0, kWesternFont},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fontForText(c.text, c.language), c.font) << c.text << " / " << c.language;
}

TEST_F(LabelTextTest, AppliesTheFontToEveryKindOfLabel) {
    setLanguageIndex(4);
    engine::RefPtr<engine::ui::Text> text = engine::ui::Text::create();
    setLabelText(text.get(), "\xE7\x8C\xAB");
    EXPECT_EQ(text->getFontName(), "isolation/appearance4.ttf");
    engine::RefPtr<engine::Label> label = engine::Label::createWithTTF("", kWesternFont, 30);
    setLabelText(label.get(), "\xE7\x8C\xAB");
    EXPECT_EQ(label->getFontName(), "isolation/appearance4.ttf");
    EXPECT_EQ(label->getFontSize(), 30);
    // A null label is accepted and ignored.
    setLabelText(nullptr, "nothing to set");
}

// The scale is the smaller of box width / label width and box height / label height, then capped
// at 1.05, or 1.3 for language 29. A 400x40 label in 200*50 gives min(0.5, 1.25) = 0.5. Language
// 29 also counts the box as 1.3 times as high: 65 / 100 = 0.65.
TEST_F(LabelTextTest, FitsIntoTheBoxWithTheCaps) {
    const struct {
        int language;
        float width, height;
        float scale;
    } cases[] = {
        {0, 400, 40, 0.5f},     // width-bound
        {0, 100, 20, 1.05f},    // capped
        {29, 100, 20, 1.3f},    // the taller script's cap
        {0, 100, 100, 0.5f},    // height-bound
        {29, 100, 100, 0.65f},  // the taller script may use 1.3 times the height
    };
    for (const auto& c : cases) {
        setLanguageIndex(c.language);
        auto* label = labelOfSize(c.width, c.height, "200*50");
        setLabelText(label, "x");
        EXPECT_FLOAT_EQ(label->getScale(), c.scale) << c.language << ": " << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(label->getScaleY(), c.scale);
    }
}

// A box given by the caller is taken as it is: 50 / 100 = 0.5 even in language 29, where the
// property box would allow 0.65. The language's cap of 1.3 still applies.
TEST_F(LabelTextTest, FitsIntoAGivenBoxWithoutTheHeightFactor) {
    setLanguageIndex(29);
    auto* label = labelOfSize(100, 100);
    fitLabelToBox(label, 200, 50);
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
    fitLabelToBox(label, 1000, 1000);
    EXPECT_FLOAT_EQ(label->getScale(), 1.3f);
}

// A box that does not parse as two numbers joined by * leaves the scale alone, as does a label
// with no size, which offers nothing to divide by.
TEST_F(LabelTextTest, LeavesTheScaleWithoutAUsableBoxOrSize) {
    // The cast gives all entries one type; a bare nullptr would stop the list's type from being
    // deduced.
    for (const char* box : {"", "20", "2*", "200x50", static_cast<const char*>(nullptr)}) {
        auto* label = labelOfSize(400, 40, box);
        label->setScale(0.7f);
        setLabelText(label, "x");
        EXPECT_FLOAT_EQ(label->getScale(), 0.7f) << (box ? box : "no box");
    }
    engine::RefPtr<engine::ui::Text> empty = engine::ui::Text::create();
    empty->setComponentProperty("ComExtensionData", "0*0");
    empty->setScale(0.7f);
    setLabelText(empty.get(), "");
    EXPECT_FLOAT_EQ(empty->getScale(), 0.7f);
}

// Words are never split, and the spaces after a word stay in front of the line feed. More lines
// than words gives one word a line, and so does 0, whereas -1 leaves the text on one line.
TEST_F(LabelTextTest, BreaksWordsOverLines) {
    const struct {
        const char* text;
        int lines;
        const char* expected;
    } cases[] = {
        {"one two three four five", 2, "one two three \nfour five"},
        {"one two three four five", 3, "one two \nthree four \nfive"},
        {"one two three four five", -1, "one two three four five"},
        {"one two three", 0, "one \ntwo \nthree"},
        {"one two three", 7, "one \ntwo \nthree"},
        {"  lead  spaces", 2, "  lead  \nspaces"},
        {"", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(breakIntoLines(c.text, c.lines), c.expected) << c.text << " / " << c.lines;
}

// These languages break between characters, counted as UTF-8 characters and not bytes, with spaces
// counting too. Seven characters over three lines fall as 3, 2 and 2, the extra one going to the
// front. Text that is not valid UTF-8 comes back empty.
TEST_F(LabelTextTest, BreaksCharactersOverLinesInLanguagesWithoutSpaces) {
    const struct {
        int language;
        const char* text;
        int lines;
        const char* expected;
    } cases[] = {
        {5, "abcdefg", 3, "abc\nde\nfg"},
        {4, "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89", 2, "\xE4\xB8\x80\xE4\xBA\x8C\n\xE4\xB8\x89"},
        {7, "a b", 3, "a\n \nb"},
        {5, "ab\xE4\xB8", 2, ""},     // broken UTF-8
        {29, "ab cd", 2, "ab \ncd"},  // its own font, but broken by words
    };
    for (const auto& c : cases) {
        setLanguageIndex(c.language);
        EXPECT_EQ(breakIntoLines(c.text, c.lines), c.expected) << c.language << ": " << c.text;
    }
}

TEST_F(LabelTextTest, SetsLocalisedTextsWrapped) {
    loadLocalTexts();
    engine::RefPtr<engine::ui::Text> label = engine::ui::Text::create();
    setLabelTextById(label.get(), 46);
    EXPECT_EQ(label->getString(), "Free Coins");
    setLabelTextByIdWrapped(label.get(), 46, 2);
    EXPECT_EQ(label->getString(), "Free \nCoins");
    // An id outside the table clears the label; the old text does not stay.
    setLabelTextById(label.get(), 9999);
    EXPECT_EQ(label->getString(), "");
}

}  // namespace
