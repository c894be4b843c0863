/*
 * Checks the scene graph: when nodes are destroyed, how children are ordered and found, how enter
 * and exit travel, and how transforms, opacity and colour pass down. A created node has no lasting
 * owner until a parent or a RefPtr holds it, and an unowned one goes when the next frame has run.
 * Probe keeps its live count and its log in static members, which outlast a test, so the fixture
 * resets them before each one.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// Counts live instances so tests can see exactly when the graph destroys a node.
struct Probe : Node {
    static inline int alive = 0;
    static inline std::vector<std::string> log;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    // The result is a raw pointer without a lasting owner; add it to a parent or hold it before
    // stepping a frame.
    static Probe* create(const std::string& name) {
        auto* p = createRef<Probe>();
        p->setName(name);
        return p;
    }
    void onEnter() override {
        // Logged before the base call, which passes the enter on to the children, so a parent's
        // line comes ahead of theirs.
        log.push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        // The base call comes first here, so the children's exits are logged before their
        // parent's.
        Node::onExit();
        log.push_back("exit " + getName());
    }
};

class NodeTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Probe::alive = 0;
        Probe::log.clear();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    Scene* scene = nullptr;
};

std::vector<std::string> childNames(const Node* n) {
    std::vector<std::string> names;
    for (auto* c : n->getChildren())
        names.push_back(c->getName());
    return names;
}

}  // namespace

TEST_F(NodeTest, PoolDrainsUnownedNodesAndParentKeepsChildren) {
    Probe::create("loose");
    auto* kept = Probe::create("kept");
    scene->addChild(kept);
    // No frame has run yet, so even the unowned node is still alive.
    EXPECT_EQ(Probe::alive, 2);
    stepFrames(1);
    EXPECT_EQ(Probe::alive, 1);
    kept->removeFromParent();
    // The frame above released the pool's hold, which left the parent as the last owner; removal
    // therefore destroys the node at once.
    EXPECT_EQ(Probe::alive, 0);
}

TEST_F(NodeTest, RefPtrKeepsRemovedNodeAlive) {
    RefPtr<Probe> held = Probe::create("held");
    scene->addChild(held.get());
    // Without this frame the pool would still hold the node, and its survival below would not show
    // that the RefPtr keeps it.
    stepFrames(1);
    held->removeFromParent();
    EXPECT_EQ(Probe::alive, 1);
    held.reset();
    EXPECT_EQ(Probe::alive, 0);
}

TEST_F(NodeTest, ZOrderSortsStablyAndLookupsFindByNameTagAndPath) {
    auto* a = Node::create();
    a->setName("a");
    scene->addChild(a, 2);
    scene->addChild(Node::create(), 1, "b");
    scene->addChild(Node::create(), 2, "c");
    // An integer as third argument sets the tag, whereas a string sets the name.
    scene->addChild(Node::create(), -1, 7);
    scene->getChildByTag(7)->setName("d");
    // Sorted by z this is -1, 1, 2, 2. "a" and "c" share 2 and keep the order in which they were
    // added.
    EXPECT_EQ(childNames(scene), (std::vector<std::string>{"d", "b", "a", "c"}));
    a->addChild(Node::create(), 0, "inner");
    a->getChildByName("inner")->addChild(Node::create(), 0, "deep");
    EXPECT_NE(scene->findChild("a/inner/deep"), nullptr);
    // A bare name is searched for at any depth, while a path has to match from the node it starts
    // at, so "b/deep" finds nothing.
    EXPECT_NE(scene->findChild("deep"), nullptr);
    EXPECT_EQ(scene->findChild("b/deep"), nullptr);
    // The new order must show without a frame being stepped.
    a->setLocalZOrder(-5);
    EXPECT_EQ(childNames(scene).front(), "a");
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningTree) {
    auto* parent = Probe::create("p");
    // The child joins while its parent is not running, so it gets its enter only when the parent
    // enters the scene.
    parent->addChild(Probe::create("c"));
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    parent->removeFromParent();
    EXPECT_EQ(Probe::log, (std::vector<std::string>{"enter p", "enter c", "exit c", "exit p"}));
}

TEST_F(NodeTest, ReparentKeepsActionsAndSchedulesRunning) {
    auto* first = Node::create();
    auto* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    auto* moving = Node::create();
    first->addChild(moving);
    int ticks = 0;
    moving->schedule([&](float) { ++ticks; }, 0.5f, "tick");
    // Removing and adding again would drop the schedule, as the end of this test shows; moving the
    // node in one call keeps it.
    moving->reparent(second, 3);
    step(1.0);
    EXPECT_EQ(moving->getParent(), second);
    EXPECT_EQ(moving->getLocalZOrder(), 3);
    // One second at an interval of 0.5 gives two ticks.
    EXPECT_EQ(ticks, 2);
    moving->removeFromParent();
    step(1.0);
    EXPECT_EQ(ticks, 2);
}

TEST_F(NodeTest, WorldSpaceFollowsPositionScaleAnchorAndRotation) {
    auto* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    scene->addChild(parent);
    auto* child = Node::create();
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child);
    // (5, 10) is the middle of the 10 x 20 child and also its anchor, so it lies at (10, 10) in
    // the parent. Scaled by 2 and moved by (100, 50), that is (120, 70).
    Vec2 centre = child->convertToWorldSpace({5, 10});
    EXPECT_FLOAT_EQ(centre.x, 120);
    EXPECT_FLOAT_EQ(centre.y, 70);
    Vec2 back = child->convertToNodeSpace(centre);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);
    // The box is in the parent's space, so the parent's scale does not count: x starts at 10 - 5 =
    // 5 and y ends at 10 + 10 = 20.
    Rect box = child->getBoundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 5);
    EXPECT_FLOAT_EQ(box.maxY(), 20);
    child->setRotation(90);  // clockwise: the node's +x axis points down
    // Measured from the anchor, (5, 0) turns into (0, -5); the parent's scale makes that 10 down
    // from (120, 70).
    Vec2 right = child->convertToWorldSpaceAR({5, 0});
    EXPECT_NEAR(right.x, 120, 1e-3);
    EXPECT_NEAR(right.y, 60, 1e-3);
}

TEST_F(NodeTest, OpacityAndColourCascade) {
    auto* parent = Node::create();
    auto* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor({255, 0, 128});
    // 128 x 128 / 255 is 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, ChildRemovedDuringExitHookOfSibling) {
    struct Remover : Node {
        Node* victim = nullptr;
        void onExit() override {
            // Shrinks the holder's child list while the holder is still walking it to pass on the
            // exit.
            if (victim)
                victim->removeFromParent();
            Node::onExit();
        }
    };
    auto* holder = Node::create();
    auto* remover = createRef<Remover>();
    auto* victim = Probe::create("victim");
    remover->victim = victim;
    // The remover must come before the victim, so that its exit hook runs while the victim is
    // still ahead in the walk.
    holder->addChild(remover);
    holder->addChild(victim);
    scene->addChild(holder);
    holder->removeFromParent();
    // Lets the pool release its hold, so a probe still alive afterwards would mean a leaked
    // reference.
    stepFrames(1);
    EXPECT_EQ(Probe::alive, 0);
}

// Made in code, each kind anchors where the game's placements expect it to: pictures, texts and
// widgets (a render texture's picture too) at their centre, frames for other nodes at their bottom
// left.
TEST_F(NodeTest, EachKindHasItsDefaultAnchor) {
    const Vec2 centre(0.5f, 0.5f), bottomLeft(0, 0);
    // Made outside the table because two rows use it: the texture node itself and the sprite it
    // owns.
    auto* texture = RenderTexture::create(64, 32);
    // These nodes have no parent and live only until the pool drains, so no frame may be stepped
    // before the loop is done.
    const std::vector<std::tuple<const char*, Node*, Vec2>> kinds = {
        {"sprite", Sprite::create(), centre},
        {"label", Label::create(), centre},
        {"widget", ui::Widget::create(), centre},
        {"button", ui::Button::create(), centre},
        {"text", ui::Text::create(), centre},
        {"bitmap text", ui::TextBMFont::create(), centre},
        {"image", ui::ImageView::create(), centre},
        {"loading bar", ui::LoadingBar::create(), centre},
        {"progress timer", ui::ProgressTimer::create(), centre},
        {"render texture's sprite", texture->getSprite(), centre},
        {"node", Node::create(), bottomLeft},
        {"layer", Layer::create(), bottomLeft},
        {"colour layer", LayerColor::create(), bottomLeft},
        {"clipping node", ClippingNode::create(), bottomLeft},
        {"render texture", texture, bottomLeft},
        {"panel", ui::Layout::create(), bottomLeft},
        {"scroll view", ui::ScrollView::create(), bottomLeft},
        {"list view", ui::ListView::create(), bottomLeft},
        {"page view", ui::PageView::create(), bottomLeft},
    };
    for (const auto& [label, node, anchor] : kinds) {
        SCOPED_TRACE(label);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getAnchorPoint(), anchor);
    }
}
