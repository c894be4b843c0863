#pragma once

#include <cmath>
#include <string>

#include "engine/ActionTweens.h"
#include "engine/Node.h"

namespace engine {

inline Vec3 tweenLerp(Vec3 a, Vec3 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)};
}

// A node placed and turned in 3D. x and y are the node's 2D position; the depth and the turn
// about each axis (degrees) are kept beside it. The 2D rotation is separate from the 3D one.
class Node3D : public Node {
  public:
    Vec3 getPosition3D() const { return {getPositionX(), getPositionY(), z_}; }
    void setPosition3D(Vec3 p) {
        setPosition(p.x, p.y);
        z_ = p.z;
    }
    float getPositionZ() const { return z_; }
    void setPositionZ(float z) { z_ = z; }
    Vec3 getRotation3D() const override { return rotation3D_; }
    void setRotation3D(Vec3 degrees) override { rotation3D_ = degrees; }

  private:
    float z_ = 0;
    Vec3 rotation3D_;
};

// A 3D model with its texture. Nothing is loaded: the names are kept.
class Sprite3D : public Node3D {
  public:
    static Sprite3D* create() { return createRef<Sprite3D>(std::string()); }
    static Sprite3D* create(const std::string& model) { return createRef<Sprite3D>(model); }
    using Node::init;
    bool init(const std::string& model);

    const std::string& getModel() const { return model_; }
    void setTexture(const std::string& file) { texture_ = file; }
    const std::string& getTextureName() const { return texture_; }

  private:
    std::string model_;
    std::string texture_;
};

// The 3D position of a Node3D; a 2D node is taken at depth 0 and keeps only x and y.
struct Position3DProperty {
    using Value = Vec3;
    static Vec3 get(const Node& n);
    static void set(Node& n, Vec3 v);
    static Vec3 combine(Vec3 start, Vec3 delta) { return start + delta; }
};

// The node's 3D turn (see Node::getRotation3D).
struct Rotation3DProperty {
    using Value = Vec3;
    static Vec3 get(const Node& n) { return n.getRotation3D(); }
    static void set(Node& n, Vec3 v) { n.setRotation3D(v); }
    static Vec3 combine(Vec3 start, Vec3 delta) { return start + delta; }
};

class MoveTo3D : public TweenTo<Position3DProperty> {
  public:
    static MoveTo3D* create(float duration, Vec3 position) { return createRef<MoveTo3D>(duration, position); }
    MoveTo3D* clone() const override { return create(getDuration(), end_); }
};

class MoveBy3D : public TweenBy<Position3DProperty> {
  public:
    static MoveBy3D* create(float duration, Vec3 delta) { return createRef<MoveBy3D>(duration, delta); }
    MoveBy3D* clone() const override { return create(getDuration(), amount_); }
    MoveBy3D* reverse() const override { return create(getDuration(), Vec3() - amount_); }
};

class RotateTo3D : public TweenTo<Rotation3DProperty> {
  public:
    static RotateTo3D* create(float duration, Vec3 degrees) {
        return createRef<RotateTo3D>(duration, degrees);
    }
    RotateTo3D* clone() const override { return create(getDuration(), end_); }
};

class RotateBy3D : public TweenBy<Rotation3DProperty> {
  public:
    static RotateBy3D* create(float duration, Vec3 degrees) {
        return createRef<RotateBy3D>(duration, degrees);
    }
    RotateBy3D* clone() const override { return create(getDuration(), amount_); }
    RotateBy3D* reverse() const override { return create(getDuration(), Vec3() - amount_); }
};

}  // namespace engine
