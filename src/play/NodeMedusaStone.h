#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"

// The medusa on a playing card: the turns left before the card turns to stone, then the stone,
// whole or cracked. Its layout loops while it counts down.
class NodeMedusaStone : public engine::Node {
  public:
    static NodeMedusaStone* create() { return engine::createRef<NodeMedusaStone>(); }
    bool init() override;

    // A count above 0 shows the count; else the stone: whole at 2, cracked at 1.
    void refresh(int count, int stone);
    // The card turns to stone: frames 245..300 once.
    void playTurnToStone();
    // Straight to the stone, for a card that already is one.
    void showStone();
    engine::Timeline* timeline() const { return timeline_.get(); }

  private:
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
};
