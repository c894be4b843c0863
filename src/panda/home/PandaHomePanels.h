#pragma once

#include "app/FramedPopup.h"
#include "events/LayerEventWinPanel.h"

// Opens the rules on the parent, once.
void openPandaHomeHelp(engine::Node* parent);

// The rules.
class LayerPandaHomeHelp : public FramedPopup {
  public:
    static constexpr int kNameSlot = 2341;
    static LayerPandaHomeHelp* create() { return engine::createRef<LayerPandaHomeHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The panda home panel of the level-won dialog: credits the level's tickets once and shows the blocks
// they open.
class LayerPandaHomeWinPanel : public LayerEventWinPanel {
  public:
    static LayerPandaHomeWinPanel* create() { return engine::createRef<LayerPandaHomeWinPanel>(); }
    bool init() override;
};
