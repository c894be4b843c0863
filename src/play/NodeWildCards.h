#pragma once

#include <string>

#include "play/NodeCard.h"

// The cards that fit by colour or fit anything. Their kind is fixed whatever the record says, and
// they do not turn when their desk has been dealt.
class NodeFixedKindCard : public NodeCard {
  public:
    void buildVisuals() override;
    void setCardData(const CardData& record) override;

  protected:
    NodeFixedKindCard(int kind, std::string layoutFile) : kind_(kind), layoutFile_(std::move(layoutFile)) {}

  private:
    int kind_;
    std::string layoutFile_;
};

// Fits any open card, and any suit or colour card fits it. It shows no counters.
class NodeWildCard : public NodeFixedKindCard {
  public:
    NodeWildCard();
    static NodeWildCard* create() { return engine::createRef<NodeWildCard>(); }
    void refreshDisplay() override {}
};

// Colour card of the red suits 0 and 1.
class NodeRedCard : public NodeFixedKindCard {
  public:
    NodeRedCard();
    static NodeRedCard* create() { return engine::createRef<NodeRedCard>(); }
};

// Colour card of the black suits 2 and 3.
class NodeBlackCard : public NodeFixedKindCard {
  public:
    NodeBlackCard();
    static NodeBlackCard* create() { return engine::createRef<NodeBlackCard>(); }
};
