/*
 * Drives the event widgets in a running scene and checks what they show as the clock is stepped:
 * countdown text, ticket counts, an entry icon and the count-up of a win panel. The countdown and
 * the icon read their numbers through callbacks, so a changed value is checked after a step. The
 * panel tests first write their own layout into a temporary resource root, then set the panel's
 * static inputs, and only then create it, since its init() reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayoutLoader.h"
#include "engine/Scene.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/EventEntryIcon.h"
#include "events/EventTicketCounter.h"
#include "events/LayerEventWinPanel.h"
#include "events/NodeEventCountdown.h"
#include "support/GameTest.h"
#include "support/Touch.h"

namespace {
class EventWidgets : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        stepFrames(1);
    }
    // A node with a named child chain, for widgets bound to a host's layout.
    static engine::Node* addChain(engine::Node* parent, std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            // An existing child of that name is reused, so adding clock/dial/hand_b after
            // clock/dial/hand_a puts both hands under one dial.
            engine::Node* next = parent->getChildByName(name);
            if (!next) {
                next = engine::Node::create();
                parent->addChild(next, 0, name);
            }
            parent = next;
        }
        return parent;
    }
    static std::string text(engine::Node* root, const std::string& path) {
        auto* label = engine::findChild<engine::ui::Text>(root, path);
        return label ? label->getString() : "<none>";
    }
    engine::Scene* scene = nullptr;
};

TEST_F(EventWidgets, TheCountdownShowsTheTimeAndNeverANegativeOne) {
    engine::Node* holder = addChain(scene, {"countdown_holder"});
    engine::Node* hand = addChain(holder, {"clock", "dial", "hand_a"});
    addChain(holder, {"clock", "dial", "hand_b"});
    engine::findChild<engine::Node>(holder, "clock")
        ->addChild(engine::ui::Text::create("", "", 20), 0, "Text");
    int left = 90061;
    // The lambda reads left by reference, so later changes reach the same clock. 90061 is one day,
    // one hour, one minute and one second.
    NodeEventCountdown* clock = NodeEventCountdown::attachTo(scene, scene, [&left] { return left; });
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(text(holder, "clock/Text"), formatCountdownLong(90061));
    const struct {
        int seconds;
        std::string shown;
    } cases[] = {{59, "00:00:59"}, {0, "00:00:00"}, {-1, "00:00:00"}};
    for (const auto& c : cases) {
        left = c.seconds;
        step(1);
        EXPECT_EQ(text(holder, "clock/Text"), c.shown) << c.seconds;
    }
    // Hand A turns twice as fast as B, ended event or not.
    EXPECT_NEAR(hand->getRotation(), 3 * 72.0f, 1.0f);
}

class TicketCounterTest : public EventWidgets {
  protected:
    void bindAt(int secondsLeft) {
        // The end time is set before binding, because the visibility check follows straight after
        // it with no step between.
        ActivityScheduler::setEndTime(EActivitiesType::TreasureExpress, nowSeconds() + secondsLeft);
        icon = addChain(scene, {"hud", "treasure_express_tickets"});
        icon->setPosition({1000, 500});
        icon->addChild(engine::ui::Text::create("", "", 20), 0, "count_holder");
        // Starts as "?" so that a later "x0" proves that binding wrote the label.
        auto* label = engine::ui::Text::create("?", "", 20);
        icon->getChildByName("count_holder")->addChild(label, 0, "Text");
        counter = NodeTreasureExpressTicket::create();
        counter->bindWidget(icon, scene->getChildByName("hud"));
    }
    std::string label() const { return text(icon, "count_holder/Text"); }
    engine::Node* icon = nullptr;
    NodeTreasureExpressTicket* counter = nullptr;
};

TEST_F(TicketCounterTest, TheIconShowsOnlyWithinTheEventsSpan) {
    const struct {
        int left;
        bool shown;
    } cases[] = {{86400, true}, {86401, false}, {1, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        // addChain reuses children by name, so without this the next case would bind to the icon
        // and label of the last one.
        scene->removeAllChildren();
        // The count is static and outlives a counter; 5 is left here to show that binding puts it
        // back to 0.
        NodeTreasureExpressTicket::count = 5;
        bindAt(c.left);
        EXPECT_EQ(icon->isVisible(), c.shown) << c.left;
        EXPECT_EQ(NodeTreasureExpressTicket::count, 0);
        EXPECT_EQ(label(), "x0");
    }
}

TEST_F(TicketCounterTest, FlownTicketsCountAtOnceAndTheLabelFollowsTheLanding) {
    bindAt(-1);  // an invisible icon still counts
    // Starts 640 to the left of the icon, so these tickets have a way to fly, while the second
    // batch lands 0.2 s into the test. At 0.4 s that landing is 0.2 s old and the label waits; at
    // 0.6 s it is 0.4 s old, past the 1/3 s delay.
    counter->flyTickets({1000 - 640, 300}, 2);
    EXPECT_EQ(NodeTreasureExpressTicket::count, 2);
    step(0.2);
    counter->flyTickets({1000, 100}, 3);  // straight below: lands at once
    EXPECT_EQ(NodeTreasureExpressTicket::count, 5);
    step(0.2);
    EXPECT_EQ(label(), "x0");  // nothing has landed 1/3 s ago yet
    step(0.2);
    EXPECT_EQ(label(), "x5");  // the second landing shows the whole count
    step(1.5);
    EXPECT_EQ(label(), "x5");
    EXPECT_EQ(NodeTreasureExpressTicket::takeCount(), 5);
    EXPECT_EQ(NodeTreasureExpressTicket::count, 0);
}

TEST_F(EventWidgets, TheEntryIconShowsTheTimeABadgeAndOpensOnATap) {
    int left = 86400;
    int badge = 2;
    int opened = 0;
    // The callbacks hold references to the locals above, which lets the test change the time and
    // the badge without building a new icon.
    EventEntryIcon* icon = EventEntryIcon::create(
        {93, false, [&left] { return left; }, [&badge] { return badge; }, [&opened] { ++opened; }});
    ASSERT_NE(icon, nullptr);
    icon->setPosition({200, 300});
    scene->addChild(icon);
    engine::Node* button = icon->button();
    EXPECT_TRUE(icon->root()->isVisible());
    EXPECT_EQ(text(button, "label_box/Text"), "1d 00:00:00");
    EXPECT_EQ(text(button, "ready_mark/Text"), "2");
    // A negative badge number hides the mark rather than showing -1.
    badge = -1;
    left = 59;
    step(1);
    EXPECT_EQ(text(button, "label_box/Text"), "00:00:59");
    EXPECT_FALSE(engine::findChild<engine::Node>(button, "ready_mark")->isVisible());
    EXPECT_TRUE(tapWidget(scene, "button"));
    EXPECT_EQ(opened, 1);
    left = -1;
    step(1);
    EXPECT_FALSE(icon->root()->isVisible());
}

// A panel of an event whose plays cost 10 tickets each, with the timing a case gives it.
class TestWinPanel : public LayerEventWinPanel {
  public:
    // init() takes no arguments, so a test passes its case in through these statics, which must be
    // set before create().
    static inline int tickets = 0;
    static inline int levelCount = 0;
    static inline PanelTiming timing;
    static inline bool fills = false;
    static TestWinPanel* create() { return engine::createRef<TestWinPanel>(); }
    bool init() override {
        if (!initPanel("test_win_panel", 0, {"badge", "progress", "bar", "marker"}, timing))
            return false;
        // Taking the level's count and clearing it makes the credit happen once: with 8 tickets
        // and a count of 5 the first panel reaches 13, and a second panel credits 0.
        const int taken = levelCount;
        levelCount = 0;
        const auto credit = [](int n) { tickets += n; };
        // Works on the tickets held at the moment of the call, so the credit changes its answer: 8
        // tickets are 0 plays with 8 left, 13 are 1 play with 3 left.
        const auto progress = [] {
            return PanelProgress{playsAffordable(tickets, 1, {}, 10), tickets >= 10};
        };
        if (fills)
            creditAndFill(taken, credit, progress);
        else
            creditAndShow(taken, credit, progress);
        return true;
    }
};

// The panel's layout, written beside the shipped ones.
void writePanelLayout(const std::filesystem::path& temp) {
    namespace fs = std::filesystem;
    auto& files = engine::FileUtils::instance();
    const fs::path root = temp / "res";
    fs::create_directories(root / "written" / "layouts");
    // The new root replaces the old one, so each shipped entry is linked into it to stay
    // reachable. The loop must run before setResourceRoot(), while resourceRoot() still names the
    // shipped folder.
    for (const auto& entry : fs::directory_iterator(files.resourceRoot()))
        fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    files.setResourceRoot(root.string());
    files.addSearchPath("written");
    // The stream is a temporary, closed at the end of this statement, so the layout is written out
    // before a panel loads it. The child names have to match those TestWinPanel hands to
    // initPanel().
    std::ofstream(root / "written" / "layouts" / "test_win_panel.json") << R"({"root": {"type": "node",
        "name": "root", "size": [400, 100], "children": [
        {"type": "node", "name": "badge", "children": [{"type": "text", "name": "Text", "text": ""}]},
        {"type": "text", "name": "progress", "text": ""},
        {"type": "loadingBar", "name": "bar", "size": [222, 20]},
        {"type": "node", "name": "marker"}]}, "timeline": {"frames": 1}})";
}

TEST_F(EventWidgets, TheWinPanelCreditsTheLevelOnceAndRunsThroughAFullBar) {
    writePanelLayout(tempDir());
    engine::LayoutLoader::instance().setStrict(true);
    TestWinPanel::timing = {};
    TestWinPanel::fills = false;
    TestWinPanel::tickets = 8;
    TestWinPanel::levelCount = 5;
    TestWinPanel* panel = TestWinPanel::create();
    ASSERT_NE(panel, nullptr);
    scene->addChild(panel);
    EXPECT_EQ(TestWinPanel::tickets, 13);
    auto* bar = engine::findChild<engine::ui::LoadingBar>(panel, "bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 80);
    step(0.6);
    EXPECT_GT(bar->getPercent(), 80);
    // After a wait of 0.5 s the bar runs from 80 to 100 in 0.2 s, then from 0 to 30 in 0.3 s, so
    // at 1.6 s it has come to rest.
    step(1);
    EXPECT_NEAR(bar->getPercent(), 30, 0.01);
    EXPECT_EQ(text(panel, "progress"), "3/10");
    EXPECT_EQ(text(engine::findChild<engine::Node>(panel, "badge"), "Text"), "1");
    // The dialog builds its panels again: nothing more to credit.
    panel->removeFromParent();
    scene->addChild(TestWinPanel::create());
    EXPECT_EQ(TestWinPanel::tickets, 13);
    engine::LayoutLoader::instance().setStrict(false);
}

// What the panel shows at one frame after it was built.
struct PanelMoment {
    // Counted from the panel's creation in steps of 1/60 s; a case lists its moments in rising
    // order, as the loop only steps forward.
    int frame;
    std::string label;
    float bar;
    float markerX;
    std::string badge;
};

struct PanelCase {
    const char* name;
    PanelTiming timing;
    bool fills;
    int tickets;
    int level;
    std::vector<PanelMoment> moments;
};

// Each event's timing, stepped frame by frame: the label, the bar, the marker and the badge at the
// moments its figures fix.
TEST_F(EventWidgets, EachPanelRunsItsCountUpByItsOwnFigures) {
    writePanelLayout(tempDir());
    engine::LayoutLoader::instance().setStrict(true);
    const auto x = [](float percent) { return percent / 100 * LayerEventWinPanel::kMarkerSpan; };
    // In the first case the label counts from 8 to 10, not to 13, before it jumps to 3/10: at
    // frame 76, 29 frames or about 0.48 s in, 10 of the 20 steps are done, giving 9/10. The bar
    // has then spent 0.4 s on its first 20 points and 0.083 s of the remaining 0.6 s on the other
    // 30, so it stands near 4.2. In the last three cases 5 tickets plus 10 make one play with 5
    // left, so the bar ends where it began and the timing's same value decides when the badge
    // changes.
    const PanelCase cases[] = {
        // 8 + 5 of 10 on a dice board: 47 frames still, then a count in 20 steps 1/21 s apart
        // while the bar wraps in 1 s, 20 of its 50 points before the wrap.
        {"dice board",
         kDiceBoardCountUp,
         false,
         8,
         5,
         {{46, "8/10", 80, x(80), "0"},
          {60, "8/10", 80 + 20 * (13.0f / 60) / 0.4f, x(80 + 20 * (13.0f / 60) / 0.4f), "0"},
          {76, "9/10", 30 * (29.0f / 60 - 0.4f) / 0.6f, x(30 * (29.0f / 60 - 0.4f) / 0.6f), "0"},
          {106, "10/10", 30 * (59.0f / 60 - 0.4f) / 0.6f, x(30 * (59.0f / 60 - 0.4f) / 0.6f), "0"},
          {108, "3/10", 30, x(30), "1"}}},
        // The same climb within a set: the label counts from 2 to 6 in 20 steps.
        {"dice board within a set",
         kDiceBoardCountUp,
         false,
         2,
         4,
         {{46, "2/10", 20, x(20), "0"},
          {76, "4/10", 20 + 40 * (29.0f / 60), x(20 + 40 * (29.0f / 60)), "0"},
          {106, "6/10", 20 + 40 * (59.0f / 60), x(20 + 40 * (59.0f / 60)), "0"},
          {108, "6/10", 60, x(60), "0"}}},
        // The plain figures: half a second still, then each side of the wrap takes its share of a
        // full bar, the label unchanged until the bar arrives.
        {"plain",
         {},
         false,
         8,
         5,
         {{29, "8/10", 80, x(80), "0"},
          {36, "8/10", 90, x(90), "0"},
          {48, "8/10", 10, x(10), "0"},
          {61, "3/10", 30, x(30), "1"}}},
        // The marker starts 0.2 s after the bar.
        {"late marker",
         {.markerDelay = 0.7f},
         false,
         2,
         4,
         {{36, "2/10", 24, x(20), "0"},
          {48, "2/10", 32, x(24), "0"},
          {91, "6/10", 60, x(20 + 40 * (49.0f / 60)), "0"},
          {103, "6/10", 60, x(60), "0"}}},
        // The plays bought show on the badge as the bar wraps.
        {"badge at the wrap",
         {.badgeAtWrap = true},
         false,
         8,
         5,
         {{36, "8/10", 90, x(90), "0"}, {48, "8/10", 10, x(10), "1"}, {61, "3/10", 30, x(30), "1"}}},
        // A bar that starts empty fills to where the tickets stand.
        {"fill",
         {},
         true,
         3,
         0,
         {{29, "3/10", 0, x(0), "0"}, {60, "3/10", 15, x(15), "0"}, {91, "3/10", 30, x(30), "0"}}},
        // A whole play at an equal share: kept, shown at once, or run on the spot.
        {"same kept", {}, false, 5, 10, {{1, "5/10", 50, x(50), "0"}, {120, "5/10", 50, x(50), "0"}}},
        {"same shown", {.same = PanelTiming::Same::ShowAtOnce}, false, 5, 10, {{1, "5/10", 50, x(50), "1"}}},
        {"same run",
         {.same = PanelTiming::Same::Run},
         false,
         5,
         10,
         {{60, "5/10", 50, x(50), "0"}, {91, "5/10", 50, x(50), "1"}}},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestWinPanel::timing = c.timing;
        TestWinPanel::fills = c.fills;
        TestWinPanel::tickets = c.tickets;
        TestWinPanel::levelCount = c.level;
        TestWinPanel* panel = TestWinPanel::create();
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel);
        auto* bar = engine::findChild<engine::ui::LoadingBar>(panel, "bar");
        auto* marker = engine::findChild<engine::Node>(panel, "marker");
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(marker, nullptr);
        int frame = 0;
        for (const PanelMoment& m : c.moments) {
            // The frame number carries over between moments, so each one steps just the
            // difference: 29 frames, then 7 more to reach 36.
            for (; frame < m.frame; ++frame)
                stepFrames(1);
            SCOPED_TRACE(m.frame);
            EXPECT_EQ(text(panel, "progress"), m.label);
            EXPECT_NEAR(bar->getPercent(), m.bar, 0.05);
            EXPECT_NEAR(marker->getPositionX(), m.markerX, 0.1);
            EXPECT_EQ(text(engine::findChild<engine::Node>(panel, "badge"), "Text"), m.badge);
        }
        panel->removeFromParent();
    }
    engine::LayoutLoader::instance().setStrict(false);
}
}  // namespace
