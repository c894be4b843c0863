#pragma once

#include "play/NodeKindCard.h"

// A tumbler: played cards of one colour fly through it, one per play, until its counter is used up.
// An odd counter takes the black suits (kind 90001), an even one the red suits (kind 90002).
class NodeTumblerCard : public NodeKindCard {
  public:
    void refreshDisplay() override;
    // Takes one played card; true when that was its last.
    bool take();

  protected:
    using NodeKindCard::NodeKindCard;
};

class NodeTumblerCardOdd : public NodeTumblerCard {
  public:
    NodeTumblerCardOdd();
    static NodeTumblerCardOdd* create() { return engine::createRef<NodeTumblerCardOdd>(); }
};

class NodeTumblerCardEven : public NodeTumblerCard {
  public:
    NodeTumblerCardEven();
    static NodeTumblerCardEven* create() { return engine::createRef<NodeTumblerCardEven>(); }
};
