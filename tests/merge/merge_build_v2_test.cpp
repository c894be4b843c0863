// The island map of the variant-1 seasons, played by touch over the merge screen.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "IslandFlags.h"
#include "MergeBoardTest.h"
#include "app/GameClock.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "flow/SceneHome.h"
#include "merge/boss/LayerMergeBoss.h"
#include "merge/build/ItemMergeBuildPlane.h"
#include "merge/build/ItemMergeBuildV2Slot.h"
#include "merge/build/LayerMergeBuild.h"
#include "merge/build/LayerMergeBuildV2.h"
#include "merge/build/NodeMergeBuildList.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/LayerMergeChestReward.h"
#include "merge/popups/LayerMergeLevelRewards.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "play/CoinWallet.h"
#include "support/Touch.h"

namespace {

using Build = LayerMergeBuildV2;

std::vector<int> firstN(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(i);
    return out;
}

}  // namespace

// Fixture for the island map. Tests seed the settings and the static state first, then open the
// merge screen and put the map over it. Pieces and slots are read from the map's own lists, so
// they have to be fetched again once the screen is replaced.
class MergeBuildV2 : public MergeBoardTest {
  protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        // The build guides are past: their overlay would take the taps.
        setIntSetting("merge_build_guide", 3);
    }
    Build* openBuild() {
        auto* build = Build::create();
        EXPECT_NE(build, nullptr);
        screen()->addChild(build, 0, nameFromTable(Build::kNameSlot));
        step(1);
        return build;
    }
    // Seeds the board and the build state, then opens the merge screen and the map on it.
    Build* openWith(const std::vector<Placed>& items, const std::string& flags, int stage) {
        setStringSetting("merge_plate2", plateWith(items));
        setStringSetting(Build::kFlagsKey, flags);
        // Build::finished is static and outlives a screen. Emptying it makes the map read the
        // flags just saved; otherwise a second openWith() in one test would still see the flags of
        // the first.
        Build::finished.clear();
        MergeConfigManager::set(EMergeConfig::BuildStage, stage);
        open();
        return openBuild();
    }
    // A null slot and a button that cannot be tapped both give false, so tests also use this to
    // prove that a slot does not build.
    static bool tapBuild(ItemMergeBuildV2Slot* slot) { return slot && tapWidget(slot, nameFromTable(1452)); }
    // Counts in the saved plate and not in the board's nodes, so a count of 0 proves that the
    // taking of an item was saved as well.
    int boardCount(MergeItemData item) const {
        int n = 0;
        for (const MergeItemData& cell : savedPlate())
            n += cell == item ? 1 : 0;
        return n;
    }
};

TEST_F(MergeBuildV2, TheMapsPiecesAreTheTablesRowsInStoredOrder) {
    Build* build = openWith({}, "", 0);
    const std::vector<size_t> lengths = {16, 22, 25, 31, 20};
    for (int s = 0; s < Build::kStages; ++s) {
        const auto& row = Build::buildPicNames()[static_cast<size_t>(s)];
        EXPECT_EQ(row.size(), lengths[static_cast<size_t>(s)]);
        std::vector<std::string> read;
        for (const MergeBuildItem& item : build->buildItems(s))
            read.push_back(item.name);
        for (const MergeBuildUpgrageItem& up : build->upgradeItems(s))
            read.push_back(up.name);
        // Two passes over the row: build pieces first, then upgrades, each in table order. The
        // flags follow the same order, which is why the third upgrade of stage 1, after 15 build
        // pieces, is flag 15 + 2.
        std::vector<std::string> expected;
        for (bool upgrades : {false, true})
            for (const std::string& name : row)
                if (Build::isUpgradeName(name) == upgrades)
                    expected.push_back(name);
        EXPECT_EQ(read, expected) << "stage " << s;
        // counts covers the build pieces alone: 11 of the 16 names on stage 0.
        EXPECT_EQ(static_cast<int>(build->buildItems(s).size()), Build::counts[static_cast<size_t>(s)]);
    }
    // The last island's last piece asks for what kind 29 can reach.
    EXPECT_EQ(Build::buildPicNames()[4].back(), "29_3");
    EXPECT_GE(NodeMergeItem::maxLevel(29), 3);
}

