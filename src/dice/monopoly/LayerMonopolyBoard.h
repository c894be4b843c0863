#pragma once

#include <optional>

#include "app/FramedPopup.h"
#include "dice/monopoly/BuildCashAnimator.h"
#include "dice/monopoly/MonopolyState.h"

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class Text;
}

// The monopoly board over the home scene: the ring of 24 squares with the token, the 12 building
// sites, the roll button, the out-of-dice panel, the counters and the countdown. Every press decides
// through MonopolyState and saves before anything moves; the dice, the token's walk, the bubbles, the
// construction and the popups only show what was decided, so closing the board at any moment loses
// nothing. Rewards still waiting from an earlier opening are offered again at once.
class LayerMonopolyBoard : public FramedPopup {
  public:
    static constexpr const char* kName = "layerMonopoly";
    static constexpr int kCloseTag = 1;
    static constexpr int kRollTag = 2;
    static constexpr int kPlayTag = 3;
    static constexpr int kBuildTag = 4;
    // The two dice, children of the squares' node, and the construction effect on the building layer.
    static constexpr const char* kDiceNames[2] = {"dice_1", "dice_2"};
    static constexpr const char* kConstructionName = "nodeBuilding";

    static LayerMonopolyBoard* create() { return engine::createRef<LayerMonopolyBoard>(); }
    bool init() override;

    void refreshDisplay();
    void refreshDice();
    // Places the build marker at the next site with its price and plays the state on it.
    void refreshBuildSite(BuildCashBoardStatus status);
    // Brings in or sends out the roll button and the out-of-dice panel by the state.
    void refreshButtons();
    // Run by the box and the building reward popup as they close.
    void afterPopup();
    // True from the roll's press until the token has stopped.
    bool isRolling() const { return rolling_; }
    // The square the token is shown on.
    int shownSquare() const { return shownSquare_; }
    const BuildCashAnimator& rollButton() const { return rollPart_; }
    const BuildCashAnimator& noDicePanel() const { return noDicePart_; }
    const BuildCashAnimator& buildMarker() const { return markerPart_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void roll();
    void fitWideScreen();
    void pressRollButton();
    void showDieSpent();
    void throwDice();
    void stepToken(std::size_t step);
    void showStepBubble(int square, int cash);
    void playFlight(std::size_t step);
    void stop();
    void build();
    void construct(int site);
    void raiseBuilding(int site);
    void showPending();
    void showCompletion();
    void placeToken(int square, bool idle);
    engine::Node* square(int square) const;

    std::optional<MonopolyState::Roll> roll_;
    int shownSquare_ = 0;
    int shownCash_ = 0;
    int shownBuilt_ = 0;
    bool rolling_ = false;
    bool building_ = false;
    BuildCashAnimator rollPart_;
    BuildCashAnimator noDicePart_;
    BuildCashAnimator markerPart_;
    engine::SkeletonAnimation* dice_[2] = {nullptr, nullptr};
    engine::ui::Widget* rollButton_ = nullptr;
    engine::ui::Widget* buildButton_ = nullptr;
    engine::Node* noDicePanel_ = nullptr;
    engine::Node* buildingLayer_ = nullptr;
    engine::Node* token_ = nullptr;
    engine::RefPtr<engine::Timeline> tokenTimeline_;
    engine::Node* squares_ = nullptr;
    engine::Node* diceHolder_ = nullptr;
    engine::ui::Text* diceLabel_ = nullptr;
    engine::Node* rollCaption_ = nullptr;
    engine::ui::Text* cashLabel_ = nullptr;
    engine::ui::Text* extraLabel_ = nullptr;
};
