// The screen check on small hand-built trees: each rule fails where a player would be let down, and
// keeps quiet where the tree is as it should be.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "screens/ScreenCheck.h"
#include "support/GameTest.h"

namespace {

// Places a node by its centre, whatever the engine's default anchor.
template <typename T>
T* at(T* node, const std::string& name, float x, float y, float w = 0, float h = 0) {
    node->setName(name);
    // With the centre as anchor, a 100x80 node at (1300, 360) has its lower left corner at (1250,
    // 320), which is how the expected faults give positions.
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({x, y});
    // Without a width the node keeps the size it already has: text() relies on this for its
    // measured size and picture() for the size of its frame. The height is applied just together
    // with a width.
    if (w > 0)
        node->setContentSize({w, h});
    return node;
}

engine::ui::Button* button(const std::string& name, float x, float y, float w = 200, float h = 80) {
    return at(engine::ui::Button::create("face.png"), name, x, y, w, h);
}

engine::Sprite* picture(const std::string& name, float x, float y, float w, float h) {
    return at(engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::create(name + ".png", {w, h})), name,
              x, y);
}

// At the default size 30 the expected faults measure 15 per character and 36 in height, so "Keep
// playing" with its 12 characters is 180x36. The positions in the cases below are worked out from
// this.
engine::ui::Text* text(const std::string& name, const std::string& words, float x, float y, float size = 30) {
    return at(engine::ui::Text::create(words, "", size), name, x, y);
}

// The faults are compared as whole strings and in order, so a reworded description or another
// reporting order fails a case. An empty list means the check must stay quiet.
struct Case {
    const char* what;
    std::function<void(engine::Node* root)> build;
    std::vector<std::string> faults;
    bool popup = false;
    float width = 1280;
};

class ScreenRules : public GameTest {
  protected:
    std::vector<std::string> check(const Case& c) {
        // The root has no parent to hold it, so this reference keeps the tree alive until the
        // check has run. A new tree per case keeps one case's nodes out of the next.
        engine::RefPtr<engine::Node> root(engine::Layer::create());
        // This name starts the paths in the expected faults, as in "screen/far_button".
        root->setName("screen");
        root->setContentSize({c.width, 720});
        c.build(root.get());
        std::vector<std::string> faults;
        for (const ScreenFault& fault : checkScreen(root.get(), {c.width, c.popup}))
            faults.push_back(describe(fault));
        return faults;
    }
    void expectCases(const std::vector<Case>& cases) {
        // A mismatch does not stop the loop, so the remaining cases still run; the case's own
        // words tell which one failed.
        for (const Case& c : cases)
            EXPECT_EQ(check(c), c.faults) << c.what;
    }
};

TEST_F(ScreenRules, ControlsLieOnTheScreenAndUncovered) {
    expectCases({
        {"a button past the right edge of the narrow screen",
         [](engine::Node* r) { r->addChild(button("far_button", 1300, 360, 100, 80)); },
         {"screen/far_button: control off the screen (at (1250, 320) 100x80)"}},
        {"the same button on the wide screen",
         [](engine::Node* r) { r->addChild(button("far_button", 1300, 360, 100, 80)); },
         {},
         false,
         1440},
        {"a button under a bigger one drawn above it",
         [](engine::Node* r) {
             r->addChild(button("buy_button", 640, 360));
             // Added later at the same z order, so it is drawn above; at 300x120 round the same
             // centre it reaches past the 200x80 button on all sides.
             r->addChild(button("cover_button", 640, 360, 300, 120));
         },
         {"screen/buy_button: control covered (under screen/cover_button)"}},
        {"the bigger one drawn below",
         [](engine::Node* r) {
             // The z order of 1 lifts this button above the one added after it. The larger button
             // below keeps a rim of 50 at the sides and 20 at top and bottom, which is enough not
             // to count as covered.
             r->addChild(button("buy_button", 640, 360), 1);
             r->addChild(button("back_button", 640, 360, 300, 120));
         },
         {}},
        {"a button under an opaque picture larger than it",
         [](engine::Node* r) {
             r->addChild(button("buy_button", 640, 360));
             // Spans 440 to 840 across and 280 to 480 up, so the button at 540 to 740 and 320 to
             // 400 lies wholly beneath it.
             r->addChild(picture("frame", 640, 380, 400, 200));
         },
         {"screen/buy_button: control covered (under screen/frame)"}},
        {"a picture within the button is its face; a faded one hides nothing",
         [](engine::Node* r) {
             r->addChild(button("buy_button", 640, 360));
             // Drawn above the button but well within its 200x80, so it leaves the button usable.
             r->addChild(picture("coin", 640, 360, 60, 60));
             engine::Sprite* glow = picture("glow", 640, 360, 400, 200);
             // The glow is larger than the button and above it, just like the frame in the case
             // before; the lower opacity is what makes the difference.
             glow->setOpacity(120);
             r->addChild(glow);
         },
         {}},
        {"a backdrop as large as the screen is no control, and the cards of a pile lie on each other",
         [](engine::Node* r) {
             r->addChild(at(engine::ui::Layout::create(), "backdrop", 640, 360, 1280, 720));
             // The cards are 100 wide and 20 apart, so the second lies over 80 of the first one's
             // width, and within a card the face is as large as the button it is drawn over.
             // Neither may be reported as a covered control.
             for (int i = 0; i < 2; ++i) {
                 engine::Node* card = at(engine::Node::create(), "card", 600 + 20 * i, 360);
                 card->addChild(button("button", 0, 0, 100, 140));
                 card->addChild(picture("face", 0, 0, 100, 140));
                 r->addChild(card);
             }
         },
         {}},
    });
}

