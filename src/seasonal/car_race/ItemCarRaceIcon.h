#pragma once

#include "events/EventEntryIcon.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Text;
}

// The race's home icon: its time left and, once the player's car has moved, the player's place; a
// tap opens the race. After a won level it plays its car.
class ItemCarRaceIcon : public EventEntryIcon {
  public:
    static ItemCarRaceIcon* create() { return engine::createRef<ItemCarRaceIcon>(); }
    bool init() override;
    void refreshDisplay() override;
    void playCarEffect();

    engine::ParticleSystem* effect() const { return effect_; }

  private:
    engine::ParticleSystem* effect_ = nullptr;
    engine::ui::Text* place_ = nullptr;
};
