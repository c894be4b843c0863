#pragma once

#include <array>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Skeleton.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "flow/GuideSteps.h"
#include "seasonal/snowman_rider/SnowmanTrack.h"

namespace engine::ui {
class LoadingBar;
class ScrollView;
class Text;
}  // namespace engine::ui

// The snowman rider's screen: the track in a scroll view, the rider, the ride's reward frames, the
// ticket panel and the buttons. A ride is a fixed 34 s scroll of the track past the rider; a swipe up
// or down changes lanes and the rider picks up what it touches. The ride is paid as it starts and
// saved whole at its fourth item; the popups of the event stand beside the screen.
class LayerSnowmanRider : public engine::Layer {
  public:
    static constexpr int kNameSlot = 1194;
    static constexpr int kPopupNameSlot = 1195;
    static constexpr float kRideSeconds = 34;
    static constexpr float kLaneSeconds = 0.666f;
    static constexpr float kLaneStep = 155;
    static constexpr float kSwipe = 8;
    static constexpr float kRiderX = 280;
    static constexpr float kRiderEndX = 640;
    static constexpr float kRiderY = 333;

    enum Button : int { Close = 0, Help = 1, Offer = 2, PlayLevels = 3, Start = 4, NextStage = 5 };

    static LayerSnowmanRider* create() { return engine::createRef<LayerSnowmanRider>(); }
    // The open screen on the scene, or null.
    static LayerSnowmanRider* find(engine::Node* scene);
    bool init() override;
    ~LayerSnowmanRider() override;
    void update(float dt) override;

    void buildTrack();
    void refreshDisplay();
    // The player asked for the next stage: it is saved, and the track and frames start afresh.
    void startNextStage();
    void pickUp(int row, int cell);

    bool rideRunning() const { return rideRunning_; }
    bool guidePaused() const { return guidePaused_; }
    bool inputLocked() const { return inputLocked_; }
    engine::Node* root() const { return root_; }
    engine::SkeletonAnimation* rider() const { return rider_; }
    engine::ui::ScrollView* track() const { return track_; }
    engine::ui::Widget* button(Button b) const { return buttons_[static_cast<size_t>(b)]; }
    const SnowmanTrack& cells() const { return cells_; }
    // The pickup of the cell, null for an empty cell or the finish.
    engine::Node* pickupAt(int row, int cell) const;

  private:
    struct Pickup {
        engine::RefPtr<engine::Node> node;
        int row = 0;
        int cell = 0;
        bool taken = false;
    };

    void findNodes();
    void wire(engine::ui::Widget* button, Button tag);
    void onButton(engine::ui::Widget* button, int tag);
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void showRewardFrames();
    void clearRewardFrames();
    engine::Node* putIcon(int frame, int kind, int count);
    void placeRider(bool atEnd);
    void startRide();
    void changeLane(int direction);
    void testPickups();
    void takePickup(Pickup& pickup);
    void endRide();
    void celebrate();
    void pauseRide();
    void resumeRide();
    bool showGuide(int step);
    void clearGuide();
    void closeLayer(bool animate);

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::ScrollView* track_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* ticketPanel_ = nullptr;
    engine::Node* noTicketPanel_ = nullptr;
    engine::ui::Text* ticketLabel_ = nullptr;
    engine::ui::Text* costLabel_ = nullptr;
    engine::ui::Text* coinLabel_ = nullptr;
    engine::Node* guideAnchor_ = nullptr;
    engine::Node* rewardArea_ = nullptr;
    std::array<engine::Node*, 5> frames_{};
    std::array<engine::ui::Widget*, 6> buttons_{};
    engine::SkeletonAnimation* rider_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;

    SnowmanTrack cells_;
    std::vector<Pickup> pickups_;
    bool rideRunning_ = false;
    bool guidePaused_ = false;
    bool inputLocked_ = true;
    bool rideDone_ = false;
    int lastCell_ = -1;
    float guideTimer_ = 0;
    float guideThreshold_ = 3.5f;
    int rideSound_ = 0;
};
