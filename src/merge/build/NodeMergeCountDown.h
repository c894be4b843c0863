#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"

namespace engine::ui {
class ProgressTimer;
}

// The cooling ring an item of the board shows while it recharges: a radial sweep of the part of the
// wait already over, redrawn every second. When the wait is over it hides and tells its item.
class NodeMergeCountDown : public engine::Node {
  public:
    // What the ring reads of its item.
    struct Cooling {
        std::function<int()> endTime;  // game-clock end of the wait
        std::function<int()> seconds;  // the whole wait
        std::function<void()> over;    // called each time a redraw finds the wait over
    };

    static NodeMergeCountDown* create() { return engine::createRef<NodeMergeCountDown>(); }
    bool init() override;

    void bind(Cooling cooling);
    void refreshDisplay();

    // The part of the wait over, 0..100.
    float percent() const;

  private:
    Cooling cooling_;
    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::ProgressTimer* ring_ = nullptr;
};
