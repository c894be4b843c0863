#pragma once

#include <array>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "play/GameItem.h"

// The short popup after a free-coins video: it grants the three rewards the free-coins popup showed,
// uses up one watch, flies the rewards to the HUD and goes.
class LayerFreeCoinsReward : public engine::Layer {
  public:
    static constexpr int kSlots = 3;
    static constexpr const char* kChildName = "LayerFreeCoinsReward";

    static LayerFreeCoinsReward* create() { return engine::createRef<LayerFreeCoinsReward>(); }
    bool init() override;

    // The home scene's answer to a watched video: when the video was the free coins', adds the reward
    // popup to the scene at z-order 1 and has the open free-coins popup roll the next rewards. The
    // popup, or null for another screen's video.
    static LayerFreeCoinsReward* showForWatchedVideo(engine::Node* scene);

    // Grants the reward and fills the next slot with it; ignored once three are filled, and for no
    // item or no count.
    void addReward(GameItem item, int count);

  private:
    void showReward(int slot);
    void handOver();

    engine::Node* panel_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    std::array<GameItem, kSlots> items_{};
    std::array<int, kSlots> counts_{};
    std::array<engine::Node*, kSlots> cells_{};
    int filled_ = 0;
};
