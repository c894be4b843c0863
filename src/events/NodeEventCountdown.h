#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"

namespace engine::ui {
class Text;
}

// The countdown clock of the event screens: a label with the time left and two hands that turn for
// ever, all in the host's layout. The host measures the time and pushes it in once a second.
class NodeEventCountdown : public engine::Node {
  public:
    static NodeEventCountdown* create() { return engine::createRef<NodeEventCountdown>(); }

    // Binds the clock to the host's layout node and joins the parent; once, right after creation.
    void bindWidget(engine::Node* layoutNode, engine::Node* parent);
    // Shows the seconds as a long countdown; an ended event (any value below 0) shows zero time.
    void setSeconds(int seconds);

    // The host's usual wiring: binds the clock to the host's countdown child, shows `secondsLeft` at
    // once and again every second. Null when the host has no such child.
    static NodeEventCountdown* attachTo(engine::Node* host, engine::Node* layoutRoot,
                                        std::function<int()> secondsLeft);

  private:
    engine::RefPtr<engine::Node> layout_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Text* label_ = nullptr;
};
