// Pictures of a scene, read back through cairo's own PNG reader and probed at chosen points.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "render/ScenePicture.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// Builds small scenes, writes them to a PNG with render::writeScenePicture and checks the colours
// found at chosen points. The fixture's SetUp makes an empty scene the running one, a test adds
// nodes to it, and draw() writes that scene and loads the file back as a Picture. Nodes and probes
// share one coordinate system, design units with y up, and the picture has one pixel per unit, so
// a probe's expected colour can be worked out from the positions and sizes given to the nodes. A
// Picture must be valid() before its pixels are read.
constexpr Size kDesign{1280, 720};

struct Pixel {
    int r = 0, g = 0, b = 0;
    bool operator==(const Pixel&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

constexpr Pixel kBlack{0, 0, 0};
constexpr Pixel kRed{255, 0, 0};
constexpr Pixel kBlue{0, 0, 255};
constexpr Pixel kYellow{255, 255, 0};

// Owns the loaded surface through a unique_ptr whose deleter is cairo_surface_destroy. Cairo
// reports a file it cannot read through an error surface rather than a null pointer, so valid()
// asks for the status.
class Picture {
  public:
    explicit Picture(const std::string& path)
        : surface_(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy) {}
    bool valid() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    // At a point of design space (y up).
    Pixel at(float x, float y) const {
        // The pixels are already in memory, so a Picture stays good after a later draw()
        // overwrites its file.
        const unsigned char* data = cairo_image_surface_get_data(surface_.get());
        const int stride = cairo_image_surface_get_stride(surface_.get());
        // Image rows run from the top down: at height 720, y = 0 reads row 719 and y = 719 reads
        // row 0. Callers keep x in [0, width) and y in [0, height), since nothing here checks
        // them.
        const int row = height() - 1 - static_cast<int>(y);
        // Rows are stride bytes apart, which may be more than width * 4. A pixel is one 32-bit
        // word in the machine's own byte order, so the shifts below find red, green and blue on
        // any platform; the top byte is ignored.
        const auto argb =
            *reinterpret_cast<const std::uint32_t*>(data + row * stride + static_cast<int>(x) * 4);
        return {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF),
                static_cast<int>(argb & 0xFF)};
    }

    // Goes column by column, with the right and top edges left out, so a 60 x 48 area gives 2880
    // pixels. Two areas of the same size compare pixel for pixel as vectors.
    std::vector<Pixel> area(const Rect& r) const {
        std::vector<Pixel> pixels;
        for (float x = r.minX(); x < r.maxX(); ++x)
            for (float y = r.minY(); y < r.maxY(); ++y)
                pixels.push_back(at(x, y));
        return pixels;
    }

  private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

// An opaque rectangle with its lower left corner at the position, which is also the point it
// scales and skews from.
LayerColor* layer(Color3B colour, Size size, Vec2 position) {
    LayerColor* l = LayerColor::create(colour, 255, size);
    l->setPosition(position);
    return l;
}

class ScenePictureTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        stepFrames(1);
    }
    // Writes to the same file on every call. The check is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value; callers find a failed load through valid().
    Picture draw() {
        const std::string path = (tempDir() / "scene.png").string();
        EXPECT_TRUE(render::writeScenePicture(Director::instance().getRunningScene(), kDesign, path));
        return Picture(path);
    }
    Scene* scene = nullptr;
};

