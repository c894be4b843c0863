/*
 * Drives sprites, the frame cache, shader effects, render textures and frame animations together.
 * The fixture writes two sheets, one readable and one not, and holds the frame cache singleton.
 * Sprites then take frames, textures and effects by name, are drawn into a RenderTexture whose
 * alpha is read back, or run Animate over stepped time. A frame that no sheet declares gives a
 * placeholder until the cache is set to strict, and null after that, so the strict setting decides
 * what later lookups return.
 */
#include <gtest/gtest.h>

#include <string>

#include "MediaTest.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

class SpriteTest : public MediaTest {
  protected:
    void SetUp() override {
        MediaTest::SetUp();
        // The sheet is JSON in spite of its .plist name; the XML one below is refused. chip.png
        // has no height, so it takes the default of 64.
        writeResource("sheets/board.plist",
                      R"({"frames": {"card.png": {"w": 120, "h": 160}, "chip.png": {"w": 30}}})");
        writeResource("sheets/old.plist", "<?xml version=\"1.0\"?><plist/>");
    }
    SpriteFrameCache& frames = SpriteFrameCache::instance();
};

}  // namespace

TEST_F(SpriteTest, SheetsDeclareFramesAndLookupsAreLenientUnlessStrict) {
    EXPECT_TRUE(frames.addSpriteFramesWithFile("sheets/board.plist"));
    EXPECT_FALSE(frames.addSpriteFramesWithFile("sheets/old.plist"));
    EXPECT_FALSE(frames.addSpriteFramesWithFile("sheets/missing.plist"));
    // Loaded here means asked for: the unreadable and the missing sheet count too, although adding
    // them returned false.
    for (const char* sheet : {"sheets/board.plist", "sheets/old.plist", "sheets/missing.plist"})
        EXPECT_TRUE(frames.isSheetLoaded(sheet)) << sheet;
    EXPECT_FALSE(frames.isSheetLoaded("sheets/other.plist"));

    struct Case {
        std::string name;
        bool strict;
        bool found;
        Size size;
    } cases[] = {
        {"card.png", false, true, {120, 160}}, {"chip.png", false, true, {30, 64}},
        {"ghost.png", false, true, {64, 64}},  {"card.png", true, true, {120, 160}},
        {"ghost.png", true, false, {}},
    };
    for (const auto& c : cases) {
        frames.setStrict(c.strict);
        SpriteFrame* frame = frames.getSpriteFrameByName(c.name);
        Sprite* sprite = Sprite::createWithSpriteFrameName(c.name);
        ASSERT_EQ(frame != nullptr, c.found) << c.name << " strict " << c.strict;
        ASSERT_EQ(sprite != nullptr, c.found) << c.name << " strict " << c.strict;
        if (!c.found)
            continue;
        EXPECT_EQ(frame->getOriginalSize(), c.size) << c.name;
        EXPECT_EQ(sprite->getContentSize(), c.size) << c.name;
        EXPECT_EQ(sprite->getSpriteFrameName(), c.name);
    }
    // ghost.png was asked for in both modes, from the cache and through a sprite, yet it is listed
    // once.
    EXPECT_EQ(frames.misses(), std::vector<std::string>{"ghost.png"});
    allowMissing("frame ghost.png");
}

TEST_F(SpriteTest, FrameSwapsKeepWhatTheGameSet) {
    frames.addSpriteFramesWithFile("sheets/board.plist");
    Sprite* sprite = Sprite::create("pics/loose.png");
    EXPECT_EQ(sprite->getTextureName(), "pics/loose.png");
    EXPECT_EQ(sprite->getContentSize(), SpriteFrameCache::kDefaultFrameSize);
    sprite->setSpriteFrame("card.png");
    EXPECT_EQ(sprite->getSpriteFrameName(), "card.png");
    // For a frame from a sheet the texture name is the sheet's path, while the frame name stays
    // the picture's.
    EXPECT_EQ(sprite->getTextureName(), "sheets/board.plist");
    EXPECT_EQ(sprite->getContentSize(), Size(120, 160));

    frames.setStrict(true);
    allowMissing("frame ghost.png");
    // In strict mode an unknown name leaves the sprite as it was, still on card.png; the copy made
    // from its frame confirms this by its 120 x 160 size.
    sprite->setSpriteFrame("ghost.png");
    EXPECT_EQ(sprite->getSpriteFrameName(), "card.png");
    Sprite* copy = Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    EXPECT_EQ(copy->getContentSize(), Size(120, 160));
    sprite->setTexture("pics/die_3.png");
    EXPECT_EQ(sprite->getSpriteFrameName(), "pics/die_3.png");

    sprite->setFlippedY(true);
    EXPECT_TRUE(sprite->isFlippedY());
    EXPECT_FALSE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->setEffect(ShaderCache::kGrey));
    EXPECT_EQ(sprite->getEffect(), "grey");
    EXPECT_FALSE(sprite->setEffect("sepia"));
    EXPECT_EQ(sprite->getEffect(), "grey");
    EXPECT_TRUE(sprite->setEffect(""));
    EXPECT_EQ(sprite->getGLProgram(), nullptr);
    EXPECT_EQ(Sprite::create()->getContentSize(), Size());
    EXPECT_EQ(Sprite::create("")->getContentSize(), Size());
}

