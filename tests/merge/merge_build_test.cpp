// The first build played by touch: held items show as tips, tapping one takes the item from the
// board (or the storage) and builds its piece, a finished building pays its chest once, the saved
// flags survive a relaunch or come back damaged, and the board marks the items a building needs.
#include <algorithm>
#include <string>
#include <vector>

#include "MergeBoardTest.h"
#include "app/GameClock.h"
#include "app/LocalText.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"
#include "merge/build/ItemMergeBuildIcon.h"
#include "merge/build/LayerMergeBuild.h"
#include "merge/build/LayerMergeBuildChest.h"
#include "merge/build/LayerMergeBuildV2.h"
#include "merge/build/LayerMergeItemList.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/LayerMergeChestReward.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "play/CoinWallet.h"
#include "support/Touch.h"

namespace {

// A node by name anywhere below the root, then by path below it.
engine::Node* below(engine::Node* root, const std::string& name, const std::string& path = {}) {
    engine::Node* node = root ? root->findChild(name) : nullptr;
    return node && !path.empty() ? node->findChild(path) : node;
}

// A node that is absent, or is no Text, reads as "<missing>", so a comparison with an expected
// text fails with a readable message instead of a crash on null.
std::string label(engine::Node* root, const std::string& name, const std::string& path = {}) {
    auto* text = dynamic_cast<engine::ui::Text*>(below(root, name, path));
    return text ? text->getString() : "<missing>";
}

bool shown(engine::Node* root, const std::string& name, const std::string& path = {}) {
    engine::Node* node = below(root, name, path);
    return node && node->isVisible();
}

bool enabledWidget(engine::Node* root, const std::string& name) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(below(root, name));
    return widget && widget->isEnabled();
}

// The saved flags of every piece slot: "1" built, "0" not.
std::string flagsWith(std::vector<int> built) {
    std::string text;
    // The full width of kMaxPieces is written, whichever building the text is for, because tests
    // compare the saved setting as one string. flagsWith({0, 1}) gives "1*1*0*0" and so on, with
    // "*" before each flag but the first.
    for (int piece = 0; piece < LayerMergeBuild::kMaxPieces; ++piece) {
        const bool on = std::find(built.begin(), built.end(), piece) != built.end();
        text += std::string(piece ? "*" : "") + (on ? "1" : "0");
    }
    return text;
}

std::vector<int> firstPieces(int n) {
    std::vector<int> pieces;
    for (int i = 0; i < n; ++i)
        pieces.push_back(i);
    return pieces;
}

// Fixture for the variant 0 build screen. Tests seed the settings first, then open the merge
// screen, then the build screen over it. The build screen and its chest are looked up by name for
// each check, so one that has closed reads as null rather than as a stale pointer.
class MergeBuild : public MergeBoardTest {
  protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        useVariant(0);
        // The build guides have been seen: their overlay would take the taps.
        setIntSetting("merge_build_guide", 3);
    }
    void TearDown() override {
        // The links are global, and those from useStorage hold a reference to a local of the test
        // body, which has ended by now. They are dropped before the base teardown so that nothing
        // in it can call them.
        mergeBuildStorageLinks() = {};
        MergeBoardTest::TearDown();
    }

    // The merge screen of variant 0 with the items on the board.
    LayerMergeMain* openWith(const std::vector<Placed>& items) {
        setStringSetting("merge_plate", plateWith(items));
        return open();
    }
    LayerMergeBuild* buildScreen() const {
        return screen() ? dynamic_cast<LayerMergeBuild*>(screen()->getChildByName("LayerMergeBuild"))
                        : nullptr;
    }
    LayerMergeBuild* openBuild() {
        EXPECT_TRUE(tapWidget(below(screen(), "build_icon"), "button"));
        step(1);
        return buildScreen();
    }
    LayerMergeBuildChest* chest() const {
        return screen()
                   ? dynamic_cast<LayerMergeBuildChest*>(screen()->getChildByName("LayerMergeBuildChest"))
                   : nullptr;
    }
    // Copies the children of tip_bar, hidden tips included, so the size counts the tips in the bar
    // and not those in view. No build screen or no bar gives an empty list.
    std::vector<engine::Node*> tips() const {
        engine::Node* bar = buildScreen() ? buildScreen()->findChild("tip_bar") : nullptr;
        return bar ? bar->getChildren() : std::vector<engine::Node*>{};
    }
    bool tapTip(size_t index) {
        const std::vector<engine::Node*> shown = tips();
        if (index >= shown.size())
            return false;
        const bool tapped = tapWidget(shown[index], "button");
        step(1.5);
        return tapped;
    }
    // A storage that holds `stored` items (1, 5).
    static void useStorage(int& stored) {
        // Three links in order: the first reports each stored item as deliverable, the second
        // counts the items of a type and level, the third takes one. All share the caller's
        // `stored` by reference, so a test can change the stock under an open screen, and the
        // variable has to outlive the use of the links.
        mergeBuildStorageLinks() = {
            [&stored] {
                for (int i = 0; i < stored; ++i)
                    ItemMergeBuildIcon::recordDeliverable(1, 5);
            },
            [&stored](MergeItemType type, int level) { return type == 1 && level == 5 ? stored : 0; },
            [&stored](MergeItemType type, int level) {
                if (stored < 1 || type != 1 || level != 5)
                    return false;
                --stored;
                return true;
            }};
    }
    static bool marked(NodeMergeItem* node) { return node->getChildByName("buildCheck") != nullptr; }
};

