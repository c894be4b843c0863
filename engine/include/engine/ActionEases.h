#pragma once

#include "engine/ActionBase.h"

namespace engine {

// Easing curves: fraction of time in, fraction of progress out. Each passes through (0, 0)
// and (1, 1); back and elastic curves leave 0..1 on the way.
namespace ease {
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float quartIn(float t);
float quartOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
// t^rate, its mirror 1 - (1 - t)^rate, and the two joined at the middle.
float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);
// Springs whose oscillation lasts `period` (a fraction of the duration; 0.3 is usual, and
// stands in for a period that is not above 0).
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
}  // namespace ease

// Runs an interval action with its time passed through an easing curve. The ends are exact:
// at 0 and 1 the action gets 0 and 1 whatever the rounding of the curve.
class ActionEase : public ActionInterval {
  public:
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;
    ActionInterval* getInnerAction() const { return action_.get(); }

  protected:
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> action_;
};

// An ease by a fixed curve. Its reverse eases the reversed action by the mirrored curve
// (the "in" of an "out"), which is the same motion played backwards.
template <float (*Curve)(float), float (*Mirror)(float)>
class CurveEase final : public ActionEase {
  public:
    static CurveEase* create(ActionInterval* action) { return createRef<CurveEase>(action); }
    CurveEase* clone() const override { return create(action_->clone()); }
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override {
        ActionInterval* reversed = action_->reverse();
        return reversed ? CurveEase<Mirror, Curve>::create(reversed) : nullptr;
    }

  protected:
    float ease(float t) const override { return Curve(t); }
};

// An ease by a curve with one parameter (a rate or a period).
template <float (*Curve)(float, float), float (*Mirror)(float, float)>
class ParamEase final : public ActionEase {
  public:
    static ParamEase* create(ActionInterval* action, float param) {
        return createRef<ParamEase>(action, param);
    }
    bool init(ActionInterval* action, float param) {
        param_ = param;
        return ActionEase::init(action);
    }
    ParamEase* clone() const override { return create(action_->clone(), param_); }
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override {
        ActionInterval* reversed = action_->reverse();
        return reversed ? ParamEase<Mirror, Curve>::create(reversed, param_) : nullptr;
    }
    float getParam() const { return param_; }

  protected:
    float ease(float t) const override { return Curve(t, param_); }

  private:
    float param_ = 0;
};

using EaseSineIn = CurveEase<ease::sineIn, ease::sineOut>;
using EaseSineOut = CurveEase<ease::sineOut, ease::sineIn>;
using EaseSineInOut = CurveEase<ease::sineInOut, ease::sineInOut>;
using EaseQuadIn = CurveEase<ease::quadIn, ease::quadOut>;
using EaseQuadOut = CurveEase<ease::quadOut, ease::quadIn>;
using EaseQuadInOut = CurveEase<ease::quadInOut, ease::quadInOut>;
using EaseCubicIn = CurveEase<ease::cubicIn, ease::cubicOut>;
using EaseCubicOut = CurveEase<ease::cubicOut, ease::cubicIn>;
using EaseCubicInOut = CurveEase<ease::cubicInOut, ease::cubicInOut>;
using EaseQuartIn = CurveEase<ease::quartIn, ease::quartOut>;
using EaseQuartOut = CurveEase<ease::quartOut, ease::quartIn>;
using EaseExponentialIn = CurveEase<ease::exponentialIn, ease::exponentialOut>;
using EaseExponentialOut = CurveEase<ease::exponentialOut, ease::exponentialIn>;
using EaseExponentialInOut = CurveEase<ease::exponentialInOut, ease::exponentialInOut>;
using EaseBackIn = CurveEase<ease::backIn, ease::backOut>;
using EaseBackOut = CurveEase<ease::backOut, ease::backIn>;
using EaseBackInOut = CurveEase<ease::backInOut, ease::backInOut>;
using EaseBounceIn = CurveEase<ease::bounceIn, ease::bounceOut>;
using EaseBounceOut = CurveEase<ease::bounceOut, ease::bounceIn>;
using EaseBounceInOut = CurveEase<ease::bounceInOut, ease::bounceInOut>;
// create(action, rate)
using EaseIn = ParamEase<ease::powerIn, ease::powerOut>;
using EaseOut = ParamEase<ease::powerOut, ease::powerIn>;
using EaseInOut = ParamEase<ease::powerInOut, ease::powerInOut>;
// create(action, period)
using EaseElasticIn = ParamEase<ease::elasticIn, ease::elasticOut>;
using EaseElasticOut = ParamEase<ease::elasticOut, ease::elasticIn>;
using EaseElasticInOut = ParamEase<ease::elasticInOut, ease::elasticInOut>;

}  // namespace engine
