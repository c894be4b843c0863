#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "store/LayerInbox.h"

namespace engine::ui {
class Button;
}

// One row of the inbox popup: the mail's amount and whether it is claimed or selected. Pressing it
// selects its mail in the popup.
class ItemInboxMail : public engine::Node {
  public:
    static ItemInboxMail* create(LayerInbox* owner, int index) {
        return engine::createRef<ItemInboxMail>(owner, index);
    }
    using engine::Node::init;
    bool init(LayerInbox* owner, int index);
    void refreshDisplay(const InboxMail& mail, bool selected);

  private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

    LayerInbox* owner_ = nullptr;  // the popup holds its rows, so it outlives them
    engine::ui::Button* row_ = nullptr;
    int index_ = 0;
};
