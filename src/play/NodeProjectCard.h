#pragma once

#include "play/NodeKindCard.h"

// The project card: tapped, it erupts and its rocks knock cards off the table onto the open pile.
class NodeProjectCard : public NodeKindCard {
  public:
    NodeProjectCard();
    static NodeProjectCard* create() { return engine::createRef<NodeProjectCard>(); }
    // The launch: the card rises to the centre and shakes.
    void launch() { erupt(); }
    // The end: its face fades and the card goes.
    void finish() { fadeAndGo(0.5f); }
};