TEST_F(MergeBuildV2, NamesParseAsBuildOrUpgradePiecesAndBadNamesAsNothing) {
    struct Case {
        std::string name;
        bool ok;
        std::vector<int> numbers;  // type, level for builds; base and costs for upgrades
    };
    // "6_3a14_3_2_12_4_2" is base (6, 3), then two of (14, 3) and two of (12, 4). A name that is
    // cut short, has letters for numbers or carries more after the costs is refused, and the item
    // keeps its zeros rather than the part already read.
    const Case cases[] = {
        {"4_3", true, {4, 3}},
        {"11_10", true, {11, 10}},
        {"6_3a14_3_2_12_4_2", true, {6, 3, 14, 3, 2, 12, 4, 2}},
        {"4", false, {0, 0}},
        {"x_y", false, {0, 0}},
        {"", false, {0, 0}},
        {"3_4a11_4", false, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"3_4a11_4_1_12_2_1a1", false, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        if (c.numbers.size() == 2) {
            MergeBuildItem item;
            EXPECT_EQ(Build::parseBuildName(c.name, item), c.ok) << c.name;
            EXPECT_EQ((std::vector<int>{item.type, item.level}), c.numbers) << c.name;
        } else {
            MergeBuildUpgrageItem up;
            EXPECT_EQ(Build::parseUpgradeName(c.name, up), c.ok) << c.name;
            EXPECT_EQ((std::vector<int>{up.baseType, up.baseLevel, up.typeA, up.levelA, up.countA, up.typeB,
                                        up.levelB, up.countB}),
                      c.numbers)
                << c.name;
        }
    }
}

TEST_F(MergeBuildV2, BuildingTheFirstPieceTakesItsItemSavesTheFlagsAndSendsBossDrops) {
    Build* build = openWith({{2, 2, {4, 3}}}, "", 0);
    ItemMergeBuildV2Slot* slot = build->buildItems(0)[0].slot;
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->isVisible());
    // Its item's chain opens over the merge screen, as for the board's items.
    ASSERT_TRUE(tapWidget(slot, nameFromTable(45)));
    step(0.5);
    ASSERT_NE(screen()->getChildByName("LayerMergeInfomation"), nullptr);
    screen()->getChildByName("LayerMergeInfomation")->removeFromParent();
    ASSERT_TRUE(tapBuild(slot));
    // Decided and saved at the tap, before any flight.
    std::string expected = "1";
    // Island 0 has 16 flags, the first now 1; each further island adds "#" and its own row of
    // zeros. One build thus writes the whole map: 16 + 22 + 25 + 31 + 20 = 114 flags.
    for (int i = 0; i < 15; ++i)
        expected += "*0";
    for (size_t n : {22, 25, 31, 20}) {
        expected += "#0";
        for (size_t i = 1; i < n; ++i)
            expected += "*0";
    }
    EXPECT_EQ(getStringSetting(Build::kFlagsKey, ""), expected);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BossDropCount), 20);
    EXPECT_EQ(boardCount({4, 3}), 0);
    EXPECT_FALSE(slot->isVisible());
    step(4);
    EXPECT_TRUE(build->buildItems(0)[0].node->isVisible());
    // The 20 drops were credited at the tap. The flight that ends in this step brings the piece
    // into view and must not add them again.
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BossDropCount), 20);
    EXPECT_EQ(Build::progress(), 1);
}

TEST_F(MergeBuildV2, OnlyTheFirstFourOpenPiecesShowSlotsAndTheNextOneFollowsABuild) {
    Build* build = openWith({{0, 0, {1, 4}}}, islandFlagsWithBuilt(0, {0}), 0);
    auto shownSlots = [&] {
        std::vector<std::string> names;
        for (const MergeBuildItem& item : build->buildItems(0))
            if (item.slot && item.slot->isVisible())
                names.push_back(item.name);
        return names;
    };
    // Piece 0 is built, so the four open ones are pieces 1 to 4. Just (1, 4) is held: its slot can
    // build, that of 3_4 cannot. Once it is built, piece 5, which is 2_6, takes the fourth place.
    EXPECT_EQ(shownSlots(), (std::vector<std::string>{"3_4", "1_4", "6_2", "4_4"}));
    EXPECT_FALSE(tapBuild(build->buildItems(0)[1].slot)) << "3_4 is not held";
    ASSERT_TRUE(tapBuild(build->buildItems(0)[2].slot));
    step(4);
    EXPECT_EQ(shownSlots(), (std::vector<std::string>{"3_4", "6_2", "4_4", "2_6"}));
}