TEST_F(ScenePictureTest, DrawsWhatTheEngineShowsWhereItPlacesIt) {
    // Two sprites of one picture share a colour; the rest of the screen stays black.
    for (float x : {100.0f, 300.0f}) {
        Sprite* card = Sprite::create("cards/card.png");
        // The cards cover x 100 to 220 and 300 to 420, y 400 to 560, so the probes at (110, 550)
        // and (310, 550) hit the same spot of the picture.
        card->setContentSize({120, 160});
        card->setAnchorPoint({0, 0});
        card->setPosition(x, 400);
        scene->addChild(card);
    }
    // Turned a quarter clockwise about its parent's origin, the bar points down from (600, 400).
    Node* turned = Node::create();
    turned->setPosition(600, 400);
    turned->setRotation(90);
    // A local point (x, y) lands at (600 + y, 400 - x), so the bar covers x 600 to 620 and y 300
    // to 400.
    turned->addChild(layer({0, 0, 255}, {100, 20}, {0, 0}));
    scene->addChild(turned);
    Node* hidden = layer({255, 0, 0}, {100, 100}, {800, 400});
    hidden->setVisible(false);
    scene->addChild(hidden);
    // Clipped to a 50 x 50 stencil and to a clipping panel of the same size.
    ClippingNode* clipper = ClippingNode::create(layer({255, 255, 255}, {50, 50}, {0, 0}));
    clipper->setPosition(900, 100);
    // Four times as wide and high as the stencil: (1000, 200) lies in this layer but beyond the
    // stencil's edge at 950, so yellow there means the clip was lost.
    clipper->addChild(layer({255, 255, 0}, {200, 200}, {0, 0}));
    scene->addChild(clipper);
    ui::Layout* panel = ui::Layout::create();
    panel->setClippingEnabled(true);
    panel->setContentSize({50, 50});
    panel->setPosition({900, 400});
    panel->addChild(layer({255, 255, 0}, {200, 200}, {0, 0}));
    scene->addChild(panel);
    Node* skewed = layer({255, 0, 0}, {50, 50}, {1150, 600});
    // A point moves right by its height above the base: at y = 645 the span 1150 to 1200 becomes
    // 1195 to 1245.
    skewed->setSkewX(45);
    scene->addChild(skewed);
    Node* scaled = layer({0, 0, 255}, {20, 20}, {1100, 100});
    // Grows from the lower left corner to cover 1100 to 1160, so (1150, 150) is blue only when the
    // scale is applied.
    scaled->setScale(3);
    scene->addChild(scaled);
    Node* faint = layer({255, 255, 255}, {50, 50}, {1100, 300});
    // 51 / 255 is a fifth, and white at a fifth over black gives 51 in each channel.
    faint->setOpacity(51);
    scene->addChild(faint);
    for (bool enabled : {true, false}) {
        ui::Button* button = ui::Button::create();
        button->setAnchorPoint({0, 0});
        button->setContentSize({80, 40});
        button->setPosition({700, enabled ? 100.0f : 200.0f});
        button->setEnabled(enabled);
        scene->addChild(button);
    }
    // The higher z is on top whatever the order of adding.
    scene->addChild(layer({255, 0, 0}, {100, 100}, {100, 100}), 2);
    scene->addChild(layer({0, 0, 255}, {100, 100}, {150, 100}), 1);

    const Picture picture = draw();
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.width(), 1280);
    EXPECT_EQ(picture.height(), 720);
    const Pixel card = picture.at(110, 550);
    // Two cards that were both missing would also be equal, so the colour must first differ from
    // the background.
    EXPECT_NE(card, kBlack);
    EXPECT_EQ(picture.at(310, 550), card);
    const Pixel enabled = picture.at(740, 120);
    EXPECT_NE(enabled, kBlack);
    EXPECT_NE(picture.at(700, 120), enabled) << "outline";

    struct Probe {
        float x, y;
        Pixel expected;
        const char* what;
    } probes[] = {
        {50, 50, kBlack, "empty screen"},
        {610, 350, kBlue, "rotated child"},
        {650, 410, kBlack, "where the child would be unrotated"},
        {850, 450, kBlack, "hidden node"},
        {920, 120, kYellow, "inside the stencil"},
        {1000, 200, kBlack, "outside the stencil"},
        {920, 420, kYellow, "inside the clipping panel"},
        {1000, 500, kBlack, "outside the clipping panel"},
        {175, 150, kRed, "higher z over lower"},
        {225, 150, kBlue, "lower z where nothing covers it"},
        {1240, 645, kRed, "skewed top edge"},
        {1155, 645, kBlack, "where the top edge would be unskewed"},
        {1150, 150, kBlue, "scaled up"},
        {1125, 325, {51, 51, 51}, "a fifth opaque white"},
        {740, 220, {140, 140, 140}, "disabled button"},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(picture.at(p.x, p.y), p.expected) << p.what;
}

TEST_F(ScenePictureTest, TextIsDrawnInItsColourFromItsBox) {
    ui::Text* text = ui::Text::create("MMMM", "", 40);
    text->setTextColor({0, 255, 0});
    text->setAnchorPoint({0, 0});
    text->setPosition(400, 300);
    scene->addChild(text);
    // Taken once the string and size are set, so the bounds below follow the engine's own measure
    // of the text.
    const Size box = text->getContentSize();

    const Picture picture = draw();
    ASSERT_TRUE(picture.valid());
    // The real glyphs are wider than the engine's measure, so the text may run on to the right.
    int green = 0, outside = 0;
    // Scans a margin of 20 units to the left of, below and above the box, to catch glyphs drawn
    // off their place.
    for (int x = 380; x < 600; ++x)
        for (int y = 280; y < 320 + box.height; ++y) {
            const Pixel p = picture.at(x, y);
            const bool inBox = x >= 400 && y >= 300 && y < 300 + box.height;
            // Counts only nearly solid green. A glyph's smoothed edge blends with the black behind
            // it, about (0, 128, 0) at half cover, and is left out of both counts.
            if (p.g > 200 && p.r < 60 && p.b < 60)
                ++(inBox ? green : outside);
        }
    EXPECT_GT(green, 100);
    EXPECT_EQ(outside, 0);
}

