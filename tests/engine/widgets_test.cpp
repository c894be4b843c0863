/*
 * Exercises the ui widgets on a running scene: text and button sizes, hit tests, scroll views with
 * the list and page views, and progress bars. Positions are given in design coordinates with y up,
 * and touches go through view(), which turns them into the dispatcher's y-down points. Scrolling
 * moves an inner container, so the scroll tests read its position, which runs from 0 down to view
 * size minus container size. Time moves by frames at 60 a second or by one long mainLoop step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/ActionProgress.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/TextMetric.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "support/GameTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

class WidgetsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }

    // A 400x300 view at (100, 100) onto a 1000x900 container.
    ScrollView* addScrollView(ScrollView::Direction direction = ScrollView::Direction::Both) {
        auto* view = ScrollView::create();
        view->setDirection(direction);
        view->setContentSize({400, 300});
        view->setInnerContainerSize({1000, 900});
        view->setPosition(100, 100);
        scene->addChild(view);
        return view;
    }

    // Flips y within a height of 720, so design (200, 200) becomes (200, 520); a drag upwards in
    // design coordinates lowers the touch's y.
    static Vec2 view(Vec2 design) { return {design.x, 720 - design.y}; }

    Scene* scene = nullptr;
};

TEST(TextMetricTest, MeasuresByCodePointsLinesAndWideCharacters) {
    // A narrow character is half the font size wide, a wide one the full size, and a line is 1.2
    // times the size high. At size 10, ab and abcd with a trailing break give the widest line, 4 x
    // 5, and three lines of 12. An empty text has no height at all, not that of one line.
    struct Case {
        const char* text;
        float fontSize;
        Size expected;
    };
    const Case cases[] = {
        {"", 20, {0, 0}},
        {"abc", 20, {30, 24}},
        {"\xe4\xbd\xa0\xe5\xa5\xbd", 20, {40, 24}},  // two ideographs
        {"a\xe3\x81\x82", 10, {15, 12}},             // latin + hiragana
        {"\xc3\xa9t\xc3\xa9", 10, {15, 12}},         // accented letters are narrow
        {"ab\nabcd\n", 10, {20, 36}},                // widest line; a trailing break adds a line
        {"\xff\xe4\xbd", 10, {15, 12}},              // a stray byte and a cut sequence: a point a byte
        {"\xf0\x9f\x98\x80", 10, {5, 12}},           // an emoji outside the wide ranges
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text_metric::measure(c.text, c.fontSize), c.expected);
    }
}

TEST_F(WidgetsTest, TextSizeFollowsTheTextUnlessAnAreaIsSet) {
    auto* text = Text::create("Play", "fonts/main.ttf", 30);
    EXPECT_EQ(text->getContentSize(), Size(60, 36));
    text->setContentSize({500, 500});  // ignored while adapting to the text
    text->setString("Play on");
    EXPECT_EQ(text->getContentSize(), Size(105, 36));
    text->setTextAreaSize({200, 0});
    EXPECT_EQ(text->getContentSize(), Size(200, 36));
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize({80, 50});
    EXPECT_EQ(text->getContentSize(), Size(80, 50));
    // With adapting switched off the size set by hand holds, while getTextSize goes on measuring
    // the seven characters: 7 x 15 by 36.
    EXPECT_EQ(text->getTextSize(), Size(105, 36));
    EXPECT_EQ(TextBMFont::create("x12", "fonts/num.fnt")->getContentSize(),
              text_metric::measure("x12", text_metric::kBitmapFontSize));
}

TEST_F(WidgetsTest, ButtonKeepsItsImagesAndACentredTitle) {
    auto* button = Button::create("n.png", "p.png", "d.png");
    button->setContentSize({200, 80});
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->getTitleText(), "");
    button->setTitleText("OK");
    button->setTitleFontSize(40);
    EXPECT_EQ(button->getTitleText(), "OK");
    Text* title = button->getChildByName<Text>("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getContentSize(), Size(40, 48));
    button->setContentSize({300, 100});
    EXPECT_EQ(title->getPosition(), Vec2(150, 50));

    EXPECT_EQ(button->getDisplayedImage(), "n.png");
    button->setHighlighted(true);
    EXPECT_EQ(button->getDisplayedImage(), "p.png");
    EXPECT_EQ(button->getBrightStyle(), BrightStyle::Highlight);
    // Not being bright outranks the highlight, which is still set here, so the disabled image
    // shows.
    button->setBright(false);
    EXPECT_EQ(button->getDisplayedImage(), "d.png");
    button->setBright(true);
    button->setHighlighted(false);
    button->setEnabled(false);
    EXPECT_EQ(button->getDisplayedImage(), "d.png");
}

TEST_F(WidgetsTest, HitTestNeedsVisibleChainEnabledTouchableAndInsideButNotOpacity) {
    struct Case {
        const char* label;
        std::function<void(Node* parent, Button* button)> change;
        Vec2 point;
        bool hit;
    };
    // The button covers 100..200 on both axes, edges included. A moved or scaled parent carries it
    // along: moved by 500 it is hit at 650, scaled by 2 it covers 200..400 and is hit at 350.
    // Opacity doesn't count, but visibility does, the parent's too.
    const std::vector<Case> cases = {
        {"plain", [](Node*, Button*) {}, {150, 150}, true},
        {"outside", [](Node*, Button*) {}, {250, 150}, false},
        {"on the edge", [](Node*, Button*) {}, {200, 200}, true},
        {"opacity 0", [](Node*, Button* b) { b->setOpacity(0); }, {150, 150}, true},
        {"parent opacity 0", [](Node* p, Button*) { p->setOpacity(0); }, {150, 150}, true},
        {"hidden", [](Node*, Button* b) { b->setVisible(false); }, {150, 150}, false},
        {"hidden parent", [](Node* p, Button*) { p->setVisible(false); }, {150, 150}, false},
        {"disabled", [](Node*, Button* b) { b->setEnabled(false); }, {150, 150}, false},
        {"touch off", [](Node*, Button* b) { b->setTouchEnabled(false); }, {150, 150}, false},
        {"parent moved", [](Node* p, Button*) { p->setPosition(500, 0); }, {650, 150}, true},
        {"parent scaled", [](Node* p, Button*) { p->setScale(2); }, {350, 350}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Removes the previous case's button, which could lie under the same point and whose
        // listener refers to a counter that is gone.
        scene->removeAllChildren();
        Node* parent = Node::create();
        scene->addChild(parent);
        auto* button = Button::create();
        button->setContentSize({100, 100});
        button->setPosition(150, 150);  // by its centre: it covers 100..200
        parent->addChild(button);
        c.change(parent, button);
        EXPECT_EQ(button->hitTest(c.point), c.hit);
        int began = 0;
        button->addTouchEventListener(
            [&](Ref*, TouchEventType type) { began += type == TouchEventType::Began; });
        EventDispatcher::instance().tap(view(c.point));
        EXPECT_EQ(began, c.hit ? 1 : 0);
    }
}

TEST_F(WidgetsTest, ScrollViewChildrenLiveInTheContainerAndAreClipped) {
    ScrollView* scroll = addScrollView();
    auto* item = Button::create();
    item->setContentSize({50, 50});
    item->setPosition(600, 600);  // outside the 400x300 view until scrolled
    scroll->addChild(item, 0, "item");
    EXPECT_EQ(item->getParent(), scroll->getInnerContainer());
    // Children go into the inner container, yet the view finds and removes them by name as if they
    // were its own.
    EXPECT_EQ(scroll->getChildByName("item"), item);
    EXPECT_EQ(scene->findChild("item"), item);
    EXPECT_FALSE(item->hitTest({725, 725}));
    scroll->setInnerContainerPosition({-500, -500});
    // The button is placed by its centre: 600 - 500 within the view, which itself starts at 100,
    // gives 200. It covers 175..225, so the point is its corner.
    EXPECT_TRUE(item->hitTest({225, 225}));
    scroll->removeChildByName("item");
    EXPECT_EQ(scroll->getInnerContainer()->getChildrenCount(), 0u);
}

TEST_F(WidgetsTest, ScrollViewJumpsAndPercentagesMeetAtTheEdges) {
    ScrollView* scroll = addScrollView();
    // Fresh, the container shows its top-left corner.
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -600));
    struct Case {
        std::function<void(ScrollView*)> jump;
        Vec2 expected;
    };
    // The jumps run one after another on the same view, so the order of the cases matters: 25
    // percent across sets x to -150, and the vertical jump after it must keep that. Vertical
    // percent counts from the top: 0 is y -600, 50 is -300, 100 is 0. Percentages beyond the range
    // are clamped, 150 to 100 and -20 to 0.
    const std::vector<Case> cases = {
        {[](ScrollView* s) { s->jumpToBottom(); }, {0, 0}},
        {[](ScrollView* s) { s->jumpToRight(); }, {-600, 0}},
        {[](ScrollView* s) { s->jumpToTop(); }, {-600, -600}},
        {[](ScrollView* s) { s->jumpToLeft(); }, {0, -600}},
        {[](ScrollView* s) { s->jumpToPercentHorizontal(25); }, {-150, -600}},
        {[](ScrollView* s) { s->jumpToPercentVertical(50); }, {-150, -300}},
        {[](ScrollView* s) {
             s->jumpToPercentBothDirection({150, -20});
         },
         {-600, -600}},
    };
    for (const auto& c : cases) {
        c.jump(scroll);
        EXPECT_EQ(scroll->getInnerContainerPosition(), c.expected);
    }
    EXPECT_FLOAT_EQ(scroll->getScrolledPercentHorizontal(), 100);
    EXPECT_FLOAT_EQ(scroll->getScrolledPercentVertical(), 0);
    // A container no larger than the view has nothing to scroll.
    scroll->setInnerContainerSize({10, 10});
    // A container smaller than the view is raised to the view's size, here from 10 x 10.
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(400, 300));
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(WidgetsTest, ScrollToPercentEasesToItsTargetAndReportsTheEnd) {
    struct Case {
        bool attenuated;
        float halfwayX;  // x after half the time, of the -600 to go
    };
    // Attenuated scrolling follows 1 - (1 - t)^3: at half time that is 0.875, and 0.875 x -600 is
    // -525. Without it the way is linear.
    const Case cases[] = {{false, -300}, {true, -525}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attenuated);
        ScrollView* scroll = addScrollView(ScrollView::Direction::Horizontal);
        std::vector<ScrollView::EventType> events;
        scroll->addEventListener([&](Ref*, ScrollView::EventType type) { events.push_back(type); });
        scroll->scrollToPercentHorizontal(100, 1.0f, c.attenuated);
        EXPECT_TRUE(scroll->isAutoScrolling());
        stepFrames(30);
        EXPECT_NEAR(scroll->getInnerContainerPosition().x, c.halfwayX, 0.5);
        EXPECT_EQ(scroll->getInnerContainerPosition().y, -600);
        stepFrames(31);
        EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(-600, -600));
        EXPECT_FALSE(scroll->isAutoScrolling());
        ASSERT_GE(events.size(), 3u);
        EXPECT_EQ(events[events.size() - 2], ScrollView::EventType::ScrollToRight);
        EXPECT_EQ(events.back(), ScrollView::EventType::AutoscrollEnded);
        EXPECT_EQ(std::count(events.begin(), events.end(), ScrollView::EventType::AutoscrollEnded), 1);
        scroll->removeFromParent();
    }
}

TEST_F(WidgetsTest, OneBigStepScrollsAsFarAsManySmallOnesAndPauseHoldsTheScroll) {
    ScrollView* scroll = addScrollView(ScrollView::Direction::Vertical);
    scroll->scrollToPercentVertical(100, 2.0f, true);
    stepFrames(90);
    const float small = scroll->getInnerContainerPosition().y;
    // 90 frames are 1.5 of the 2 s; the quarter left, cubed, is 0.015625, so 9.375 of the 600
    // remain.
    EXPECT_NEAR(small, -600 + 600 * (1 - 0.25 * 0.25 * 0.25), 0.05);
    scroll->jumpToTop();
    scroll->scrollToPercentVertical(100, 2.0f, true);
    Director::instance().mainLoop(1.5f);
    EXPECT_NEAR(scroll->getInnerContainerPosition().y, small, 0.01);

    // A paused scroll keeps its remaining half second: 60 frames change nothing, and 31 after
    // resume bring it to the end.
    scroll->pause();
    stepFrames(60);
    EXPECT_NEAR(scroll->getInnerContainerPosition().y, small, 0.01);
    scroll->resume();
    stepFrames(31);
    EXPECT_EQ(scroll->getInnerContainerPosition().y, 0);

    // Zero time moves at once; a stopped scroll stays where it is.
    scroll->scrollToPercentVertical(0, 0, false);
    EXPECT_EQ(scroll->getInnerContainerPosition().y, -600);
    scroll->scrollToPercentVertical(100, 1, false);
    stepFrames(15);
    scroll->stopAutoScroll();
    stepFrames(60);
    EXPECT_NEAR(scroll->getInnerContainerPosition().y, -450, 0.5);
}

TEST_F(WidgetsTest, DraggingMovesTheContainerAlongItsDirectionWithinBounds) {
    ScrollView* scroll = addScrollView(ScrollView::Direction::Vertical);
    std::vector<ScrollView::EventType> events;
    scroll->addEventListener([&](Ref*, ScrollView::EventType type) { events.push_back(type); });
    auto& d = EventDispatcher::instance();
    d.touchBegan(view({200, 200}));
    d.touchMoved(view({250, 300}));  // up 100: the container follows, x stays
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -500));
    // The drag still counts far outside the view. 700 more would put y at 200, so it is held at 0,
    // and the edge event follows the Scrolling one.
    d.touchMoved(view({250, 1000}));
    d.touchEnded(view({250, 1000}));
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, 0));
    using E = ScrollView::EventType;
    EXPECT_EQ(events, (std::vector<E>{E::ScrollingBegan, E::Scrolling, E::Scrolling, E::ScrollToBottom,
                                      E::ScrollingEnded}));
}

TEST_F(WidgetsTest, ListViewLinesItemsUpWithMargin) {
    auto* list = ListView::create();
    list->setContentSize({300, 200});
    list->setItemsMargin(10);
    scene->addChild(list);
    // By default an item is anchored at its lower left corner. b is anchored at its centre, so the
    // list has to allow for anchors when it places items.
    auto item = [](float w, float h, Vec2 anchor = {}) {
        auto* n = Node::create();
        n->setContentSize({w, h});
        n->setAnchorPoint(anchor);
        return n;
    };
    Node* a = item(100, 100);
    Node* b = item(200, 50, {0.5f, 0.5f});
    Node* c = item(300, 80);
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(c);
    list->insertCustomItem(b, 1);
    EXPECT_EQ(list->getItems(), (std::vector<Node*>{a, b, c}));
    // 100 + 50 + 80 + 2 x 10, top down, centred across.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 250));
    // From the top at 250: a fills 150..250, b 90..140 with its centre at 115, c 0..80. Across, a
    // starts at (300 - 100) / 2.
    EXPECT_EQ(a->getPosition(), Vec2(100, 150));
    EXPECT_EQ(b->getPosition(), Vec2(150, 115));
    EXPECT_EQ(c->getPosition(), Vec2(0, 0));
    EXPECT_EQ(list->getIndex(c), 2);

    list->removeItem(0);
    EXPECT_EQ(list->getItems(), (std::vector<Node*>{b, c}));
    // 50 + 80 + 10 is 140, less than the view, so the container keeps the view's 200 and the items
    // stay at its top.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 200));
    EXPECT_EQ(b->getPosition(), Vec2(150, 175));

    list->setDirection(ScrollView::Direction::Horizontal);
    list->setGravity(ListView::Gravity::Bottom);
    // Now lined up along x: 200 + 10 + 300. c starts at 210, and bottom gravity puts the lower
    // edges at 0, which is y 25 for b's centre.
    EXPECT_EQ(list->getInnerContainerSize(), Size(510, 200));
    EXPECT_EQ(b->getPosition(), Vec2(100, 25));
    EXPECT_EQ(c->getPosition(), Vec2(210, 0));
    // Item and view are matched at their left edges, so c's start at 210 moves the container to
    // -210.
    list->jumpToItem(1, {0, 0}, {0, 0});
    EXPECT_EQ(list->getInnerContainerPosition().x, -210);
    list->scrollToItem(0, {0, 0}, {0, 0}, 0.5f);
    step(0.5);
    EXPECT_EQ(list->getInnerContainerPosition().x, 0);
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
}

TEST_F(WidgetsTest, PageViewTurnsToPagesAndSnapsAfterADrag) {
    auto* pages = PageView::create();
    pages->setContentSize({400, 300});
    scene->addChild(pages);
    for (int i = 0; i < 3; ++i)
        pages->addPage(Layout::create());
    EXPECT_EQ(pages->getPages()[1]->getContentSize(), Size(400, 300));
    int turns = 0;
    pages->addPageEventListener([&](Ref*, PageView::EventType) { ++turns; });
    pages->scrollToPage(2);
    step(0.3);
    EXPECT_EQ(pages->getInnerContainerPosition().x, -800);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2u);
    EXPECT_EQ(turns, 1);
    // There is no page 9: page 2 stays current and no turn is counted, as the total of 2 at the
    // end shows.
    pages->setCurrentPageIndex(9);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2u);
    auto& d = EventDispatcher::instance();
    d.touchBegan(view({300, 100}));
    d.touchMoved(view({50, 100}));  // 250 towards page 3 of 3: none, stays clamped
    d.touchMoved(view({350, 100}));
    d.touchMoved(view({600, 100}));  // 300 back from page 2: nearer page 1
    d.touchEnded(view({600, 100}));
    // The release starts a glide to the nearest page, which needs time before index and position
    // settle at page 1 and -400.
    step(0.3);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    EXPECT_EQ(pages->getInnerContainerPosition().x, -400);
    EXPECT_EQ(turns, 2);
}

TEST_F(WidgetsTest, PercentagesAreClampedAndProgressActionsDriveThem) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with everything, so std::clamp would let it pass; here it is expected to
    // become 0.
    const std::pair<float, float> cases[] = {{-5, 0},    {0, 0},     {42.5f, 42.5f},
                                             {100, 100}, {150, 100}, {nan, 0}};
    auto* bar = LoadingBar::create("bar.png", 30);
    auto* timer = ProgressTimer::create(Node::create());
    for (ProgressTarget* target : {static_cast<ProgressTarget*>(bar), static_cast<ProgressTarget*>(timer)}) {
        for (auto [in, out] : cases) {
            target->setPercent(in);
            EXPECT_EQ(target->getPercent(), out) << in;
        }
    }
    EXPECT_EQ(timer->getPercentage(), 0);
    scene->addChild(bar);
    bar->setPercent(20);
    bar->runAction(ProgressTo::create(0.5f, 120));
    step(0.25);
    // The action heads for the full 120 and the setter clamps: halfway from 20 that is 70, where a
    // target cut to 100 would give 60. The second step runs past the end, and the bar stops at
    // 100.
    EXPECT_NEAR(bar->getPercent(), 70, 0.5);
    step(0.5);
    EXPECT_EQ(bar->getPercent(), 100);
}

}  // namespace
