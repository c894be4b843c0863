#pragma once

#include <array>

#include "app/FramedPopup.h"

namespace engine::ui {
class ScrollView;
}

// The villa selection popup: the five villas side by side, locked, in progress or complete. A tap on
// an unlocked villa shows it on a new home scene. Opened right after a villa was completed (the villa
// bar's gift flag), it plays the unlocking of the new villa and then shows that one by itself.
class LayerVillaGive : public FramedPopup {
  public:
    static constexpr int kCloseTag = 10;
    static constexpr int kCells = 5;

    static LayerVillaGive* create();
    bool init() override;
    // Redraws the cells, the red dot and the scroll position; in gift mode starts the unlocking.
    void show();

    bool isGiftMode() const { return gift_; }
    engine::ui::ScrollView* scroll() const { return scroll_; }
    engine::Node* cell(int villa) const;
    engine::Node* notice() const { return notice_; }

  private:
    struct Cell {
        engine::ui::Widget* button = nullptr;
        engine::Node* lock = nullptr;
        engine::Node* lockSkeleton = nullptr;
        engine::Node* completeMark = nullptr;
        engine::Node* progress = nullptr;
        engine::Node* progressText = nullptr;
        engine::Node* progressBar = nullptr;
    };

    void buildCell(int villa);
    void buildNotice();
    void showProgress(int villa, int placed);
    void scrollToNewest(int newest);
    void playUnlock(int newest);
    void onButton(engine::ui::Widget* widget, int tag) override;

    engine::ui::ScrollView* scroll_ = nullptr;
    engine::Node* redDot_ = nullptr;
    engine::Node* notice_ = nullptr;
    engine::RefPtr<engine::Timeline> noticeTimeline_;
    std::array<Cell, kCells> cells_{};
    bool gift_ = false;
};

// Stores the villa to show and puts a new home scene in place of the running one.
void showVillaOnNewHome(int villa);
