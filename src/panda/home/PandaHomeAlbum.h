#pragma once

#include <optional>

#include "app/FramedPopup.h"
#include "panda/home/PandaHomeRules.h"

namespace engine {
class Sprite;
}

// The item just found, with its coin prize counting up (and doubling, when the find was doubled).
// The find paid everything already; collect only shows the coins and sends the item to the album.
class LayerPandaHomeItemFound : public FramedPopup {
  public:
    static constexpr int kNameSlot = 2344;
    static constexpr int kTicks = 12;
    static LayerPandaHomeItemFound* create(const PandaHomeRules::FindOutcome& find) {
        return engine::createRef<LayerPandaHomeItemFound>(find);
    }
    using FramedPopup::init;
    bool init(const PandaHomeRules::FindOutcome& find);
    // The label's text at tick f (1..12) of a count-up of the amount from the base.
    static int countShown(int amount, int base, int tick);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void countUp(int base);
    void tick(int base);
    void showDouble();

    PandaHomeRules::FindOutcome find_;
    bool doublePending_ = false;
    int ticks_ = 0;
    engine::Node* count_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::ui::Widget* collect_ = nullptr;
};

// The album of the cycle's 30 items. Opened after a find it shows the item's arrival in its cell and,
// when the find ended a chapter, opens the chapter's congratulation; closing it then lays out the next
// board. Opened from the board screen it only shows the items.
class LayerPandaHomeAlbum : public FramedPopup {
  public:
    static constexpr int kNameSlot = 2340;
    static constexpr int kItems = 30;
    static LayerPandaHomeAlbum* create(const std::optional<PandaHomeRules::FindOutcome>& arrival) {
        return engine::createRef<LayerPandaHomeAlbum>(arrival);
    }
    using FramedPopup::init;
    bool init(const std::optional<PandaHomeRules::FindOutcome>& arrival);
    void close();
    bool isArriving() const { return arrival_.has_value(); }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void showCells(int collected);
    void runArrival();
    void finishArrival();
    engine::Node* cell(int i) const;

    std::optional<PandaHomeRules::FindOutcome> arrival_;
    engine::ui::Widget* close_ = nullptr;
    engine::Node* count_ = nullptr;
    engine::Sprite* flying_ = nullptr;
};
