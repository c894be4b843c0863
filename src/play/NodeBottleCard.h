#pragma once

#include "play/NodeKindCard.h"

// The bottle: it fills with played cards of the suit it wants; full, it shoots cards off the table.
class NodeBottleCard : public NodeKindCard {
  public:
    static constexpr int kCapacity = 3;

    NodeBottleCard();
    static NodeBottleCard* create() { return engine::createRef<NodeBottleCard>(); }
    // The suit of its record's rank when that is 0..3, else one drawn.
    void setCardData(const CardData& record) override;
    void refreshDisplay() override;
    int wantedSuit() const { return wantedSuit_; }
    int filled() const { return filled_; }
    // One card of its suit; true when it is now full.
    bool fill();
    // The full bottle pours out and goes.
    void pour();

  private:
    int wantedSuit_ = 0;
    int filled_ = 0;
};
