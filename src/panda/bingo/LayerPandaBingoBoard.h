#pragma once

#include <vector>

#include "app/FramedPopup.h"
#include "engine/Ref.h"
#include "flow/LayerGuide.h"
#include "panda/bingo/PandaBingoRules.h"

namespace engine::ui {
class Text;
}

// One drawn ball of the strip: a picture by the number's band and the number.
class NodePandaBingoBall : public engine::Layer {
  public:
    static NodePandaBingoBall* create(int number) { return engine::createRef<NodePandaBingoBall>(number); }
    using engine::Layer::init;
    bool init(int number);
    int number() const { return number_; }
    // The ball picture of the number's band.
    static const char* pictureOf(int number);

  private:
    int number_ = 0;
};

// The bingo board of a stage: one or two cards, the drawn balls, and the draw button (a tap draws
// once; holding it 1.4 s switches to drawing by itself until a tap, the tickets or the stage end).
// Each draw is decided and saved on its tap; the machine, the ball, the marks and the banners follow.
class LayerPandaBingoBoard : public FramedPopup, public GuidedScreen {
  public:
    static constexpr int kNameSlot = 1759;
    static constexpr float kHoldSeconds = 1.4f;
    static constexpr float kBallStep = 57;
    static constexpr int kShownBalls = 10;

    static LayerPandaBingoBoard* create() { return engine::createRef<LayerPandaBingoBoard>(); }
    bool init() override;
    ~LayerPandaBingoBoard() override;

    void refreshDisplay();
    void tryShowGuide();
    void continueGuide(int tag) override;

    bool autoDraw() const { return autoDraw_; }
    bool isBusy() const { return busy_; }
    int cardCount() const { return cardCount_; }
    static engine::Vec2 cellPosition(int cell);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void onDrawTouch(engine::ui::TouchEventType type);
    void tick(float seconds);
    void startDraw();
    void addDrawnBall(const PandaBingoRules::DrawOutcome& outcome);
    void markDrawnNumber(const PandaBingoRules::DrawOutcome& outcome);
    void placeMarker(const PandaBingoRules::DrawOutcome& outcome, int card);
    void endStage(const PandaBingoRules::DrawOutcome& outcome);
    void scheduleNextDraw(float delay);
    void setAutoDraw(bool on);
    void buildCells(int card);
    engine::Node* cardPanel(int card) const;
    engine::Node* addCellNode(int card, int cell, int layoutSlot, int boxSlot, int number);

    engine::ui::Text* tickets_ = nullptr;
    engine::ui::Text* status_ = nullptr;
    engine::ui::Widget* drawButton_ = nullptr;
    engine::Node* ballStrip_ = nullptr;
    engine::RefPtr<engine::Timeline> machine_;
    std::vector<engine::RefPtr<NodePandaBingoBall>> balls_;  // newest first
    int cardCount_ = 1;
    bool busy_ = false;
    bool autoDraw_ = false;
    bool holding_ = false;
    float holdTime_ = 0;
    bool complete_[2] = {false, false};
};
