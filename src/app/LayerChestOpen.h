#pragma once

#include "app/LayerRewardPopup.h"

// The popup of an opened home chest: it picks the chest's rewards when it is shown, grants them and
// shows them until collected. Type 0 is the level chest (blue), 1 the star chest (purple).
class LayerChestOpen : public LayerRewardPopup {
  public:
    static constexpr int kLevelChest = 0;
    static constexpr int kStarChest = 1;

    static LayerChestOpen* create() { return engine::createRef<LayerChestOpen>(); }
    bool init() override;

    // Any other value is taken as the level chest.
    void setType(int type);
    int getType() const { return type_; }

  protected:
    void onShown() override;

  private:
    int type_ = kLevelChest;
};
