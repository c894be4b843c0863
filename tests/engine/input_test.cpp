/*
 * Checks how EventDispatcher hands touches and keys to listeners tied to scene nodes, and how
 * buttons turn touches into events. The fixture runs one scene and hangs logging listeners or
 * buttons on its nodes; a test then sends a gesture and compares the shared log with the expected
 * lines. Order in the log is order of delivery, so it shows who was on top as well as who heard
 * the touch. Gestures are given in view points, while nodes are laid out in design points.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"
#include "support/Touch.h"

using namespace engine;
using engine::ui::Button;
using engine::ui::TouchEventType;

namespace {

// The returned pointer is not owned by the caller. The parent holds the node, so it is good only
// while the node stays in the tree.
Node* addNode(Node* parent, const std::string& name, int z = 0) {
    auto* node = Node::create();
    node->setName(name);
    parent->addChild(node, z);
    return node;
}

class InputTest : public GameTest {
  protected:
    void SetUp() override {
        // The base fixture goes first, because the scene is then handed to the Director that the
        // whole test uses.
        GameTest::SetUp();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }

    // A listener that claims every touch and writes "<name> <phase>" to the log.
    EventListenerTouchOneByOne* listen(Node* node, bool swallow = false, bool claim = true) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name is copied into the callbacks, so they can still write to the log without
        // touching the node. It must be set before listen is called.
        const std::string name = node->getName();
        l->onTouchBegan = [this, name, claim](Touch*) {
            log.push_back(name + " began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*) { log.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*) { log.push_back(name + " cancelled"); };
        EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    Button* addButton(Node* parent, const std::string& name, Rect box) {
        auto* button = Button::create("b.png");
        button->setName(name);
        button->setContentSize(box.size);
        // box gives the lower left corner and the size, while the position is the middle.
        // Rect(100, 100, 100, 100) puts the button at (150, 150).
        button->setPosition(box.origin + Vec2(box.size.width / 2, box.size.height / 2));
        button->addTouchEventListener([this, name](Ref*, TouchEventType type) {
            // Indexed by the value of the event type, so the words must stay in the order of that
            // enum.
            static const char* kNames[] = {"began", "moved", "ended", "canceled"};
            log.push_back(name + " " + kNames[static_cast<int>(type)]);
        });
        parent->addChild(button);
        return button;
    }

    // With the fixture's 1280x720 view, view points are design points with y flipped.
    static Vec2 view(Vec2 design) { return {design.x, 720 - design.y}; }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

// One tree shape and the order in which its two listeners should hear a touch, topmost first.
struct OrderCase {
    const char* label;
    // Builds the tree and returns the nodes named "a" and "b" that get listeners, a first.
    std::function<std::pair<Node*, Node*>(Scene*)> build;
    std::vector<std::string> expected;
};

TEST_F(InputTest, TouchGoesToTheTopmostListenerFirst) {
    const std::vector<OrderCase> cases = {
        {"later sibling above",
         [](Scene* s) {
             // The braces matter: they fix evaluation from left to right, so a is added before b.
             // With parentheses the order would be unspecified, and the sibling order with it.
             return std::pair{addNode(s, "a"), addNode(s, "b")};
         },
         {"b began", "a began"}},
        {"higher z above a later sibling",
         [](Scene* s) {
             return std::pair{addNode(s, "a", 2), addNode(s, "b", 1)};
         },
         {"a began", "b began"}},
        {"child above its parent",
         [](Scene* s) {
             Node* a = addNode(s, "a");
             return std::pair{a, addNode(a, "b")};
         },
         {"b began", "a began"}},
        {"negative-z child below its parent",
         [](Scene* s) {
             Node* a = addNode(s, "a");
             return std::pair{a, addNode(a, "b", -1)};
         },
         {"a began", "b began"}},
        {"a deep child of a lower branch stays below a higher branch",
         [](Scene* s) {
             // Order is decided where the branches part: low has z 1 and high has z 2. The 100s
             // below low do not lift a above b, even though b has z -5 within its own branch.
             Node* low = addNode(s, "low", 1);
             Node* high = addNode(s, "high", 2);
             return std::pair{addNode(addNode(low, "mid", 100), "a", 100), addNode(high, "b", -5)};
         },
         {"b began", "a began"}},
        {"z changed after adding",
         [](Scene* s) {
             Node* a = addNode(s, "a");
             Node* b = addNode(s, "b");
             // Equal z would leave b on top as the later sibling; raising a to 3 after both were
             // added must turn the order around.
             a->setLocalZOrder(3);
             return std::pair{a, b};
         },
         {"a began", "b began"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Removing the nodes takes their listeners along, so each case begins with only its own
        // two.
        scene->removeAllChildren();
        log.clear();
        auto [a, b] = c.build(scene);
        // The listener of a is registered first in every case, yet either one may come out on top,
        // so registration order cannot be what decides.
        listen(a);
        listen(b);
        EventDispatcher::instance().touchBegan(view({10, 10}));
        // Ends the touch, so none is left down for the next case. It also logs two cancelled
        // lines, which the resize cuts off; if fewer than two lines were logged, resize would pad
        // with blanks and the comparison would fail.
        EventDispatcher::instance().touchCancelled(view({10, 10}));
        log.resize(2);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(InputTest, SwallowingClaimerKeepsTheTouchFromListenersBelow) {
    struct Case {
        // swallow and claim apply to the top listener only; the bottom one always claims and never
        // swallows.
        bool swallow, claim;
        std::vector<std::string> expected;
        std::vector<std::string> holders;  // who holds the touch while it is down, topmost first
    };
    const std::vector<Case> cases = {
        {true, true, {"top began", "top moved", "top ended"}, {"top"}},
        {false,
         true,
         {"top began", "bottom began", "top moved", "bottom moved", "top ended", "bottom ended"},
         {"top", "bottom"}},
        // A listener that does not claim does not swallow either.
        {true, false, {"top began", "bottom began", "bottom moved", "bottom ended"}, {"bottom"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "swallow " << c.swallow << " claim " << c.claim);
        scene->removeAllChildren();
        log.clear();
        // Added first and so lies below: with equal z the later sibling is on top.
        listen(addNode(scene, "bottom"));
        listen(addNode(scene, "top"), c.swallow, c.claim);
        auto& dispatcher = EventDispatcher::instance();
        // Claiming is settled on the began phase. Only listeners that claimed then are holders and
        // hear the move and the end, which is why a top listener that declines logs just its first
        // line.
        dispatcher.touchBegan(view({5, 5}));
        std::vector<std::string> holders;
        for (Node* node : dispatcher.holders())
            holders.push_back(node->getName());
        EXPECT_EQ(holders, c.holders);
        dispatcher.touchMoved(view({6, 6}));
        dispatcher.touchEnded(view({6, 6}));
        EXPECT_EQ(log, c.expected);
        EXPECT_TRUE(dispatcher.holders().empty());
    }
}

// Three ways to be passed over: an invisible ancestor, a node outside the running scene, and a
// listener switched off. The plain node shows that the tap itself was delivered.
TEST_F(InputTest, ListenersOfHiddenDetachedOrDisabledNodesAreSkipped) {
    Node* hiddenParent = addNode(scene, "hiddenParent");
    listen(addNode(hiddenParent, "underHidden"));
    hiddenParent->setVisible(false);
    RefPtr<Node> detached = Node::create();
    detached->setName("detached");
    listen(detached.get());
    // This disables the listener, not the node it belongs to.
    listen(addNode(scene, "disabled"))->setEnabled(false);
    listen(addNode(scene, "plain"));
    EventDispatcher::instance().tap(view({1, 1}));
    EXPECT_EQ(log, (std::vector<std::string>{"plain began", "plain ended"}));
}

TEST_F(InputTest, ListenerGoesWithItsNodeAndTouchesSurviveRemovalDuringDelivery) {
    Node* bottom = addNode(scene, "bottom");
    listen(bottom);
    Node* top = addNode(scene, "top");
    // Holding the listener here lets the test look at it after its node is gone.
    RefPtr<EventListenerTouchOneByOne> l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*) {
        // Frees both nodes, this listener's own among them, while the touch is delivered.
        scene->removeAllChildren();
        return true;
    };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l.get(), top);
    stepFrames(1);  // only the graph holds the nodes now
    // Taken after both listeners are registered, so the drop of two below counts exactly the
    // listeners of top and bottom.
    const size_t before = EventDispatcher::instance().listenerCount();
    EventDispatcher::instance().tap(view({1, 1}));
    // The bottom listener was due to hear this touch too, but its node was removed before its
    // turn, so it must be skipped and not called.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(EventDispatcher::instance().listenerCount(), before - 2);
    EXPECT_EQ(l->getNode(), nullptr);
}

TEST_F(InputTest, ButtonReportsBeganThenEndedOrCanceledByWhereTheFingerLifts) {
    struct Case {
        const char* label;
        std::function<void()> gesture;
        std::vector<std::string> expected;
    };
    auto& d = EventDispatcher::instance();
    const std::vector<Case> cases = {
        {"lifted inside",
         [&] {
             d.tap(view({150, 150}));
         },
         {"button began", "button ended"}},
        {"dragged out and lifted outside",
         [&] {
             d.touchBegan(view({150, 150}));
             d.touchMoved(view({500, 500}));
             // Writes the state into the log in the middle of the drag: once the finger is
             // outside, the button is no longer highlighted, though it still holds the touch and
             // reports how it ends.
             log.push_back(std::string("highlighted ") +
                           (scene->getChildByName<Button>("button")->isHighlighted() ? "yes" : "no"));
             d.touchEnded(view({500, 500}));
         },
         {"button began", "button moved", "highlighted no", "button canceled"}},
        {"dragged out and back in",
         [&] {
             // Leaving the button does not give up the touch. Only the place where the finger
             // lifts decides, so coming back inside still gives ended.
             d.touchBegan(view({150, 150}));
             d.touchMoved(view({500, 500}));
             d.touchMoved(view({160, 160}));
             d.touchEnded(view({160, 160}));
         },
         {"button began", "button moved", "button moved", "button ended"}},
        {"cancelled by the system",
         [&] {
             d.touchBegan(view({150, 150}));
             d.touchCancelled(view({150, 150}));
         },
         {"button began", "button canceled"}},
        {"began outside",
         [&] {
             d.tap(view({50, 50}));
         },
         {}},
    };
    // The gestures look the button up when they run, so it can be added after the cases are built.
    // All of them share this one button, hence the check that each leaves it without highlight.
    addButton(scene, "button", Rect(100, 100, 100, 100));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        log.clear();
        c.gesture();
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(scene->getChildByName<Button>("button")->isHighlighted());
    }
}

// The view is twice the design size on both axes, so a dispatcher that skipped the scaling would
// read the tap at design x 2000, off to the right of both buttons.
TEST_F(InputTest, TapAtViewPointOnScaledViewReachesTheButtonUnderIt) {
    GLView* glView = Director::instance().getOpenGLView();
    glView->setFrameSize({2560, 1440});
    glView->setDesignResolutionSize(1280, 720, ResolutionPolicy::ExactFit);
    addButton(scene, "left", Rect(100, 300, 200, 100));
    addButton(scene, "right", Rect(900, 300, 200, 100));
    // Design (1000, 350) is view (2000, 1440 - 700) on the doubled frame.
    EventDispatcher::instance().tap({2000, 740});
    EXPECT_EQ(log, (std::vector<std::string>{"right began", "right ended"}));
    log.clear();
    // The helper gets only a name and has to work out the view point itself: the middle of the
    // left button, design (200, 350), is view (400, 740).
    EXPECT_TRUE(tapWidget(scene, "left"));
    EXPECT_EQ(log, (std::vector<std::string>{"left began", "left ended"}));
}

TEST_F(InputTest, TapWidgetHonoursASwallowingOverlayAndReportsMissingWidgets) {
    addButton(scene, "under", Rect(100, 100, 100, 100));
    auto* overlay = ui::Widget::create();
    overlay->setContentSize({1280, 720});
    overlay->setTouchEnabled(true);
    scene->addChild(overlay);
    // True means that the widget was found and tapped, not that it heard the tap. The overlay,
    // added later, lies on top and swallows the touch, so the log stays empty.
    EXPECT_TRUE(tapWidget(scene, "under"));
    EXPECT_TRUE(log.empty());
    // Widgets swallow touches unless told otherwise; with that off, the touch goes on to the
    // button below.
    overlay->setSwallowTouches(false);
    EXPECT_TRUE(tapWidget(scene, "under"));
    EXPECT_EQ(log, (std::vector<std::string>{"under began", "under ended"}));
    EXPECT_FALSE(tapWidget(scene, "nothing"));
    scene->getChildByName<Button>("under")->setEnabled(false);
    // A disabled button gives the same false as a name that is not there, so the result alone does
    // not tell the two apart.
    EXPECT_FALSE(tapWidget(scene, "under"));
}

TEST_F(InputTest, KeyboardListenersHearKeyCodesWhileTheirNodeRuns) {
    std::vector<std::string> keys;
    auto* l = EventListenerKeyboard::create();
    l->onKeyPressed = [&](int code) { keys.push_back("pressed " + std::to_string(code)); };
    l->onKeyReleased = [&](int code) { keys.push_back("released " + std::to_string(code)); };
    Node* node = addNode(scene, "home");
    node->setVisible(false);  // keys do not care
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, node);
    EventDispatcher::instance().keyPressed(124);
    EventDispatcher::instance().keyReleased(124);
    // Keeps the node alive after it leaves the scene, so the silence that follows comes from the
    // node no longer running and not from its destruction.
    RefPtr<Node> keep = node;
    node->removeFromParent();
    EventDispatcher::instance().keyReleased(6);
    EXPECT_EQ(keys, (std::vector<std::string>{"pressed 124", "released 124"}));
}

}  // namespace
