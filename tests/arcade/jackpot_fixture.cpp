/*
 * Drives a running game for the jackpot tests: set-up starts it with strict layouts and an event
 * under way, and the helpers then open scenes, tap, step frames and read the player's goods.
 * board() and home() look up the running scene afresh on each call and give null during a
 * transition, so waiting on either also waits out a fade. The tap and ball helpers use board()
 * without a null check, so the board must be running before they are called.
 */
#include "jackpot_fixture.h"

#include <cstdlib>

#include "app/GameApp.h"
#include "app/LivesManager.h"
#include "app/LocalText.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"
#include "support/Touch.h"

void JackpotTest::SetUp() {
    GameTest::SetUp();
    engine::LayoutLoader::instance().setStrict(true);
    nativeInit(nullptr);
    loadLocalTexts();
    runEvent();
}

void JackpotTest::TearDown() {
    // The hook is static, so a value left here would carry over into the next test.
    SceneHome::openDueAutoPopup = nullptr;
    engine::LayoutLoader::instance().setStrict(false);
    GameTest::TearDown();
}

bool JackpotTest::openBoard() {
    engine::Scene* scene = SceneJackpotDrop::createScene();
    if (!scene)
        return false;
    engine::Director::instance().runWithScene(scene);
    stepFrames(1);
    return board() != nullptr;
}

SceneJackpotDrop* JackpotTest::board() const {
    auto& director = engine::Director::instance();
    engine::Scene* scene = director.isInTransition() ? nullptr : director.getRunningScene();
    if (!scene)
        return nullptr;
    // The board is a child of the running scene, whereas home() casts the scene itself.
    for (engine::Node* child : scene->getChildren())
        if (auto* found = dynamic_cast<SceneJackpotDrop*>(child))
            return found;
    return nullptr;
}

bool JackpotTest::tapBoard(const std::string& path) {
    const bool tapped = tapWidget(board()->root(), path);
    stepFrames(1);
    return tapped;
}

engine::PhysicsBody* JackpotTest::ballBody() const {
    return board()->ball()->getPhysicsBody();
}

engine::Node* JackpotTest::boardChild(const std::string& path) const {
    return board()->root()->findChild(path);
}

bool JackpotTest::startDrop() {
    return tapBoard("drop_button") && stepUntil([this] { return ballBody()->isGravityEnabled(); }, 1);
}

void JackpotTest::placeBall(engine::Vec2 layerPoint) {
    engine::Node* ball = board()->ball();
    // setPosition works in the parent's space, so the point goes from the layer to the world and
    // then to the parent. Clearing the velocity keeps the speed gathered so far from carrying the
    // ball off that point.
    ball->setPosition(ball->getParent()->convertToNodeSpace(board()->convertToWorldSpace(layerPoint)));
    ballBody()->setVelocity({});
}

engine::Vec2 JackpotTest::slotMiddle(int slot) {
    // Indexed directly, so the slot must be 0 to 8.
    constexpr engine::Vec2 kMiddles[] = {{526, 219}, {554, 184}, {583, 164}, {612, 154}, {639, 89},
                                         {669, 154}, {698, 164}, {726, 184}, {756, 219}};
    return kMiddles[slot];
}

SceneHome* JackpotTest::bootHome(int level) {
    LevelDataManager::setLevel(level);
    SceneHome::openDueAutoPopup = nullptr;
    if (!gameApp()->boot())
        return nullptr;
    stepUntil([this] { return home() != nullptr; });
    return home();
}

SceneHome* JackpotTest::home() const {
    auto& director = engine::Director::instance();
    return director.isInTransition() ? nullptr : dynamic_cast<SceneHome*>(director.getRunningScene());
}

PrizeGoods PrizeGoods::now() {
    PrizeGoods goods;
    for (int item = 0; item < kItems; ++item)
        goods.items[item] = InventoryManager::itemCount(static_cast<GameItem>(item));
    goods.coins = CoinWallet::coins();
    goods.unlimitedLives = LivesManager::unlimitedSecondsLeft();
    goods.freeDrops = SceneJackpotDrop::freeDrops();
    return goods;
}

int PrizeGoods::changesFrom(const PrizeGoods& before) const {
    int changes = 0;
    for (int item = 0; item < kItems; ++item)
        changes += items[item] != before.items[item];
    changes += coins != before.coins;
    // Counts only beyond the slack: 1800 seconds won is a change, 40 seconds run down is not.
    changes += std::abs(unlimitedLives - before.unlimitedLives) > kClockSlack;
    changes += freeDrops != before.freeDrops;
    return changes;
}
