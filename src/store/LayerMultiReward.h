#pragma once

#include <array>
#include <memory>
#include <vector>

#include "play/GameItem.h"
#include "app/FramedPopup.h"

// Shows several rewards at once, then flies copies of them towards the HUD and closes. The rewards
// are granted by whoever records the claim, in that same step; this popup only shows them, so
// leaving it mid-flight, or the app dying, loses nothing and grants nothing twice.
class LayerMultiReward : public FramedPopup {
  public:
    static constexpr int kItemKinds = 64;

    static LayerMultiReward* create() { return engine::createRef<LayerMultiReward>(); }
    bool init() override;
    ~LayerMultiReward() override;

    // Adds to the total shown for the item; items outside 0..63 are ignored.
    void addItem(GameItem item, int count);
    int total(GameItem item) const;
    bool hasItems() const;

    // Opens and lays out every item whose total is above 0; the flight starts 1 s later. Call it once
    // the popup has its parent, where the flying copies go. Without items the popup goes at once.
    void show();

  private:
    void onButton(engine::ui::Widget*, int) override {}
    void placeReward(engine::Node* reward, int rank, int shownCount) const;
    void startFlight();
    void flyCopy(engine::Node* copy, engine::Node* shown, int index);

    std::array<int, kItemKinds> totals_{};
    engine::Node* area_ = nullptr;
    std::vector<engine::Node*> shown_;
    std::vector<GameItem> shownItems_;
    int landed_ = 0;
    // Cleared when the popup goes, so that copies still in the air land on nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
