#pragma once

#include <string>

#include "app/FramedPopup.h"
#include "engine/Timeline.h"

namespace engine::ui {
class Text;
}

// The reward chain of the decorate-home event: item found -> item flight into the room (the build
// screen places it) -> a finished chapter's reward -> the chapters, or after a room's last chapter
// the room done and its reward -> after canting the cycle done. Each popup opens the next. The
// rewards were kept pending when earned; each claim pays and clears its own in the tap, and the
// flights only show what was paid.

// The item just uncovered and its coin prize, counted up (twice with the double).
class LayerDecorateHomeItemFound : public FramedPopup {
  public:
    static constexpr int kNameSlot = 150;
    static LayerDecorateHomeItemFound* create() { return engine::createRef<LayerDecorateHomeItemFound>(); }
    static engine::Node* open(engine::Node* parent);
    bool init() override;
    // The picture of the item being uncovered in the current room, for both item popups.
    static std::string itemPictureName();
    // The coin label counts from base to base + the prize's amount.
    void countUp(int base);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void showTick(int tick, int base);
    void runDouble();

    int amount_ = 0;
    bool bonus_ = false;
    engine::Node* panel_ = nullptr;
    engine::Node* coinLabel_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::ui::Widget* claim_ = nullptr;
    engine::Timeline* pictureTimeline_ = nullptr;
};

// The found item's picture flies into the room, whose build screen then opens and places it.
class LayerDecorateHomeItemFly : public FramedPopup {
  public:
    static constexpr int kNameSlot = 254;
    static LayerDecorateHomeItemFly* create() { return engine::createRef<LayerDecorateHomeItemFly>(); }
    static engine::Node* open(engine::Node* parent);
    bool init() override;

  private:
    void onButton(engine::ui::Widget*, int) override {}
};

// A finished chapter's reward, as it waits for the claim.
class LayerDecorateHomeChapterReward : public FramedPopup {
  public:
    static constexpr int kNameSlot = 283;
    // Set when the claim opens the chapters, which shows the chapter just paid turning to done.
    static inline bool bCongratsWin = false;
    static LayerDecorateHomeChapterReward* create() {
        return engine::createRef<LayerDecorateHomeChapterReward>();
    }
    // Null when no chapter reward waits.
    static engine::Node* open(engine::Node* parent);
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;

    int room_ = 0;
    int chapter_ = 0;  // the chapter paid
    engine::Node* cells_ = nullptr;
};

// A room with every item found.
class LayerDecorateHomeRoomDone : public FramedPopup {
  public:
    static constexpr int kNameSlot = 331;
    static LayerDecorateHomeRoomDone* create(int room) {
        return engine::createRef<LayerDecorateHomeRoomDone>(room);
    }
    static engine::Node* open(engine::Node* parent, int room);
    using FramedPopup::init;
    bool init(int room);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    int room_ = 0;
};

// A finished room's top reward, as it waits for the claim.
class LayerDecorateHomeRoomReward : public FramedPopup {
  public:
    static constexpr int kNameSlot = 370;
    static LayerDecorateHomeRoomReward* create(int room) {
        return engine::createRef<LayerDecorateHomeRoomReward>(room);
    }
    static engine::Node* open(engine::Node* parent, int room);
    using FramedPopup::init;
    bool init(int room);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    int room_ = 0;
    engine::Node* cells_ = nullptr;
};

// Both rooms done: the cycle starts over in keting.
class LayerDecorateHomeCycleDone : public FramedPopup {
  public:
    static constexpr int kNameSlot = 383;
    static LayerDecorateHomeCycleDone* create() { return engine::createRef<LayerDecorateHomeCycleDone>(); }
    static engine::Node* open(engine::Node* parent);
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
