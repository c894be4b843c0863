#pragma once

#include "play/GameItem.h"
#include "play/HudItem.h"

namespace engine::ui {
class Text;
}
class LayerGameHud;

// What the three in-level booster buttons share (+5 cards, undo and the wild card): the count of
// the booster owned, or its price in coins when none is owned, and the show and hide segments of
// their timeline. Touches are ignored while the card table forbids input.
class ItemBoosterButton : public HudItem {
  public:
    // The layout's group (slot 3) holds the button, the badge (692), the count label (693) and the
    // price group (694) with its "Text".
    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;
    // Shown: the widget appears and plays its opening frames; hidden: its closing frames 50..65.
    void show();
    void hide();
    bool isShown() const;

    GameItem item() const { return item_; }
    int purchaseCount() const { return purchases_; }

  protected:
    struct Shape {
        GameItem item;
        int layoutSlot;
        int buttonSlot;
        int startFrame;  // the still frame at bind
        int showTo;      // the opening frames 0..showTo
    };
    explicit ItemBoosterButton(Shape shape) : shape_(shape), item_(shape.item) {}

    // The price of the next purchase.
    virtual int price() const = 0;
    // The button's action on touch end.
    virtual void act(LayerGameHud& hud) = 0;
    // The +5 badge blinks; the others hide it.
    virtual void showBadge(engine::Node* badge) { badge->setVisible(false); }

    // Pays the price, or posts "show_coins_store" and gives false when the coins do not reach it.
    bool buy();
    void countPurchase() { ++purchases_; }
    // The HUD the button was bound to, or null (a guide's picture).
    LayerGameHud* hud() const;
    engine::Node* button() const { return button_; }

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;

    Shape shape_;
    GameItem item_;
    int purchases_ = 0;
    engine::ui::Widget* button_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* countLabel_ = nullptr;
    engine::Node* priceGroup_ = nullptr;
    engine::Node* priceLabel_ = nullptr;
};
