// The build icon of the variant-1 merge screen: what it and the board's marks say the island map can
// take, the tap that opens the map, and the guide's step that opens it.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "IslandFlags.h"
#include "MergeBoardTest.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "flow/SceneHome.h"
#include "merge/build/ItemMergeBuildIcon.h"
#include "merge/build/ItemMergeBuildV2Slot.h"
#include "merge/build/LayerMergeBuildV2.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "support/Touch.h"

namespace {

using Build = LayerMergeBuildV2;
using Icon = ItemMergeBuildIcon;

// Stores a plate, island flags and a current stage, opens the screen on them, and compares the
// icon with the marks on the board's items.
class MergeBuildIcon : public MergeBoardTest {
  protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        // Keeps the guides from stepping in during these tests; the guide test puts
        // merge_build_guide back to 0. This has to follow the base set-up, which boots the game.
        setIntSetting("merge_guide", 3);
        setIntSetting("merge_build_guide", 3);
    }
    // Everything is stored before open(), because the screen is created from it. Build::finished
    // is static and would carry the pieces of an earlier case over, so it is emptied along with
    // the new flags.
    LayerMergeMain* openWith(const std::vector<Placed>& items, const std::string& flags, int stage) {
        setStringSetting("merge_plate2", plateWith(items));
        setStringSetting(Build::kFlagsKey, flags);
        Build::finished.clear();
        MergeConfigManager::set(EMergeConfig::BuildStage, stage);
        return open();
    }
    engine::Node* icon() const { return screen()->findChild("build_icon"); }
    // Gives -1 when the icon or its timeline is missing, which no real frame number equals.
    int iconFrame() const {
        auto* item = dynamic_cast<Icon*>(screen()->getChildByName(Icon::kName));
        return item && item->getTimeline() ? item->getTimeline()->getCurrentFrame() : -1;
    }
    // The marker text matches no expected picture, so a missing sprite shows as a failed
    // comparison.
    std::string picture() const {
        auto* sprite = dynamic_cast<engine::Sprite*>(icon()->findChild("icon_picture"));
        return sprite ? sprite->getTextureName() : "<none>";
    }
    std::string progress() const {
        auto* label = dynamic_cast<engine::ui::Text*>(icon()->findChild("icon_count/Text"));
        return label ? label->getString() : "<none>";
    }
    // A mark is a child node that is either there or not; its visibility is not looked at.
    static bool buildMark(NodeMergeItem* node) { return node->getChildByName("buildCheck") != nullptr; }
    static bool upgradeMark(NodeMergeItem* node) { return node->getChildByName("upgradeCheck") != nullptr; }
    Build* map() const {
        return dynamic_cast<Build*>(screen()->getChildByName(nameFromTable(Build::kNameSlot)));
    }
};

