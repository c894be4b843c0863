#include "engine/ClippingNode.h"

#include <algorithm>

namespace engine {

namespace {
// A stencil without a parent enters, exits and cleans up with the clipping node; one placed in
// the tree elsewhere follows its own parent.
bool ownLifecycle(const Node* stencil) {
    return stencil && !stencil->getParent();
}
}  // namespace

bool ClippingNode::init(Node* stencil) {
    stencil_ = stencil;
    return true;
}

ClippingNode::~ClippingNode() {
    if (ownLifecycle(stencil_.get()) && stencil_->isRunning())
        stencil_->onExit();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get())
        return;
    if (ownLifecycle(stencil_.get()) && stencil_->isRunning())
        stencil_->onExit();
    stencil_ = stencil;
    if (ownLifecycle(stencil_.get()) && isRunning() && !stencil_->isRunning())
        stencil_->onEnter();
}

void ClippingNode::setAlphaThreshold(float threshold) {
    alphaThreshold_ = std::clamp(threshold, 0.0f, 1.0f);
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (ownLifecycle(stencil_.get()) && !stencil_->isRunning())
        stencil_->onEnter();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (ownLifecycle(stencil_.get()))
        stencil_->cleanup();
}

void ClippingNode::onExit() {
    if (ownLifecycle(stencil_.get()) && stencil_->isRunning())
        stencil_->onExit();
    Node::onExit();
}

}  // namespace engine
