#pragma once

#include <array>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "play/LevelFlowHooks.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class ItemPreLevelBooster;

// The popup before a level: it names the level, offers the four pre-level boosters and, from level
// 121 while a video is ready, a booster drawn for a rewarded video, then starts the level. Over the
// home scene it opens the level scene; over a lost level (`inLevel`) it restarts the attempt.
class LayerLevelStart : public engine::Layer {
  public:
    static constexpr int kVideoLevel = 121;

    // The choices the card table spends when the level begins: one flag per booster 3..6 (index
    // item - 3) and the booster won by video (3..6, -1 for none).
    static inline std::array<bool, 4>& selectedBoosters = LevelStartBoosters::selectedBoosters;
    static inline int& videoBooster = LevelStartBoosters::videoBooster;

    static LayerLevelStart* create(bool inLevel) { return engine::createRef<LayerLevelStart>(inLevel); }
    LayerLevelStart();
    using engine::Layer::init;
    bool init(bool openedInLevel);
    ~LayerLevelStart() override;

    void startLevel();
    void refreshDisplay();
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void onVideoWatched();
    void tick(float dt);
    void showBoosterChoice();
    void cycleVideoBooster(float dt);

    bool inLevel = false;
    int level() const { return level_; }
    int tickCount() const { return tick_; }
    engine::Node* videoPanel() const { return videoPanel_; }
    engine::ui::Button* playButton() const { return play_; }

  private:
    void bindButtons(engine::Node* panel);
    void bindBoosters(engine::Node* panel);
    void showTexts(engine::Node* panel);
    void showPicture(engine::Sprite* sprite, int picture) const;
    void openLivesRefill();
    void close();

    int level_ = 0;
    int tick_ = 0;
    // Set once the level starts or the popup closes: the buttons do nothing more.
    bool leaving_ = false;
    bool drawing_ = false;
    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Button* play_ = nullptr;
    engine::Node* videoPanel_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Node* unlimitedPanel_ = nullptr;
    engine::ui::Text* unlimitedTime_ = nullptr;
    std::array<engine::RefPtr<ItemPreLevelBooster>, 4> cells_;
};
