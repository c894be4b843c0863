#pragma once

#include "play/NodeKindCard.h"

// The magnet: tapped, it pulls the uncovered cards of its colour off the table. Its glow is hidden
// until it pulls.
class NodeMagnetCard : public NodeKindCard {
  public:
    void buildVisuals() override;
    // The pull: it rises, its glow blinks and its icon wobbles until it goes.
    void attract();
    // Its face fades and the magnet goes.
    void fizzle() { fadeAndGo(0.5f); }

  protected:
    using NodeKindCard::NodeKindCard;
};

// The magnet of the red suits (number 1).
class NodeMagnetCardA : public NodeMagnetCard {
  public:
    NodeMagnetCardA();
    static NodeMagnetCardA* create() { return engine::createRef<NodeMagnetCardA>(); }
};

// The magnet of the black suits.
class NodeMagnetCardB : public NodeMagnetCard {
  public:
    NodeMagnetCardB();
    static NodeMagnetCardB* create() { return engine::createRef<NodeMagnetCardB>(); }
};
