#pragma once

#include "engine/Action.h"

namespace engine {

// An action stepped by elapsed time that can copy itself. Copies (like every action made by
// a `create`) are autoreleased and unstarted.
class TimedAction : public Action {
  public:
    virtual TimedAction* clone() const = 0;
};

// An action of known duration that can be positioned at any fraction of it. Composites and
// eases drive their children through update(t); the action manager drives the outermost one
// through step(dt).
//
// A call-back run by update() may stop the action that is running it (removing or cleaning up
// its target does). Stopping clears the target; composites check it after every child update
// and leave at once when it is null, since the node may be gone, and an action without a
// target touches nothing.
class FiniteTimeAction : public TimedAction {
  public:
    float getDuration() const { return duration_; }

    // t is the fraction of the duration, 0 at the start and 1 at the end; eases may pass
    // values outside 0..1 (overshoot).
    virtual void update(float t) = 0;

    FiniteTimeAction* clone() const override = 0;
    // The action that undoes this one, or null where that means nothing ("To" actions).
    virtual FiniteTimeAction* reverse() const = 0;

  protected:
    float duration_ = 0;
};

// An action that lasts: step(dt) accumulates elapsed time and updates at the fraction reached.
class ActionInterval : public FiniteTimeAction {
  public:
    bool init(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    float getElapsed() const { return elapsed_; }

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

  private:
    float elapsed_ = 0;
};

// An action that happens at one moment. It takes effect once per start, however often it is
// updated, so a composite may pass over it several times without firing it twice.
class ActionInstant : public FiniteTimeAction {
  public:
    bool init() { return true; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override { return fired_; }

    ActionInstant* clone() const override = 0;
    // An instant without an opposite is its own reverse.
    ActionInstant* reverse() const override { return clone(); }

  protected:
    virtual void execute(Node& target) = 0;

  private:
    bool fired_ = false;
};

}  // namespace engine
