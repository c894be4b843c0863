/*
 * Exercises loading node trees and timelines from JSON layouts that are written into a temporary
 * resource root. A test asks the loader for a tree by name, adds it to the running scene where
 * touches, world positions or time matter, and reads nodes back by name or path. Timelines come
 * from a separate call and are run as an action on the tree before the main loop moves them. Tests
 * that cause a recorded miss name it with allowMissing, in the same words the loader uses.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayoutLoader.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "support/Touch.h"

using namespace engine;

namespace {

// The timeline tests depend on these exact frames: "open" ends at 40, where the event "opened"
// also sits, and "close" ends at 100, the last frame of the timeline.
constexpr const char* kPopup = R"({
  "root": {"type": "node", "name": "popup", "size": [1280, 720],
    "children": [
      {"type": "button", "name": "btn_ok", "tag": 7, "position": [640, 200], "size": [200, 80],
       "anchor": [0, 1], "scale": [1.5, -1], "rotation": 10, "opacity": 0, "color": [10, 20, 30],
       "userData": "ok", "title": "OK", "z": 3, "properties": {"ComExtensionData": "fit 200 80"}},
      {"type": "node", "name": "panel", "visible": false,
       "children": [{"type": "text", "name": "txt_title", "text": "Hello", "fontSize": 20}]},
      {"type": "scrollView", "name": "list", "size": [300, 400], "innerSize": [300, 900],
       "children": [{"type": "node", "name": "row"}]}
    ]},
  "timeline": {"frames": 100, "animations": {"open": [0, 40], "close": [80, 100]},
               "events": [{"frame": 20, "name": "half"}, {"frame": 40, "name": "opened"}]}
})";

class LayoutTest : public GameTest {
  protected:
    // The base set-up comes first because the files go under tempDir(). Each stream is a temporary
    // that closes at the end of its statement, so the contents are on disk before a test loads
    // them.
    void SetUp() override {
        GameTest::SetUp();
        std::filesystem::create_directories(tempDir() / "layouts");
        std::ofstream(tempDir() / "layouts" / "popup.json") << kPopup;
        std::ofstream(tempDir() / "layouts" / "broken.json") << "{ not json";
        FileUtils::instance().setResourceRoot(tempDir().string());
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(LayoutTest, EveryFieldRoundTrips) {
    // The file on disk is popup.json. The name is accepted with the .csb ending here and without
    // an ending in other tests.
    Node* root = LayoutLoader::instance().createNode("popup.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "popup");
    auto* ok = findChild<ui::Button>(root, "btn_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTag(), 7);
    EXPECT_EQ(ok->getPosition(), Vec2(640, 200));
    EXPECT_EQ(ok->getContentSize(), Size(200, 80));
    EXPECT_EQ(ok->getAnchorPoint(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(ok->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(ok->getScaleY(), -1);
    EXPECT_FLOAT_EQ(ok->getRotation(), 10);
    EXPECT_EQ(ok->getOpacity(), 0);
    EXPECT_EQ(ok->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(ok->getUserData(), "ok");
    EXPECT_EQ(ok->getLocalZOrder(), 3);
    EXPECT_EQ(ok->getTitleText(), "OK");
    // The property comes back as a pointer, so null has to be ruled out before the next line
    // dereferences it.
    ASSERT_NE(ok->getComponentProperty("ComExtensionData"), nullptr);
    EXPECT_EQ(*ok->getComponentProperty("ComExtensionData"), "fit 200 80");
    EXPECT_FALSE(root->getChildByName("panel")->isVisible());
    // The path leads through "panel", which is hidden; visibility plays no part in lookup.
    auto* title = findChild<ui::Text>(root, "panel/txt_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Hello");
    EXPECT_NE(findChild<Node>(root, "list/row"), nullptr);
    // The bare name is found at depth, but the node is a text, so the cast lookup gives null and
    // records a miss that names the node the search began from.
    EXPECT_EQ(findChild<ui::Button>(root, "txt_title"), nullptr);  // wrong type
    allowMissing("child \"txt_title\" under \"popup\" has another type");
}

// A file that gives no anchor leaves each node at its kind's: pictures, texts and widgets centred
// on their position, frames for other nodes (plain nodes, layers, panels and views) from their
// bottom left.
TEST_F(LayoutTest, ANodeWithoutAnAnchorIsPlacedByItsKind) {
    // The flag says whether the kind is expected to be centred on its position.
    const std::vector<std::pair<std::string, bool>> kinds = {
        {"sprite", true},      {"image", true},      {"button", true},      {"text", true},
        {"bitmapText", true},  {"loadingBar", true}, {"node", false},       {"layer", false},
        {"colorLayer", false}, {"panel", false},     {"scrollView", false}, {"listView", false},
        {"pageView", false}};
    std::string children;
    for (const auto& [type, centred] : kinds)
        children += std::string(children.empty() ? "" : ",") + R"({"type": ")" + type + R"(", "name": ")" +
                    type + R"(", "position": [300, 200], "size": [100, 40], "text": "Hello"})";
    std::ofstream(tempDir() / "layouts" / "kinds.json")
        << R"({"root": {"type": "node", "name": "root", "size": [1280, 720], "children": [)" << children
        << "]}}";
    Node* root = LayoutLoader::instance().createNode("kinds");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));
    // The root sits with its bottom left at the world origin, so the children's positions can be
    // compared directly with world boxes.
    scene->addChild(root);
    for (const auto& [type, centred] : kinds) {
        SCOPED_TRACE(type);
        Node* node = root->getChildByName(type);
        ASSERT_NE(node, nullptr);
        // Texts take their size from the string.
        const Size size = node->getContentSize();
        // At zero size a centred node and a bottom-left one would have the same box origin, and
        // the check below would prove nothing.
        EXPECT_GT(size.width, 0);
        const Rect box = node->getWorldBoundingBox();
        // A centred 100 x 40 node at (300, 200) starts at (250, 180); one placed by its bottom
        // left starts at (300, 200) itself.
        EXPECT_EQ(box.origin, centred ? Vec2(300 - size.width / 2, 200 - size.height / 2) : Vec2(300, 200));
    }
}

// The button in the file has opacity 0, a negative y scale and a turn of 10 degrees, so the tap
// has to find it through the whole transform and must not skip it for being invisible to the eye.
TEST_F(LayoutTest, LoadedButtonIsHitThroughTheRealTouchPathEvenAtOpacityZero) {
    Node* root = LayoutLoader::instance().createNode("popup");
    scene->addChild(root);
    int ended = 0;
    findChild<ui::Button>(root, "btn_ok")->addTouchEventListener([&](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::Ended)
            ++ended;
    });
    EXPECT_TRUE(tapWidget(root, "btn_ok"));
    EXPECT_EQ(ended, 1);
}

TEST_F(LayoutTest, MissingFileGivesPlaceholderUnlessStrict) {
    auto& loader = LayoutLoader::instance();
    // The loader is a shared instance, so this mode would outlast the test if strict were not
    // turned on again further down.
    loader.setStrict(false);
    Node* root = loader.createNode("nowhere.csb");
    ASSERT_NE(dynamic_cast<LayoutPlaceholder*>(root), nullptr);
    EXPECT_TRUE(loader.placeholders().count("nowhere.csb"));
    // A placeholder makes the child that is asked for, with the type asked for. The second lookup
    // must return the same node, or listeners set on the first would be lost.
    auto* made = findChild<ui::Button>(root, "panel/btn_buy");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(findChild<ui::Button>(root, "panel/btn_buy"), made);
    // A placeholder's timeline accepts any such range, here 500 to 900, whereas a loaded one
    // refuses frames beyond its end.
    EXPECT_TRUE(loader.createTimeline("nowhere.csb")->gotoFrameAndPlay(500, 900, false));
    loader.setStrict(true);
    EXPECT_EQ(loader.createNode("nowhere.csb"), nullptr);
    EXPECT_EQ(loader.createNode("broken"), nullptr);
    Node* real = loader.createNode("popup");
    EXPECT_EQ(findChild<ui::Button>(real, "btn_missing"), nullptr);
    // Misses keep the order in which they first happened and the name as it was asked for.
    // "nowhere.csb" is requested three times above but is listed once.
    const std::vector<std::string> missed = {"layout nowhere.csb", "layout broken",
                                             "child \"btn_missing\" under \"popup\""};
    EXPECT_EQ(loader.misses(), missed);
    for (const std::string& what : missed)
        allowMissing(what);
}

TEST_F(LayoutTest, TimelineRangesEventsAndLastFrameAtSixtyFramesASecond) {
    struct Case {
        float stepSeconds;
        int steps;
    };
    // At sixty frames a second these are 40 steps of one frame, one step of 40 frames, and three
    // steps of 15. The last reaches 45 and so runs past the end of "open".
    for (Case c : {Case{1.0f / 60, 40}, Case{2.0f / 3, 1}, Case{0.25f, 3}}) {
        Node* root = LayoutLoader::instance().createNode("popup");
        scene->addChild(root);
        Timeline* timeline = LayoutLoader::instance().createTimeline("popup");
        root->runAction(timeline);
        std::vector<std::string> events;
        int lastFrames = 0;
        timeline->setFrameEventCallFunc([&](const FrameEvent& e) { events.push_back(e.name); });
        timeline->setLastFrameCallFunc([&] { ++lastFrames; });
        ASSERT_TRUE(timeline->play("open", false));
        for (int i = 0; i < c.steps; ++i)
            Director::instance().mainLoop(c.stepSeconds);
        // A step that jumps over several frames must still deliver each event once and in order,
        // including the one on the closing frame.
        EXPECT_EQ(events, (std::vector<std::string>{"half", "opened"})) << c.stepSeconds;
        EXPECT_EQ(lastFrames, 1);
        EXPECT_FALSE(timeline->isPlaying());
        // Playback stops on the end of the range, even in the case whose time adds up to 45
        // frames.
        EXPECT_EQ(timeline->getCurrentFrame(), 40);
        // Takes this tree away so that the next case starts without an older popup in the scene.
        root->removeFromParent();
    }
}

TEST_F(LayoutTest, TimelineLoopsHoldsAndRefusesRangesOutsideIt) {
    Node* root = LayoutLoader::instance().createNode("popup");
    scene->addChild(root);
    Timeline* timeline = LayoutLoader::instance().createTimeline("popup");
    root->runAction(timeline);
    int loops = 0;
    timeline->setLastFrameCallFunc([&] { ++loops; });
    // The start, 90, lies inside the timeline, but the end, 120, is past its 100 frames, so the
    // whole range is refused.
    EXPECT_FALSE(timeline->gotoFrameAndPlay(90, 120, false));
    ASSERT_TRUE(timeline->gotoFrameAndPlay(80, 100, true));
    // 50 frames in one step over a 20-frame range: 40 of them complete two loops and the other 10
    // lead from 80 to 90. The callback has to run once for each completed loop.
    Director::instance().mainLoop(50.0f / 60);  // two and a half loops
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(timeline->getCurrentFrame(), 90);
    // Frame 15 lies outside the looping range; the pause must drop that range, or the next second
    // would move the frame.
    timeline->gotoFrameAndPause(15);
    Director::instance().mainLoop(1.0f);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(LayoutTest, LastFrameCallbackMayRemoveTheLayout) {
    Node* root = LayoutLoader::instance().createNode("popup");
    scene->addChild(root);
    Timeline* timeline = LayoutLoader::instance().createTimeline("popup");
    root->runAction(timeline);
    // The tree that runs the timeline is removed from inside the timeline's own callback, so the
    // update in progress must not touch freed nodes when the callback returns.
    timeline->setLastFrameCallFunc([root] { root->removeFromParent(); });
    timeline->play("close", false);
    // "close" takes 20 frames; the other ten steps run after the removal and would reveal anything
    // still pointing at the tree.
    stepFrames(30);
    EXPECT_EQ(scene->getChildByName("popup"), nullptr);
}
