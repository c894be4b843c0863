#include "play/EventTickets.h"

#include <array>
#include <optional>

#include "app/ActivityRegistry.h"
#include "play/NodePokerCard.h"

std::function<int()> EventTicketLinks::mergeSecondsLeft;

namespace {
// In EventTicket order; the merge game has no activity.
constexpr std::array<std::optional<EActivitiesType>, kEventTicketKinds> kEvents = {{
    std::nullopt,
    EActivitiesType::MagicPair,
    EActivitiesType::MonkeyRun,
    EActivitiesType::WishWheel,
    EActivitiesType::TreasureExpress,
    EActivitiesType::SuperRoulette,
    EActivitiesType::SnowmanRider,
    EActivitiesType::PandaHome,
    EActivitiesType::EggSmash,
    EActivitiesType::PandaMaze,
    EActivitiesType::JollySanta,
    EActivitiesType::DecorateHome,
    EActivitiesType::PandaBingo,
}};
}  // namespace

int eventSecondsLeft(EventTicket event) {
    if (const auto activity = kEvents[static_cast<size_t>(event)])
        return ActivityRegistry::secondsLeft(*activity);
    return EventTicketLinks::mergeSecondsLeft ? EventTicketLinks::mergeSecondsLeft() : -1;
}