TEST_F(MergeBuild, TheSavedFlagsReadAsBuiltOnlyWhereTheyReadOneAndSurviveARelaunch) {
    struct Case {
        const char* saved;
        int build;
        std::string progress;
    };
    // "1*x*-1*1*1*" has the fields 1, x, -1, 1, 1 and an empty one, of which three read one:
    // "3/13". Twenty ones on building 1 still give "15/15", because flags past its 15 pieces are
    // not counted.
    const Case cases[] = {
        {"", 0, "0/13"},
        {"1*0*1", 0, "2/13"},
        {"1*x*-1*1*1*", 0, "3/13"},
        {"1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1", 1, "15/15"},
        {"1*1", 9, "2/29"},  // a damaged index reads as the last building
    };
    for (const Case& c : cases) {
        setIntSetting("merge_build_index", c.build);
        // The flags go under the building that the index will be read as: 9 clamps to 4, so they
        // are saved in "merge_build_finished4" and shown against its 29 pieces.
        setStringSetting("merge_build_finished" + std::to_string(std::clamp(c.build, 0, 4)), c.saved);
        setIntSetting("merge_build_all", 1);  // no chest in the way of the pages
        relaunchAndOpen();
        useVariant(0);
        // The relaunch opened this screen before variant 0 was chosen again, so it is taken down
        // and opened anew under variant 0.
        screen()->removeFromParent();
        open();
        LayerMergeBuild* build = openBuild();
        ASSERT_NE(build, nullptr) << c.saved;
        EXPECT_EQ(label(build, "step4"), c.progress) << c.saved;
        EXPECT_EQ(label(screen(), "build_icon", "icon_count/Text"), c.progress) << c.saved;
    }
}

// Every building's page lays its pieces over its picture, which stands on the screen between the
// page buttons, on the screen's own background.
TEST_F(MergeBuild, EveryPageLaysItsPiecesOverItsPictureOnTheScreen) {
    openWith({});
    LayerMergeBuild* build = openBuild();
    ASSERT_NE(build, nullptr);
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    const engine::Rect screen(0, 0, visible.width, visible.height);
    const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
        return outer.containsPoint(inner.origin) && outer.containsPoint({inner.maxX(), inner.maxY()});
    };
    engine::Node* background = below(build, "background");
    ASSERT_NE(background, nullptr);
    // The background is the outer box here, so it has to cover the screen, whereas each picture
    // below has to fit within the screen.
    EXPECT_TRUE(inside(background->getWorldBoundingBox(), screen));
    engine::Node* previous = below(build, "previous_button");
    engine::Node* next = below(build, "next_button");
    ASSERT_TRUE(previous && next);
    for (int b = 0; b < 5; ++b) {
        SCOPED_TRACE(b);
        engine::Node* page = below(build, "home_background" + std::to_string(b));
        ASSERT_NE(page, nullptr);
        const engine::Rect picture = page->getChildByName("picture")->getWorldBoundingBox();
        EXPECT_TRUE(inside(screen, picture));
        EXPECT_FALSE(picture.intersects(previous->getWorldBoundingBox()));
        EXPECT_FALSE(picture.intersects(next->getWorldBoundingBox()));
        int pieces = 0;
        for (engine::Node* piece : page->getChildren()) {
            if (piece->getName() == "picture")
                continue;
            ++pieces;
            EXPECT_TRUE(inside(picture, piece->getWorldBoundingBox())) << piece->getName();
        }
        EXPECT_EQ(pieces, LayerMergeBuild::counts[static_cast<size_t>(b)]);
    }
}