TEST_F(MergeBuildIcon, TheIconAndTheMarksShowWhatTheIslandMapCanTakeNow) {
    struct Case {
        const char* what;
        std::vector<Placed> board;
        int stage;
        std::string flags;
        bool build;    // the mark of the item at (0, 0)
        bool upgrade;  // the marks of the items at (0, 0) and (1, 0)
        // Names of what can be done now. After the "a", an upgrade's name lists its items as type,
        // level and count: 14_3_2_12_4_2 is two of (14, 3) and two of (12, 4).
        std::set<std::string> names;
        // The stage on which an upgrade is due, or -1. An open build piece alone leaves it at -1
        // even though names is not empty.
        int updateIndex;
        // Left empty where nothing is due, and then the picture is not compared.
        std::string picture;
        std::string progress;
    };
    const Case cases[] = {
        {"an open build piece",
         {{0, 0, {4, 3}}},
         0,
         "",
         true,
         false,
         {"4_3"},
         -1,
         "blow/kilo/graph/4_3.png",
         "0/11"},
        {"an upgrade on a built piece",
         {{0, 0, {11, 3}}, {1, 0, {12, 1}}},
         0,
         islandFlagsWithBuilt(0, {2}),
         false,
         true,
         {"1_4a11_3_1_12_1_1"},
         0,
         "blow/kilo/graph/1_4a11_3_1_12_1_1.png",
         "1/11"},
        // "6_3a14_3_2_12_4_2" takes two of each item: one short, the items are wanted but nothing is due.
        {"a two-item upgrade one short",
         {{0, 0, {14, 3}}, {1, 0, {12, 4}}, {2, 0, {14, 3}}},
         1,
         islandFlagsWithBuilt(1, {6}),
         false,
         true,
         {},
         -1,
         "",
         "1/15"},
        {"a two-item upgrade",
         {{0, 0, {14, 3}}, {1, 0, {12, 4}}, {2, 0, {14, 3}}, {3, 0, {12, 4}}},
         1,
         islandFlagsWithBuilt(1, {6}),
         false,
         true,
         {"6_3a14_3_2_12_4_2"},
         1,
         "blow/kilo/thankful/6_3a14_3_2_12_4_2.png",
         "1/15"},
        {"nothing the map wants", {{0, 0, {2, 1}}}, 0, "", false, false, {}, -1, "", "0/11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWith(c.board, c.flags, c.stage);
        step(1);
        EXPECT_EQ(buildMark(cell(0, 0)), c.build);
        EXPECT_EQ(upgradeMark(cell(0, 0)), c.upgrade);
        // In the first and last cases cell (1, 0) holds no item, so this needs the board to have a
        // node for an empty cell too.
        EXPECT_EQ(upgradeMark(cell(1, 0)), c.upgrade);
        EXPECT_EQ(Icon::finishItemNames, c.names);
        EXPECT_EQ(Icon::updateIndex, c.updateIndex);
        if (!c.picture.empty()) {
            EXPECT_EQ(picture(), c.picture);
        }
        // Built pieces out of all pieces of the current stage: 11 on stage 0 and 15 on stage 1.
        EXPECT_EQ(progress(), c.progress);
        auto* thumbnail = dynamic_cast<engine::Sprite*>(icon()->findChild("image"));
        ASSERT_NE(thumbnail, nullptr);
        EXPECT_EQ(thumbnail->getTextureName(), "blow/print/thumbnail" + std::to_string(c.stage) + ".png");
        // An icon with nothing due rests; one with something due has risen.
        EXPECT_EQ(iconFrame() > 0, !c.names.empty());
        // The screen is closed before the next case stores its settings, so each case is read by a
        // screen of its own.
        screen()->removeFromParent();
        step(1);
    }
}

TEST_F(MergeBuildIcon, ATapOnTheIconOpensTheMapOnceOnTheIslandOfTheUpgradeDue) {
    // Stage 2 is current; the upgrade due stands on stage 1.
    openWith({{0, 0, {14, 3}}, {1, 0, {12, 4}}, {2, 0, {14, 3}}, {3, 0, {12, 4}}},
             islandFlagsWithBuilt(1, {6}), 2);
    step(1);
    ASSERT_EQ(Icon::updateIndex, 1);
    // Two taps with no step by the test between them must still open one map, which is why the
    // maps are counted by type below.
    ASSERT_TRUE(tapWidget(icon(), "button"));
    ASSERT_TRUE(tapWidget(icon(), "button"));
    step(1);
    int maps = 0;
    for (engine::Node* child : screen()->getChildren())
        maps += dynamic_cast<Build*>(child) ? 1 : 0;
    EXPECT_EQ(maps, 1);
    Build* build = map();
    ASSERT_NE(build, nullptr);
    const engine::Vec2 opened = build->mapContainer()->getPosition();
    // Focusing stage 1 must not move the map, which shows that it opened on the island of the
    // upgrade and not on the current stage 2.
    build->focusStage(1);
    EXPECT_EQ(build->mapContainer()->getPosition(), opened);
}

TEST_F(MergeBuildIcon, APieceBuiltOnTheMapTakesItsMarksAndTheIconsPictureAway) {
    // Two equal items, because building takes one: the one left over must lose its mark.
    openWith({{0, 0, {4, 3}}, {1, 0, {4, 3}}}, "", 0);
    step(1);
    ASSERT_TRUE(buildMark(cell(1, 0)));
    ASSERT_EQ(Icon::finishItemNames, (std::set<std::string>{"4_3"}));
    ASSERT_TRUE(tapWidget(icon(), "button"));
    step(1);
    ASSERT_NE(map(), nullptr);
    ASSERT_TRUE(tapWidget(map()->buildItems(0)[0].slot, nameFromTable(1452)));
    // The other (4, 3) builds nothing now: the first island's next pieces want other items.
    EXPECT_FALSE(buildMark(cell(1, 0)));
    EXPECT_TRUE(Icon::finishItemNames.empty());
    EXPECT_EQ(progress(), "1/11");
}

TEST_F(MergeBuildIcon, ItemsPlacedFromTheWaitingListAreMarkedAndShownAtOnce) {
    // Empties the waiting list first, so that the item queued next is the only one to arrive.
    MergeConfigManager::clearPlateAddItems();
    MergeConfigManager::queueAddItem(4, 3);
    openWith({{0, 0, {2, 1}}}, "", 0);
    // Still empty just after opening: the queued item has not reached the board, and (2, 1) is not
    // wanted.
    ASSERT_TRUE(Icon::finishItemNames.empty());
    step(3);
    const std::vector<MergeItemData> plate = savedPlate();
    // The board picks the cell itself, so the item is searched for in the saved plate.
    const auto placed = std::find(plate.begin(), plate.end(), MergeItemData{4, 3});
    ASSERT_NE(placed, plate.end());
    // Turns the index back into a cell: 13 would be column 13 % 9 = 4 and row 13 / 9 = 1.
    const int e = static_cast<int>(placed - plate.begin());
    EXPECT_TRUE(buildMark(cell(e % 9, e / 9)));
    EXPECT_EQ(Icon::finishItemNames, (std::set<std::string>{"4_3"}));
}

TEST_F(MergeBuildIcon, TheBuildGuideOnTheIconOpensTheMapBesideTheGuide) {
    // Undoes the value from SetUp() before the screen opens, so the guide starts at its first
    // step.
    setIntSetting("merge_build_guide", 0);
    openWith({{0, 0, {4, 3}}}, "", 0);
    step(2.5);
    LayerGuide* guide = LayerGuide::instance;
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->isVisible());
    ASSERT_NE(guide->tapArea(), nullptr);
    // An empty vector, relative to the anchor, gives the anchor point of the tap area in world
    // coordinates, so a real touch lands where the guide points.
    tapAt(guide->tapArea()->convertToWorldSpaceAR({}));
    step(1);
    // The tap must both move the saved step from 0 to 1 and open the map.
    EXPECT_EQ(getIntSetting("merge_build_guide", 0), 1);
    // Looked up under the guide's own parent, so the map has to be its sibling.
    EXPECT_NE(dynamic_cast<Build*>(guide->getParent()->getChildByName(nameFromTable(Build::kNameSlot))),
              nullptr);
}

}  // namespace
