#pragma once

#include <optional>

#include "app/FramedPopup.h"
#include "dice/monopoly/MonopolyState.h"

namespace engine::ui {
class Text;
}

// The monopoly board over the home scene: the ring of 24 squares with the token, the 12 building
// sites, the roll button, the out-of-dice panel, the counters and the countdown. Every press decides
// through MonopolyState and saves before anything moves; the token's walk, the bubbles and the popups
// only show the roll. Rewards still waiting from an earlier opening are offered again at once.
class LayerMonopolyBoard : public FramedPopup {
  public:
    static constexpr const char* kName = "layerMonopoly";
    static constexpr int kCloseTag = 1;
    static constexpr int kRollTag = 2;
    static constexpr int kPlayTag = 3;
    static constexpr int kBuildTag = 4;

    static LayerMonopolyBoard* create() { return engine::createRef<LayerMonopolyBoard>(); }
    bool init() override;

    void refreshDisplay();
    // Shows the roll button, the build marker or the out-of-dice panel by the state.
    void refreshButtons();
    // Run by the box and the building reward popup as they close.
    void afterPopup();
    // True from the roll's press until the token has stopped.
    bool isRolling() const { return rolling_; }
    // The square the token is shown on.
    int shownSquare() const { return shownSquare_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void roll();
    void stepToken(std::size_t step);
    void stop();
    void build();
    void showPending();
    void showCompletion();
    void placeToken(int square);
    engine::Node* square(int square) const;

    std::optional<MonopolyState::Roll> roll_;
    int shownSquare_ = 0;
    int shownCash_ = 0;
    bool rolling_ = false;
    engine::ui::Widget* rollButton_ = nullptr;
    engine::ui::Widget* buildButton_ = nullptr;
    engine::Node* noDicePanel_ = nullptr;
    engine::Node* token_ = nullptr;
    engine::Node* squares_ = nullptr;
    engine::ui::Text* diceLabel_ = nullptr;
    engine::ui::Text* cashLabel_ = nullptr;
    engine::ui::Text* extraLabel_ = nullptr;
};
