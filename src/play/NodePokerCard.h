#pragma once

#include <array>

#include "play/NodeCard.h"
#include "play/NodeMedusaStone.h"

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
// its face, a wild rank of its suit as the suit's own front, the counters of the special rules as
// overlays, and carries the event tickets the table lays on it.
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

    // One turn of the bomb; true when it went off (the level is lost).
    bool tickBomb();
    // One turn of the rank shift: 1 raises the rank by one, 2 lowers it.
    void tickRankShift();
    // One turn of the medusa; true when the card has just turned to stone.
    bool tickMedusa();
    // One chip off the stone.
    void breakStone();
    void harvestWheat();
    // The woodpecker on an uncovered card flies up and waits.
    void woodpeckerFly();
    void blowFlowers();
    // The mirror takes the face of a card; nothing without a mirror.
    void mirrorToCard(int suit, int rank);
    bool hasMirror() const { return static_cast<bool>(mirror_); }

  private:
    void refreshFace();
    void refreshWheat(engine::Node* face);
    void refreshWoodpecker(engine::Node* face);
    void refreshBomb(engine::Node* face);
    void refreshCoinBonus(engine::Node* face);
    void refreshFlowers(engine::Node* face);
    void refreshMedusa(engine::Node* face);
    void refreshRankShift(engine::Node* face);
    void refreshMirror(engine::Node* face);
    void refreshTickets(engine::Node* face);
    // The overlay of a slot on the face while `shown`, else none.
    void showOverlay(Overlay& overlay, bool shown, int layoutSlot, int nameSlot, engine::Node* face);
    void showStoneCrack();

    std::array<int, kEventTicketKinds> tickets_{};
    engine::RefPtr<engine::Node> wheat_, woodpecker_;
    engine::RefPtr<NodeMedusaStone> medusa_;
    Overlay bomb_, coinBonus_, flowers_, rankShift_, mirror_;
    std::array<Overlay, kEventTicketKinds> ticketOverlays_;
    // Flowers blown away, shown until the refresh after their effect.
    Overlay blownFlowers_;
    engine::RefPtr<engine::Node> flowerEffect_;
};