// A new island opens on the sea, which covers the screen, and the slots it shows stand clear of the
// screen's own buttons, the list and the texts at its foot: each can be tapped where it is drawn.
TEST_F(MergeBuildV2, ANewIslandsSlotsStandOnTheSeaClearOfTheScreensControls) {
    // The narrow screen this fixture's view has.
    setWideLayout(false);
    Build* build = openWith({{0, 0, {4, 3}}, {1, 0, {3, 4}}}, "", 0);
    const engine::Rect screen(0, 0, 1280, 720);
    const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
        return outer.containsPoint(inner.origin) && outer.containsPoint({inner.maxX(), inner.maxY()});
    };
    engine::Node* sea = build->findChild("sea");
    ASSERT_NE(sea, nullptr);
    const engine::Rect seaBox = sea->getWorldBoundingBox();
    EXPECT_TRUE(inside(seaBox, screen))
        << seaBox.origin.x << ", " << seaBox.origin.y << " " << seaBox.size.width;
    // What stands over the map: every widget and text outside it.
    engine::Node* map = build->findChild(nameFromTable(5018));
    ASSERT_NE(map, nullptr);
    std::vector<engine::Rect> fixed;
    // Stops at the map and at hidden nodes, along with all below them, so it gathers the controls
    // that a player could hit in place of a slot.
    const std::function<void(engine::Node*)> collect = [&](engine::Node* n) {
        if (n == map || !n->isVisible())
            return;
        // The dimmed backdrop behind the screen takes no taps of its own.
        const engine::Rect box = n->getWorldBoundingBox();
        if (dynamic_cast<engine::ui::Widget*>(n) && box.size.width > 0 && box.size.width < 1000)
            fixed.push_back(box);
        for (engine::Node* child : n->getChildren())
            collect(child);
    };
    collect(build);
    // An empty list would let the overlap checks below pass without testing anything, so the
    // collection itself is checked first.
    ASSERT_GT(fixed.size(), 10u);
    int shown = 0;
    for (const MergeBuildItem& item : build->buildItems(0)) {
        if (!item.slot || !item.slot->isVisible())
            continue;
        ++shown;
        SCOPED_TRACE(item.name);
        engine::Node* part = item.slot->findChild(nameFromTable(5078));
        ASSERT_NE(part, nullptr);
        // Each slot has two touch targets, the build button and the button that opens the item's
        // chain. Both must be on the screen and clear of the fixed controls.
        for (engine::Node* control : {item.slot->findChild(nameFromTable(1452)),
                                      part->findChild(nameFromTable(650) + "/" + nameFromTable(45))}) {
            ASSERT_NE(control, nullptr);
            const engine::Rect box = control->getWorldBoundingBox();
            EXPECT_TRUE(inside(screen, box)) << control->getName();
            for (const engine::Rect& other : fixed)
                EXPECT_FALSE(box.intersects(other))
                    << control->getName() << " under a control at " << other.midX() << ", " << other.midY();
        }
    }
    EXPECT_EQ(shown, 4);
}

TEST_F(MergeBuildV2, ItemsGoneBeforeTheTapBuildNothingAndPayNothing) {
    Build* build = openWith({{0, 0, {4, 3}}}, "", 0);
    ItemMergeBuildV2Slot* slot = build->buildItems(0)[0].slot;
    // The item leaves the board after the slot was drawn as ready. The first tap still lands but
    // finds nothing to take: no flag is written and no drops are paid. It leaves the slot unable
    // to build, so the second tap is refused.
    ASSERT_TRUE(board()->removeItem(4, 3));
    ASSERT_TRUE(tapBuild(slot));
    step(1);
    EXPECT_EQ(getStringSetting(Build::kFlagsKey, ""), "");
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BossDropCount), 0);
    EXPECT_TRUE(slot->isVisible());
    EXPECT_FALSE(tapBuild(slot)) << "the slot shows it can no longer build";
}