TEST_F(ScreenRules, TextsLieInTheirPanelsAndClearOfEachOther) {
    expectCases({
        {"a text below the bottom edge",
         [](engine::Node* r) { r->addChild(text("low_text", "Keep playing", 640, 5)); },
         {"screen/low_text: text off the screen (\"Keep playing\" at (550, -13) 180x36)"}},
        {"a title sticking out of the top of its panel",
         [](engine::Node* r) {
             engine::Sprite* panel = picture("panel", 640, 360, 400, 100);
             // Child positions count from the panel's lower left corner at (440, 310), so the
             // title's centre lands at (640, 410), on the top edge, and 18 of its 36 height stick
             // out. Two rules report this one mistake, hence two expected lines.
             panel->addChild(text("title", "Magic Pair", 200, 100));
             r->addChild(panel);
         },
         {"screen/panel/title: text outside its panel (\"Magic Pair\" at (565, 392) 150x36 leaves "
          "screen/panel)",
          "screen/panel/title: text overflows (\"Magic Pair\" leaves its 400x100 screen/panel)"}},
        {"two texts on each other; two that only touch, and a text over its shadow",
         [](engine::Node* r) {
             // This caption is 165 wide and reaches 722.5; the amount runs from 677.5 to 722.5, so
             // it lies entirely on the caption's end.
             r->addChild(text("caption", "Level coins", 640, 360));
             r->addChild(text("amount", "100", 700, 360));
             r->addChild(text("left", "Left", 100, 100));
             // "Left" is 60 wide and ends at 130; half of "Right" is 37.5, so the extra 1 makes it
             // start at 131 and leaves the smallest gap that must pass.
             r->addChild(text("right", "Right", 100 + 30 + 37.5f + 1, 100));
             // The same words two units apart are taken for a text and its shadow, not for an
             // overlap.
             r->addChild(text("count_shadow", "+0K", 400, 98));
             r->addChild(text("count_text", "+0K", 402, 100));
         },
         {"screen/caption: texts overlap (\"Level coins\" under \"100\" of screen/amount)"}},
        {"a neighbour's timer across a button's edge, and a text drawn under a button",
         [](engine::Node* r) {
             engine::Node* first = at(engine::Node::create(), "first_icon", 640, 380);
             first->addChild(button("button", 0, 0, 100, 100));
             r->addChild(first);
             engine::Node* second = at(engine::Node::create(), "second_icon", 640, 260);
             // The timer's centre is at y 320, so it spans 302 to 338 and crosses the lower edge
             // of the first icon's button at 330.
             second->addChild(text("timer", "29:57", 0, 60));
             r->addChild(second);
             // The z order of -1 draws this before everything else in the tree, which puts it
             // under the button and also makes its fault the first one expected.
             r->addChild(text("sticker", "New", 900, 360), -1);
             r->addChild(button("other_button", 900, 360, 200, 100));
         },
         {"screen/sticker: text over a button (\"New\" under screen/other_button)",
          "screen/second_icon/timer: text over a button (\"29:57\" across screen/first_icon/button)"}},
        {"an icon's own timer across the edge of its button",
         [](engine::Node* r) {
             engine::Node* icon = at(engine::Node::create(), "sales_icon", 640, 380);
             icon->addChild(button("button", 0, 0, 100, 100));
             // It spans 312 to 348 across the button's edge at 330, much like the neighbour's
             // timer above, but here text and button belong to the same icon.
             icon->addChild(text("timer", "29:57", 0, -50));
             r->addChild(icon);
         },
         {}},
        {"a caption drawn over its button and inside it",
         [](engine::Node* r) {
             r->addChild(button("ok_button", 640, 360));
             // The 30x36 caption lies well inside the 200x80 button and is drawn after it, the
             // normal way to label a button.
             r->addChild(text("caption", "OK", 640, 360));
         },
         {}},
        {"a guide's bright copy of one control drawn over the whole screen, and its clear tap area",
         [](engine::Node* r) {
             r->addChild(text("caption", "Tap the dice", 640, 360));
             r->addChild(text("dice_count", "3", 100, 100));
             // The dice never joins the tree, so the reference keeps it alive while it is drawn
             // into the texture.
             engine::RefPtr<engine::Sprite> dice(picture("dice", 100, 100, 80, 80));
             engine::RenderTexture* copy = engine::RenderTexture::create(1280, 720);
             // What is visited between begin and end goes into the texture, so the copy is clear
             // except for the 80x80 dice at (100, 100).
             copy->begin();
             dice->visit();
             copy->end();
             engine::Sprite* bright =
                 at(engine::Sprite::createWithTexture(copy->getTexture()), "bright", 640, 360);
             // The sprite's bounds take in the whole screen, yet just the count under the dice is
             // hidden; the check has to go by what the texture shows, or the caption at the centre
             // would be reported too.
             r->addChild(bright);
             engine::ui::Button* tap = button("tap_area", 640, 360, 300, 120);
             // A fully clear button over the caption must neither hide it nor count as a button
             // drawn over a text.
             tap->setOpacity(0);
             r->addChild(tap);
         },
         {"screen/dice_count: text hidden (\"3\" under screen/bright)"}},
        {"a text under a picture drawn above it",
         [](engine::Node* r) {
             r->addChild(text("caption", "Level coins", 640, 360));
             // Covers 540 to 660 of a caption that runs from 557.5 to 722.5, so a text that is
             // partly hidden is already a fault.
             r->addChild(picture("burst", 600, 360, 120, 120));
         },
         {"screen/caption: text hidden (\"Level coins\" under screen/burst)"}},
    });
}

