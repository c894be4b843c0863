#pragma once

#include <string>

#include "app/FramedPopup.h"

namespace engine::ui {
class ScrollView;
}

// What both order screens share: the panel of their layout with its first button (close or fold),
// the paid renewal, the countdown of the period and the scroll view of the cells; the renewal, the
// period's run-out (a new list, drawn at once) and the taps on the deliver buttons.
class MergeOrderScreen : public FramedPopup {
  public:
    static constexpr int kFirstTag = 0;
    static constexpr int kRenewTag = 1;
    static constexpr int kFirstOrderTag = 2;

    // How an order list renews: its countdown (-1 once a period ran out, a new one starting), the
    // drawing of a new list, the renewal's price and how many cells the screen has.
    struct Rules {
        int (*secondsToRefresh)();
        void (*generateOrders)();
        int renewCoins;
        int maxOrders;
    };

    virtual void refreshDisplay() = 0;
    // A new list once the period ran out, else the countdown.
    void tick(float dt);

  protected:
    explicit MergeOrderScreen(Rules rules) : rules_(rules) {}

    // Opens the layout, binds the shared parts and starts the tick; false when the layout cannot be
    // made.
    bool openOrders(int layoutSlot);
    engine::Node* panel() const { return panel_; }
    engine::Node* panelChild(int slot) const;
    engine::ui::ScrollView* scroll() const { return scroll_; }
    // The seconds left in the period, with a new list drawn first when it ran out.
    int currentSeconds();
    void showCountdown(int seconds);

    // The first button: the screen closes, or folds away.
    virtual void onFirstButton() = 0;
    virtual void deliver(int index) = 0;

  private:
    void onButton(engine::ui::Widget* widget, int tag) final;
    void renew();

    Rules rules_;
    engine::Node* panel_ = nullptr;
    engine::Node* countdown_ = nullptr;
    engine::ui::ScrollView* scroll_ = nullptr;
};
