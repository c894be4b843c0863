#pragma once

#include "engine/Geometry.h"

enum class EventTicket : int;

// What the card table asks of the level HUD drawn over it. The HUD hands itself to the table; a
// table without a HUD plays on and shows none of it.
class TableHud {
  public:
    virtual ~TableHud() = default;

    // The streak row: one step for a card played from the table; true when a six-slot row has
    // exactly one step left.
    virtual bool advanceStreak(int cardType) = 0;
    virtual void stepBackStreak() = 0;
    // The stock dealt a card.
    virtual void clearStreak() = 0;

    virtual void setUndoButtonVisible(bool visible) = 0;
    // The +5 cards and the quit buttons, shown once the stock is empty.
    virtual void setAddFiveAndQuitVisible(bool visible) = 0;
    // No table card can be played and the streak row nearly pays a wild card.
    virtual void jumpWildButton() = 0;

    // The desk-key counter: shown with the keys still to collect, hidden on the last desk.
    virtual void showDeskKeys(bool show) = 0;
    virtual void setDeskKeyCount(int keys) = 0;
    // Where collected keys fly, in world space.
    virtual engine::Vec2 deskKeyTarget() const = 0;

    // Shows coins, already granted, flying from a world point to the coin counter.
    virtual void showAddCoinsEffect(int coins, engine::Vec2 fromWorld) = 0;
    // Hands event tickets from a played card to that event's counter.
    virtual void flyTickets(EventTicket event, int count, engine::Vec2 fromWorld) = 0;
    // Whether the running quest counts a played card.
    virtual bool questCountsCard(int type, int number) = 0;

    // The attempt restarts.
    virtual void reset() = 0;
};
