#pragma once

#include "play/NodeKindCard.h"

// The key and gift cards (kinds 10, 11 and 32..34, all played as kind 10): a wrapped gift that
// opens into cards for the stock.
class NodeGiftCard : public NodeKindCard {
  public:
    NodeGiftCard();
    static NodeGiftCard* create() { return engine::createRef<NodeGiftCard>(); }
    void buildVisuals() override;
    // The gift keeps its wrapping's loop; it does not turn.
    void afterDeal() override {}
    // It rises, bursts open and goes 2.1833 s after the rise.
    void open();
};

// The flower card: tapped, it blows the flowers off the uncovered cards.
class NodeFlowerCard : public NodeKindCard {
  public:
    NodeFlowerCard();
    static NodeFlowerCard* create() { return engine::createRef<NodeFlowerCard>(); }
    // It rises, its face fades into a gust and it goes 2.1833 s after the rise.
    void blow();
};
