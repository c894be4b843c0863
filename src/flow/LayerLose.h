#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

// The lose screen of a level: it takes a life, sends the lose analytics, counts the loss in the
// difficulty counters, ends the win streak, and offers a retry or the way home.
class LayerLose : public engine::Layer {
  public:
    static LayerLose* create() { return engine::createRef<LayerLose>(); }
    bool init() override;

    void refreshDisplay();
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  private:
    void recordLoss();

    engine::Node* panel_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    bool closing_ = false;
};
