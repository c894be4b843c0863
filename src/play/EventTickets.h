#pragma once

#include <functional>

enum class EventTicket : int;

// The event tickets a playing card carries, and their events.
struct EventTicketLinks {
    // The merge game has no activity slot of its own: its subsystem tells how long it still runs.
    // Unset, it does not run.
    static std::function<int()> mergeSecondsLeft;
};

// Seconds left of the ticket's event; above 0 while it runs.
int eventSecondsLeft(EventTicket event);

// The reward-registry item under which the event's owner takes its tickets: the event's own
// GameItem where it has one, else the ticket items numbered from 64 (merge, magic pair, monkey run,
// wish wheel, treasure express, super roulette, snowman rider).
int eventTicketItem(EventTicket event);
