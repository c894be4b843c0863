#pragma once

#include "engine/Node.h"

namespace engine {

// Shows its children only where the stencil is (or is not, when inverted). Nothing is masked
// headless: the stencil, the inversion and the alpha threshold are kept for tests. The stencil
// is not a child, but it enters and exits with the clipping node so its actions run.
class ClippingNode : public Node {
  public:
    static ClippingNode* create() { return createRef<ClippingNode>(nullptr); }
    static ClippingNode* create(Node* stencil) { return createRef<ClippingNode>(stencil); }
    using Node::init;
    bool init(Node* stencil);
    ~ClippingNode() override;

    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    // 0..1; pixels of the stencil with less alpha do not count. 1 uses the stencil's shape.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

  private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