TEST_F(MergeBuild, TheSeasonClockStopsAtZeroInTheDayOfGrace) {
    openWith({});
    LayerMergeBuild* build = openBuild();
    ASSERT_NE(build, nullptr);
    // The end lies 1 second ahead and the step runs 3, so the season is about 2 seconds over:
    // inside the grace, where secondsLeft() gives -1. The clock must hold at zero and not show
    // that -1.
    setDoubleSetting("merge_endtime", static_cast<double>(nowSeconds() + 1));
    step(3);
    ASSERT_EQ(LayerMergeMain::secondsLeft(), -1);
    auto* clock = dynamic_cast<engine::ui::Text*>(build->findChild("market_clock"));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->getString(), "00:00:00");
}

TEST_F(MergeBuild, ATipTakesTheItemFromTheBoardAndBuildsItsPiece) {
    // Building 0 wants (1, 5) for its piece 0 and (1, 7) for its piece 1, so these two cells are
    // marked. The (1, 4) and the (2, 9) stay unmarked.
    LayerMergeMain* main = openWith({{0, 0, {1, 5}}, {1, 0, {1, 7}}, {2, 0, {1, 4}}, {3, 0, {2, 9}}});
    EXPECT_TRUE(marked(cell(0, 0)));
    EXPECT_TRUE(marked(cell(1, 0)));
    EXPECT_FALSE(marked(cell(2, 0)));
    EXPECT_FALSE(marked(cell(3, 0)));
    LayerMergeBuild* build = openBuild();
    ASSERT_NE(build, nullptr);
    ASSERT_EQ(tips().size(), 2u);
    // Tips stand 200 apart and are centred: two are at -100 and 100, and the one left after the
    // build moves to 0.
    EXPECT_EQ(tips()[0]->getPositionX(), -100);
    EXPECT_EQ(tips()[1]->getPositionX(), 100);
    EXPECT_FALSE(shown(build, "home_background0", "1_5"));

    clearNotifications();
    ASSERT_TRUE(tapTip(0));
    EXPECT_TRUE(itemAt(0, 0).none());
    EXPECT_EQ(itemAt(1, 0), (MergeItemData{1, 7}));
    EXPECT_EQ(getStringSetting("merge_build_finished0", ""), flagsWith({0}));
    EXPECT_GE(posted("merge_build_item_finish"), 1);
    EXPECT_TRUE(shown(build, "home_background0", "1_5"));
    // The piece stands on its building's picture, on the screen, as every piece of the page does.
    engine::Node* page = below(build, "home_background0");
    ASSERT_NE(page, nullptr);
    const engine::Rect picture = page->getChildByName("picture")->getWorldBoundingBox();
    EXPECT_GE(picture.minX(), 0);
    EXPECT_LE(picture.maxX(), 1280);
    EXPECT_GE(picture.minY(), 0);
    EXPECT_LE(picture.maxY(), 720);
    for (engine::Node* piece : page->getChildren()) {
        const engine::Rect box = piece->getWorldBoundingBox();
        EXPECT_TRUE(picture.containsPoint({box.minX(), box.minY()}) &&
                    picture.containsPoint({box.maxX(), box.maxY()}))
            << piece->getName();
    }
    EXPECT_EQ(label(build, "step4"), "1/13");
    EXPECT_EQ(label(main, "build_icon", "icon_count/Text"), "1/13");
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->getPositionX(), 0);

    // A built piece no longer wants its item: a second (1, 5) shows no tip and no mark.
    ASSERT_TRUE(tapTip(0));
    // The second tap used up the (1, 7), the last held item with an open piece, so the bar is
    // empty and build_go_button shows.
    EXPECT_TRUE(tips().empty());
    EXPECT_TRUE(shown(build, "build_go_button"));
    EXPECT_EQ(getStringSetting("merge_build_finished0", ""), flagsWith({0, 1}));
}