TEST_F(MergeBuildV2, AnUpgradeNeedingTwoOfEachOpensWithTwoHeldAndItsPlanePaysOnce) {
    // Stage 1's "6_3" (its seventh build piece) carries "6_3a14_3_2_12_4_2".
    const std::vector<Placed> items = {{0, 0, {14, 3}}, {1, 0, {14, 3}}, {2, 0, {12, 4}}, {3, 0, {12, 4}}};
    // One (14, 3) is left out here. The base piece 6_3 is built, so the slot shows, but two of
    // each are needed and it cannot build.
    Build* build = openWith({items[0], items[2], items[3]}, islandFlagsWithBuilt(1, {6}), 1);
    const auto& ups = build->upgradeItems(1);
    ItemMergeBuildV2Slot* slot = ups[2].slot;
    ASSERT_EQ(ups[2].name, "6_3a14_3_2_12_4_2");
    ASSERT_TRUE(slot && slot->isVisible());
    EXPECT_FALSE(tapBuild(slot)) << "one of the two (14, 3) is missing";
    screen()->removeFromParent();
    step(0.5);
    build = openWith(items, islandFlagsWithBuilt(1, {6}), 1);
    // `ups` and the old slot belong to the map that was just removed, so the slot is fetched again
    // from the new one.
    slot = build->upgradeItems(1)[2].slot;
    ASSERT_TRUE(tapBuild(slot));
    EXPECT_EQ(boardCount({14, 3}) + boardCount({12, 4}), 0);
    EXPECT_TRUE(Build::finished[1][15 + 2]);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BossDropCount), 20);
    step(4);
    ItemMergeBuildPlane* plane = build->upgradeItems(1)[2].plane;
    ASSERT_NE(plane, nullptr);
    const int before = MergeConfigManager::get(EMergeConfig::PlanePoints);
    ASSERT_TRUE(tapWidget(plane, nameFromTable(95)));
    // The first tap on a plane pays 100 and starts its cooling. A tap while it cools is accepted
    // but pays nothing, and the first one after kPlaneCooling pays 10, which makes 110 in all.
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::PlanePoints), before + 100);
    EXPECT_GT(Build::planeEndTime(1, 2), 0);
    step(2);
    ASSERT_TRUE(tapWidget(plane, nameFromTable(95)));
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::PlanePoints), before + 100) << "cooling pays nothing";
    engine::Clock::advance(Build::kPlaneCooling);
    step(1.1);
    ASSERT_TRUE(tapWidget(plane, nameFromTable(95)));
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::PlanePoints), before + 110);
    // The toggle hides the planes and says so.
    clearNotifications();
    ASSERT_TRUE(tapWidget(build, nameFromTable(5025)));
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::PlanePanelFlag), 1);
    EXPECT_EQ(posted("merge_plane_show_change"), 1);
    step(1.1);
    EXPECT_FALSE(plane->isVisible());
    // The points are credited with the tap: closing at once keeps them.
    screen()->removeFromParent();
    step(2);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::PlanePoints), before + 110);
}

TEST_F(MergeBuildV2, ReadyTasksListFourOpenPiecesAndTheUpgradesOfBuiltOnes) {
    setStringSetting(Build::kFlagsKey, islandFlagsWithBuilt(0, {1}));
    Build::finished.clear();
    MergeConfigManager::set(EMergeConfig::BuildStage, 0);
    // No screen is opened: readyTasks() works from the saved flags and the stage, which is why the
    // cache is emptied and the stage set by hand.
    const auto tasks = Build::readyTasks();
    ASSERT_EQ(tasks.size(), 5u);
    std::vector<std::vector<int>> flat;
    for (const auto& task : tasks) {
        std::vector<int> entry;
        for (const MergeItemIndexData& d : task)
            entry.insert(entry.end(), {d.type, d.level, d.count, d.index});
        flat.push_back(entry);
    }
    // With piece 1 built, the open ones are 4_3, 1_4, 6_2 and 4_4, tasks 0 to 3. The last task is
    // the upgrade of the built 3_4: its base (3, 4) first, then one (11, 4) and one (12, 2). Each
    // part is type, level, count, index.
    EXPECT_EQ(flat[0], (std::vector<int>{4, 3, 1, 0}));
    EXPECT_EQ(flat[3], (std::vector<int>{4, 4, 1, 0}));
    EXPECT_EQ(flat[4], (std::vector<int>{3, 4, 1, 0, 11, 4, 1, 0, 12, 2, 1, 0}));
    EXPECT_TRUE(Build::canBuildItem(4, 4));
    // (2, 6) is the item of the fifth open piece, past the four that are offered, so it cannot be
    // built yet.
    EXPECT_FALSE(Build::canBuildItem(2, 6));
    EXPECT_TRUE(Build::canUpgradeItem(11, 4));
    EXPECT_FALSE(Build::canUpgradeItem(4, 3));
}

TEST_F(MergeBuildV2, AClaimCutOffBeforeTheMoveFinishesAtTheNextOpening) {
    // The stage chest claimed stage 0; the screen went before it moved on.
    MergeConfigManager::set(EMergeConfig::BuildRewardStep, 1);
    // A BuildRewardStep of 1 means that island 0 is claimed, while the stage itself still says 0.
    // Opening the map finds this gap and moves the stage to 1. The 11 build pieces are enough for
    // a finished island; its five upgrades are still open.
    openWith({}, islandFlagsWithBuilt(0, firstN(11)), 0);
    EXPECT_EQ(Build::stage(), 1);
    EXPECT_EQ(Build::claimedStage(), 0);
}

