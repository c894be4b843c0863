// Every shipped layout held to what a player needs, and the check itself on small crafted layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayoutLoader.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Layout.h"
#include "layouts/LayoutCheck.h"
#include "support/GameTest.h"
#include "support/NodeTree.h"

namespace {

namespace fs = std::filesystem;

// Each case starts from a reset, strict loader, and each layout it checks is reduced to a list of
// fault strings. The tests differ in where the resource root points: at the shipped assets, or at
// a temporary folder holding crafted JSON.
class LayoutCheckTest : public GameTest {
  protected:
    // The loader is a singleton that outlives a case, so it is reset here, before each one. That
    // happens once per test and not once per layout loaded in it.
    void SetUp() override {
        GameTest::SetUp();
        engine::LayoutLoader::instance().reset();
        engine::LayoutLoader::instance().setStrict(true);
    }
    // The faults of one layout, described; a file that does not load is a fault too.
    std::vector<std::string> check(const std::string& name) {
        // The RefPtr holds the tree for the whole function, since checkLayout() works on a raw
        // pointer. The faults are copied out as strings, so they stay valid after the tree is
        // released on return.
        engine::RefPtr<engine::Node> root = engine::LayoutLoader::instance().createNode(name);
        if (!root)
            return {"does not load"};
        std::vector<std::string> faults;
        for (const LayoutFault& fault : checkLayout(root.get()))
            faults.push_back(describe(fault));
        stepFrames(1);
        return faults;
    }
};

TEST_F(LayoutCheckTest, EveryShippedLayoutIsUsable) {
    // The iterator below does not go into subfolders, so a .json file put directly into the
    // layouts folder is checked without being listed here.
    engine::FileUtils::instance().setResourceRoot(FERN_ASSET_DIR);
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(FERN_ASSET_DIR) / "layouts")) {
        if (entry.path().extension() != ".json")
            continue;
        ++checked;
        // ADD_FAILURE does not end the test, so one run reports the faults of all the layouts. The
        // name keeps its extension here, while the crafted cases load by bare name, so
        // createNode() has to accept both forms.
        for (const std::string& fault : check(entry.path().filename().string()))
            ADD_FAILURE() << entry.path().filename().string() << ": " << fault;
    }
    // Guards the loop itself: with a wrong or emptied folder it would find nothing to fault and
    // pass. At least 201 layouts must have been checked.
    EXPECT_GT(checked, 200);
}

// The world box around what a node and its visible children draw: pictures, texts and widgets.
engine::Rect drawnExtent(engine::Node* node) {
    // The flag tells the first box from later ones, so the default-constructed Rect never enters
    // the union. If nothing draws, that default Rect is what the caller gets.
    engine::Rect extent;
    bool any = false;
    // A std::function, because the lambda calls itself through its own name. An invisible node
    // ends the walk for its whole subtree, even where children have their own visible flag set.
    const std::function<void(engine::Node*)> visit = [&](engine::Node* n) {
        if (!n->isVisible())
            return;
        // A Layout is a container whose box may be larger than anything seen, so it does not count
        // itself, but its children are still visited.
        const bool draws = dynamic_cast<engine::Sprite*>(n) || dynamic_cast<engine::Label*>(n) ||
                           (dynamic_cast<engine::ui::Widget*>(n) && !dynamic_cast<engine::ui::Layout*>(n));
        const engine::Rect box = n->getWorldBoundingBox();
        // An empty box is left out, as it would still pull the extent towards its position.
        if (draws && box.size.width > 0 && box.size.height > 0) {
            if (any) {
                // Union of two boxes, with sizes rebuilt from the far edges. For 20x20 at (10, 10)
                // and 30x10 at (25, 5): x = 10, y = 5, width = 55 - 10 = 45, height = 30 - 5 = 25.
                // The new Rect is complete before extent is overwritten.
                const float x = std::min(extent.minX(), box.minX()), y = std::min(extent.minY(), box.minY());
                extent = engine::Rect(x, y, std::max(extent.maxX(), box.maxX()) - x,
                                      std::max(extent.maxY(), box.maxY()) - y);
            } else {
                extent = box;
            }
            any = true;
        }
        for (engine::Node* child : n->getChildren())
            visit(child);
    };
    visit(node);
    return extent;
}

