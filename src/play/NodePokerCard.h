#pragma once

#include <array>

#include "play/NodeCard.h"

// The events whose tickets a playing card can carry, in the order a played card hands them over.
enum class EventTicket : int {
    Merge,
    MagicPair,
    MonkeyRun,
    WishWheel,
    TreasureExpress,
    SuperRoulette,
    SnowmanRider,
    PandaHome,
    EggSmash,
    PandaMaze,
    JollySanta,
    DecorateHome,
    PandaBingo,
};
inline constexpr int kEventTicketKinds = 13;

// A playing card: the suits, the two-face card and the mirror card. It shows its rank and suit on
// its face, a wild rank of its suit as the suit's own front, and carries the event tickets the
// table lays on it.
class NodePokerCard : public NodeCard {
  public:
    static NodePokerCard* create() { return engine::createRef<NodePokerCard>(); }

    void buildVisuals() override;
    void refreshDisplay() override;
    // Only an uncovered card turns: one without a rank draws one first.
    void afterDeal() override;

    int tickets(EventTicket event) const { return tickets_[static_cast<int>(event)]; }
    void setTickets(EventTicket event, int count) { tickets_[static_cast<int>(event)] = count; }
    bool hasNoTicket() const;

  private:
    void refreshFace();

    std::array<int, kEventTicketKinds> tickets_{};
};
