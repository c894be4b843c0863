#pragma once

#include "play/NodeKindCard.h"

// The cloud: it counts down one turn per play while uncovered; at 0 it turns sunny and the sun
// knocks cards off the table.
class NodeCloudCard : public NodeKindCard {
  public:
    NodeCloudCard();
    static NodeCloudCard* create() { return engine::createRef<NodeCloudCard>(); }
    void refreshDisplay() override;
    // One turn; true when the cloud has just cleared.
    bool tickCloud();
    // The sun comes out and the card goes.
    void turnSunny();
};
