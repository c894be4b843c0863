#pragma once

#include "engine/Geometry.h"
#include "play/HudItem.h"

namespace engine::ui {
class Text;
}

// The coin counter that a screen puts into its top bar, and the coin fly-in. Coins are paid when
// they are earned: the fly-in pays its whole amount at once and only animates the counters, which
// show the balance less the coins still in the air and climb as each coin lands. A coin removed
// before it lands (its screen went away) lets the counters catch up at once; nothing is paid twice
// or lost.
class CoinCounter : public HudItem {
  public:
    static constexpr int kFlyingCoins = 12;

    static CoinCounter* create() { return engine::createRef<CoinCounter>(); }
    ~CoinCounter() override;

    // The widget's button (slot 678) opens the coin store; its "Text" shows the count. The counter
    // becomes the flight target until another one is bound.
    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;

    // The world point 84 units left of this counter's widget.
    engine::Vec2 target() const;

    // Where coin flights go: the target of the live counter bound last, (0, 0) with none.
    static engine::Vec2 endPos();
    // Pays `amount` coins now and flies 12 coins from `from` to `to` (the parent's space) on the parent.
    static void showAddCoinsEffect(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount);
    // The same flight for coins the caller has already paid.
    static void showPaidCoinsEffect(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount);
    // The coins' control point: as the item flights' but turned the other way.
    static engine::Vec2 arcControlPoint(engine::Vec2 a, engine::Vec2 b);
    // The balance the counters show: the coins owned less those still in the air.
    static int displayedCoins();

  private:
    static void flyPaidCoins(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount);
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;

    engine::ui::Text* label_ = nullptr;
    engine::Vec2 target_;
};