TEST_F(MergeBuildV2, ZoomStaysWithinItsBoundsAndDragsStayOnTheMap) {
    Build* build = openWith({}, "", 0);
    const float least = build->minimumZoom();
    // The map opens between its bounds, at about 2.25 times the least zoom. The upper bound is
    // 1.43^4, about 4.18 times the least. Six taps are more than enough to reach either bound, and
    // the surplus ones must change nothing.
    EXPECT_NEAR(build->zoom(), least * 1.43f * 1.43f * 1.1f, 1e-4);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(tapWidget(build, nameFromTable(5039)));
    EXPECT_NEAR(build->zoom(), least * std::pow(1.43f, 4.0f), 1e-4);
    // This node follows the zoom by 23 per factor of 1.43: 50 at the least zoom, 50 + 92 = 142 at
    // the greatest.
    EXPECT_NEAR(build->findChild(nameFromTable(836))->getPositionX(), 50 + 23 * 4, 1e-3);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(tapWidget(build, nameFromTable(5038)));
    EXPECT_NEAR(build->zoom(), least, 1e-4);
    EXPECT_NEAR(build->findChild(nameFromTable(836))->getPositionX(), 50, 1e-3);
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    dragWorld({640, 360}, {1200, 700});
    // What the scaled map has over the screen's width, halved, is the room on each side. Dividing
    // by the zoom turns it into the units of the container's position.
    const float halfX = (7430 * least - visible.width) / 2 / least;
    EXPECT_LE(std::abs(build->mapContainer()->getPositionX()), halfX + 1e-2);
    EXPECT_LE(std::abs(build->mapContainer()->getPositionY()), 1e-2)
        << "the map fills the height at the least zoom";
}

TEST_F(MergeBuildV2, ABuiltPieceSurvivesARelaunchAndDamagedSavesReadSafely) {
    Build* build = openWith({{0, 0, {4, 3}}}, "", 0);
    ASSERT_TRUE(tapBuild(build->buildItems(0)[0].slot));
    relaunchAndOpen();
    build = openBuild();
    EXPECT_TRUE(build->buildItems(0)[0].built);
    EXPECT_EQ(Build::progress(), 1);

    struct Case {
        const char* flags;
        int stageSlot;
        int claimSlot;
        int stage;
        int claimed;
        int progress;
    };
    // The claim slot is held to 0..5 and claimedStage() is one less: -5 gives -1, 99 gives 4, 2
    // gives 1. The stage is held to 0..4. In the second text all 20 ones fall to island 0, since
    // there is no "#", and progress counts its 11 build pieces alone.
    const Case cases[] = {
        {"garbage#1*x*1##", 1, -5, 1, -1, 2},
        {"1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1", 0, 99, 0, 4, 11},
        {"#####", 99, 0, 4, -1, 0},
        {"", -3, 2, 0, 1, 0},
    };
    for (const Case& c : cases) {
        screen()->removeFromParent();
        step(0.5);
        MergeConfigManager::set(EMergeConfig::BuildRewardStep, c.claimSlot);
        build = openWith({}, c.flags, c.stageSlot);
        EXPECT_EQ(Build::stage(), c.stage) << c.flags;
        EXPECT_EQ(Build::claimedStage(), c.claimed) << c.flags;
        EXPECT_EQ(Build::progress(), c.progress) << c.flags;
        // Access to the flags by piece number relies on this: however short the saved text, each
        // island's row is at least as long as its row of names.
        for (int s = 0; s < Build::kStages; ++s)
            EXPECT_GE(Build::finished[static_cast<size_t>(s)].size(),
                      Build::buildPicNames()[static_cast<size_t>(s)].size());
    }
}

TEST_F(MergeBuildV2, TheCountersOpenThePlaneTrackAndTheBossOnTheirHosts) {
    Build* build = openWith({}, "", 0);
    ASSERT_TRUE(tapWidget(build, nameFromTable(5020)));
    step(1);
    // The two counters open on different hosts: the plane track on the merge screen, the boss on
    // the home scene.
    EXPECT_NE(dynamic_cast<LayerMergeLevelRewards*>(screen()->getChildByName("LayerBuildPlaneQuest")),
              nullptr);
    screen()->getChildByName("LayerBuildPlaneQuest")->removeFromParent();
    ASSERT_TRUE(tapWidget(build, nameFromTable(5021)));
    step(1);
    EXPECT_NE(dynamic_cast<LayerMergeBoss*>(home()->getChildByName(nameFromTable(LayerMergeBoss::kNameSlot))),
              nullptr);
}