TEST_F(MergeBuild, TipsStandInARowAndOnlyTheFirstThreeShow) {
    openWith({{0, 0, {3, 6}}, {1, 0, {3, 7}}, {2, 0, {3, 8}}, {3, 0, {3, 9}}, {4, 0, {4, 6}}});
    openBuild();
    const std::vector<engine::Node*> row = tips();
    ASSERT_EQ(row.size(), 5u);
    // The row is centred for at most three tips: five start at -200, as three would, and the other
    // two follow at 400 and 600, where they exist but are hidden.
    const float xs[] = {-200, 0, 200, 400, 600};
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->getPositionX(), xs[i]) << i;
        EXPECT_EQ(row[i]->isVisible(), i < 3) << i;
    }
}

TEST_F(MergeBuild, TheBoardGivesTheItemBeforeTheStorage) {
    int stored = 1;
    useStorage(stored);
    openWith({{0, 0, {1, 5}}});
    // One (1, 5) lies on the board and one in the storage, so 2 can be delivered. The tap takes
    // the one on the board and leaves `stored` at 1.
    EXPECT_EQ(ItemMergeBuildIcon::deliverableCount(1, 5), 2);
    openBuild();
    ASSERT_TRUE(tapTip(0));
    EXPECT_TRUE(itemAt(0, 0).none());
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(LayerMergeBuild::builtCountOf(0), 1);
}

TEST_F(MergeBuild, AStoredItemBuildsAndAnItemGoneBeforeTheTapBuildsNothing) {
    int stored = 1;
    useStorage(stored);
    openWith({});
    openBuild();
    ASSERT_EQ(tips().size(), 1u);
    // The stock empties after the tip was drawn. The tap still lands, but there is nothing to
    // take, so no piece is built, the flags are not even written and the stale tip goes.
    stored = 0;
    ASSERT_TRUE(tapTip(0));
    EXPECT_EQ(LayerMergeBuild::builtCountOf(0), 0);
    EXPECT_EQ(getStringSetting("merge_build_finished0", ""), "");
    EXPECT_TRUE(tips().empty());

    stored = 1;
    buildScreen()->removeFromParent();
    // The item put back through `stored` has to be scanned in again before the screen opens and
    // draws its tips.
    ItemMergeBuildIcon::rescanDeliverables();
    openBuild();
    ASSERT_TRUE(tapTip(0));
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(LayerMergeBuild::builtCountOf(0), 1);
}

TEST_F(MergeBuild, AFinishedBuildingPaysItsChestOnceAtCollectAndOpensTheNext) {
    // Twelve of the 13 pieces are built, and the (5, 9) is for the last one. The (6, 5) is wanted
    // by building 1, so it is unmarked until the index moves on.
    setStringSetting("merge_build_finished0", flagsWith(firstPieces(12)));
    openWith({{0, 0, {5, 9}}, {1, 0, {6, 5}}});
    EXPECT_FALSE(marked(cell(1, 0)));
    openBuild();
    ASSERT_TRUE(tapTip(0));
    step(1);
    ASSERT_NE(chest(), nullptr);
    const int coins = CoinWallet::coins();
    step(2.5);
    EXPECT_EQ(label(chest(), "reward_coins"), "30,000");
    ASSERT_TRUE(tapWidget(chest(), "close_button"));
    step(2);
    EXPECT_EQ(CoinWallet::coins(), coins + 30000);
    EXPECT_EQ(getIntSetting("merge_build_index", 0), 1);
    EXPECT_EQ(getIntSetting("merge_build_all", 0), 0);
    EXPECT_EQ(chest(), nullptr);
    EXPECT_TRUE(shown(buildScreen(), "home_background1"));
    EXPECT_TRUE(marked(cell(1, 0)));
    EXPECT_EQ(tips().size(), 1u);

    // Building 0 stays finished and paid: its page shows the mark and no chest.
    relaunchAndOpen();
    useVariant(0);
    // The page is chosen before create() so that the screen comes up on building 0, though the
    // current one is 1 by now. The layer is then added by hand under the name buildScreen() looks
    // for.
    LayerMergeBuild::selectPage(0);
    screen()->addChild(LayerMergeBuild::create(), 0, "LayerMergeBuild");
    step(2);
    EXPECT_TRUE(shown(buildScreen(), "check_mark"));
    EXPECT_EQ(chest(), nullptr);
    EXPECT_EQ(CoinWallet::coins(), coins + 30000);
}

