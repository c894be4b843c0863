#pragma once

#include "play/NodeKindCard.h"

// A card that feeds its number of cards to the stock once nothing lies on it (the table does the
// feeding). It shows the number left and does not turn.
class NodeNumberCard : public NodeKindCard {
  public:
    NodeNumberCard();
    static NodeNumberCard* create() { return engine::createRef<NodeNumberCard>(); }
    void refreshDisplay() override;
    void afterDeal() override {}

  protected:
    explicit NodeNumberCard(std::string layoutFile) : NodeKindCard(std::move(layoutFile)) {}
};

// The dice card: a number card that rolls its dice (frames 100..160) before it feeds the stock.
class NodeDiceCard : public NodeNumberCard {
  public:
    NodeDiceCard();
    static NodeDiceCard* create() { return engine::createRef<NodeDiceCard>(); }
    void roll();
};
