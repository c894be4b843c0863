#pragma once

#include <array>

#include "flow/FlowDialog.h"
#include "play/LevelFlowHooks.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine
class ItemPreLevelBooster;
class LayerGuide;

// The popup before a level: it names the level, offers the four pre-level boosters and, from level
// 121 while a video is ready, a booster drawn for a rewarded video, then starts the level. Over the
// home scene it opens the level scene; over a lost level (`inLevel`) it restarts the attempt.
class LayerLevelStart : public FlowDialog {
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
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) override;
    void onVideoWatched();
    void tick(float dt);
    void showBoosterChoice();
    void cycleVideoBooster(float dt);

    bool inLevel = false;
    // The guide overlay of the home scene that opened the popup, which shows the guide of a booster
    // unlocked at this level. It lives beside the popup on that scene, as long as the popup does.
    void setGuide(LayerGuide* guide) { guide_ = guide; }
    int level() const { return level_; }
    int tickCount() const { return tick_; }
    engine::Node* videoPanel() const { return videoPanel_; }
    engine::ui::Button* playButton() const { return play_; }

  private:
    void bindButtons();
    void bindBoosters();
    void showTexts();
    void showUnlockedBoosterGuides();
    void showPicture(engine::Sprite* sprite, int picture) const;
    void openLivesRefill();
    void close();

    int level_ = 0;
    int tick_ = 0;
    bool drawing_ = false;
    LayerGuide* guide_ = nullptr;
    engine::ui::Button* play_ = nullptr;
    engine::Node* videoPanel_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    // The picture of the video booster draw, which shows the drawn booster once the draw stops.
    engine::Sprite* drawPicture_ = nullptr;
    engine::Node* unlimitedPanel_ = nullptr;
    engine::ui::Text* unlimitedTime_ = nullptr;
    std::array<engine::RefPtr<ItemPreLevelBooster>, 4> cells_;
    std::array<engine::Node*, 4> widgets_{};
};
