/*
 * Plugs the level scenes and dialogs into hooks owned by other modules, which reach them through
 * callbacks. createFirstScene picks the start-up scene, and registerLevelFlow stores callbacks
 * that build their dialogs when called, not at registration.
 */
#include "flow/LevelFlow.h"

#include "app/GameApp.h"
#include "app/LayerRegistry.h"
#include "app/LayerSettings.h"
#include "flow/HomeAutoPopups.h"
#include "flow/LayerConfirmQuitLevel.h"
#include "flow/LayerLevelStart.h"
#include "flow/LayerLevelWin.h"
#include "flow/LayerQuitLevel.h"
#include "flow/LayerWatchVideoExtraCards.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/HudLinks.h"
#include "play/LevelFlowHooks.h"
#include "store/LayerInbox.h"

namespace {
engine::Scene* createFirstScene(FirstScene scene) {
    // Set on both paths before the scene is built, because SceneHome reads it to choose its
    // popups.
    SceneHome::fromType = EnterLevelFromType::StartUp;
    if (scene == FirstScene::Level)
        return SceneLevel::createOrHome();
    return SceneHome::create();
}
}  // namespace

void registerLevelFlow() {
    GameApp::setHandover(
        {[](int lastWinTime) { LayerLevelWin::lastWinTime = lastWinTime; }, createFirstScene});
    LayerRegistry::registerLayer(ELayers::LevelStart, [] { return LayerLevelStart::create(false); });
    registerHomeAutoPopups();
    LevelEndHandOver::createLevelWin = [](LayerGameTable& table) -> engine::Node* {
        // The dialog is refreshed before the table receives it; a null dialog is passed on as
        // null.
        LayerLevelWin* dialog = LayerLevelWin::create(&table);
        if (dialog)
            dialog->refreshDisplay();
        return dialog;
    };
    HudLinks& links = hudLinks();
    links.watchVideoExtraCards = []() -> engine::Node* { return LayerWatchVideoExtraCards::create(); };
    links.confirmQuitLevel = []() -> engine::Node* { return LayerConfirmQuitLevel::create(); };
    links.quitLevel = []() -> engine::Node* { return LayerQuitLevel::create(); };
    links.canOfferExtraCards = [] {
        return LayerWatchVideoExtraCards::canOfferFive() || LayerWatchVideoExtraCards::canOfferThree();
    };
    // The flag is static, so it outlives the dialog and has to be cleared from outside.
    links.clearExtraCardsOffered = [] { LayerWatchVideoExtraCards::hasShowAdd3 = false; };
    links.hasItemsAtStake = LayerConfirmQuitLevel::hasItemsAtStake;
    LayerSettings::setLinks({[]() -> engine::Node* { return LayerInbox::create(); },
                             [](engine::Node* parent) {
                                 // The name check keeps a second quit dialog off the same parent;
                                 // a null parent opens nothing.
                                 if (parent && !parent->getChildByName("LayerQuitLevel"))
                                     addLinkedPopup(parent, hudLinks().quitLevel, "LayerQuitLevel");
                             }});
}
