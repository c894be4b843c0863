#include "arcade/ArcadeRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "arcade/shell/ItemShellIcon.h"
#include "arcade/shell/LayerShellGame.h"
#include "flow/SceneHome.h"

namespace {
void registerShellGame() {
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return LayerShellGame::secondsLeft(); };
    hooks.start = [] { LayerShellGame::resetData(); };
    hooks.cacheEndTime = [](int end) { LayerShellGame::endTime = end; };
    hooks.createHomeIcon = []() -> engine::Node* {
        ItemShellIcon* icon = ItemShellIcon::create();
        if (icon)
            icon->setScene(SceneHome::instance);
        return icon;
    };
    hooks.createWinPanel = []() -> engine::Node* {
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
                                                LayerShellGame::markShown();
                                                home->addChild(game, 1);
                                                return true;
                                            }});
}
}  // namespace

void registerArcadeGames() {
    registerShellGame();
}
