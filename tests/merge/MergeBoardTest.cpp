/*
 * Boots the game to its home scene, opens the merge screen there and plays it by touches addressed
 * to board cells. The lookups go down from the running scene on each call and keep no pointer, so
 * they also hold after a relaunch. Plates are written and read as the settings string, type and
 * level for each of 63 cells, row by row with 9 to a row. A test that wants its own plate must
 * store it before open().
 */
#include "MergeBoardTest.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "flow/SceneHome.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/MergeSaved.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "play/LevelDataManager.h"
#include "support/Touch.h"

void MergeBoardTest::SetUp() {
    GameTest::SetUp();
    boot();
}

void MergeBoardTest::TearDown() {
    // The loader is shared by the whole process, so strict mode must not reach the next fixture.
    engine::LayoutLoader::instance().setStrict(false);
    GameTest::TearDown();
}

void MergeBoardTest::boot() {
    LevelDataManager::setLevel(LayerMergeMain::kLowestLevel);
    nativeInit(nullptr);
    SceneHome::openDueAutoPopup = nullptr;
    ASSERT_TRUE(gameApp()->boot());
    // home() stays null during a transition, so this waits until the scene has fully arrived, for
    // at most 600 frames; the assert after it reports a timeout.
    for (int frame = 0; frame < 600 && !home(); ++frame)
        stepFrames(1);
    ASSERT_NE(home(), nullptr);
    ASSERT_GT(LayerMergeMain::secondsLeft(), 0);
    useVariant(1);
}

void MergeBoardTest::useVariant(int variant) {
    // Variant 1 sets the counter to 0, variant 2 sets it to 1.
    MergeConfigManager::set(EMergeConfig::SeasonCounter, (variant + 1) % 2);
}

SceneHome* MergeBoardTest::home() const {
    auto& director = engine::Director::instance();
    return director.isInTransition() ? nullptr : dynamic_cast<SceneHome*>(director.getRunningScene());
}

LayerMergeMain* MergeBoardTest::open() {
    LayerMergeMain* main = LayerMergeMain::create();
    EXPECT_NE(main, nullptr);
    home()->addChild(main, 0, LayerMergeMain::kChildName);
    step(1.2);
    return main;
}

LayerMergeMain* MergeBoardTest::screen() const {
    return home() ? dynamic_cast<LayerMergeMain*>(home()->getChildByName(LayerMergeMain::kChildName))
                  : nullptr;
}

LayerMergeBoard* MergeBoardTest::board() const {
    return screen() ? screen()->board() : nullptr;
}

NodeMergeItem* MergeBoardTest::cell(int x, int y) const {
    return board()->nodeAt(x, y);
}

std::vector<MergeItemData> MergeBoardTest::savedPlate() const {
    const std::vector<int> values = savedInts(getStringSetting(LayerMergeBoard::plateKey(), ""));
    std::vector<MergeItemData> cells;
    // Cell e is the pair at 2e and 2e + 1, and values that are absent read as 0. An unset plate
    // therefore gives 63 empty cells, never a shorter list.
    for (size_t e = 0; e < 63; ++e)
        cells.push_back(
            {2 * e < values.size() ? values[2 * e] : 0, 2 * e + 1 < values.size() ? values[2 * e + 1] : 0});
    return cells;
}

std::string MergeBoardTest::plateWith(const std::vector<Placed>& items) {
    std::vector<MergeItemData> cells(63);
    // Cell (3, 0) is index 3 and (0, 1) is index 9. Nothing checks the range: x must be 0 to 8 and
    // y 0 to 6. If a cell is given twice, the later item wins.
    for (const Placed& p : items)
        cells[static_cast<size_t>(p.y * 9 + p.x)] = p.item;
    std::string text;
    for (const MergeItemData& item : cells)
        text += std::to_string(item.type) + "*" + std::to_string(item.level) + "*";
    return text;
}

engine::Vec2 MergeBoardTest::cellWorld(int x, int y) const {
    return board()->convertToWorldSpace(LayerMergeBoard::cellPosition(x, y));
}

void MergeBoardTest::drag(int fromX, int fromY, int toX, int toY) {
    dragWorld(cellWorld(fromX, fromY), cellWorld(toX, toY));
    step(0.5);
}

void MergeBoardTest::tapCell(int x, int y) {
    tapAt(cellWorld(x, y));
    step(0.5);
}

void MergeBoardTest::tapPath(const std::string& path) {
    ASSERT_TRUE(tapWidget(screen(), path)) << path;
}

int MergeBoardTest::posted(const std::string& name) const {
    const std::vector<std::string> all = notifications();
    return static_cast<int>(std::count(all.begin(), all.end(), name));
}

LayerMergeMain* MergeBoardTest::relaunchAndOpen() {
    relaunch();
    boot();
    return open();
}
