/*
 * Runs a level as a scene that reacts to named notifications: the coin store, going home, losing
 * and a watched video each arrive as a message and end in one handler here. The root and guide are
 * built in init before the observers are added, and the destructor drops those observers. Coin
 * packs take another road, being credited from the frame update.
 */
#include "flow/SceneLevel.h"

#include "app/GameClock.h"
#include "app/LayerSettings.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "flow/FlowDialog.h"
#include "flow/LayerGuide.h"
#include "flow/LayerLose.h"
#include "flow/LayerWatchVideoExtraCards.h"
#include "flow/SceneHome.h"
#include "play/LayerGameHud.h"
#include "play/LayerGameRoot.h"
#include "play/LayerGameTable.h"
#include "store/LayerCoinStore.h"
#include "store/SceneShopBase.h"

namespace {
constexpr float kFadeSeconds = 0.6f;
constexpr int kExtraCardsNameSlot = 14;
constexpr int kFiveCards = 5;
constexpr int kThreeCards = 3;
}  // namespace

SceneLevel::SceneLevel() = default;

bool SceneLevel::init() {
    if (!engine::Scene::init())
        return false;
    LayerSettings::playBackgroundMusic();
    // A new level is a new attempt: the three-card offer may show again, as after a restart.
    LayerWatchVideoExtraCards::hasShowAdd3 = false;
    root_ = LayerGameRoot::create();
    if (!root_)
        return false;
    addChild(root_.get());
    guide_ = LayerGuide::create();
    root_->addGuideLayer(guide_.get());
    auto& center = engine::NotificationCenter::instance();
    // The callbacks hold a raw this, so they are registered under this scene as owner and the
    // destructor can remove them all with one call.
    center.addObserver(this, "show_coins_store", [this](engine::Ref*) { onShowCoinStore(); });
    center.addObserver(this, "go_to_level", [this](engine::Ref*) { onGoHome(); });
    center.addObserver(this, "show_lose", [this](engine::Ref*) { onShowLose(); });
    if (auto* video = VideoAdManager::create())
        addChild(video);
    center.addObserver(this, "msg_video_watched", [this](engine::Ref*) { onVideoWatched(); });
    scheduleUpdate();
    return true;
}

SceneLevel::~SceneLevel() {
    engine::NotificationCenter::instance().removeAllObservers(this);
    unscheduleUpdate();
}

void SceneLevel::replaceRunning() {
    // Null here means that neither the level nor the home scene could be made; the running scene
    // then stays.
    engine::Scene* scene = createOrHome();
    if (scene)
        engine::Director::instance().replaceSceneWithFade(scene, kFadeSeconds);
}

engine::Scene* SceneLevel::createOrHome() {
    if (SceneLevel* level = create())
        return level;
    SceneHome* home = SceneHome::create();
    if (home)
        home->showLevelUnavailable();
    return home;
}

void SceneLevel::onShowCoinStore() {
    if (!LayerGameTable::isForbid)
        LayerCoinStore::showOn(this);
}

void SceneLevel::onGoHome() {
    // Two requests in one frame (a double tap) still make one home scene.
    if (leaving_)
        return;
    SceneHome* home = SceneHome::create();
    if (!home)
        return;
    // Set after the home scene exists, so a failed create leaves the flag down and a later request
    // can try again.
    leaving_ = true;
    engine::Director::instance().replaceSceneWithFade(home, kFadeSeconds);
}

void SceneLevel::onShowLose() {
    addNamedPopup(this, kLoseName, [] { return LayerLose::create(); });
}

void SceneLevel::onVideoWatched() {
    // One message pays at most one reward, with the five-card video tested first. That branch also
    // stores today's day number; the three-card branch stores nothing.
    if (VideoAdManager::watchedFor(kVideoExtraCardsFive)) {
        setIntSetting(LayerWatchVideoExtraCards::kFiveUsedKey, localDayOfYear());
        addExtraCards(kFiveCards);
    } else if (VideoAdManager::watchedFor(kVideoExtraCardsThree)) {
        addExtraCards(kThreeCards);
    }
}

void SceneLevel::addExtraCards(int count) {
    // The HUD and the dialog are optional: without them the stock cards are still added, and just
    // the closing and hiding steps are skipped.
    LayerGameHud* hud = root_ ? root_->hud() : nullptr;
    if (auto* dialog = hud ? dynamic_cast<LayerWatchVideoExtraCards*>(
                                 hud->getChildByName(nameFromTable(kExtraCardsNameSlot)))
                           : nullptr)
        dialog->close();
    if (root_)
        root_->table()->addStockCards(count, 0);
    if (hud)
        hud->setAddFiveAndQuitVisible(false);
}

void SceneLevel::update(float) {
    SceneShopBase::creditCoinPacks(this);
}