TEST_F(MergeBuild, AChestLostBeforeCollectIsOfferedAgainAndTheLastPaysOnce) {
    setIntSetting("merge_build_index", 4);
    setStringSetting("merge_build_finished4", flagsWith(firstPieces(29)));
    openWith({});
    const int coins = CoinWallet::coins();
    openBuild();
    ASSERT_NE(chest(), nullptr);
    // The screen goes with the chest uncollected. merge_build_all stays 0, so the next opening
    // offers the chest again.
    screen()->removeFromParent();
    step(1);
    EXPECT_EQ(getIntSetting("merge_build_all", 0), 0);

    open();
    openBuild();
    ASSERT_NE(chest(), nullptr);
    step(2.5);
    EXPECT_EQ(label(chest(), "reward_coins"), "1,000,000");
    EXPECT_FLOAT_EQ(chest()->findChild("reward_coins")->getScale(), 0.7f);
    ASSERT_TRUE(tapWidget(chest(), "close_button"));
    EXPECT_FALSE(tapWidget(chest(), "close_button"));
    step(2);
    EXPECT_EQ(CoinWallet::coins(), coins + 1000000);
    EXPECT_EQ(getIntSetting("merge_build_all", 0), 1);
    // There is no building after 4, so the index stays and merge_build_all tells that the last
    // chest was paid.
    EXPECT_EQ(getIntSetting("merge_build_index", 0), 4);

    buildScreen()->removeFromParent();
    openBuild();
    step(1);
    EXPECT_TRUE(shown(buildScreen(), "check_mark"));
    EXPECT_EQ(chest(), nullptr);
}

TEST_F(MergeBuild, TheChestCountsUpToItsRewardAtItsScale) {
    open();
    const std::pair<int, float> cases[] = {{1000000, 0.7f}, {200000, 0.9f}, {50000, 1.0f}};
    for (auto [reward, scale] : cases) {
        // rewardCoins is static and has to be set before create(), which builds the popup for it.
        // After a step of 1 the count still runs and the button is disabled; after 2.2 in all it
        // shows the full sum and can be tapped. Longer sums get smaller text: 1,000,000 at 0.7,
        // 200,000 at 0.9, 50,000 at full size.
        LayerMergeBuildChest::rewardCoins = reward;
        auto* popup = LayerMergeBuildChest::create();
        screen()->addChild(popup, 0, "LayerMergeBuildChest");
        step(1);
        EXPECT_FALSE(enabledWidget(popup, "close_button"));
        step(1.2);
        EXPECT_EQ(label(popup, "reward_coins"), LocalText::formatThousands(reward));
        EXPECT_FLOAT_EQ(popup->findChild("reward_coins")->getScale(), scale) << reward;
        EXPECT_TRUE(enabledWidget(popup, "close_button"));
        popup->removeFromParent();
    }
}

TEST_F(MergeBuild, TheOverviewGrowsTheMiddleBuildingAndSwitchesThePage) {
    setIntSetting("merge_build_all", 1);
    open();
    LayerMergeBuild::selectPage(3);
    screen()->addChild(LayerMergeBuild::create(), 0, "LayerMergeBuild");
    step(1);
    ASSERT_TRUE(tapWidget(buildScreen(), "overview_button"));
    step(1.5);
    auto* overview = dynamic_cast<LayerMergeItemList*>(screen()->getChildByName("LayerMergeOverView"));
    ASSERT_NE(overview, nullptr);
    auto* view = dynamic_cast<engine::ui::ScrollView*>(overview->findChild("overview_scroll"));
    ASSERT_NE(view, nullptr);
    // Cells are 574.43 apart, so page 3 in the middle means that the container stands 3 * 574.43 =
    // 1723.29 to the left. That cell has full scale and the others 0.8.
    EXPECT_NEAR(view->getInnerContainerPosition().x, -3 * 574.43f, 0.01);
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(overview->findChild("Item_" + std::to_string(k))->getScale(), k == 3 ? 1.0f : 0.8f);
    EXPECT_TRUE(shown(overview, "Item_0", "tab_frame"));

    // 861 / 574.43 is 1.4989, so Item_1 is 0.4989 cells from the middle and Item_2 0.5011. The
    // scale falls by 0.2 per cell: 1 - 0.2 * 0.4989 = 0.9002 and 1 - 0.2 * 0.5011 = 0.8998. Item_3
    // is more than one cell away and stays at the floor of 0.8.
    view->setInnerContainerPosition({-861, 0});
    overview->onScroll();
    EXPECT_NEAR(overview->findChild("Item_1")->getScale(), 0.9002f, 1e-4);
    EXPECT_NEAR(overview->findChild("Item_2")->getScale(), 0.8998f, 1e-4);
    EXPECT_FLOAT_EQ(overview->findChild("Item_3")->getScale(), 0.8f);

    // Item_2 is brought to the middle before its button is tapped. The tap closes the overview and
    // turns the build screen to page 2, whose building has 20 pieces.
    view->setInnerContainerPosition({-2 * 574.43f, 0});
    ASSERT_TRUE(tapWidget(overview->findChild("Item_2"), "button"));
    step(1.5);
    EXPECT_EQ(screen()->getChildByName("LayerMergeOverView"), nullptr);
    EXPECT_TRUE(shown(buildScreen(), "home_background2"));
    EXPECT_EQ(label(buildScreen(), "step4"), "0/20");
}

