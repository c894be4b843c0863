#pragma once

#include "engine/Node.h"
#include "engine/Timeline.h"

class LayerMergeBuildV2;

// The fold-out list of the current island's build pieces on the map's left side, each with its
// item's picture and a mark once built.
class NodeMergeBuildList : public engine::Node {
  public:
    static constexpr int kRows = 22;

    static NodeMergeBuildList* create(LayerMergeBuildV2* screen) {
        return engine::createRef<NodeMergeBuildList>(screen);
    }
    using engine::Node::init;
    bool init(LayerMergeBuildV2* screen);

    bool folded() const { return folded_; }
    void refreshMarks();

  private:
    void setUp();
    void toggle();

    engine::Node* root_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    bool folded_ = true;
};