TEST_F(ScreenRules, APopupHasAPictureUnderEveryText) {
    const auto build = [](bool withPanel) {
        // The flag is captured by value because the returned builder runs after this call has
        // ended.
        return [withPanel](engine::Node* r) {
            engine::ui::Layout* backdrop = at(engine::ui::Layout::create(), "backdrop", 640, 360, 1280, 720);
            backdrop->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::Solid);
            // A dim layer that lets the scene through does not count as a picture under the text,
            // so the first case must fail although the layer fills the screen.
            backdrop->setBackGroundColorOpacity(150);
            r->addChild(backdrop);
            if (withPanel)
                r->addChild(picture("panel", 640, 360, 600, 400));
            // The panel reaches from y 160 to 560, so a title at 500 lies on it when there is one.
            r->addChild(text("title", "Storage", 640, 500));
        };
    };
    expectCases({
        {"a title over the dimmed scene",
         build(false),
         {"screen/title: nothing under a text (\"Storage\" floats over the screen below)"},
         true},
        {"the title on its panel", build(true), {}, true},
        {"a screen that is no popup may show the scene around its texts", build(false), {}, false},
    });
}

TEST_F(ScreenRules, AFullScreenBackdropCoversTheScreen) {
    // Sized for the narrow screen and centred on the screen being checked.
    const auto narrowBackdrops = [](float width) {
        return [width](engine::Node* r) {
            // On the 1440 screen the centre is 720, so a picture 1280 wide covers 80 to 1360 and
            // leaves a strip of 80 bare at both sides; at 1280 it fits exactly.
            r->addChild(picture("background", width / 2, 360, 1280, 720));
            engine::ui::Layout* dim = at(engine::ui::Layout::create(), "dim", width / 2, 360, 1280, 720);
            dim->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::Solid);
            // The dim layer is held to the same rule as the opaque background, so a see-through
            // backdrop must reach the edges too.
            dim->setBackGroundColorOpacity(150);
            r->addChild(dim);
        };
    };
    expectCases({
        {"a background and a dim layer sized for the narrow screen, on the wide one",
         narrowBackdrops(1440),
         {"screen/background: backdrop short of the screen (at (80, 0) 1280x720 on the 1440x720 screen)",
          "screen/dim: backdrop short of the screen (at (80, 0) 1280x720 on the 1440x720 screen)"},
         false,
         1440},
        {"the same on the narrow screen", narrowBackdrops(1280), {}, false, 1280},
        {"a background scaled to the wide screen; a side bar, a glow and the next tile beside the screen",
         [](engine::Node* r) {
             engine::Sprite* background = picture("background", 720, 360, 1280, 720);
             // The scale of 1.125 turns 1280 into 1440 while the content size stays as it was, so
             // the check must measure the scaled size.
             background->setScaleX(1440.0f / 1280);
             r->addChild(background);
             // These three are large but are no backdrops: the bar fills the height and just 300
             // of the width, the glow spans 270 to 1170 across, and the tile starts at 1440, right
             // where the screen ends.
             r->addChild(picture("side_bar", 150, 360, 300, 720));
             r->addChild(picture("glow", 720, 420, 900, 900));
             r->addChild(picture("next_tile", 1440 + 1305, 360, 2610, 720));
         },
         {},
         false,
         1440},
        {"a background that stops short of the top",
         [](engine::Node* r) { r->addChild(picture("background", 640, 330, 1280, 720)); },
         {"screen/background: backdrop short of the screen (at (0, -30) 1280x720 on the 1280x720 screen)"}},
    });
}

