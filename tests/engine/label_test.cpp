/*
 * Checks a label's measured size, line count, recorded styling and painted pixels. Expected sizes
 * come from a fixed rule of advance and line height, not from real glyph shapes, so they can be
 * worked out by hand. Labels are made through the factory functions and changed through setters,
 * and each size is read straight after the change, with no frame stepped in between. The last test
 * draws a label into a render texture and samples its alpha at single points.
 */
#include <gtest/gtest.h>

#include <string>

#include "MediaTest.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"

using namespace engine;

using LabelTest = MediaTest;

// Advance 0.5 x size per narrow code point, 1.0 x size per wide one, lines 1.2 x size high.
TEST_F(LabelTest, ContentSizeFollowsTheTextMetric) {
    struct Case {
        // A box axis of 0 leaves that axis to the text: {30, 0} stays 30 wide and grows to three
        // lines of 12, 36 high. With {100, 50} the size is the box, even for an empty string,
        // while the line count still follows the text.
        std::string text;
        float fontSize;
        Size dimensions;
        // Zero sets no limit. With 40 at font size 10, "aaa bbb" takes 7 x 5 = 35 and a third word
        // would not fit, so the label is 35 wide and not 40.
        float maxLineWidth;
        Size size;
        int lines;
    } cases[] = {
        {"abcd", 20, {}, 0, {40, 24}, 1},
        {"ab\ncdef", 10, {}, 0, {20, 24}, 2},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", 20, {}, 0, {40, 24}, 1},  // two CJK characters
        {"", 20, {}, 0, {}, 0},
        {"abcd", 20, {100, 50}, 0, {100, 50}, 1},
        {"", 20, {100, 50}, 0, {100, 50}, 0},
        {"aaa bbb ccc", 10, {30, 0}, 0, {30, 36}, 3},  // wraps at spaces to the width
        {"aaa bbb ccc", 10, {}, 40, {35, 24}, 2},      // maximum line width
        {"aaaaaaaa", 10, {}, 20, {20, 24}, 2},         // no space: breaks where it no longer fits
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", 20, {}, 45, {40, 48}, 2},  // wide characters
                                                                                        // break anywhere
    };
    for (const auto& c : cases) {
        auto* label = Label::createWithTTF(c.text, "fonts/round.ttf", c.fontSize, c.dimensions);
        label->setMaxLineWidth(c.maxLineWidth);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
        EXPECT_EQ(label->getStringNumLines(), c.lines) << c.text;
    }
}

TEST_F(LabelTest, ChangesRemeasureAndLooksAreRecorded) {
    auto* label = Label::createWithSystemFont("12", "Arial", 10);
    EXPECT_EQ(label->getFontKind(), Label::FontKind::System);
    EXPECT_EQ(label->getContentSize(), Size(10, 12));
    label->setString("1234");
    label->setFontSize(20);
    EXPECT_EQ(label->getContentSize(), Size(40, 24));
    // The config replaces name and size together; four characters at 30 give 4 x 15 = 60 by 36.
    label->setTTFConfig({"fonts/round.ttf", 30});
    EXPECT_EQ(label->getFontName(), "fonts/round.ttf");
    EXPECT_EQ(label->getContentSize(), Size(60, 36));

    auto* digits = Label::createWithBMFont("fonts/digits.fnt", "x12");
    EXPECT_EQ(digits->getFontKind(), Label::FontKind::Bitmap);
    EXPECT_EQ(digits->getContentSize(),
              Size(3 * 0.5f * Label::kBitmapFontSize, 1.2f * Label::kBitmapFontSize));

    label->setTextColor({255, 0, 0});
    label->enableOutline({0, 0, 0}, 2);
    label->enableShadow();
    label->setOverflow(Label::Overflow::Shrink);
    label->setAlignment(TextHAlignment::Center, TextVAlignment::Bottom);
    EXPECT_EQ(label->getTextColor(), (Color3B{255, 0, 0}));
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getOverflow(), Label::Overflow::Shrink);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Center);
    label->disableEffect();
    EXPECT_EQ(label->getOutlineSize(), 0);
    EXPECT_FALSE(label->isShadowEnabled());
}

TEST_F(LabelTest, TextPaintsIntoARenderTexture) {
    auto* texture = RenderTexture::create(100, 100);
    auto* label = Label::createWithTTF("ab", "fonts/round.ttf", 20);  // 20 x 24
    label->setPosition(10, 12);                                       // its bottom left at the origin
    texture->drawNode(label);
    EXPECT_EQ(texture->alphaAt(10, 10), 255);
    EXPECT_EQ(texture->alphaAt(30, 10), 0);
    // Cleared first, so that the emptiness checked below speaks for the empty string alone.
    texture->clear();
    label->setString("");
    texture->drawNode(label);
    EXPECT_TRUE(texture->drawn().empty());
}
