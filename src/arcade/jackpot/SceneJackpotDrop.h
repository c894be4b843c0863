#pragma once

#include <array>
#include <optional>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {
class Camera;
class PhysicsBody;
class PhysicsContact;
namespace ui {
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

// The jackpot ball drop: a board in a physics scene of its own where a ball, dropped for a free
// drop or coins, falls through pegs and turning obstacles into one of nine cups or out through the
// bottom exit, and wins the prize of where it lands. Free drops also come from tickets of won
// levels, a rewarded video and a bonus meter pressed once every three hours. Every spend and every
// prize is saved in the step that decides it; the ball, the panels and the camera only show it. The
// ball's fall decides the prize, so a drop paid and not yet landed is kept as in flight; the board
// gives it back at the next launch, and when it next opens, if the app stopped meanwhile.
class SceneJackpotDrop : public engine::Layer {
  public:
    static constexpr int kSpan = 172800;
    static constexpr int kPrice = 3500;
    static constexpr int kTicketsPerDrop = 5;
    static constexpr int kAutoShowGap = 780;
    static constexpr int kMeterGap = 10800;
    static constexpr std::array<int, 4> kMeterSteps = {50, 50, 45, 54};
    static constexpr int kMeterTotal = 198;
    static constexpr int kGuests = 30;
    // The prize slots: nine landing rectangles, the bottom exit (4, as the centre one) and the
    // free drop of the meter and the video.
    static constexpr int kExitSlot = 4;
    static constexpr int kFreeDropSlot = 9;
    static constexpr int kPrizeSlots = 10;
    // Where the ball waits and where the exit sends it, in the board's space.
    static constexpr engine::Vec2 kBallStart{65, 109};
    static constexpr engine::Vec2 kExitEnd{65, -595};
    // The board's name in its scene.
    static constexpr const char* kName = "SceneJackpotDrop";

    // A scene with gravity (0, -500) holding a new board; null when the board cannot be made.
    static engine::Scene* createScene();
    // Replaces the running scene by the board's after a 0.6 s fade; false when it cannot be made.
    static bool openBoard();
    static SceneJackpotDrop* create() { return engine::createRef<SceneJackpotDrop>(); }
    bool init() override;
    ~SceneJackpotDrop() override;

    // The event's saved state.
    static int secondsLeft();
    static int ticketCount();
    // Adds to the tickets held at most five, turns five into a free drop, and gives the tickets
    // held before that turn (what a level-won line shows).
    static int addTicketsCapped(int n);
    // Five tickets or more become one free drop and the tickets start again; whether they did.
    static bool convertTickets();
    static void addFreeDrops(int n);
    static int freeDrops();
    static bool canAutoShow();
    static void markShown();
    // The meter: whether it can be pressed now, its presses in the current fill, and the percent it
    // shows after n presses.
    static bool meterReady();
    static int meterPresses();
    // Records a press now; the presses of the fill it completes or adds to (4: full, and the next
    // fill starts).
    static int pressMeter();
    static float meterPercent(int presses);
    // The guest picture, 0..29, drawn and saved when none valid is stored.
    static int guestIndex();
    // The first landing rectangle, in slot order, holding the point of the layer's space (moved 80
    // on the wide layout); none in the centre or outside them all.
    static std::optional<int> landingSlot(engine::Vec2 layerPoint);
    // Grants the prize of a slot in full.
    static void grantPrize(int slot);
    // Takes a drop's price, a free drop or else the coins, and keeps the drop as in flight, in one
    // step; false, and nothing taken, when neither is there.
    static bool payDrop();
    // A drop that was in flight when the board went away (the app stopped before the ball landed)
    // is given back: its free drop or its coins.
    static void giveBackDropInFlight();

    void showPrize(int slot);
    void resetBall();
    void onDrop();
    void onMeter();
    void onVideo();
    void onClose();
    void onPrizeClose();
    bool onContactBegin(engine::PhysicsContact& contact);
    void update(float dt) override;
    void checkBoughtPacks();
    void onVideoWatched();

    bool isPlaying() const { return playing_; }
    bool isPrizeShown() const { return prizeShown_; }
    engine::Node* root() const { return root_; }
    engine::Node* board() const { return board_; }
    engine::Node* ball() const { return ball_; }
    engine::Camera* camera() const { return camera_; }
    engine::Vec3 cameraStart() const { return cameraStart_; }
    // The ball's centre in the layer's space.
    engine::Vec2 ballInLayer() const;

  private:
    void bindButtons();
    void bindLabels();
    void showGuest();
    void refreshDropPanels();
    void refreshMeter();
    void refreshVideoButton();
    void setButtonOn(engine::ui::Widget* button, bool on, unsigned char grey);
    void wireButton(engine::ui::Widget* button, void (SceneJackpotDrop::*action)());
    void onShowCoinStore();
    void startFall();
    void leaveThroughExit();
    void checkLanded(float dt);
    void endDrop();
    void land(int slot);
    void hidePegGlows();
    void moveCameraTo(engine::Vec3 position, float seconds);
    void popPrizeIcon(int slot);
    // The drop in flight is over: the ball landed (its prize granted in the same step) or the drop
    // ended with nothing.
    static void settleDrop();
    void runPrizePanel();

    engine::Node* root_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Node* ball_ = nullptr;
    engine::Node* carrier_ = nullptr;
    engine::Node* prizePanel_ = nullptr;
    engine::Node* freePanel_ = nullptr;
    engine::Node* pricePanel_ = nullptr;
    engine::ui::Text* freeLabel_ = nullptr;
    engine::ui::LoadingBar* meterBar_ = nullptr;
    engine::ui::Widget* dropButton_ = nullptr;
    engine::ui::Widget* closeButton_ = nullptr;
    engine::ui::Widget* meterButton_ = nullptr;
    engine::ui::Widget* videoButton_ = nullptr;
    engine::ui::Widget* prizeCloseButton_ = nullptr;
    engine::Node* videoSkeleton_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::Vec3 cameraStart_;
    engine::PhysicsBody* ballBody_ = nullptr;
    bool playing_ = false;
    bool prizeShown_ = false;
    bool exitTaken_ = false;
    float carrierX_ = 0;
    bool carrierRight_ = true;
    float secondTick_ = 0;
    float restSeconds_ = 0;
    float fallSeconds_ = 0;
};
