/*
 * Hooks three mini-games and their purchasable packs into the game's registries. Each register
 * function fills an ActivityHooks with small lambdas and moves it into the activity registry, then
 * adds the automatic popups for the home scene. Magic pair and monkey run also register as owners
 * of their event tickets. The lambdas call the games' static methods when a registry runs them, so
 * they read the state of that moment and not that of registration.
 */
#include "arcade/ArcadeRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "app/RewardRegistry.h"
#include "arcade/LayerMiniGamePackReward.h"
#include "arcade/magic_pair/LayerMagicPairStart.h"
#include "arcade/magic_pair/MagicPairPopups.h"
#include "arcade/run/LayerMonkeyRunStart.h"
#include "arcade/run/MonkeyRunPopups.h"
#include "arcade/run/RunSceneLinks.h"
#include "arcade/run/SceneRun.h"
#include "arcade/shell/ItemShellIcon.h"
#include "arcade/shell/LayerShellGame.h"
#include "flow/SceneHome.h"
#include "play/EventTickets.h"
#include "play/NodePokerCard.h"

namespace {
void registerShellGame() {
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return LayerShellGame::secondsLeft(); };
    hooks.start = [] { LayerShellGame::resetData(); };
    // Of the three activities, the shell game alone sets this hook; the other two leave it as
    // ActivityHooks has it.
    hooks.cacheEndTime = [](int end) { LayerShellGame::endTime = end; };
    hooks.createHomeIcon = []() -> engine::Node* {
        ItemShellIcon* icon = ItemShellIcon::create();
        // The scene is looked up when the icon is made, so the icon gets the home scene current at
        // that time.
        if (icon)
            icon->setScene(SceneHome::instance);
        return icon;
    };
    hooks.createWinPanel = []() -> engine::Node* {
        // Asking for this panel is also what grants the ticket. With 10 or more tickets held, the
        // hook gives null and adds nothing; with 9 or fewer, it adds one and then builds the
        // panel. Calling it just to see whether a panel exists would therefore change the ticket
        // count.
        if (LayerShellGame::ticketCount() > 9)
            return nullptr;
        LayerShellGame::addTicketsCapped(1);
        return LayerShellWin::create();
    };
    ActivityRegistry::registerActivity(EActivitiesType::ShellGame, std::move(hooks));
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::ShellGame,
                                           {[] { return LayerShellGame::canAutoShow(); },
                                            [](engine::Node* home) {
                                                auto* game = LayerShellGame::create();
                                                if (!game)
                                                    return false;
                                                // Marked only once the layer exists, so a failed
                                                // creation does not use up the automatic showing.
                                                LayerShellGame::markShown();
                                                home->addChild(game, 1);
                                                return true;
                                            }});
}

void registerMagicPair() {
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return LayerMagicPairStart::secondsLeft(); };
    hooks.start = [] { LayerMagicPairStart::resetData(); };
    hooks.createHomeIcon = []() -> engine::Node* { return ItemMagicPairIcon::create(); };
    hooks.createWinPanel = []() -> engine::Node* { return LayerMagicPairLevelWin::create(); };
    ActivityRegistry::registerActivity(EActivitiesType::MagicPair, std::move(hooks));
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::MagicPairStart,
        {[] { return LayerMagicPairStart::canAutoShow(); },
         [](engine::Node* home) {
             const std::string name = nameFromTable(LayerMagicPairStart::kNameSlot);
             // The name check comes first, so an entry screen that is already open is not stacked
             // a second time. Both that case and a failed add return false before markShown is
             // reached.
             if (home->getChildByName(name) ||
                 !addNamedPopup(home, name, [] { return LayerMagicPairStart::create(); }))
                 return false;
             LayerMagicPairStart::markShown();
             return true;
         }});
    // Gives the reward registry one function that adds magic pair tickets and one that counts
    // them, both tied to this event's ticket item.
    RewardRegistry::registerOwner(
        eventTicketItem(EventTicket::MagicPair), [](int, int n) { LayerMagicPairStart::addTickets(n); },
        [](int) { return LayerMagicPairStart::ticketCount(); });
}

// Opens the entry screen over the home scene, unless it is open already.
bool openMonkeyRunStart(engine::Node* home) {
    const std::string name = nameFromTable(LayerMonkeyRunStart::kNameSlot);
    // When a child of that name exists, the && skips the add and the result is false, which tells
    // the caller that nothing was opened.
    return !home->getChildByName(name) &&
           addNamedPopup(home, name, [] { return LayerMonkeyRunStart::create(); });
}

void registerMonkeyRun() {
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return LayerMonkeyRunStart::secondsLeft(); };
    hooks.start = [] { LayerMonkeyRunStart::resetData(); };
    hooks.createHomeIcon = []() -> engine::Node* { return ItemMonkeyRunIcon::create(); };
    hooks.createWinPanel = []() -> engine::Node* { return LayerMonkeyRunWin::create(); };
    ActivityRegistry::registerActivity(EActivitiesType::MonkeyRun, std::move(hooks));
    // The restart popup depends on the isRestart flag alone and uses the opener directly. It does
    // not call markShown, so reopening after a restart does not count as the automatic showing
    // that the next entry records.
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::MonkeyRunRestart, {[] { return LayerMonkeyRunStart::isRestart; }, openMonkeyRunStart});
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::MonkeyRunStart,
                                           {[] { return LayerMonkeyRunStart::canAutoShow(); },
                                            [](engine::Node* home) {
                                                if (!openMonkeyRunStart(home))
                                                    return false;
                                                LayerMonkeyRunStart::markShown();
                                                return true;
                                            }});
    // The monkey-run half of a bought mini-game pack names this same ticket item when it forwards
    // its tickets through the reward registry.
    RewardRegistry::registerOwner(
        eventTicketItem(EventTicket::MonkeyRun), [](int, int n) { LayerMonkeyRunStart::addTickets(n); },
        [](int) { return LayerMonkeyRunStart::ticketCount(); });
    // Hands over two scene factories, one for the run itself and one for a snapshot made from a
    // picture and a menu. Code that holds the links can build either scene without naming its
    // class.
    RunSceneLinks::set({[]() -> engine::Scene* { return SceneRun::createScene(); },
                        [](engine::RenderTexture* picture, engine::Node* menu) {
                            return SceneRunSnapshot::createScene(picture, menu);
                        }});
}

void registerMiniGamePacks() {
    // Both ends are included, so products 26, 27 and 28 all get the same handler, which tells the
    // packs apart by the product number in the purchase.
    for (int product = LayerMiniGamePackReward::kFirstProduct;
         product <= LayerMiniGamePackReward::kLastProduct; ++product)
        PurchaseRegistry::registerProduct(product, LayerMiniGamePackReward::grantPack);
}
}  // namespace

void registerArcadeGames() {
    registerShellGame();
    registerMagicPair();
    registerMonkeyRun();
    registerMiniGamePacks();
}