// Where the level-won dialog stacks the events' panels: by their centre, in a column beside the
// dialog at x 980 (1060 on the wide screen), y 655 - 110 per row.
TEST_F(LayoutCheckTest, EveryLevelWonPanelLiesWholeOnTheScreenInEachRowAtBothWidths) {
    engine::FileUtils::instance().setResourceRoot(FERN_ASSET_DIR);
    const char* panels[] = {"shell_win",           "jackpot_win_line",     "monopoly_win",
                            "merge_win_tickets",   "magic_pair_level_win", "monkey_run_level_win",
                            "dream_dash_win",      "wish_wheel_win",       "treasure_express_win",
                            "jigsaw_win",          "journey_win_panel",    "super_roulette_win",
                            "snowman_rider_intro", "panda_home_win",       "egg_smash_win",
                            "panda_maze_win",      "jolly_santa_win",      "decorate_home_win",
                            "panda_bingo_bee"};
    // Rows 0 to 5 have their centres from y 655 down to 655 - 550 = 105. Each row is 100 high, so
    // the top one spans 605 to 705 and the lowest 55 to 155, all within the 720 of the screen.
    constexpr int kRowsOnScreen = 6;
    for (const char* name : panels) {
        // The width changes only the numbers used here, the centre and the limits; the game's own
        // view is not resized.
        for (const float width : {1280.0f, 1440.0f}) {
            for (int row = 0; row < kRowsOnScreen; ++row) {
                SCOPED_TRACE(std::string(name) + " row " + std::to_string(row) + " width " +
                             std::to_string(static_cast<int>(width)));
                // The layout hangs under a plain node that has no parent, so moving that node
                // moves the whole panel and the world boxes come out in screen coordinates. The
                // RefPtr releases it at the end of each pass.
                engine::RefPtr<engine::Node> panel = engine::Node::create();
                engine::Node* root = engine::LayoutLoader::instance().createNode(name);
                // A fatal check: a layout that does not load ends the whole test, and the panels
                // after it are not tried.
                ASSERT_NE(root, nullptr);
                panel->addChild(root);
                // Half of the 160 that the wide screen adds. The row's right edge is then 980 +
                // 260 = 1240 of 1280, or 1060 + 260 = 1320 of 1440.
                const float shift = width > 1280 ? 80.0f : 0.0f;
                const engine::Vec2 centre(980.0f + shift, 655.0f - 110.0f * static_cast<float>(row));
                panel->setPosition(centre);
                const engine::Rect shown = drawnExtent(panel.get());
                // Inside its row, 520 wide at most and 100 high, and so right of the dialog, whose
                // close button reaches x 685.
                EXPECT_TRUE(node_tree::contains(engine::Rect(centre.x - 260, centre.y - 50, 520, 100), shown))
                    << node_tree::rectText(shown);
                // The limit beside the dialog moves with the same shift: 690 on the narrow screen,
                // 770 on the wide one, 5 beyond the close button.
                EXPECT_GE(shown.minX(), 690 + shift);
                EXPECT_GE(shown.minY(), 0);
                EXPECT_LE(shown.maxX(), width);
                EXPECT_LE(shown.maxY(), 720);
            }
        }
    }
}

// Popups that float over the dimmed scene have a frame under their content, drawn first, and
// full-screen games a background of their own: every button and text stands on it.
TEST_F(LayoutCheckTest, PopupsAndGameScreensHaveSomethingUnderTheirContent) {
    engine::FileUtils::instance().setResourceRoot(FERN_ASSET_DIR);
    // Each pair is a layout and the name of the node in it that has to lie under the rest.
    const std::pair<const char*, const char*> screens[] = {
        {"merge_storage0", "frame"},
        {"merge_storage1", "frame"},
        {"merge_help0", "frame"},
        {"merge_help1", "frame"},
        {"merge_market_complete", "frame"},
        {"merge_store_complete", "frame"},
        {"merge_ruby_complete", "frame"},
        {"merge_orders", "frame"},
        {"merge_ruby_market", "frame"},
        {"merge_store", "panel_back"},
        {"merge_build", "background"},
        {"journey_complete_dice", "frame"},
        {"journey_extra_coins_complete", "frame"},
        {"journey_super_dice_complete", "frame"},
        {"snowman_rider", "background"},
        {"shell_game", "background"},
    };
    for (const auto& [name, under] : screens) {
        SCOPED_TRACE(name);
        engine::RefPtr<engine::Node> root = engine::LayoutLoader::instance().createNode(name);
        ASSERT_NE(root.get(), nullptr);
        engine::Node* frame = root->findChild(under);
        ASSERT_NE(frame, nullptr);
        // Only the frame's own parent is examined, so anything placed outside that parent is not
        // held to the frame.
        engine::Node* content = frame->getParent();
        // Drawn before everything but the dimmed backdrop.
        for (engine::Node* child : content->getChildren()) {
            // Siblings are read in getChildren() order, taken as the drawing order. Those ahead of
            // the frame must be Layouts; the loop stops at the frame, since whatever follows is
            // drawn over it.
            if (child == frame)
                break;
            EXPECT_NE(dynamic_cast<engine::ui::Layout*>(child), nullptr) << child->getName() << " under it";
        }
        const engine::Rect box = frame->getWorldBoundingBox();
        // Unlike drawnExtent(), this goes on below an invisible node, so a widget with its own
        // visible flag set is checked even inside a hidden panel.
        const std::function<void(engine::Node*)> stands = [&](engine::Node* n) {
            // Containers are passed over as boxes but searched for children. Plain sprites and
            // labels that are not widgets are not checked.
            const bool shows = dynamic_cast<engine::ui::Widget*>(n) && !dynamic_cast<engine::ui::Layout*>(n);
            const engine::Rect own = n->getWorldBoundingBox();
            if (n != frame && shows && n->isVisible() && own.size.width > 0) {
                // Two opposite corners are enough for upright rectangles. In a 400x300 frame at
                // the origin, a 100x50 widget at (350, 10) fails by its far corner (450, 60).
                EXPECT_TRUE(box.containsPoint(own.origin) && box.containsPoint({own.maxX(), own.maxY()}))
                    << n->getName();
            }
            for (engine::Node* child : n->getChildren())
                stands(child);
        };
        stands(content);
    }
}