TEST_F(ScreenRules, TextsAreWordsThatFit) {
    expectCases({
        {"a blank text, and a button's unused title",
         [](engine::Node* r) {
             r->addChild(text("message", "", 640, 360));
             engine::ui::Button* ok = button("ok_button", 640, 200);
             // Fetching the title renderer of a button that was given no title must not lead to an
             // empty text fault; the blank message above must.
             ok->getTitleRenderer();
             r->addChild(ok);
         },
         {"screen/message: empty text (shows nothing)"}},
        {"a file name for a text",
         [](engine::Node* r) { r->addChild(text("title", "win_frame.png", 640, 360)); },
         {"screen/title: file name as text (\"win_frame.png\")"}},
        {"a text too long for its area, and the same with a fit box",
         [](engine::Node* r) {
             // Both texts are 225 wide in an area of 100. The one that carries the "100*36"
             // property passes, as it is made to fit its box; the different heights keep the two
             // from overlapping.
             for (bool fit : {false, true}) {
                 engine::ui::Text* t = text(fit ? "fitted" : "note", "Merge two items", 640, fit ? 200 : 500);
                 t->setTextAreaSize({100, 36});
                 if (fit)
                     t->setComponentProperty("ComExtensionData", "100*36");
                 r->addChild(t);
             }
         },
         {"screen/note: text overflows (\"Merge two items\" is 225x36 in its 100x36 area)"}},
        {"a caption wider than its button",
         [](engine::Node* r) {
             engine::ui::Button* sell = button("sell_button", 640, 360, 120, 60);
             // 21 characters make 315, centred in a button 120 wide, so the caption sticks out at
             // both sides.
             sell->addChild(text("caption", "Merge two equal items", 60, 30));
             r->addChild(sell);
         },
         {"screen/sell_button/caption: text overflows (\"Merge two equal items\" leaves its 120x60 "
          "screen/sell_button)"}},
    });
}

}  // namespace
