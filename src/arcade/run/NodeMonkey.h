#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"

namespace engine {
class EventListenerTouchOneByOne;
class PhysicsBody;
class SkeletonAnimation;
class Touch;
}  // namespace engine

class LayerRunGame;

enum class MonkeyState {
    Running = 0,
    Standing = 1,
    Jumping = 2,
    Falling = 3,
    Gliding = 4,
    Dead = 5,
    Caught = 6,
    Riding = 7,
    Finished = 8,
    Diving = 9,
};

// The player's runner. It never moves sideways: the track scrolls under it, and it only rises and
// falls on its body while the player taps (jump), swipes down (dive) and holds (glide). It keeps
// its timed powers, asks the game layer for revive points while it runs and ends the run when it
// walks to the finish.
class NodeMonkey : public engine::Node {
  public:
    static constexpr float kJumpSpeed = 990;
    static constexpr float kRideLift = 700;
    static constexpr float kDiveSpeed = 200;
    static constexpr float kSpring = 900;
    static constexpr float kGlideSpeed = -90;
    static constexpr float kPowerSeconds = 10;

    static NodeMonkey* create() { return engine::createRef<NodeMonkey>(); }
    ~NodeMonkey() override;
    void bind(engine::Node* holder, LayerRunGame* game);
    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    void jump();
    void dive();
    // `surface`: the top of an object or a ground.
    void land(int surface);
    void bounce();
    void springUp();
    void setCaught(bool caught);
    void startBirdRide();
    void addShield();
    void addMagnet();
    // Each true when the monkey died, false when the hit was absorbed (or it was dead already).
    bool killByEnemy();
    bool killByObstacle();
    bool killAndFall();
    void splash();
    void standOnTurtle();
    // A dive that reaches a platform goes on through it as a fall.
    void fallThrough();
    // A revived run: shielded for a moment, hanging still until the countdown ends.
    void revive();

    MonkeyState state() const { return state_; }
    float shieldTime() const { return shieldTime_; }
    float magnetTime() const { return magnetTime_; }
    float rideTime() const { return rideTime_; }
    bool isHolding() const { return holding_; }
    engine::PhysicsBody* body() const { return body_; }
    engine::Node* magnetNode() const { return magnetNode_; }
    engine::Node* shieldNode() const { return shieldNode_; }

  private:
    void setVelocityY(float vy);
    void showSkeleton(const char* animation, bool loop);
    void hideSkeleton();
    void showFrame(int frame);
    bool consumeShield();
    bool kill(const char* animation, bool loop);
    void tickPowers(float dt);
    void tickRun(float dt);
    void tickGlide(float vy);
    void walkToFinish(float dt);
    void finish();
    // The current guide when it teaches the gesture: its tick is counted and it redraws.
    void teach(int guideType);

    engine::Node* holder_ = nullptr;
    LayerRunGame* game_ = nullptr;
    engine::Node* figure_ = nullptr;
    engine::Node* shieldNode_ = nullptr;
    engine::Node* magnetNode_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::SkeletonAnimation* skeleton_ = nullptr;
    engine::SkeletonAnimation* birdSkeleton_ = nullptr;
    engine::PhysicsBody* body_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touches_;
    MonkeyState state_ = MonkeyState::Running;
    bool caught_ = false;
    bool holding_ = false;
    float shieldTime_ = 0;
    float magnetTime_ = 0;
    float rideTime_ = 0;
    float totalTime_ = 0;
    float runTime_ = 0;
    float lastStepTime_ = 0;
    float touchTime_ = 0;
    bool revivePointTaken_ = false;
    engine::Vec2 touchStart_;
    engine::Vec2 touchOffset_;
};
