#include "arcade/jackpot/JackpotRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "app/RewardRegistry.h"
#include "arcade/jackpot/LayerJackpotTicket.h"
#include "arcade/jackpot/LayerJackpotWin.h"
#include "arcade/jackpot/SceneJackpotDrop.h"
#include "play/GameItem.h"

void registerJackpotDrop() {
    ActivityHooks hooks;
    hooks.secondsLeft = SceneJackpotDrop::secondsLeft;
    // Given back at launch too: the board may never open again once the event has ended.
    hooks.settleAfterStop = SceneJackpotDrop::giveBackDropInFlight;
    hooks.createHomeIcon = []() -> engine::Node* { return LayerJackpotTicket::create(); };
    hooks.createWinPanel = []() -> engine::Node* {
        // The level's ticket is saved as the line is made; the line only shows it.
        LayerJackpotWin* line = LayerJackpotWin::create(SceneJackpotDrop::addTicketsCapped(1));
        if (line)
            line->show();
        return line;
    };
    ActivityRegistry::registerActivity(EActivitiesType::JackpotDrop, std::move(hooks));
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::JackpotDrop,
                                           {SceneJackpotDrop::canAutoShow, [](engine::Node*) {
                                                SceneJackpotDrop::markShown();
                                                return SceneJackpotDrop::openBoard();
                                            }});
    RewardRegistry::registerOwner(
        toInt(GameItem::FreeDrops), [](int, int count) { SceneJackpotDrop::addFreeDrops(count); },
        [](int) { return SceneJackpotDrop::freeDrops(); });
}
