#pragma once

#include "engine/ActionBase.h"

namespace engine {

// A node that shows a percentage (the loading bar, the radial timer) implements this, and the
// progress tweens below drive it. Run on a node that does not implement it, they only last
// their duration.
class ProgressTarget {
  public:
    virtual ~ProgressTarget() = default;
    virtual float getPercent() const = 0;
    virtual void setPercent(float percent) = 0;
};

// Tweens the percentage from one value to another.
class ProgressFromTo : public ActionInterval {
  public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent) {
        return createRef<ProgressFromTo>(duration, fromPercent, toPercent);
    }
    bool init(float duration, float fromPercent, float toPercent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override { return create(getDuration(), from_, to_); }
    ProgressFromTo* reverse() const override { return create(getDuration(), to_, from_); }

  protected:
    ProgressTarget* progress() const { return progress_; }
    float from_ = 0;
    float to_ = 0;

  private:
    ProgressTarget* progress_ = nullptr;
};

// Tweens the percentage from its value at the start to a given one.
class ProgressTo : public ProgressFromTo {
  public:
    static ProgressTo* create(float duration, float toPercent) {
        return createRef<ProgressTo>(duration, toPercent);
    }
    bool init(float duration, float toPercent) { return ProgressFromTo::init(duration, 0, toPercent); }
    void startWithTarget(Node* target) override;
    ProgressTo* clone() const override { return create(getDuration(), to_); }
    ProgressFromTo* reverse() const override { return nullptr; }
};

}  // namespace engine
