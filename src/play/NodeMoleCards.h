#pragma once

#include "play/NodeKindCard.h"

// The mole chaser: tapped while a mole is uncovered, it scares the mole off the table.
class NodeMoleChaserCard : public NodeKindCard {
  public:
    NodeMoleChaserCard();
    static NodeMoleChaserCard* create() { return engine::createRef<NodeMoleChaserCard>(); }
};

// The mole: it fits nothing and leaves only when a chaser scares it. Its skeleton idles in a loop.
class NodeMoleCard : public NodeKindCard {
  public:
    NodeMoleCard();
    static NodeMoleCard* create() { return engine::createRef<NodeMoleCard>(); }
    // The scared mole's animation, once.
    void scare();
};
