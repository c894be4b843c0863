#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "app/PurchaseRegistry.h"
#include "chance/LayerSpinWinPanel.h"
#include "chance/wish/WishWheelState.h"
#include "events/EventEntryIcon.h"

namespace engine::ui {
class Text;
}

// The wish wheel screen: the wheel of percentages, the tickets, the record and the pack it raises,
// with the spin and buy buttons. A spin is counted, drawn, paid and recorded on its tap
// (WishWheelState::spin); the wheel, the swing, the sparks and the badge only show it. A bought pack
// is granted when the purchase arrives, and the wheel starts over.
class LayerWishWheel : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1184;
    static constexpr float kTurnSeconds = 6;

    static LayerWishWheel* create() { return engine::createRef<LayerWishWheel>(); }
    bool init() override;

    void refreshDisplay();
    bool isSpinning() const { return spinning_; }
    engine::Node* wheel() const { return wheel_; }
    engine::Node* swing() const { return swing_; }
    engine::Node* highlight() const { return highlight_; }
    int lastSector() const { return spinShown_.sector; }

    // The purchase road's handler of product 31: the pack granted at the record and the wheel
    // started over, in one step; then the popup that shows it.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void spin();
    void stopStep();
    void recordStep();
    void payStep();
    void showNewRecord();
    void finishSpin();
    void showSelectEffect();
    void showTickets();

    engine::Node* rewardPanel_ = nullptr;
    engine::Node* wheel_ = nullptr;
    engine::Node* swing_ = nullptr;
    engine::Node* highlight_ = nullptr;
    engine::Node* anchor_ = nullptr;
    engine::ui::Widget* spinButton_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
    engine::ui::Widget* buy_ = nullptr;
    engine::Node* readyCaption_ = nullptr;
    engine::Node* shortCaption_ = nullptr;
    engine::ui::Text* tickets_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::ui::Text* percent_ = nullptr;
    engine::Node* badgeCaption_ = nullptr;
    engine::Timeline* badgeEffect_ = nullptr;
    std::array<engine::Node*, WishWheelState::kPackEntries> packLabels_{};
    WishWheelState::Spin spinShown_{};
    bool spinning_ = false;
};

// The bought pack, as granted.
class LayerWishWheelComplete : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerWishWheelComplete";
    using Pack = std::array<int, WishWheelState::kPackEntries>;

    static LayerWishWheelComplete* create(const Pack& amounts) {
        return engine::createRef<LayerWishWheelComplete>(amounts);
    }
    using FramedPopup::init;
    bool init(const Pack& amounts);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// After the pack: the wheel has started over.
class LayerWishWheelKeepSpining : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerWishWheelKeepSpining";
    static LayerWishWheelKeepSpining* create() { return engine::createRef<LayerWishWheelKeepSpining>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The wish wheel's member of the spin panels.
class LayerWishWheelWin {
  public:
    static LayerSpinWinPanel* create();
};

// The wish wheel's home icon: besides the countdown and the badge, a banner by language, and the
// icon moves only while the tickets buy a spin.
class ItemWishWheelIcon : public EventEntryIcon {
  public:
    static ItemWishWheelIcon* create(EntryIconSpec spec) {
        return engine::createRef<ItemWishWheelIcon>(std::move(spec));
    }
    bool init(EntryIconSpec spec);
    void refreshDisplay() override;
};