TEST_F(MergeBuildV2, TheCountersCallForAttentionWhileTheirTracksCanPay) {
    Build* build = openWith({}, "", 0);
    // A counter calls for attention when its timeline both plays and loops; at rest the plane's
    // stands on frame 121. The points change under the open map, and the plane's counter must
    // start without the boss's.
    auto looping = [](engine::Timeline* t) { return t && t->isPlaying() && t->isLooping(); };
    ASSERT_NE(build->planeAttention(), nullptr);
    EXPECT_FALSE(looping(build->planeAttention()));
    EXPECT_FALSE(looping(build->bossAttention()));
    EXPECT_EQ(build->planeAttention()->getCurrentFrame(), 121);
    MergeConfigManager::add(EMergeConfig::PlanePoints, 81);
    step(0.1);
    EXPECT_TRUE(looping(build->planeAttention()));
    EXPECT_FALSE(looping(build->bossAttention()));
    MergeConfigManager::add(EMergeConfig::BossDropCount, 10);
    step(0.1);
    EXPECT_TRUE(looping(build->bossAttention()));
}

TEST_F(MergeBuildV2, TheListShowsTheIslandsPiecesAndFoldsOut) {
    Build* build = openWith({}, islandFlagsWithBuilt(1, {0, 2}), 1);
    auto rowShown = [&](int i) {
        return build->findChild(nameFromTable(40) + std::to_string(i))->isVisible();
    };
    // Island 1 has 15 build pieces, so rows 0 to 14 show. Two of the pieces are built and this
    // does not shorten the list. Row 15 exists but is hidden.
    EXPECT_TRUE(rowShown(14));
    EXPECT_FALSE(rowShown(15));
    auto* list =
        dynamic_cast<NodeMergeBuildList*>(build->findChild(nameFromTable(5043))->getChildren().front());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->folded());
    ASSERT_TRUE(tapWidget(build, nameFromTable(5095)));
    EXPECT_FALSE(list->folded());
    step(0.5);
    EXPECT_FLOAT_EQ(build->findChild(nameFromTable(729))->getRotation(), 180);
}

TEST_F(MergeBuildV2, ANewSeasonClearsTheMap) {
    setStringSetting(Build::kFlagsKey, islandFlagsWithBuilt(0, {0, 1}));
    setIntSetting("merge_build_index", 3);
    Build::finished.clear();
    // progress() loads the flags into the static cache. Nothing clears it by hand afterwards, so
    // the 0 at the end shows that the new season empties the cache as well as the setting.
    EXPECT_EQ(Build::progress(), 2);
    setDoubleSetting("merge_endtime", static_cast<double>(nowSeconds() - 86400));
    // Called for its effect: a full day after the end it starts the new season. That one reset
    // also covers merge_build_index, which the variant 0 build screen uses.
    LayerMergeMain::secondsLeft();
    EXPECT_EQ(getStringSetting(Build::kFlagsKey, "x"), "");
    EXPECT_EQ(getIntSetting("merge_build_index", -1), 0);
    EXPECT_EQ(Build::progress(), 0);
}

namespace {

// Where a player can break off the reward of a finished island.
enum class Break { None, Relaunch, LoseScreen };
// The last step the player got through before the break, in the order in which the reward is
// handed out. GiftClaimed applies to islands 0 and 1, since the later ones bring no gift.
enum class After { ChestShown, Collected, GiftClaimed };

}  // namespace

class MergeBuildV2Claim : public MergeBuildV2 {
  protected:
    engine::Node* onScreen(const std::string& name) const {
        return screen() ? screen()->getChildByName(name) : nullptr;
    }
    // A lookup by name gives one node and would hide a duplicate, so the children are counted. The
    // merge screen has to be open.
    int countOnScreen(const std::string& name) const {
        int n = 0;
        for (engine::Node* child : screen()->getChildren())
            n += child->getName() == name ? 1 : 0;
        return n;
    }
    engine::Node* chest() const { return onScreen(nameFromTable(4972)); }
    engine::Node* gift() const { return onScreen(LayerMergeChestReward::kName); }
    Build* map() const { return dynamic_cast<Build*>(onScreen(nameFromTable(Build::kNameSlot))); }
    // The island finished and its predecessor claimed, as the save holds them.
    Build* openFinished(int stage) {
        // BuildRewardStep equal to the stage means that the islands before it are claimed and this
        // one is not: for stage 2 the claimed stage is 1. BuildClaimStep goes back to 0 so that
        // nothing of the previous case carries over.
        MergeConfigManager::set(EMergeConfig::BuildRewardStep, stage);
        MergeConfigManager::set(EMergeConfig::BuildClaimStep, 0);
        return openWith({}, islandFlagsWithBuilt(stage, firstN(Build::counts[static_cast<size_t>(stage)])),
                        stage);
    }
    // Relaunch has to carry on from what was saved; any other value just takes the screen away and
    // opens it again. Both end with a new map, so pointers to the old one must not be used
    // afterwards.
    void breakOff(Break how) {
        if (how == Break::Relaunch) {
            relaunchAndOpen();
        } else {
            screen()->removeFromParent();
            step(0.5);
            open();
        }
        openBuild();
        step(0.5);
    }
};