// A node flattened to nothing (a bubble about to pop in) hides itself and its children, and
// everything drawn after it still shows.
TEST_F(ScenePictureTest, ANodeScaledToNothingHidesItsTreeAndNotWhatFollows) {
    // One flattened axis is enough to make a transform that cannot be inverted, and a cairo
    // context given such a matrix stops drawing. Each axis is therefore tried alone as well as
    // both together.
    struct Flat {
        const char* what;
        std::function<void(Node*)> flatten;
    } flats[] = {
        {"scale 0", [](Node* n) { n->setScale(0); }},
        {"scale x 0", [](Node* n) { n->setScaleX(0); }},
        {"scale y 0", [](Node* n) { n->setScaleY(0); }},
    };
    for (const Flat& flat : flats) {
        SCOPED_TRACE(flat.what);
        // The cases share one scene, so the nodes of the case before must go first.
        scene->removeAllChildren();
        Node* bubble = layer({255, 0, 0}, {100, 100}, {100, 100});
        // Lies outside its parent's own square: unflattened it would cover x 300 to 350 and y 100
        // to 150, so the probe at (325, 125) tests the child alone.
        bubble->addChild(layer({255, 255, 0}, {50, 50}, {200, 0}));
        flat.flatten(bubble);
        scene->addChild(bubble);
        // A clipper whose stencil is flattened shows nothing of its content.
        auto* stencil = layer({255, 255, 255}, {100, 100}, {0, 0});
        flat.flatten(stencil);
        ClippingNode* clipper = ClippingNode::create(stencil);
        clipper->setPosition(700, 100);
        // Would fill x 700 to 800 and y 100 to 200 if an empty stencil were taken for no clipping.
        clipper->addChild(layer({255, 255, 0}, {100, 100}, {0, 0}));
        scene->addChild(clipper);
        // Added last, so it is missing if a flattened node before it stops the drawing.
        scene->addChild(layer({0, 0, 255}, {100, 100}, {400, 400}));

        const Picture picture = draw();
        ASSERT_TRUE(picture.valid());
        EXPECT_EQ(picture.at(150, 150), kBlack) << "the flattened node";
        EXPECT_EQ(picture.at(325, 125), kBlack) << "its child";
        EXPECT_EQ(picture.at(750, 150), kBlack) << "under the flattened stencil";
        EXPECT_EQ(picture.at(450, 450), kBlue) << "drawn after it";
    }
}

// A picture of the screen taken into a render texture shows what was in it where it lay, and
// lets what is under it show elsewhere, as a guide's highlight or a frozen run does.
TEST_F(ScenePictureTest, ARenderTexturesPictureShowsWhatWasPaintedIntoIt) {
    Sprite* control = Sprite::create("cards/card.png");
    control->setContentSize({100, 100});
    control->setPosition(300, 200);
    RenderTexture* texture = RenderTexture::create(1280, 720);
    // The control is never added to the scene, so it can reach the picture only through the
    // texture.
    texture->drawNode(control);
    // The same picture drawn plainly, for its colour.
    Sprite* plain = Sprite::create("cards/card.png");
    plain->setContentSize({100, 100});
    plain->setPosition(1000, 600);
    scene->addChild(plain);
    scene->addChild(layer({0, 0, 255}, {100, 100}, {600, 400}));
    Sprite* shown = Sprite::createWithTexture(texture->getTexture());
    // The texture's rows lie the other way up from a plain sprite's; without the flip the control
    // would show at y = 520 instead of 200.
    shown->setFlippedY(true);
    // Centred on the screen at the texture's full size, so a point of the texture lands on the
    // same point of the picture.
    shown->setPosition(640, 360);
    scene->addChild(shown, 1);

    const Picture picture = draw();
    ASSERT_TRUE(picture.valid());
    EXPECT_NE(picture.at(1000, 600), kBlack);
    EXPECT_EQ(picture.at(300, 200), picture.at(1000, 600)) << "the painted picture";
    // The shown sprite lies above the blue layer by its z of 1, so blue here proves that the
    // unpainted part of the texture stayed transparent.
    EXPECT_EQ(picture.at(650, 450), kBlue) << "under the clear part";
    EXPECT_EQ(picture.at(100, 600), kBlack) << "nothing painted or under";
}

// A font without a script's glyphs draws every one of them as the same empty box.
TEST_F(ScenePictureTest, TheTablesScriptsShowTheirOwnGlyphs) {
    const std::pair<const char*, const char*> pairs[] = {
        {"赢", "宝"}, {"ク", "リ"}, {"레", "벨"}, {"П", "Ж"}, {"é", "ô"}};
    // One node serves all the pairs, so two pictures can differ only through the string.
    ui::Text* text = ui::Text::create("", "", 40);
    text->setAnchorPoint({0, 0});
    text->setPosition(400, 300);
    scene->addChild(text);
    const Rect area(400, 300, 60, 48);
    for (const auto& [one, other] : pairs) {
        text->setString(one);
        const std::vector<Pixel> first = draw().area(area);
        text->setString(other);
        const std::vector<Pixel> second = draw().area(area);
        // Equal pictures mean that both characters came out as the same box, or that neither was
        // drawn.
        EXPECT_NE(first, second) << one << " and " << other;
        // A blank first picture would also differ from a drawn second one, so at least one of its
        // pixels must not be black.
        EXPECT_NE(std::count(first.begin(), first.end(), kBlack), static_cast<long>(first.size())) << one;
    }
}

}  // namespace
