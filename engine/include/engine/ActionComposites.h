#pragma once

#include <vector>

#include "engine/ActionBase.h"
#include "engine/Node.h"

namespace engine {

// Runs its actions one after the other. Time left over when one ends goes to the next, and a
// step that passes several of them completes each in turn, so one long step lands where many
// short ones do. Each action is started when its turn comes (a "To" action starts from what
// the earlier ones left) and, once passed, is never entered again. Null entries are skipped.
class Sequence : public ActionInterval {
  public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions) {
        return createRef<Sequence>(actions);
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    // Null when one of the actions has no reverse.
    Sequence* reverse() const override;

  private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<float> ends_;  // end time of each action, from the start of the sequence
    size_t current_ = 0;       // the action whose turn it is
    bool currentStarted_ = false;
};

// Runs its actions together; it lasts as long as the longest. A shorter action, once it has
// ended, is left alone. Null entries are skipped.
class Spawn : public ActionInterval {
  public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions) { return createRef<Spawn>(actions); }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    // Null when one of the actions has no reverse.
    Spawn* reverse() const override;

  private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<char> ended_;
};

// Runs an action `times` times, restarting it each time (a "By" action goes on from where the
// last run left). Repeat of 0 times does nothing.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times) {
        return createRef<Repeat>(action, times);
    }
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

  private:
    RefPtr<FiniteTimeAction> action_;
    unsigned times_ = 0;
    unsigned completed_ = 0;  // runs finished since the start
};

// Runs an action over and over until stopped; a step longer than the action completes every
// run it passes. An action of no duration runs once per step.
class RepeatForever : public TimedAction {
  public:
    static RepeatForever* create(FiniteTimeAction* action) { return createRef<RepeatForever>(action); }
    bool init(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    // Null when the action has no reverse.
    RepeatForever* reverse() const;

  private:
    void restart();

    RefPtr<FiniteTimeAction> action_;
    float elapsed_ = 0;  // into the current run
};

// Runs an action on another node than the one it is run on; that node is kept alive while
// this action exists.
class TargetedAction : public ActionInterval {
  public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action) {
        return createRef<TargetedAction>(target, action);
    }
    bool init(Node* target, FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    Node* getForcedTarget() const { return forced_.get(); }

  private:
    RefPtr<Node> forced_;
    RefPtr<FiniteTimeAction> action_;
};

// Steps an action with its time scaled by a speed: 2 runs it twice as fast.
class Speed : public TimedAction {
  public:
    static Speed* create(TimedAction* action, float speed) { return createRef<Speed>(action, speed); }
    bool init(TimedAction* action, float speed);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override { action_->step(dt * speed_); }
    bool isDone() const override { return action_->isDone(); }
    Speed* clone() const override { return create(action_->clone(), speed_); }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    TimedAction* getInnerAction() const { return action_.get(); }

  private:
    RefPtr<TimedAction> action_;
    float speed_ = 1;
};

}  // namespace engine
