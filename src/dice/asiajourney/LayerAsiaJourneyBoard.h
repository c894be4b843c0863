#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "dice/asiajourney/AsiaJourneyManager.h"

namespace engine {
class Sprite;
namespace ui {
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine
class NodeAsiaJourneyCountdown;

// The screen of one of the map's buildings 0..6, opened while the traveller stands on its cell: dice
// rolled here raise its progress to 60, which pays its coin prize and, inside the hour after the
// traveller arrived, its three rewards. The roll pays at the press; the points flying in only show it.
class LayerAsiaJourneyBoard : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1863;
    static constexpr int kLayoutSlot = 1967;

    // Three rewards a building, for buildings 0..6 at building × 3 + 0, 1, 2.
    static const std::array<int, 21> rewardItems;
    static const std::array<int, 21> rewardCounts;

    // The building whose screen is open, always 0..6.
    static int buildingIndex() { return s_buildingIndex; }
    static void setBuildingIndex(int building);

    static LayerAsiaJourneyBoard* create() { return engine::createRef<LayerAsiaJourneyBoard>(); }
    bool init() override;
    ~LayerAsiaJourneyBoard() override;
    // A screen that goes while it holds the home scene's input gives it back.
    void onExit() override;

    void refresh();
    // The points of a roll fly from the die into the progress; the progress shown climbs with them.
    void showDicePoints(const AsiaJourneyManager::Roll& roll);

    bool isBusy() const { return busy_; }
    int shownProgress() const { return shownProgress_; }
    engine::Node* rollButton() const { return rollButton_; }
    engine::Node* countdownNode() const { return countdownNode_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void roll();
    void onDiceChanged();
    void afterLastPoint(const AsiaJourneyManager::Build& points);
    void finishBuilding(const AsiaJourneyManager::Build& points);
    void checkRewards(const AsiaJourneyManager::Build& points);
    // The main layer redraws, and this screen goes, `delay` seconds from now.
    void closeToMap(float delay);
    void setHomeInput(bool open);

    static inline int s_buildingIndex = 0;

    int building_ = 0;
    int shownProgress_ = 0;
    bool busy_ = false;
    bool inputClosed_ = false;
    engine::ui::Widget* rollButton_ = nullptr;
    engine::ui::Widget* playButton_ = nullptr;
    engine::Sprite* die_ = nullptr;
    engine::ui::Text* diceCount_ = nullptr;
    engine::ui::LoadingBar* progressBar_ = nullptr;
    engine::ui::Text* progressText_ = nullptr;
    engine::Node* progressNode_ = nullptr;
    engine::Node* prize_ = nullptr;
    engine::ui::Text* prizeText_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Node* pictureFrame_ = nullptr;
    engine::ui::LoadingBar* ticketBar_ = nullptr;
    engine::ui::Text* ticketText_ = nullptr;
    engine::Node* flash_ = nullptr;
    engine::Node* countdownNode_ = nullptr;
    engine::Node* hintBubble_ = nullptr;
    engine::RefPtr<engine::Timeline> dieTimeline_;
    engine::RefPtr<engine::Timeline> rollGroupTimeline_;
    engine::RefPtr<engine::Timeline> playGroupTimeline_;
};