TEST_F(SpriteTest, SpritesOfOnePictureShareItsSampling) {
    Sprite* first = Sprite::create("pics/ground.png");
    EXPECT_TRUE(first->getTexture()->isAntiAliased());
    // The sampling mode belongs to the texture, which is shared by path: a sprite made later from
    // ground.png gets the aliased one, while sky.png has its own.
    first->getTexture()->setAliasTexParameters();
    EXPECT_FALSE(Sprite::create("pics/ground.png")->getTexture()->isAntiAliased());
    EXPECT_TRUE(Sprite::create("pics/sky.png")->getTexture()->isAntiAliased());
}

TEST_F(SpriteTest, ProgramsFromFilesFailWhenTheFileIsMissing) {
    writeResource("shaders/warm.fsh", "gl_FragColor = c;");
    EXPECT_NE(GLProgram::createWithFile("warm", "shaders/warm.fsh"), nullptr);
    EXPECT_EQ(GLProgram::createWithFile("cold", "shaders/cold.fsh"), nullptr);
    // setEffect finds programs by name in the shader cache, so warm has to be added there before a
    // sprite can use it.
    ShaderCache::instance().addProgram(GLProgram::createWithFile("warm", "shaders/warm.fsh"));
    EXPECT_TRUE(Sprite::create()->setEffect("warm"));
}

TEST_F(SpriteTest, RenderTextureReadsBackAlphaWhereDrawnNodesCover) {
    RefPtr<RenderTexture> texture = RenderTexture::create(200, 100);
    auto* holder = Node::create();
    holder->setPosition(10, 0);
    auto* card = Sprite::create("pics/card.png");  // 64 x 64
    card->setName("card");
    card->setAnchorPoint({0.5f, 0.5f});
    card->setPosition(50, 40);  // world box x 28..92, y 8..72
    auto* hidden = Sprite::create("pics/hidden.png");
    hidden->setVisible(false);
    hidden->setPosition(150, 10);
    holder->addChild(card);
    holder->addChild(hidden);
    scene->addChild(holder);

    // Nodes visited between begin and end are recorded for the texture; the hidden sprite is
    // skipped, which leaves one.
    texture->begin();
    holder->visit();
    texture->end();
    ASSERT_EQ(texture->drawn().size(), 1u);
    EXPECT_EQ(texture->drawn()[0].name, "card");
    // The box takes in its low edges and leaves out its high ones: x 28 and 91 are covered, 27 and
    // 92 are not. The hidden sprite lies at (160, 20) and adds nothing. The last two points are
    // outside the texture, which reads as 0.
    struct Case {
        int x, y;
        unsigned char alpha;
    } cases[] = {{60, 40, 255}, {28, 8, 255}, {91, 71, 255}, {27, 40, 0}, {92, 40, 0},
                 {60, 72, 0},   {160, 20, 0}, {-1, 40, 0},   {60, 100, 0}};
    const Image image = texture->newImage();
    for (const auto& c : cases) {
        EXPECT_EQ(texture->alphaAt(c.x, c.y), c.alpha) << c.x << "," << c.y;
        // Image rows run from the top, the texture's y from the bottom: with a height of 100, y 40
        // is row 59.
        EXPECT_EQ(image.alphaAt(c.x, image.getHeight() - 1 - c.y), c.alpha) << c.x << "," << c.y;
    }
    // Drawing outside begin/end records nothing; clear forgets.
    stepFrames(1);
    EXPECT_EQ(texture->drawn().size(), 1u);
    texture->clear();
    EXPECT_EQ(texture->alphaAt(60, 40), 0);
    texture->drawNode(card);
    EXPECT_EQ(texture->alphaAt(60, 40), 255);

    Sprite* shot = Sprite::createWithTexture(texture->getTexture());
    EXPECT_EQ(shot->getContentSize(), Size(200, 100));
    EXPECT_EQ(shot->getTextureName(), texture->getSprite()->getTextureName());
}

