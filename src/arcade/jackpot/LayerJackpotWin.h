#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// The jackpot's line in the level-won dialog: the free drops owned and, over two seconds, the
// tickets running up to where they stand towards the next free drop. It only shows what the
// dialog's step already credited.
class LayerJackpotWin : public engine::Layer {
  public:
    static constexpr const char* kLayoutFile = "jackpot_win_line.csb";
    static constexpr float kFillSeconds = 2;
    static constexpr float kMarkerSpan = 222;

    // `tickets`: the tickets held once the level's was added, before five became a free drop.
    static LayerJackpotWin* create(int tickets) { return engine::createRef<LayerJackpotWin>(tickets); }
    using engine::Layer::init;
    bool init(int tickets);

    void show();
    void update(float dt) override;
    // The tickets shown towards the next free drop, fractional while running.
    float shownTickets() const;

  private:
    void refreshDisplay();

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* badge_ = nullptr;
    engine::ui::Text* progress_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    int base_ = 0;
    float elapsed_ = 0;
};