TEST_F(MergeBuildV2Claim, AFinishedIslandPaysItsChestAndGiftOnceAndMovesOnWhereverItIsBrokenOff) {
    struct Case {
        int stage;
        After after;
        Break how;
    };
    const Case cases[] = {
        {0, After::ChestShown, Break::None},        {0, After::ChestShown, Break::Relaunch},
        {0, After::ChestShown, Break::LoseScreen},  {0, After::Collected, Break::Relaunch},
        {0, After::Collected, Break::LoseScreen},   {0, After::GiftClaimed, Break::Relaunch},
        {1, After::GiftClaimed, Break::LoseScreen}, {2, After::ChestShown, Break::None},
        {2, After::Collected, Break::Relaunch},     {4, After::Collected, Break::LoseScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", break " +
                     std::to_string(static_cast<int>(c.how)) + " after step " +
                     std::to_string(static_cast<int>(c.after)));
        if (screen())
            screen()->removeFromParent();
        step(0.5);
        const bool withGift = c.stage <= 1;
        // Coins and chests carry over from one case to the next, so each is measured as a
        // difference from here.
        const int coins = CoinWallet::coins();
        const int chests = ItemMergeChest::count(3);
        Build* build = openFinished(c.stage);
        EXPECT_TRUE(build->findChild(nameFromTable(784))->isVisible());
        step(0.5);
        // Redraws while it counts up open no second chest.
        MergeConfigManager::add(EMergeConfig::PlanePoints, 1);
        step(0.5);
        ASSERT_EQ(countOnScreen(nameFromTable(4972)), 1);
        EXPECT_EQ(CoinWallet::coins(), coins) << "nothing paid before collect";
        if (c.after == After::ChestShown && c.how != Break::None) {
            breakOff(c.how);
            ASSERT_NE(chest(), nullptr) << "the unpaid chest is offered again";
        }
        step(2.5);
        ASSERT_TRUE(tapWidget(chest(), nameFromTable(12)));
        // The coins are credited in the tap itself, before the next step, so a break right after
        // it cannot lose them.
        EXPECT_EQ(CoinWallet::coins(), coins + Build::rewardCoins[static_cast<size_t>(c.stage)]);
        // After this break the reward must resume past the chest: the chest may not be offered or
        // paid again, but the gift still due on islands 0 and 1 must appear.
        if (c.after == After::Collected)
            breakOff(c.how);
        step(1);
        EXPECT_EQ(chest(), nullptr);
        if (withGift) {
            ASSERT_NE(gift(), nullptr);
            ASSERT_TRUE(tapWidget(gift(), nameFromTable(13)));
            EXPECT_EQ(ItemMergeChest::count(3), chests + 1);
            if (c.after == After::GiftClaimed)
                breakOff(c.how);
        }
        step(4);
        EXPECT_EQ(chest(), nullptr);
        EXPECT_EQ(gift(), nullptr);
        EXPECT_EQ(CoinWallet::coins(), coins + Build::rewardCoins[static_cast<size_t>(c.stage)]);
        EXPECT_EQ(ItemMergeChest::count(3), chests + (withGift ? 1 : 0));
        EXPECT_EQ(Build::claimedStage(), c.stage);
        EXPECT_EQ(Build::stage(), std::min(c.stage + 1, Build::kLastStage));
        ASSERT_NE(map(), nullptr);
        EXPECT_EQ(map()->findChild(nameFromTable(784))->isVisible(), false);
        // The map must carry slots for the island it moved to. After the last island there is
        // none, so the stage stays at 4 and BuildRewardStep, now 5, is what records the claim.
        if (c.stage < Build::kLastStage)
            EXPECT_NE(map()->buildItems(c.stage + 1)[0].slot, nullptr) << "the next island's slots";
        else
            EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BuildRewardStep), 5);
    }
}

