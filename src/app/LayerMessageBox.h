#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

// The generic message popup: a title, a message (wrapped over `lines` lines from 2 on) and a button
// caption, all string ids, in the given layout. Either of its two buttons closes it.
class LayerMessageBox : public engine::Layer {
  public:
    static LayerMessageBox* create(const std::string& layoutFile, int titleId, int messageId, int buttonId,
                                   int lines) {
        return engine::createRef<LayerMessageBox>(layoutFile, titleId, messageId, buttonId, lines);
    }
    using engine::Layer::init;
    bool init(const std::string& layoutFile, int titleId, int messageId, int buttonId, int lines);
    bool isClosing() const { return closing_; }

  private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::RefPtr<engine::Timeline> timeline_;
    bool closing_ = false;
};
