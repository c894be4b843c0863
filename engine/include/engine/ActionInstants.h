#pragma once

#include <functional>

#include "engine/ActionBase.h"
#include "engine/Geometry.h"

namespace engine {

// Calls a function. The function may remove the target or stop its actions: nothing of the
// target is touched after it returns.
class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> function) {
        return createRef<CallFunc>(std::move(function));
    }
    bool init(std::function<void()> function);
    CallFunc* clone() const override;

  protected:
    void execute(Node& target) override;

  private:
    std::function<void()> function_;
};

// Calls a function with the target, under the same rules as CallFunc.
class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(std::function<void(Node*)> function) {
        return createRef<CallFuncN>(std::move(function));
    }
    bool init(std::function<void(Node*)> function);
    CallFuncN* clone() const override;

  protected:
    void execute(Node& target) override;

  private:
    std::function<void(Node*)> function_;
};

class Show : public ActionInstant {
  public:
    static Show* create() { return createRef<Show>(); }
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;

  protected:
    void execute(Node& target) override;
};

class Hide : public ActionInstant {
  public:
    static Hide* create() { return createRef<Hide>(); }
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override { return Show::create(); }

  protected:
    void execute(Node& target) override;
};

class ToggleVisibility : public ActionInstant {
  public:
    static ToggleVisibility* create() { return createRef<ToggleVisibility>(); }
    ToggleVisibility* clone() const override { return create(); }

  protected:
    void execute(Node& target) override;
};

// Removes the target from its parent, with cleanup: the target's actions, this one among
// them, stop.
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create() { return createRef<RemoveSelf>(); }
    RemoveSelf* clone() const override { return create(); }

  protected:
    void execute(Node& target) override;
};

// Sets the target's position.
class Place : public ActionInstant {
  public:
    static Place* create(Vec2 position) { return createRef<Place>(position); }
    bool init(Vec2 position);
    Place* clone() const override { return create(position_); }

  protected:
    void execute(Node& target) override;

  private:
    Vec2 position_;
};

}  // namespace engine
