/*
 * Points the game at a temporary resource root and drives it by stepped frames and touches, so
 * that tests can play levels they write themselves. A test writes its levels after SetUp and
 * before they load, boots, then uses the tap and play helpers, which wait for
 * LayerGameTable::isForbid to clear before they play a card. Scenes, tables and dialogs are looked
 * up afresh on each call and are null in a transition, so pointers should not be kept across a
 * scene change.
 */
#include "FlowTest.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/GameApp.h"
#include "app/Masking.h"
#include "app/NameTable.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Tap.h"
#include "flow/LayerGuide.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/LayerGameHud.h"
#include "play/LayerGameRoot.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "store/LayerPiggyBankGuide.h"

namespace fs = std::filesystem;

void FlowTest::SetUp() {
    GameTest::SetUp();
    auto& files = engine::FileUtils::instance();
    const fs::path packed = files.resourceRoot();
    const fs::path root = tempDir() / "res";
    fs::create_directories(root / "written" / "take");
    // Links the top-level entries one by one instead of the root itself, so that `written` is a
    // real directory beside them and test levels land in the temporary directory.
    for (const auto& entry : fs::directory_iterator(packed))
        fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    files.setResourceRoot(root.string());
    files.addSearchPath("written");
}

// The stock size goes into bottomNum and the rank into the single desk card's num:
// oneCardLevel(10, 4) gives "bottomNum":10 and "num":4. The closing }}]} ends special, the card,
// the desk array and the document.
std::string FlowTest::oneCardLevel(int stock, int rank) {
    return R"({"bottomNum":)" + std::to_string(stock) +
           R"(,"cancelCost":[100],"bottomCardCost":[1000],"boosterCost":[],"wildCost":[1500],)"
           R"("continuousRewardCoins":[10,20],"continuousRewardScores":[100,200],"bottomCardRewardCoins":[10],)"
           R"("bottomCardRewardScores":[500,600],"starScores":[100,200,3000],"passRate":90,"sendCardPosY":-247,)"
           R"("cardSendInterval":100,"cardFlyInterval":120,"boosterType":[],)"
           R"("desk":[{"id":1,"x":0,"y":100,"t":0,"special":{"num":)" +
           std::to_string(rank) + "}}]}";
}

void FlowTest::writeLevel(int level, const std::string& document) {
    std::vector<unsigned char> bytes(document.begin(), document.end());
    // Masks a copy in place; binary mode below keeps the masked bytes from newline translation.
    masking::maskLevel(bytes.data(), bytes.size());
    std::ofstream out(tempDir() / "res" / "written" / LevelDataManager::levelFileName(level),
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void FlowTest::boot(int level) {
    LevelDataManager::setLevel(level);
    nativeInit(nullptr);
    // Most tests follow the level flow alone; the automatic popups' own tests keep the chooser.
    if (!withAutoPopups)
        SceneHome::openDueAutoPopup = nullptr;
    ASSERT_TRUE(gameApp()->boot());
    stepFrames(1);
}

engine::Scene* FlowTest::running() const {
    return engine::Director::instance().getRunningScene();
}

// Null in a transition as well as on another scene, so waiting for a non-null result also waits
// for the transition to end.
SceneHome* FlowTest::home() const {
    return engine::Director::instance().isInTransition() ? nullptr : dynamic_cast<SceneHome*>(running());
}

SceneLevel* FlowTest::level() const {
    return engine::Director::instance().isInTransition() ? nullptr : dynamic_cast<SceneLevel*>(running());
}

LayerGameTable* FlowTest::table() const {
    return level() ? level()->root()->table() : nullptr;
}

bool FlowTest::waitForPlay() {
    return stepUntil([this] { return table() && !LayerGameTable::isForbid; });
}

void FlowTest::tap(engine::Node* root, const std::string& path) {
    ASSERT_TRUE(engine::tapNamedWidget(root, path)) << path;
    stepFrames(1);
}

void FlowTest::answerLevelGuide() {
    LayerGuide* guide = level() ? level()->guide() : nullptr;
    if (!guide || !guide->isVisible())
        return;
    ASSERT_TRUE(stepUntil([] { return !LayerGameTable::isForbid; }, 3));
    engine::Node* target =
        guide->cardTarget()->isVisible() ? static_cast<engine::Node*>(guide->cardTarget()) : guide->tapArea();
    // tap looks a widget up by path below a root, so the target is passed as its parent and its
    // own name.
    tap(target->getParent(), target->getName());
    step(0.5);
}

void FlowTest::winLevel() {
    ASSERT_TRUE(waitForPlay());
    // The cap of 40 moves ends a level that does not clear. table() is read anew because the level
    // scene may be gone after the last play.
    for (int move = 0; move < 40 && table() && !table()->tableCards().empty(); ++move) {
        ASSERT_TRUE(stepUntil([] { return !LayerGameTable::isForbid; }, 3));
        answerLevelGuide();
        // The guide's tap may already have played the last card, as it can in a one-card level.
        if (!table() || table()->tableCards().empty())
            break;
        ASSERT_TRUE(stepUntil([] { return !LayerGameTable::isForbid; }, 3));
        LayerGameTable* played = table();
        NodeCard* card = played->findPlayableCard();
        // The suggested card is tapped only if it fits the open card now; otherwise the front of
        // the stock is dealt.
        if (card && played->canPlayOnOpenCard(*card)) {
            tap(card, "button");
        } else {
            ASSERT_FALSE(played->stockPile().empty()) << "no move left";
            tap(played->stockPile().front().get(), "button");
        }
        step(0.5);
    }
}

void FlowTest::dealTwice() {
    ASSERT_TRUE(waitForPlay());
    // The stock must hold a card for each deal, because front() requires a non-empty pile.
    for (int deal = 0; deal < 2; ++deal) {
        ASSERT_TRUE(stepUntil([] { return !LayerGameTable::isForbid; }, 3));
        answerLevelGuide();
        tap(table()->stockPile().front().get(), "button");
        step(0.5);
    }
    ASSERT_TRUE(LayerGameTable::hasPlayed);
}

engine::Node* FlowTest::hudChild(const std::string& name) const {
    return level() ? level()->root()->hud()->getChildByName(name) : nullptr;
}

void FlowTest::tapQuitButton() {
    // The quit button shows once the stock is empty; a test asks for it before.
    answerLevelGuide();
    LayerGameHud* hud = level()->root()->hud();
    hud->setAddFiveAndQuitVisible(true);
    step(0.6);
    tap(hud->root(), "bottom_group/quit_level/group/quit_button");
}

LayerLevelWin* FlowTest::winDialog() const {
    return level() ? dynamic_cast<LayerLevelWin*>(level()->root()->getChildByName(nameFromTable(2230)))
                   : nullptr;
}

LayerLevelWin* FlowTest::waitForWinDialog() {
    const auto piggyBank = [this] {
        return level()
                   ? dynamic_cast<LayerPiggyBankGuide*>(level()->root()->getChildByName(nameFromTable(2229)))
                   : nullptr;
    };
    // Either layer ends this wait, since the offer can come before the dialog. If the dialog does
    // not arrive in time the result is null, so callers assert on it.
    if (!stepUntil([&] { return winDialog() || piggyBank(); }))
        return nullptr;
    if (LayerPiggyBankGuide* offer = piggyBank()) {
        step(1);
        tap(offer, "backdrop");
        stepUntil([this] { return winDialog() != nullptr; });
    }
    return winDialog();
}
