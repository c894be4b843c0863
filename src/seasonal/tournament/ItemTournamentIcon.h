#pragma once

#include "events/EventEntryIcon.h"

// The tournament's home icon: the round's time left and the player's place, redrawn every second
// and when "update_monthly_icon" is posted; a tap opens the tournament.
class ItemTournamentIcon : public EventEntryIcon {
  public:
    static ItemTournamentIcon* create() { return engine::createRef<ItemTournamentIcon>(); }
    bool init() override;
    ~ItemTournamentIcon() override;
};
