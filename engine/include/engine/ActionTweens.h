#pragma once

#include <algorithm>
#include <cmath>

#include "engine/ActionBase.h"
#include "engine/Node.h"

namespace engine {

// Colour as floats, so that tints can pass between the byte values.
struct TintValue {
    float r = 0, g = 0, b = 0;
};

// Interpolation that lands exactly on both ends (std::lerp does), so a "To" tween finishes on
// the very value it was given.
inline float tweenLerp(float a, float b, float t) {
    return std::lerp(a, b, t);
}
inline Vec2 tweenLerp(Vec2 a, Vec2 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}
inline TintValue tweenLerp(TintValue a, TintValue b, float t) {
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t)};
}

// The node properties a tween can drive: the value type, how to read and write it, and how a
// "By" amount combines with the start value.
struct PositionProperty {
    using Value = Vec2;
    static Vec2 get(const Node& n) { return n.getPosition(); }
    static void set(Node& n, Vec2 v) { n.setPosition(v); }
    static Vec2 combine(Vec2 start, Vec2 delta) { return start + delta; }
};

// Scale by is a factor, not an offset.
struct ScaleProperty {
    using Value = Vec2;
    static Vec2 get(const Node& n) { return {n.getScaleX(), n.getScaleY()}; }
    static void set(Node& n, Vec2 v) { n.setScale(v.x, v.y); }
    static Vec2 combine(Vec2 start, Vec2 factor) { return {start.x * factor.x, start.y * factor.y}; }
};

struct RotationProperty {
    using Value = float;
    static float get(const Node& n) { return n.getRotation(); }
    static void set(Node& n, float degrees) { n.setRotation(degrees); }
    static float combine(float start, float delta) { return start + delta; }
};

struct SkewProperty {
    using Value = Vec2;
    static Vec2 get(const Node& n) { return {n.getSkewX(), n.getSkewY()}; }
    static void set(Node& n, Vec2 v) {
        n.setSkewX(v.x);
        n.setSkewY(v.y);
    }
    static Vec2 combine(Vec2 start, Vec2 delta) { return start + delta; }
};

// Nearest byte, clamped to 0..255 (NaN gives 0).
inline unsigned char tweenByte(float v) {
    return v > 0 ? static_cast<unsigned char>(std::min(std::round(v), 255.0f)) : 0;
}

struct OpacityProperty {
    using Value = float;
    static float get(const Node& n) { return n.getOpacity(); }
    static void set(Node& n, float v) { n.setOpacity(tweenByte(v)); }
};

struct ColorProperty {
    using Value = TintValue;
    static TintValue get(const Node& n) {
        Color3B c = n.getColor();
        return {float(c.r), float(c.g), float(c.b)};
    }
    static void set(Node& n, TintValue v) { n.setColor({tweenByte(v.r), tweenByte(v.g), tweenByte(v.b)}); }
    static TintValue combine(TintValue start, TintValue delta) {
        return {start.r + delta.r, start.g + delta.g, start.b + delta.b};
    }
};

// Moves one property of the target from its value at the start to an end value fixed then.
template <typename Property>
class PropertyTween : public ActionInterval {
  public:
    using Value = typename Property::Value;

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        if (!target)
            return;
        from_ = Property::get(*target);
        to_ = endValue(from_);
    }
    void update(float t) override {
        if (target_)
            Property::set(*target_, tweenLerp(from_, to_, t));
    }

  protected:
    virtual Value endValue(Value start) const = 0;

    Value from_{};
    Value to_{};
};

// Ends on a given value.
template <typename Property>
class TweenTo : public PropertyTween<Property> {
  public:
    using Value = typename Property::Value;
    bool init(float duration, Value end) {
        end_ = end;
        return ActionInterval::init(duration);
    }

  protected:
    Value endValue(Value /*start*/) const override { return end_; }
    Value end_{};
};

// Ends on the start value combined with an amount.
template <typename Property>
class TweenBy : public PropertyTween<Property> {
  public:
    using Value = typename Property::Value;
    bool init(float duration, Value amount) {
        amount_ = amount;
        return ActionInterval::init(duration);
    }

  protected:
    Value endValue(Value start) const override { return Property::combine(start, amount_); }
    Value amount_{};
};

class MoveTo : public TweenTo<PositionProperty> {
  public:
    static MoveTo* create(float duration, Vec2 position) { return createRef<MoveTo>(duration, position); }
    MoveTo* clone() const override;
};

class MoveBy : public TweenBy<PositionProperty> {
  public:
    static MoveBy* create(float duration, Vec2 delta) { return createRef<MoveBy>(duration, delta); }
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
};

class ScaleTo : public TweenTo<ScaleProperty> {
  public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float sx, float sy) {
        return createRef<ScaleTo>(duration, Vec2(sx, sy));
    }
    ScaleTo* clone() const override;
};

