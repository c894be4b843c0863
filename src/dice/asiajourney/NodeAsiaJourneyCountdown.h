#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The building screen's reward clock: how long the open building's reward hour still runs, shown
// only inside it; a tap shows the building's three rewards for 2 s.
class NodeAsiaJourneyCountdown : public engine::Node {
  public:
    static NodeAsiaJourneyCountdown* create() { return engine::createRef<NodeAsiaJourneyCountdown>(); }
    ~NodeAsiaJourneyCountdown() override;

    // Binds the clock to the layout node and joins the parent; once, right after creation.
    void bindWidget(engine::Node* layoutNode, engine::Node* parent);
    void refreshDisplay();

    engine::Node* layoutNode() const { return layout_.get(); }
    engine::Node* tip() const { return tip_; }

  private:
    void onTouch(engine::ui::TouchEventType type);

    engine::RefPtr<engine::Node> layout_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Widget* button_ = nullptr;
    engine::Node* tip_ = nullptr;
    engine::ui::Text* time_ = nullptr;
    engine::ui::Text* tipText_ = nullptr;
    int building_ = 0;
};
