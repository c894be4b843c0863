#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/FramedPopup.h"

// Adds a popup beside its opener: on the opener's parent at the opener's z order, under the name
// unless a child of that name is open already (an empty name: always, unnamed). The popup, or null.
engine::Node* addBeside(engine::Node* opener, const std::string& name,
                        const std::function<engine::Node*()>& make);

// Sets the label at the path below the parent to a main-table string, broken into `lines` when
// above 0; a missing label is left alone.
void setTextAt(engine::Node* parent, const std::string& path, int id, int lines = 0);

// The mini-game shop: three packs (products 26..28), each sold through the Java side's store for
// the mini-game whose shop asked. The shop stays open while the purchase runs.
class MiniGameShop : public FramedPopup {
  public:
    static constexpr int kPacks = 3;
    // Pack k (1..3) is this product + k.
    static constexpr int kProductBase = 25;
    // What pack k shows it costs, at k - 1.
    static constexpr std::array<int, kPacks> kPackPrices = {199, 399, 599};

  protected:
    // The shop's layout and title for the mini-game (a LayerMiniGamePackReward type).
    bool initShop(int layoutSlot, int titleId, int game);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;

    int game_ = 0;
};

// How a mini-game is played: three notes and a title on the game's own layout.
class MiniGameHelp : public FramedPopup {
  protected:
    bool initHelp(int layoutSlot);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
