#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
        ActivityScheduler::setEndTime(EActivitiesType::TreasureExpress, nowSeconds() + secondsLeft);
        icon = addChain(scene, {"hud", "treasure_express_tickets"});
        icon->setPosition({1000, 500});
        icon->addChild(engine::ui::Text::create("", "", 20), 0, "count_holder");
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
        scene->removeAllChildren();
        NodeTreasureExpressTicket::count = 5;
        bindAt(c.left);
        EXPECT_EQ(icon->isVisible(), c.shown) << c.left;
        EXPECT_EQ(NodeTreasureExpressTicket::count, 0);
        EXPECT_EQ(label(), "x0");
    }
}

TEST_F(TicketCounterTest, FlownTicketsCountAtOnceAndTheLabelFollowsTheLanding) {
    bindAt(-1);  // an invisible icon still counts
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
    EventEntryIcon* icon = EventEntryIcon::create(
        {93, false, [&left] { return left; }, [&badge] { return badge; }, [&opened] { ++opened; }});
    ASSERT_NE(icon, nullptr);
    icon->setPosition({200, 300});
    scene->addChild(icon);
    engine::Node* button = icon->button();
    EXPECT_TRUE(icon->root()->isVisible());
    EXPECT_EQ(text(button, "label_box/Text"), "1d 00:00:00");
    EXPECT_EQ(text(button, "ready_mark/Text"), "2");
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

// A panel of an event whose plays cost 10 tickets each.
class TestWinPanel : public LayerEventWinPanel {
  public:
    static inline int tickets = 0;
    static inline int levelCount = 0;
    static TestWinPanel* create() { return engine::createRef<TestWinPanel>(); }
    bool init() override {
        if (!initPanel("test_win_panel", 0, {"badge", "progress", "bar", "marker"}))
            return false;
        const int taken = levelCount;
        levelCount = 0;
        creditAndShow(
            taken, [](int n) { tickets += n; },
            [] {
                return PanelProgress{playsAffordable(tickets, 1, {}, 10), tickets >= 10};
            });
        return true;
    }
};

// The panel's layout, written beside the shipped ones.
void writePanelLayout(const std::filesystem::path& temp) {
    namespace fs = std::filesystem;
    auto& files = engine::FileUtils::instance();
    const fs::path root = temp / "res";
    fs::create_directories(root / "written" / "layouts");
    for (const auto& entry : fs::directory_iterator(files.resourceRoot()))
        fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    files.setResourceRoot(root.string());
    files.addSearchPath("written");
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
}  // namespace