TEST_F(MergeBuildV2Claim, HelpAndOverviewOpenOverTheMergeScreenAndClose) {
    const struct {
        const char* button;
        const char* popup;
    } cases[] = {{"help_button", "LayerMergeBuildV2Help"}, {"overview_button", "LayerMergeOverView"}};
    Build* build = openWith({}, "", 2);
    for (const auto& c : cases) {
        ASSERT_TRUE(tapWidget(build, c.button)) << c.button;
        step(2);
        engine::Node* popup = onScreen(c.popup);
        ASSERT_NE(popup, nullptr) << c.popup;
        ASSERT_TRUE(tapWidget(popup, nameFromTable(12))) << c.popup;
        step(1.5);
        EXPECT_EQ(onScreen(c.popup), nullptr) << c.popup;
        // The pointer must be the same as before: the popups open over the map and may neither
        // close nor replace it.
        EXPECT_EQ(map(), build);
    }
}

TEST_F(MergeBuildV2Claim, TheOverviewMarksTheCurrentIslandAndATapOnOneCentresTheMapOnIt) {
    Build* build = openWith({}, "", 2);
    // The island nearest the middle of the screen.
    auto centred = [&] {
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        const engine::Vec2 middle{visible.width / 2, visible.height / 2};
        int best = -1;
        float nearest = 0;
        for (int s = 0; s < Build::kStages; ++s) {
            const engine::Vec2 d = build->stageGroup(s)->convertToWorldSpaceAR({}) - middle;
            const float distance = std::sqrt(d.x * d.x + d.y * d.y);
            if (best < 0 || distance < nearest) {
                best = s;
                nearest = distance;
            }
        }
        return best;
    };
    EXPECT_EQ(centred(), 2);
    // Page 4 belongs to the variant 0 build screen. Selecting it must not shift the mark, which
    // follows the current island, 2.
    LayerMergeBuild::selectPage(4);
    ASSERT_TRUE(tapWidget(build, "overview_button"));
    step(2);
    engine::Node* overview = onScreen("LayerMergeOverView");
    ASSERT_NE(overview, nullptr);
    for (int i = 0; i < Build::kStages; ++i) {
        engine::Node* cell = overview->findChild("Item_" + std::to_string(i));
        engine::Node* mark = cell ? cell->findChild(nameFromTable(1403)) : nullptr;
        ASSERT_NE(mark, nullptr) << i;
        EXPECT_EQ(mark->isVisible(), i == 2) << i;
    }
    ASSERT_TRUE(tapWidget(overview->findChild("Item_4"), nameFromTable(95)));
    step(1.5);
    EXPECT_EQ(onScreen("LayerMergeOverView"), nullptr);
    EXPECT_EQ(centred(), 4);
}

TEST_F(MergeBuildV2Claim, ClosingTheMapOffersTheItemsWonMeanwhile) {
    // Runs once without and once with a won item. The queue is emptied after the map is open, so
    // leftovers cannot raise the popup, and the item is queued while the map is still up.
    for (bool pending : {false, true}) {
        if (screen())
            screen()->removeFromParent();
        step(0.5);
        Build* build = openWith({}, "", 0);
        MergeConfigManager::clearPlateAddItems();
        if (pending)
            MergeConfigManager::queueAddItem(1, 2);
        ASSERT_TRUE(tapWidget(build, nameFromTable(12)));
        step(1);
        EXPECT_EQ(map(), nullptr);
        EXPECT_EQ(onScreen("LayerMergePlateAddItem") != nullptr, pending) << pending;
    }
}

TEST_F(MergeBuildV2Claim, APieceIconShowsTheItemAndAnswersAsTheBossButton) {
    Build* build = openWith({}, "", 0);
    // The test adds the returned node to the map itself, with a high order among its children, and
    // puts it in the middle of the 1280 by 720 screen, where the touch can reach it.
    engine::Node* icon = build->pieceIconNode(4, 3);
    ASSERT_NE(icon, nullptr);
    build->addChild(icon, 100);
    icon->setPosition({640, 360});
    auto* picture = dynamic_cast<engine::Sprite*>(icon->findChild(nameFromTable(98)));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getSpriteFrameName(), NodeMergeItem::pictureName(4, 3));
    ASSERT_TRUE(tapWidget(icon, nameFromTable(95)));
    step(1);
    EXPECT_NE(home()->getChildByName(nameFromTable(LayerMergeBoss::kNameSlot)), nullptr);
}
