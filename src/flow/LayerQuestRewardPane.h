#pragma once

#include <vector>

#include "app/LayerPopup.h"
#include "engine/Ref.h"
#include "play/GameItem.h"
#include "play/HudLinks.h"

// The rewards of finished quests, shown as a row of icons over the home scene. The quest granted
// them when it finished; the pane only shows them, flies them to the HUD on its button and then
// hands the home scene back to its automatic popups.
class LayerQuestRewardPane : public LayerPopup, public QuestRewardPaneLink {
  public:
    static constexpr const char* kIconName = "item";

    static LayerQuestRewardPane* create() { return engine::createRef<LayerQuestRewardPane>(); }
    bool init() override;

    void addItem(GameItem item, int count, engine::Vec2 worldFrom) override;
    void show() override;

    // Where icon `index` of `count` icons lies in the row.
    static engine::Vec2 rewardPosition(int count, int index);

    struct Reward {
        engine::RefPtr<engine::Node> icon;
        GameItem item;
        int count;
    };
    const std::vector<Reward>& rewards() const { return rewards_; }
    engine::ui::Button* button() const { return button_; }

  private:
    void onButton(int action) override;
    void flyRewards();

    std::vector<Reward> rewards_;
    engine::ui::Button* button_ = nullptr;
};
