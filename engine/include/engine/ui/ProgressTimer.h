#pragma once

#include "engine/ActionProgress.h"
#include "engine/Node.h"

namespace engine::ui {

// Shows part of a sprite: a sweep around the midpoint (radial) or a bar growing from the
// midpoint along the change rate. It takes the sprite's size; the sprite is held, not a child.
// Progress actions drive its percentage.
class ProgressTimer : public Node, public ProgressTarget {
  public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Node* sprite = nullptr) { return createRef<ProgressTimer>(sprite); }
    using Node::init;
    bool init(Node* sprite);

    Node* getSprite() const { return sprite_.get(); }
    void setSprite(Node* sprite);
    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    float getPercentage() const { return percentage_; }
    // Clamped to 0..100; a value that is not a number counts as 0.
    void setPercentage(float percentage);
    float getPercent() const override { return percentage_; }
    void setPercent(float percent) override { setPercentage(percent); }
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setMidpoint(Vec2 midpoint);
    Vec2 getBarChangeRate() const { return changeRate_; }
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }

  private:
    RefPtr<Node> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
};

}  // namespace engine::ui
