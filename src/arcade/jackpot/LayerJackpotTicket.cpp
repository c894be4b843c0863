/*
 * Converts held tickets before the icon is built, then hands the base class a spec whose badge
 * recounts the free drops at each call and gives -1 for none.
 */
#include "arcade/jackpot/LayerJackpotTicket.h"

#include "app/UiUtilities.h"
#include "arcade/jackpot/SceneJackpotDrop.h"

bool LayerJackpotTicket::init() {
    SceneJackpotDrop::convertTickets();
    EntryIconSpec spec;
    spec.name = kName;
    spec.layoutSlot = kLayoutSlot;
    spec.secondsLeft = SceneJackpotDrop::secondsLeft;
    spec.badge = [] {
        const int free = SceneJackpotDrop::freeDrops();
        return free > 0 ? free : -1;
    };
    spec.open = [] {
        playEffect(kSoundPopupClose);
        SceneJackpotDrop::openBoard();
    };
    return EventEntryIcon::init(std::move(spec));
}
