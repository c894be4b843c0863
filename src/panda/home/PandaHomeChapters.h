#pragma once

#include <array>

#include "app/FramedPopup.h"

namespace engine::ui {
class Text;
}

// The popups around the chapters of a cycle. The find that ended a chapter paid its rewards and,
// after the last chapter, the grand reward and the new cycle; these popups only show it.

// A chapter has ended: its four rewards; then the chapters (or, after the last, the cycle's end).
class LayerPandaHomeCongrats : public FramedPopup {
  public:
    static constexpr int kNameSlot = 2443;
    static LayerPandaHomeCongrats* create(int endedChapter) {
        return engine::createRef<LayerPandaHomeCongrats>(endedChapter);
    }
    using FramedPopup::init;
    bool init(int endedChapter);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    int ended_ = 0;
    engine::Node* holders_ = nullptr;
};

// The four chapters of the cycle, done, current and locked; after a chapter's end it shows the next
// one unlocking, and its continue button takes the player to the next board.
class LayerPandaHomeChapters : public FramedPopup {
  public:
    static constexpr int kNameSlot = 2342;
    static LayerPandaHomeChapters* create(bool afterChapterEnd) {
        return engine::createRef<LayerPandaHomeChapters>(afterChapterEnd);
    }
    using FramedPopup::init;
    bool init(bool afterChapterEnd);
    void refreshTicketCount();
    // The frame each chapter's state shows at first.
    static int stateFrame(int chapter, int current, bool afterChapterEnd);
    // The timeline of a chapter's state: done, current or locked.
    engine::Timeline* chapterState(int chapter) const {
        return states_.at(static_cast<std::size_t>(chapter));
    }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void refreshCountdown();
    void enableClose();
    bool buttonsEnabled_ = false;
    std::array<engine::Timeline*, 4> states_{};
    engine::Node* tickets_ = nullptr;
    engine::Node* countdown_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
};

// The cycle is complete.
class LayerPandaHomeCycleDone : public FramedPopup {
  public:
    static constexpr int kNameSlot = 2468;
    static LayerPandaHomeCycleDone* create() { return engine::createRef<LayerPandaHomeCycleDone>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The cycle's grand reward.
class LayerPandaHomeFoundAll : public FramedPopup {
  public:
    static constexpr int kNameSlot = 2501;
    static LayerPandaHomeFoundAll* create() { return engine::createRef<LayerPandaHomeFoundAll>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    engine::Node* holders_ = nullptr;
};

// A new cycle begins: closing it closes the album, and board 1 is laid out.
class LayerPandaHomeNewCycle : public FramedPopup {
  public:
    static constexpr int kNameSlot = 2514;
    static LayerPandaHomeNewCycle* create() { return engine::createRef<LayerPandaHomeNewCycle>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// Closes the album open on the parent, which lays out the next board after an arrival.
void closePandaHomeAlbum(engine::Node* parent);
// The grand reward's icons in the holders below `holders` (slot 117 + 1..3): the first, the coins,
// smaller with its amount in label 118 beside it.
void showGrandReward(engine::Node* holders, float scale, float firstScale, int style);