TEST_F(MergeBuild, TheHelpShowsItsLinesAndCloses) {
    openWith({});
    openBuild();
    ASSERT_TRUE(tapWidget(buildScreen(), "help_button"));
    step(2);
    engine::Node* help = screen()->getChildByName("LayerMergeBuildHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(label(help, "second_note"), label(help, "third_note"));
    EXPECT_NE(label(help, "first_note"), "");
    ASSERT_TRUE(tapWidget(help, "close_button"));
    step(1);
    EXPECT_EQ(screen()->getChildByName("LayerMergeBuildHelp"), nullptr);
}

TEST_F(MergeBuild, TheChestGiftGrantsItsChestOnTheOneClaim) {
    useVariant(1);
    // The first island finished and its chest paid: the gift is due, with no map open.
    std::string flags = "1";
    for (int i = 1; i < LayerMergeBuildV2::counts[0]; ++i)
        flags += "*1";
    setStringSetting(LayerMergeBuildV2::kFlagsKey, flags);
    // The flags are cached in a static; emptying it makes claimStageChest() read the setting just
    // written.
    LayerMergeBuildV2::finished.clear();
    ASSERT_TRUE(LayerMergeBuildV2::claimStageChest());
    open();
    const int before = ItemMergeChest::count(3);
    auto* gift = LayerMergeChestReward::create();
    screen()->addChild(gift, 0, LayerMergeChestReward::kName);
    step(0.5);
    ASSERT_TRUE(tapWidget(gift, "confirm_button"));
    EXPECT_EQ(ItemMergeChest::count(3), before + 1);
    EXPECT_FALSE(tapWidget(gift, "confirm_button"));
    step(1.2);
    EXPECT_EQ(screen()->getChildByName(LayerMergeChestReward::kName), nullptr);
    EXPECT_EQ(ItemMergeChest::count(3), before + 1);
    // With no map open, nothing has moved the season on to the next island yet, so Advance is the
    // step still pending.
    EXPECT_EQ(LayerMergeBuildV2::pendingClaim(), LayerMergeBuildV2::StageClaim::Advance);
}

TEST_F(MergeBuild, ANewSeasonClearsEveryBuilding) {
    setIntSetting("merge_build_index", 2);
    setIntSetting("merge_build_all", 1);
    setStringSetting("merge_build_finished2", "1*1");
    // This read comes before the season ends, so the 0 at the end shows that flags already read
    // are dropped too, not just the saved text.
    EXPECT_EQ(LayerMergeBuild::builtCountOf(2), 2);
    setDoubleSetting("merge_endtime", nowSeconds() - 86400.0);
    // secondsLeft() is the trigger: asked a full day after the end, it starts a new season, clears
    // the build settings and returns the full length.
    ASSERT_EQ(LayerMergeMain::secondsLeft(), LayerMergeMain::kSeasonSeconds);
    // The fallbacks 7 and "x" differ from the expected values, so an absent key would fail: the
    // reset has to leave a written 0 and an empty text.
    EXPECT_EQ(getIntSetting("merge_build_index", 7), 0);
    EXPECT_EQ(getIntSetting("merge_build_all", 7), 0);
    EXPECT_EQ(getStringSetting("merge_build_finished2", "x"), "");
    EXPECT_EQ(LayerMergeBuild::builtCountOf(2), 0);
}

}  // namespace
