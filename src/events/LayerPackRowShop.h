#pragma once

#include <array>

#include "app/FramedPopup.h"

// An event shop of three packs in a row: the first is sold, and its purchase unlocks the other two,
// which are free; once both are claimed the row is for sale again. The shop draws the row, sends the
// first pack's tap to the purchase road and shakes a locked pack's lock; the event decides and pays
// a claim in its tap, and this only shows it.
class LayerPackRowShop : public FramedPopup {
  public:
    struct Claim {
        bool claimed = false;
        bool restarted = false;  // both free packs claimed: the row is for sale again
    };

    void refreshDisplay();
    // The free packs unlock after a purchase.
    void playUnlock();
    engine::ui::Widget* packButton(int pack) const;

  protected:
    // The layout with the close button and the three pack buttons wired, the first reading what it
    // costs; false without the layout.
    bool initShop(int layoutSlot, int product, int priceCents);
    engine::Node* panel() const { return panel_; }
    engine::Node* packPanel(int pack) const;

    // Pack 0: bought; packs 1 and 2: claimed.
    virtual bool packDone(int pack) const = 0;
    // Marks and pays a free pack, restarting the row after both; nothing when claimed already.
    virtual Claim claimPack(int pack) = 0;
    // The goods of the claimed pack fly from the shop; they are paid already.
    virtual void showClaimedGoods(int pack) = 0;
    // Redraws the event's screens on the parent after a claim.
    virtual void refreshScreens(engine::Node* parent) = 0;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void shakeLock(int pack);
    void claim(int pack);

    int product_ = 0;
    engine::Node* panel_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
    std::array<bool, 2> shaking_{};
};
