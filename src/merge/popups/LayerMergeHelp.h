#pragma once

#include <array>
#include <string>

#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

// A merge help: a few lines of rules over an animated layout. Closing it asks the board for its
// first-merge guide. The form is shared by every merge help; each gives its layout and texts.
class LayerMergeHelp : public engine::Layer {
  public:
    static LayerMergeHelp* create() { return engine::createRef<LayerMergeHelp>(); }
    bool init() override;

  protected:
    struct Form {
        int layoutSlot = 0;
        int openTo = 0;
        // The three body texts and the lines each is wrapped into.
        std::array<std::string, 3> texts;
        std::array<int, 3> lines{};
    };
    bool initWithForm(const Form& form);

  private:
    void onButtonTouch(engine::ui::Widget* button, engine::ui::TouchEventType type);

    engine::Node* root_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    bool closing_ = false;
};
