/*
 * Puts a dream dash test on a stage and gives it the means to deal a board, script the dice and
 * read the widgets. Boards are dealt through the settings and rolls through the scripted random
 * source, so both have to be in place before the code that reads them runs. A test works either on
 * the plain scene held in `scene`, where the board layer is added as a child, or on the home scene
 * reached through a full boot.
 */
#include "DreamDashTest.h"

#include "app/GameApp.h"
#include "app/LocalText.h"
#include "app/Settings.h"
#include "app/Subsystems.h"
#include "dice/dreamdash/DreamDashState.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"
#include "play/LevelDataManager.h"

void DreamDashTest::SetUp() {
    GameTest::SetUp();
    engine::LayoutLoader::instance().setStrict(true);
    nativeInit(nullptr);
    loadLocalTexts();
    runEvent();
}

void DreamDashTest::TearDown() {
    scene = nullptr;
    // The hook is static and would outlive this fixture, so it is cleared here for the test that
    // follows.
    SceneHome::openDueAutoPopup = nullptr;
    engine::LayoutLoader::instance().setStrict(false);
    GameTest::TearDown();
}

void DreamDashTest::startScene() {
    installSubsystems();
    scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene.get());
    stepFrames(1);
}

void DreamDashTest::dealBoard(std::vector<DashSlot> slots, int board) {
    using State = DreamDashState;
    setBoolSetting("initDeamData", true);
    setBoolSetting("firstDashTool", true);
    // The board is stored under the key of the current lap, so a test that wants another lap must
    // set that before dealing.
    setIntSetting(State::levelKey(State::lap()), board);
    const int n = State::slotsPerBoard[static_cast<std::size_t>(board)];
    for (int j = 0; j < n; ++j) {
        // Slots missing from the list get cell 1 and kind 0; slots beyond the board's own number
        // are ignored.
        const DashSlot slot =
            j < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(j)] : DashSlot{1, 0};
        setIntSetting(State::slotCellKey(j), slot.cell);
        setIntSetting(State::slotKindKey(j), slot.kind);
    }
}

void DreamDashTest::scriptRoll(int first, int second, std::vector<int> coins, std::vector<int> after) {
    // The random source deals in zero-based draws: faces 3 and 5 with coins 11 and 14 are scripted
    // as 2, 4, 0, 3. The draws in `after` are passed on unchanged.
    std::vector<int> draws = {first - 1, second - 1};
    for (int coin : coins)
        draws.push_back(coin - 11);
    draws.insert(draws.end(), after.begin(), after.end());
    engine::Random::script(draws);
}

void DreamDashTest::relaunchOnScene() {
    relaunch();
    loadLocalTexts();
    startScene();
    runEvent();
}

LayerDreamDash* DreamDashTest::openBoard() {
    LayerDreamDash* board = LayerDreamDash::create();
    EXPECT_NE(board, nullptr);
    // EXPECT_NE does not end the function, so a failed creation is skipped here and the caller
    // receives null.
    if (board)
        scene->addChild(board);
    step(1.5);
    return board;
}

std::string DreamDashTest::textAt(engine::Node* root, const std::string& path) {
    auto* text = root ? dynamic_cast<engine::ui::Text*>(root->findChild(path)) : nullptr;
    return text ? text->getString() : "<none>";
}

bool DreamDashTest::shownAt(engine::Node* root, const std::string& path) {
    engine::Node* node = root ? root->findChild(path) : nullptr;
    return node && node->isVisible();
}

void DreamDashTest::rollAndWait(LayerDreamDash* board) {
    tap(board->panel(), "roll_button");
    // The roll must have begun within the tap itself; otherwise the wait below would succeed at
    // once without having seen a roll.
    EXPECT_TRUE(board->isRolling());
    EXPECT_TRUE(stepUntil([board] { return !board->isRolling(); }, 15));
}

SceneHome* DreamDashTest::bootHome(int level) {
    LevelDataManager::setLevel(level);
    SceneHome::openDueAutoPopup = nullptr;
    if (!gameApp()->boot())
        return nullptr;
    // The result is not checked here: on a timeout home() gives null, and the caller sees that.
    stepUntil([this] { return home() != nullptr; });
    return home();
}

SceneHome* DreamDashTest::home() const {
    auto& director = engine::Director::instance();
    // During a transition the answer is null, so bootHome goes on stepping until the home scene
    // has fully taken over.
    return director.isInTransition() ? nullptr : dynamic_cast<SceneHome*>(director.getRunningScene());
}
