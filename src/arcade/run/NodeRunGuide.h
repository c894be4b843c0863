#pragma once

#include <array>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"

// The run's guide overlays for its three gestures: tap (jump), swipe and hold. Each shows up to
// three ticks that fill as the gesture is made and closes once it is learnt. What has been learnt
// is saved, so a guide shows only until its gesture is done.
class NodeRunGuide : public engine::Layer {
  public:
    enum Type { kTap = 0, kSwipe = 1, kHold = 2 };
    static constexpr int kNameSlot = 5706;

    // The kind of the guide made next and of the one shown.
    static int type;

    static void addTapCount(int n);
    static int tapCount();
    static bool isTapDone();
    static void markSwipeDone();
    static bool isSwipeDone();
    static void addHoldCount(int n);
    static bool isHoldDone();
    // The hold guide follows a learnt swipe by more than a second.
    static bool shouldShowHoldGuide();

    static NodeRunGuide* create() { return engine::createRef<NodeRunGuide>(); }
    bool init() override;
    void refreshDisplay();

  private:
    void close();

    int shown_ = kTap;
    engine::RefPtr<engine::Timeline> timeline_;
    std::array<engine::Node*, 3> ticks_{};
    bool closing_ = false;
};
