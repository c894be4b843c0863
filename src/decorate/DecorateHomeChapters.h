#pragma once

#include <vector>

#include "app/FramedPopup.h"
#include "engine/Timeline.h"

// The chapters of the room being decorated: each chapter's rewards, done, current or locked, the
// room's top reward, the time left and the openings the tickets pay for. Opened after a chapter's
// claim it shows that chapter turning to done and the next one unlocking. It writes no state.
class LayerDecorateHomeChapters : public FramedPopup {
  public:
    static constexpr int kNameSlot = 146;
    static LayerDecorateHomeChapters* create() { return engine::createRef<LayerDecorateHomeChapters>(); }
    static engine::Node* open(engine::Node* parent);
    bool init() override;
    void refreshDisplay();
    void refreshTickets();

    bool isReady() const { return ready_; }
    // The chapter's cell timeline: held at 54 done, 0 current, 70 locked.
    engine::Timeline* cellTimeline(int chapter) const {
        return chapter >= 0 && static_cast<std::size_t>(chapter) < cells_.size()
                   ? cells_[static_cast<std::size_t>(chapter)].timeline
                   : nullptr;
    }

  private:
    struct Cell {
        engine::Node* box = nullptr;
        engine::Node* lock = nullptr;
        engine::Timeline* timeline = nullptr;
    };
    void onButton(engine::ui::Widget* widget, int tag) override;
    void playOpening(int current, bool congrats);

    bool ready_ = true;
    int room_ = 0;
    engine::ui::Widget* close_ = nullptr;
    engine::Node* tickets_ = nullptr;
    engine::Node* countdown_ = nullptr;
    std::vector<Cell> cells_;
};

// The rules of the event.
class LayerDecorateHomeHelp : public FramedPopup {
  public:
    static constexpr int kNameSlot = 145;
    static LayerDecorateHomeHelp* create() { return engine::createRef<LayerDecorateHomeHelp>(); }
    static engine::Node* open(engine::Node* parent);
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