// A screen of the design size with the given children.
std::string screen(const std::string& children, const char* size = "[1280, 720]") {
    // Both arguments are pasted in as JSON text: several children must already be joined by
    // commas, and an empty string gives an empty list. The root's name is what the expected fault
    // paths start with.
    return std::string(R"({"root": {"type": "node", "name": "root", "size": )") + size +
           R"(, "children": [)" + children + "]}}";
}

// The position is the centre, because of the anchor. At x 1300 and 100 wide a button spans 1250 to
// 1350, past 1280 but within 1440, so it breaks the rule at one width only. The text in more goes
// in just before the closing brace and must begin with a comma.
std::string button(const std::string& name, int x, int y, int w, int h, const std::string& more = "") {
    return R"({"type": "button", "name": ")" + name + R"(", "anchor": [0.5, 0.5], "position": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "size": [)" + std::to_string(w) + ", " +
           std::to_string(h) + "]" + more + "}";
}

TEST_F(LayoutCheckTest, NamesTheNodeAndTheRuleALayoutBreaks) {
    // Left without its closing brace on purpose, so that a case can add properties before closing
    // it.
    const std::string label = R"({"type": "text", "name": "label", "text": "Keep playing", "fontSize": 30)";
    struct Case {
        const char* what;
        std::string layout;
        // The exact list in its order: an extra, missing or swapped fault fails the case, and an
        // empty list means no faults at all.
        std::vector<std::string> faults;
    } cases[] = {
        {"a button past the right edge",
         screen(button("ok_button", 640, 360, 200, 80) + "," + button("far_button", 1300, 360, 100, 80)),
         {"root/far_button: outside the design area (not inside the 1280-wide screen)"}},
        {"a button below the bottom edge",
         screen(button("low_button", 640, 10, 200, 80)),
         {"root/low_button: outside the design area (not inside the 1280-wide screen)",
          "root/low_button: outside the design area (not inside the 1440-wide screen)"}},
        {"a part placed by code may reach past its own origin",
         screen(button("tap_button", 0, 0, 120, 140), "[120, 140]"),
         {}},
        {"a long list's last row, off the screen until the view is scrolled",
         screen(R"({"type": "scrollView", "name": "list", "position": [100, 100], "size": [300, 400],
                    "innerSize": [300, 1200], "children": [)" +
                button("row_button", 150, 100, 200, 80) + "]}"),
         {}},
        {"a row beside its scrolled area",
         screen(R"({"type": "scrollView", "name": "list", "position": [100, 100], "size": [300, 400],
                    "innerSize": [300, 1200], "children": [)" +
                button("row_button", 450, 100, 200, 80) + "]}"),
         {"root/list/?/row_button: outside the design area (not inside the 1280-wide screen nor the "
          "scrolled area of root/list)",
          "root/list/?/row_button: outside the design area (not inside the 1440-wide screen nor the "
          "scrolled area of root/list)"}},
        {"a button covered by a bigger one drawn above it",
         screen(button("buy_button", 640, 360, 200, 80) + "," + button("cover_button", 640, 360, 300, 120)),
         {"root/buy_button: covered (under root/cover_button)"}},
        {"the bigger one drawn below",
         screen(button("buy_button", 640, 360, 200, 80, R"(, "z": 1)") + "," +
                button("back_button", 640, 360, 300, 120)),
         {}},
        {"the bigger one hidden",
         screen(button("buy_button", 640, 360, 200, 80) + "," +
                button("cover_button", 640, 360, 300, 120, R"(, "visible": false)")),
         {}},
        {"a text wider than its button",
         screen(button("small_button", 640, 360, 120, 60, R"(, "children": [)" + label + "}]")),
         {R"(root/small_button/label: text overflows ("Keep playing" leaves its 120x60 box))"}},
        {"the same text with a fit box",
         screen(button("small_button", 640, 360, 120, 60,
                       R"(, "children": [)" + label + R"(, "properties": {"ComExtensionData": "110*50"}}])")),
         {}},
        {"a panel of negative width",
         screen(R"({"type": "panel", "name": "strip", "size": [-40, 50]})"),
         {"root/strip: negative size (-40x50)"}},
    };
    engine::FileUtils::instance().setResourceRoot(tempDir().string());
    fs::create_directories(tempDir() / "layouts");
    for (const Case& c : cases) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before check() loads it. Each case overwrites the same file with no loader reset in
        // between, so the test needs createNode() to read it afresh.
        std::ofstream(tempDir() / "layouts" / "crafted.json") << c.layout;
        EXPECT_EQ(check("crafted"), c.faults) << c.what;
    }
}

}  // namespace
