/*
 * Registers two ticket events that share one pattern. Each gets activity hooks, an owner for its
 * ticket item and a handler for its product; the run itself lives in SnowmanRiderState and
 * JollySantaState, which the hooks call. The home icon is a common EventEntryIcon set up with
 * callbacks, so it reads time and tickets from the state when asked and opens the event's screen
 * on a tap. The two small templates and helpers at the top cover what both events do alike.
 */
#include "seasonal/SnowAndSanta.h"

#include "app/ActivityRegistry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "app/RewardRegistry.h"
#include "events/EventEntryIcon.h"
#include "flow/LayerGuide.h"
#include "flow/SceneHome.h"
#include "play/EventTickets.h"
#include "play/GameItem.h"
#include "play/NodePokerCard.h"
#include "seasonal/jolly_santa/JollySantaPopups.h"
#include "seasonal/jolly_santa/JollySantaState.h"
#include "seasonal/jolly_santa/LayerJollySanta.h"
#include "seasonal/snowman_rider/LayerSnowmanRider.h"
#include "seasonal/snowman_rider/SnowmanRiderPopups.h"
#include "seasonal/snowman_rider/SnowmanRiderState.h"

namespace {
using Rider = SnowmanRiderState;
using Santa = JollySantaState;

constexpr int kRiderIconSlot = 4047;
constexpr int kSantaIconSlot = 2895;

// Adds the screen to the home scene under its name, unless it is open already.
template <typename Screen>
void openOnHome(int nameSlot) {
    // Without a home scene there is nothing to attach the screen to, and the tap does nothing.
    if (SceneHome* home = SceneHome::instance)
        addNamedPopup(home, nameFromTable(nameSlot), [] { return Screen::create(); });
}

bool showIconGuide(EventGuide guide, const GuideStepCounter& counter, engine::Node* icon) {
    LayerGuide* layer = LayerGuide::instance;
    // Returns false when no guide layer exists, so the caller learns that no step was shown. The
    // counter is a getter and setter pair, through which the guide reads and stores the event's
    // own progress.
    return layer && layer->showEventGuide(guide, counter, icon);
}

void registerSnowmanRider() {
    ActivityHooks hooks;
    hooks.secondsLeft = Rider::secondsLeft;
    hooks.start = Rider::reset;
    hooks.cacheEndTime = Rider::cacheEndTime;
    hooks.createHomeIcon = []() -> engine::Node* {
        // The second callback gives the icon its count of plays: the number from ticketProgress()
        // once the tickets are enough for a run, otherwise -1.
        return EventEntryIcon::create(
            {kRiderIconSlot, true, Rider::secondsLeft,
             [] { return Rider::hasEnoughTickets() ? Rider::ticketProgress().plays : -1; },
             [] { openOnHome<LayerSnowmanRider>(LayerSnowmanRider::kNameSlot); }, "ItemSnowmanRiderIcon"});
    };
    hooks.createWinPanel = []() -> engine::Node* { return LayerSnowmanRiderIntro::create(); };
    hooks.showGuideStep = [](engine::Node* icon) {
        return showIconGuide(EventGuide::SnowmanRiderIconGuide, {Rider::guideStep, Rider::setGuideStep},
                             icon);
    };
    ActivityRegistry::registerActivity(EActivitiesType::SnowmanRider, std::move(hooks));
    // The item id passed to both callbacks is ignored, because this owner is registered for one
    // item only. Tickets granted as a reward therefore end up in the same count that the home icon
    // reads.
    RewardRegistry::registerOwner(
        eventTicketItem(EventTicket::SnowmanRider), [](int, int n) { Rider::addTickets(n); },
        [](int) { return Rider::ticketCount(); });
    PurchaseRegistry::registerProduct(Rider::kProduct, LayerSnowmanRiderComplete::onPackBought);
}

void registerJollySanta() {
    ActivityHooks hooks;
    hooks.secondsLeft = Santa::secondsLeft;
    hooks.start = Santa::reset;
    hooks.cacheEndTime = Santa::cacheEndTime;
    hooks.createHomeIcon = []() -> engine::Node* {
        // Same layout as the snowman rider's icon, but the test for enough tickets is made here:
        // with a run cost of 10, 9 tickets give -1 and 10 give the plays from ticketProgress().
        return EventEntryIcon::create(
            {kSantaIconSlot, true, Santa::secondsLeft,
             [] { return Santa::tickets() >= Santa::runCost() ? Santa::ticketProgress().plays : -1; },
             [] { openOnHome<LayerJollySanta>(LayerJollySanta::kNameSlot); }, "ItemJollySantaIcon"});
    };
    hooks.createWinPanel = []() -> engine::Node* { return LayerJollySantaWin::create(); };
    hooks.showGuideStep = [](engine::Node* icon) {
        return showIconGuide(EventGuide::JollySantaIconGuide, {Santa::guideStep, Santa::setGuideStep}, icon);
    };
    ActivityRegistry::registerActivity(EActivitiesType::JollySanta, std::move(hooks));
    RewardRegistry::registerOwner(
        toInt(GameItem::JollySantaTickets), [](int, int n) { Santa::addTickets(n); },
        [](int) { return Santa::tickets(); });
    // The purchase goes to a static handler of the popup class, so the pack can be handled without
    // that popup being open.
    PurchaseRegistry::registerProduct(Santa::kProduct, LayerJollySantaShopComplete::onPackBought);
}
}  // namespace

void registerSnowmanRiderAndJollySanta() {
    registerSnowmanRider();
    registerJollySanta();
}
