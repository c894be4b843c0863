#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "flow/LayerGuide.h"
#include "panda/bingo/PandaBingoRules.h"

namespace engine::ui {
class Text;
}

// The panda bingo screen: the path of 12 stations with their rewards, the grand prize, the tickets,
// and the ways to the board, the shop, the sale and the help. When a stage has been won (and paid,
// on the draw that won it) the board hands over here to show the payout and the path moving on.
class LayerPandaBingo : public FramedPopup, public GuidedScreen {
  public:
    static constexpr int kNameSlot = 1758;
    static constexpr int kStations = 12;
    // Set once the board's cards are complete and it is about to close.
    static inline bool s_isComplete = false;

    static LayerPandaBingo* create() { return engine::createRef<LayerPandaBingo>(); }
    bool init() override;

    void refreshDisplay();
    void refreshStations();
    void scrollToCurrentStation();
    void replayOpening();
    // Shows the won stage's payout; the draw that won it granted everything already.
    void collectStageReward(const PandaBingoRules::DrawOutcome& outcome);
    void tryShowGuide();
    void continueGuide(int tag) override;

    static std::string stationLabelPicture(int station, bool light);
    static GuideStepCounter guideCounter();

  private:
    struct Station {
        engine::Node* node = nullptr;
        engine::Node* light = nullptr;
        engine::Node* box = nullptr;
        engine::Node* done = nullptr;
        engine::Node* collected = nullptr;
        engine::Node* darkNumber = nullptr;
        engine::Node* panels[2] = {nullptr, nullptr};  // two rewards, three rewards
        engine::Timeline* loop = nullptr;
        engine::Timeline* state = nullptr;
    };
    void onButton(engine::ui::Widget* widget, int tag) override;
    void buildStation(int i);
    engine::Node* rewardPanel(int i) const;
    void setBusyFor(float seconds);

    std::array<Station, kStations> stations_{};
    engine::Node* group_ = nullptr;
    engine::Node* scroll_ = nullptr;
    engine::ui::Text* tickets_ = nullptr;
    engine::Node* playButton_ = nullptr;
    bool busy_ = false;
};
