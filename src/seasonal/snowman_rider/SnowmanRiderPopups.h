#pragma once

#include "app/FramedPopup.h"
#include "events/LayerEventWinPanel.h"
#include "seasonal/snowman_rider/SnowmanRiderState.h"

struct Purchase;

// The popups around the rider's screen, added beside it on the scene.

// How the ride works.
class LayerSnowmanRiderHelp : public FramedPopup {
  public:
    static LayerSnowmanRiderHelp* create() { return engine::createRef<LayerSnowmanRiderHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The ride is over: its pack on offer.
class LayerSnowmanRiderPopup : public FramedPopup {
  public:
    static LayerSnowmanRiderPopup* create() { return engine::createRef<LayerSnowmanRiderPopup>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The bought pack, granted when the purchase was dispatched; the popup only shows it.
class LayerSnowmanRiderComplete : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerSnowmanRiderShopComplete";

    static LayerSnowmanRiderComplete* create(const RiderPack& pack) {
        return engine::createRef<LayerSnowmanRiderComplete>(pack);
    }
    using FramedPopup::init;
    bool init(const RiderPack& pack);

    // Product 60: grants the pack that was on offer, marks its stage bought, and shows it.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    RiderPack pack_;
    std::array<engine::Node*, RiderPack::kRewards> icons_{};
};

// The rider's panel in the level-won dialog: credits the level's rider tickets once and shows how
// far they go towards the next ride.
class LayerSnowmanRiderIntro : public LayerEventWinPanel {
  public:
    static LayerSnowmanRiderIntro* create() { return engine::createRef<LayerSnowmanRiderIntro>(); }
    bool init() override;
};

// Shows the pack's rewards in the popup's frames "entry_0".."entry_4"; the icons, null where none.
std::array<engine::Node*, RiderPack::kRewards> showRiderPack(engine::Node* panel, const RiderPack& pack);
