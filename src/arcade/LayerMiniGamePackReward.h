#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "play/GameItem.h"

struct Purchase;

// The popup of a bought mini-game pack (products 26..28): the pack's booster, coins and tickets. The
// purchase road grants the pack before the popup is made; the popup only shows it.
class LayerMiniGamePackReward : public FramedPopup {
  public:
    static constexpr int kFirstProduct = 26;
    static constexpr int kLastProduct = 28;
    static constexpr int kMagicPair = 0;
    static constexpr int kMonkeyRun = 1;

    // The mini-game whose shop asked for a pack last; a purchase that carries no destination of its
    // own goes there.
    static int type;

    static LayerMiniGamePackReward* create() { return engine::createRef<LayerMiniGamePackReward>(); }
    bool init() override;

    void setCounts(int first, int second, int third);
    void showItems(GameItem first, GameItem second, GameItem third);

    // The purchase road's handler of products 26..28: grants the pack to the mini-game the purchase
    // names, then shows it on the scene.
    static void grantPack(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;

    std::array<int, 3> counts_{};
};