class ScaleBy : public TweenBy<ScaleProperty> {
  public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float fx, float fy) {
        return createRef<ScaleBy>(duration, Vec2(fx, fy));
    }
    ScaleBy* clone() const override;
    // Null when a factor is 0: nothing scales back from 0.
    ScaleBy* reverse() const override;
};

// Turns the shorter way round to the given angle (in degrees) and ends exactly on it.
class RotateTo : public TweenTo<RotationProperty> {
  public:
    static RotateTo* create(float duration, float degrees) { return createRef<RotateTo>(duration, degrees); }
    void startWithTarget(Node* target) override;
    RotateTo* clone() const override;
};

class RotateBy : public TweenBy<RotationProperty> {
  public:
    static RotateBy* create(float duration, float degrees) { return createRef<RotateBy>(duration, degrees); }
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
};

class SkewTo : public TweenTo<SkewProperty> {
  public:
    static SkewTo* create(float duration, float sx, float sy) {
        return createRef<SkewTo>(duration, Vec2(sx, sy));
    }
    SkewTo* clone() const override;
};

class SkewBy : public TweenBy<SkewProperty> {
  public:
    static SkewBy* create(float duration, float dx, float dy) {
        return createRef<SkewBy>(duration, Vec2(dx, dy));
    }
    SkewBy* clone() const override;
    SkewBy* reverse() const override;
};

class FadeTo : public TweenTo<OpacityProperty> {
  public:
    static FadeTo* create(float duration, unsigned char opacity) {
        return createRef<FadeTo>(duration, float(opacity));
    }
    FadeTo* clone() const override;
};

// To full opacity; its reverse is a FadeOut.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration) { return createRef<FadeIn>(duration, 255.0f); }
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

// To transparent; its reverse is a FadeIn.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration) { return createRef<FadeOut>(duration, 0.0f); }
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public TweenTo<ColorProperty> {
  public:
    static TintTo* create(float duration, Color3B color) {
        return createRef<TintTo>(duration, TintValue{float(color.r), float(color.g), float(color.b)});
    }
    static TintTo* create(float duration, unsigned char r, unsigned char g, unsigned char b) {
        return create(duration, Color3B{r, g, b});
    }
    TintTo* clone() const override;
};

// Adds to each channel (clamped to 0..255 when applied).
class TintBy : public TweenBy<ColorProperty> {
  public:
    static TintBy* create(float duration, short dr, short dg, short db) {
        return createRef<TintBy>(duration, TintValue{float(dr), float(dg), float(db)});
    }
    TintBy* clone() const override;
    TintBy* reverse() const override;
};

// A cubic curve: starts at the target's position, pulled by two control points, ends at the end.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Moves the target along a cubic Bezier curve; BezierTo takes the points as given, BezierBy
// relative to the start position.
class BezierTween : public ActionInterval {
  public:
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    // Where the configured points are measured from.
    virtual Vec2 origin(Vec2 start) const = 0;
    BezierConfig config_;

  private:
    Vec2 p0_, p1_, p2_, p3_;
};

class BezierTo : public BezierTween {
  public:
    static BezierTo* create(float duration, const BezierConfig& config) {
        return createRef<BezierTo>(duration, config);
    }
    BezierTo* clone() const override;

  protected:
    Vec2 origin(Vec2 /*start*/) const override { return {}; }
};

class BezierBy : public BezierTween {
  public:
    static BezierBy* create(float duration, const BezierConfig& config) {
        return createRef<BezierBy>(duration, config);
    }
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

  protected:
    Vec2 origin(Vec2 start) const override { return start; }
};

// Moves the target in a straight line while it hops `jumps` times, each arc `height` high;
// JumpTo ends on a position, JumpBy on the start position plus a delta.
class JumpTween : public ActionInterval {
  public:
    bool init(float duration, Vec2 amount, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    virtual Vec2 endPosition(Vec2 start) const = 0;
    Vec2 amount_;
    float height_ = 0;
    int jumps_ = 0;

  private:
    Vec2 from_, to_;
};

class JumpTo : public JumpTween {
  public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps) {
        return createRef<JumpTo>(duration, position, height, jumps);
    }
    JumpTo* clone() const override;

  protected:
    Vec2 endPosition(Vec2 /*start*/) const override { return amount_; }
};

class JumpBy : public JumpTween {
  public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps) {
        return createRef<JumpBy>(duration, delta, height, jumps);
    }
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

  protected:
    Vec2 endPosition(Vec2 start) const override { return start + amount_; }
};

// Waits.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration) { return createRef<DelayTime>(duration); }
    void update(float /*t*/) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
};

}  // namespace engine