TEST_F(SpriteTest, RoundFramesAndTurnedNodesCoverOnlyTheirOwnShape) {
    // An unknown shape name such as star falls back to a box.
    writeResource("sheets/eggs.plist", R"({"frames": {"egg.png": {"w": 100, "h": 120, "shape": "ellipse"},
                                                     "odd.png": {"shape": "star"}}})");
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheets/eggs.plist"));
    EXPECT_EQ(frames.getSpriteFrameByName("egg.png")->getShape(), PictureShape::Ellipse);
    EXPECT_EQ(frames.getSpriteFrameByName("odd.png")->getShape(), PictureShape::Box);
    // The egg drawn centred into a texture of its own size, as a hit test does.
    RefPtr<RenderTexture> eggTexture = RenderTexture::create(100, 120);
    auto* egg = Sprite::createWithSpriteFrameName("egg.png");
    egg->setPosition(50, 60);
    egg->setAnchorPoint({0.5f, 0.5f});
    eggTexture->drawNode(egg);
    // A square turned by 45 degrees about its centre: its corners stick out of its old box.
    RefPtr<RenderTexture> turnedTexture = RenderTexture::create(200, 200);
    auto* turned = Sprite::create("pics/turned.png");  // 64 x 64
    turned->setAnchorPoint({0.5f, 0.5f});
    turned->setPosition(100, 100);
    turned->setRotation(45);
    turnedTexture->drawNode(turned);
    // The egg has half axes 50 and 60 about (50, 60): (15, 15) gives 0.49 + 0.5625, just over 1,
    // so it is outside. The turned square reaches 32 x 1.414, about 45, along the axes. So (100,
    // 144) is inside, while (70, 70), 30 off on both axes, sums to 60 and is outside, though the
    // unturned box of 68..132 would hold it.
    struct Case {
        RenderTexture* texture;
        int x, y;
        unsigned char alpha;
    } cases[] = {
        {eggTexture.get(), 50, 60, 255},      {eggTexture.get(), 1, 60, 255},
        {eggTexture.get(), 50, 118, 255},     {eggTexture.get(), 3, 3, 0},
        {eggTexture.get(), 96, 115, 0},       {eggTexture.get(), 15, 15, 0},
        {turnedTexture.get(), 100, 144, 255}, {turnedTexture.get(), 100, 100, 255},
        {turnedTexture.get(), 70, 70, 0},     {turnedTexture.get(), 130, 131, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.texture->alphaAt(c.x, c.y), c.alpha) << c.x << "," << c.y;
}

TEST_F(SpriteTest, AnimateShowsEachFrameInItsSlotAndRestores) {
    auto* animation = Animation::create();
    for (const char* name : {"a.png", "b.png", "c.png", "start.png"})
        allowMissing(std::string("frame ") + name);  // placeholder frames will do
    for (const char* name : {"a.png", "b.png", "c.png"})
        animation->addSpriteFrameWithName(name);
    // A slot is 0.1 s, 6 frames, so three pictures take 18 frames and two loops 36. The picture
    // changes on the frame that reaches the slot: b.png at 6, c.png at 12, a.png again at 18. At
    // 36 the frame from before the action is back.
    animation->setDelayPerUnit(0.1f);
    animation->setLoops(2);
    animation->setRestoreOriginalFrame(true);
    AnimationCache::instance().addAnimation(animation, "abc");
    ASSERT_EQ(AnimationCache::instance().getAnimation("abc"), animation);

    struct Case {
        int frames;  // since the start
        std::string shown;
    } cases[] = {{1, "a.png"},  {5, "a.png"},  {6, "b.png"},     {12, "c.png"},
                 {18, "a.png"}, {35, "c.png"}, {36, "start.png"}};
    auto* sprite = Sprite::createWithSpriteFrameName("start.png");
    scene->addChild(sprite);
    sprite->runAction(Animate::create(AnimationCache::instance().getAnimation("abc")));
    int done = 0;
    for (const auto& c : cases) {
        stepFrames(c.frames - done);
        done = c.frames;
        EXPECT_EQ(sprite->getSpriteFrameName(), c.shown) << "frame " << c.frames;
    }

    // One long step inside a sequence lands where the short ones do; without restore the last stays.
    animation->setRestoreOriginalFrame(false);
    animation->setLoops(1);
    sprite->runAction(Sequence::create({DelayTime::create(0.05f), Animate::create(animation)}));
    // The delay uses 0.05 s of the step, leaving 0.25 s for Animate, which falls in the third
    // slot. The ten frames after it run the animation out at 0.3 s, and c.png stays.
    Director::instance().mainLoop(0.3f);
    EXPECT_EQ(sprite->getSpriteFrameName(), "c.png");
    stepFrames(10);
    EXPECT_EQ(sprite->getSpriteFrameName(), "c.png");
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}
