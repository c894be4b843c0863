#pragma once

#include "app/FramedPopup.h"

class GameVillaView;

// The one-time guide to the first purchase in the villa: it points at the next-piece marker, opens
// its panel, and buys through the villa's own purchase. Shown once ("firstClearHouse").
class LayerVillaGuide : public FramedPopup {
  public:
    static constexpr int kNextTag = 16;
    static constexpr int kBuyTag = 17;
    static constexpr int kCloseTag = 2;
    static constexpr int kSkipTag = 3;

    static LayerVillaGuide* create() { return engine::createRef<LayerVillaGuide>(); }
    bool init() override;
    // Lays out the step (1 at first) and records that the guide was shown.
    void show(int step);
    void close();

    engine::Node* hint() const { return hint_; }
    bool isClosed() const { return closed_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    GameVillaView* view() const;
    bool inputOpen() const;

    engine::Node* guide_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::Node* text_ = nullptr;
    bool closed_ = false;
};
