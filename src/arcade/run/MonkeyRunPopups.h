#pragma once

#include "arcade/MiniGamePopups.h"
#include "events/LayerEventWinPanel.h"

// The event's pack shop, its packs sold for the monkey run: opened from the entry screen and from
// the run's revive offer, under their own names.
class LayerMonkeyRunPopup : public MiniGameShop {
  public:
    static constexpr const char* kChildName = "LayerMagicPairShop";
    static constexpr const char* kReviveChildName = "LayerMiniGameShop";

    static LayerMonkeyRunPopup* create() { return engine::createRef<LayerMonkeyRunPopup>(); }
    bool init() override;
};

// How the monkey run is played.
class LayerMonkeyRunHelp : public MiniGameHelp {
  public:
    static constexpr const char* kChildName = "LayerMagicPairHelp";

    static LayerMonkeyRunHelp* create() { return engine::createRef<LayerMonkeyRunHelp>(); }
    bool init() override;
};

// The event's panel in the level-won dialog: it credits the tickets gathered in the level, once,
// and shows how far they go towards the next stage.
class LayerMonkeyRunWin : public LayerEventWinPanel {
  public:
    static LayerMonkeyRunWin* create() { return engine::createRef<LayerMonkeyRunWin>(); }
    bool init() override;
};
