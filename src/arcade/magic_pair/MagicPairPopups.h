#pragma once

#include "app/FramedPopup.h"
#include "arcade/MiniGamePopups.h"
#include "events/LayerEventWinPanel.h"

// The event shop, its packs sold for magic pair.
class LayerMagicPairShop : public MiniGameShop {
  public:
    static constexpr const char* kChildName = "LayerMagicPairShop";

    static LayerMagicPairShop* create() { return engine::createRef<LayerMagicPairShop>(); }
    bool init() override;
};

// How the event is played.
class LayerMagicPairHelp : public MiniGameHelp {
  public:
    static constexpr const char* kChildName = "LayerMagicPairHelp";

    static LayerMagicPairHelp* create() { return engine::createRef<LayerMagicPairHelp>(); }
    bool init() override;
};

// Asks before a board is left; leaving returns to a new entry screen, the board's tickets spent.
class LayerMagicPairQuit : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerMagicPairQuit";

    static LayerMagicPairQuit* create() { return engine::createRef<LayerMagicPairQuit>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// Offered after level 8, and on every opening until answered: either button starts the event again
// at level 1.
class LayerMagicPairRestart : public FramedPopup {
  public:
    static constexpr const char* kChildName = "magic_pair_restart";

    static LayerMagicPairRestart* create() { return engine::createRef<LayerMagicPairRestart>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// Shown for 3 s when a board is cleared, over the board without dimming it.
class LayerMagicPairWin : public engine::Layer {
  public:
    static constexpr const char* kChildName = "LayerMagicPairWin";

    static LayerMagicPairWin* create() { return engine::createRef<LayerMagicPairWin>(); }
    bool init() override;
};

// The event's panel in the level-won dialog: it credits the tickets gathered in the level, once,
// and shows how far they go towards the next board.
class LayerMagicPairLevelWin : public LayerEventWinPanel {
  public:
    static LayerMagicPairLevelWin* create() { return engine::createRef<LayerMagicPairLevelWin>(); }
    bool init() override;
};
