#pragma once

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The home-scene icon of the magical contract: its looping layout with the time left and a glow
// that follows it; hidden once the contract has ended. A tap opens the contract's screen.
class MagicalContractIcon : public engine::Node {
  public:
    static MagicalContractIcon* create() { return engine::createRef<MagicalContractIcon>(); }
    bool init() override;
    ~MagicalContractIcon() override;

    void refreshDisplay();
    engine::Node* getWidget() const { return widget_.get(); }

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type);
    void follow();

    engine::RefPtr<engine::Node> widget_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::RefPtr<engine::ui::Widget> button_;
    engine::RefPtr<engine::ParticleSystem> glow_;
    engine::ui::Text* label_ = nullptr;
};
