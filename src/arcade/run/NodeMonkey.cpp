/*
 * Runs the monkey as a state machine: touches, and calls such as land(), bounce() or kill(),
 * change state_, and update() moves it on with time. Each frame counts down the powers, then
 * handles running, gliding and the walk to the finish. The picture is either a frame range of the
 * holder's timeline or the skeleton, so a state change usually sets both. The physics body gets
 * vertical speed only. bind() has to come first, because the skeletons are used without a check.
 */
#include "arcade/run/NodeMonkey.h"

#include <algorithm>
#include <cmath>

#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "arcade/run/LayerRunGame.h"
#include "arcade/run/LayerRunLevel.h"
#include "arcade/run/LayerRunWin.h"
#include "arcade/run/NodeRunGuide.h"
#include "arcade/run/RunBodies.h"
#include "arcade/run/RunContactRule.h"
#include "arcade/run/RunObject.h"
#include "arcade/run/SceneRun.h"
#include "engine/Actions.h"
#include "engine/EventDispatcher.h"
#include "engine/Physics.h"
#include "engine/Skeleton.h"

using engine::Node;

namespace {
constexpr int kHolderSlot = 5577;
constexpr int kTimelineSlot = 5701;
constexpr int kShieldSlot = 5702;
constexpr int kFigureSlot = 5703;
constexpr int kMagnetSlot = 5704;
constexpr int kMagnetTimelineSlot = 5705;
constexpr int kSplashSlot = 5709;

// Holder timeline frames.
constexpr int kRunFrom = 0, kRunTo = 30, kJumpTo = 18, kStillFrame = 31, kFallFrom = 35, kFallTo = 38;
// Frames from kStillFrame up lie past the run loop; update() relies on that to notice a running
// monkey whose timeline has left it.
constexpr int kKnockedFrame = 5, kKnockedJumpingFrame = 18, kRideFrame = 85;

constexpr float kHoldSeconds = 0.1f;
constexpr float kReviveSpellSeconds = 0.5f;
constexpr float kStepGap = 0.29f;
constexpr float kMagnetRadius = 439;
constexpr float kFallSpeed = -500;
constexpr float kGlideStart = -20;
constexpr float kSwipeDown = -50;
constexpr float kSwipeWidth = 30;
constexpr int kBlinks = 10;
}  // namespace

NodeMonkey::~NodeMonkey() {
    // The listener's functions hold this node's pointer, so it's taken off the dispatcher with the
    // node.
    if (touches_)
        engine::EventDispatcher::instance().removeEventListener(touches_.get());
}

void NodeMonkey::bind(Node* holder, LayerRunGame* game) {
    holder_ = holder;
    game_ = game;
    timeline_ = playLayoutTimeline(holder, nameFromTable(kTimelineSlot), kRunFrom, kRunTo, true);
    state_ = MonkeyState::Running;
    holder->addChild(this, 0, nameFromTable(kHolderSlot));
    body_ = createMonkeyBody();
    holder->setPhysicsBody(body_);
    holder->setTag(static_cast<int>(RunTag::Monkey));

    shieldNode_ = holder->getChildByName(nameFromTable(kShieldSlot));
    figure_ = holder->getChildByName(nameFromTable(kFigureSlot));
    magnetNode_ = holder->getChildByName(nameFromTable(kMagnetSlot));
    if (shieldNode_) {
        shieldNode_->setVisible(false);
        shieldNode_->setLocalZOrder(1);
        // Whatever the layout put under the shield gives way to the looping skeleton.
        shieldNode_->removeAllChildren();
        addRunSkeleton(shieldNode_, "wor_wizard/wor_chemistry/shield", "animation", true, {10, -10});
    }
    if (magnetNode_) {
        magnetNode_->setVisible(false);
        magnetNode_->setLocalZOrder(1);
        playLayoutTimeline(magnetNode_, nameFromTable(kMagnetTimelineSlot), 0, 24, true);
    }
    skeleton_ = engine::SkeletonAnimation::create("wor_wizard/wor_syntax/monkey.skel",
                                                  "wor_wizard/wor_syntax/monkey.atlas");
    skeleton_->setVisible(false);
    holder->addChild(skeleton_, 0);
    birdSkeleton_ = addRunSkeleton(holder, "wor_wizard/wor_audio/bird", "fly_catch", true, {-8, 21});
    birdSkeleton_->setVisible(false);

    touches_ = engine::EventListenerTouchOneByOne::create();
    // Touches are passed on, so other listeners still get them.
    touches_->setSwallowTouches(false);
    touches_->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touches_->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    touches_->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(touches_.get(), this);
    scheduleUpdate();
}

// Sideways speed is set to 0 with each call.
void NodeMonkey::setVelocityY(float vy) {
    if (body_)
        body_->setVelocity({0, vy});
}

void NodeMonkey::showSkeleton(const char* animation, bool loop) {
    skeleton_->setVisible(true);
    skeleton_->setAnimation(0, animation, loop);
}

void NodeMonkey::hideSkeleton() {
    skeleton_->setVisible(false);
}

void NodeMonkey::showFrame(int frame) {
    if (timeline_)
        timeline_->gotoFrameAndPause(frame);
}

// The lessons come in the order tap, swipe, hold, and a move counts only when the lessons before
// it are done: a swipe during the tap lesson changes nothing. The flags are read once at the
// start, so one call advances at most one lesson. Without a guide nothing is counted.
void NodeMonkey::teach(int guideType) {
    NodeRunGuide* guide = game_ ? game_->guide() : nullptr;
    if (!guide)
        return;
    const bool tap = NodeRunGuide::isTapDone();
    const bool swipe = NodeRunGuide::isSwipeDone();
    if (guideType == NodeRunGuide::kTap && !tap)
        NodeRunGuide::addTapCount(1);
    else if (guideType == NodeRunGuide::kSwipe && tap && !swipe)
        NodeRunGuide::markSwipeDone();
    else if (guideType == NodeRunGuide::kHold && tap && swipe && !NodeRunGuide::isHoldDone())
        NodeRunGuide::addHoldCount(1);
    else
        return;
    guide->refreshDisplay();
}

bool NodeMonkey::onTouchBegan(engine::Touch* touch) {
    touchStart_ = touch->getLocation();
    touchOffset_ = {};
    touchTime_ = totalTime_;
    // Only a monkey on its feet jumps; a touch in the air merely starts the hold timer, which may
    // turn into a glide.
    if (state_ == MonkeyState::Running || state_ == MonkeyState::Standing) {
        jump();
        setVelocityY(kJumpSpeed);
    } else if (state_ == MonkeyState::Riding) {
        setVelocityY(kRideLift);
    }
    // Claims the touch whatever the state, as the move and end calls come only for a claimed
    // touch.
    return true;
}

// A swipe down is a move mostly downwards; a drag may reach it more than once, a dive acts once.
void NodeMonkey::onTouchMoved(engine::Touch* touch) {
    touchOffset_ = touch->getLocation() - touchStart_;
    // An offset of (20, -60) dives; (40, -60) is too far sideways and (0, -40) too short.
    if (touchOffset_.y < kSwipeDown && std::fabs(touchOffset_.x) < kSwipeWidth)
        dive();
}

void NodeMonkey::onTouchEnded(engine::Touch*) {
    touchOffset_.x = 0;
    holding_ = false;
    // Zero means no finger is down, so tickPowers() can't raise holding_ again.
    touchTime_ = 0;
}

// Changes the picture and the state but no speed: the callers set that themselves. It also counts
// towards the tap lesson.
void NodeMonkey::jump() {
    teach(NodeRunGuide::kTap);
    hideSkeleton();
    playEffect("everyonebl_ste_film");
    if (timeline_)
        timeline_->gotoFrameAndPlay(kRunFrom, kJumpTo, false);
    state_ = MonkeyState::Jumping;
}

void NodeMonkey::dive() {
    // Allowed only in the air, and Diving itself isn't in the list, so further moves of the same
    // drag stop here.
    if (state_ != MonkeyState::Jumping && state_ != MonkeyState::Falling && state_ != MonkeyState::Gliding)
        return;
    state_ = MonkeyState::Diving;
    setVelocityY(kDiveSpeed);
    hideSkeleton();
    if (timeline_)
        timeline_->gotoFrameAndPlay(kFallFrom, kFallTo, false);
    teach(NodeRunGuide::kSwipe);
}

void NodeMonkey::land(int surface) {
    const bool riding = state_ == MonkeyState::Riding;
    // Running is left alone so that repeated contacts don't restart the loop or runTime_, and Dead
    // stays dead. A rider comes off only on the ground, not on other surfaces.
    const bool reset = state_ != MonkeyState::Running && state_ != MonkeyState::Dead && !riding;
    if (reset || (riding && surface == kLandOnGround)) {
        if (timeline_)
            timeline_->gotoFrameAndPlay(kRunFrom, kRunTo, true);
        state_ = MonkeyState::Running;
        hideSkeleton();
        runTime_ = 0;
    }
}

void NodeMonkey::bounce() {
    // Read before jump() replaces the state: a dive bounces higher, at 1682 against 1402.
    const float speed = state_ == MonkeyState::Diving ? 1682 : 1402;
    setVelocityY(speed);
    jump();
}

void NodeMonkey::springUp() {
    jump();
    setVelocityY(kSpring);
}

void NodeMonkey::setCaught(bool caught) {
    caught_ = caught;
    if (caught) {
        showFrame(kStillFrame);
        hideSkeleton();
        state_ = MonkeyState::Caught;
        return;
    }
    // Release throws the monkey up at 600; until then tickPowers() holds its speed at 0.
    jump();
    setVelocityY(600);
}

void NodeMonkey::startBirdRide() {
    // Set, not added: a second bird restarts the ride, while shields and magnets add up their
    // time.
    rideTime_ = kPowerSeconds;
    state_ = MonkeyState::Riding;
    setVelocityY(kRideLift);
    showFrame(kRideFrame);
    hideSkeleton();
    birdSkeleton_->setVisible(true);
}

void NodeMonkey::addShield() {
    shieldTime_ += kPowerSeconds;
    if (shieldNode_)
        shieldNode_->setVisible(true);
}

void NodeMonkey::addMagnet() {
    magnetTime_ += kPowerSeconds;
    if (!magnetNode_)
        return;
    magnetNode_->setVisible(true);
    magnetNode_->setTag(static_cast<int>(RunTag::MagnetField));
    Node* field = magnetNode_;
    // The first magnet creates the field's body; later ones switch on again the body that
    // tickPowers() disabled when the time ran out.
    callAfterDelay(
        this,
        [field] {
            if (engine::PhysicsBody* body = field->getPhysicsBody())
                body->setEnabled(true);
            else
                attachRunBody(field, engine::PhysicsBody::createCircle(kMagnetRadius), RunTag::MagnetField,
                              false);
        },
        0.05f);
}

void NodeMonkey::standOnTurtle() {
    state_ = MonkeyState::Standing;
    showFrame(kStillFrame);
    showSkeleton("stand", true);
}

void NodeMonkey::splash() {
    if (game_)
        playLayoutEffectOnce(game_, nameFromTable(kSplashSlot), holder_->getPosition(), 45, 0);
}

void NodeMonkey::fallThrough() {
    // Leaving Running is what lets the next land() start the run again, since land() ignores a
    // running monkey.
    state_ = MonkeyState::Falling;
}

void NodeMonkey::revive() {
    // Three seconds of shield; tickPowers() makes it visible on the next frame. With its speed at
    // 0 the monkey drops from where it stands.
    shieldTime_ = 3;
    jump();
    setVelocityY(0);
}

// Returns true when the hit is absorbed. While the revive flag is up, hits are absorbed without
// using the shield; otherwise one hit ends the whole shield, however much time was left.
bool NodeMonkey::consumeShield() {
    if (SceneRun::reviveState().reviving)
        return true;
    if (shieldTime_ <= 0)
        return false;
    shieldTime_ = 0;
    if (shieldNode_)
        shieldNode_->setVisible(false);
    playEffect("everyonebl_she_unary");
    // Ten blinks of 0.2 s make 2 s. They are only a picture: the next hit finds shieldTime_ at 0.
    for (Node* blinking : {figure_, static_cast<Node*>(skeleton_)})
        if (blinking)
            blinking->runAction(
                engine::Repeat::create(engine::Sequence::create({engine::FadeTo::create(0.1f, 128),
                                                                 engine::FadeTo::create(0.1f, 255)}),
                                       kBlinks));
    return true;
}

bool NodeMonkey::kill(const char* animation, bool loop) {
    // Dead is tested first, so a further hit on a dead monkey doesn't spend a shield. True is
    // returned only for the hit that kills.
    if (state_ == MonkeyState::Dead || consumeShield())
        return false;
    state_ = MonkeyState::Dead;
    showFrame(kStillFrame);
    showSkeleton(animation, loop);
    return true;
}

bool NodeMonkey::killByEnemy() {
    return kill("lose_trip", false);
}

bool NodeMonkey::killByObstacle() {
    return kill("lose_rock", true);
}

bool NodeMonkey::killAndFall() {
    if (state_ == MonkeyState::Dead || consumeShield())
        return false;
    // The frame depends on the state before death, so it's chosen before state_ is overwritten.
    showFrame(state_ == MonkeyState::Jumping ? kKnockedJumpingFrame : kKnockedFrame);
    hideSkeleton();
    state_ = MonkeyState::Dead;
    engine::PhysicsBody* body = body_;
    // The body is switched off before the hop, so the action alone moves the holder: 500 up,
    // ending 1000 lower after 1.5 s.
    holder_->runAction(engine::Sequence::create({
        engine::DelayTime::create(0.05f),
        engine::CallFunc::create([body] { body->setEnabled(false); }),
        engine::JumpBy::create(1.5f, {0, -1000}, 500, 1),
    }));
    return true;
}

void NodeMonkey::tickPowers(float dt) {
    // Each timer counts only while above 0, so the frame that crosses it does the ending once:
    // 0.010 left less a step of 0.016 gives -0.006, and the next frame skips the block. A caught
    // monkey hides shield and magnet, but their time runs on.
    if (shieldTime_ > 0) {
        shieldTime_ -= dt;
        if (shieldNode_)
            shieldNode_->setVisible(shieldTime_ > 0 && !caught_);
    }
    if (magnetTime_ > 0) {
        magnetTime_ -= dt;
        if (magnetNode_) {
            magnetNode_->setVisible(magnetTime_ > 0 && !caught_);
            if (engine::PhysicsBody* field = magnetNode_->getPhysicsBody(); field && magnetTime_ <= 0)
                field->setEnabled(false);
        }
    }
    if (rideTime_ > 0) {
        rideTime_ -= dt;
        if (rideTime_ <= 0) {
            // The ride ends in a jump with a last lift; as the state is no longer Riding, update()
            // hides the bird.
            jump();
            setVelocityY(kRideLift);
        }
    }
    if (state_ == MonkeyState::Caught)
        setVelocityY(0);
    // A touch becomes a hold after 0.1 s, which keeps short taps from gliding.
    if (touchTime_ > 0 && totalTime_ - touchTime_ > kHoldSeconds)
        holding_ = true;
}

// One revive point a running spell, and the footsteps.
void NodeMonkey::tickRun(float dt) {
    if (state_ != MonkeyState::Running) {
        // Leaving the run ends the spell, so each new landing has to last over 0.5 s before it
        // records a point.
        runTime_ = 0;
        revivePointTaken_ = false;
        return;
    }
    runTime_ += dt;
    if (!revivePointTaken_ && runTime_ > kReviveSpellSeconds) {
        revivePointTaken_ = true;
        // Passes the distance covered in half a second at the current speed, cut to a whole
        // number.
        if (game_)
            game_->recordRevivePoint(static_cast<int>(LayerRunLevel::speed * kReviveSpellSeconds));
    }
    // The product is odd for about 0.286 s at a time, first from 0.286 s to 0.571 s. The gap of
    // 0.29 s is just longer, so each such stretch gives one step, about every 0.57 s.
    if (static_cast<int>(runTime_ * 3.5f) % 2 == 1 && totalTime_ - lastStepTime_ > kStepGap) {
        playEffect("everyonebl_pat_bank");
        lastStepTime_ = totalTime_;
    }
}

void NodeMonkey::tickGlide(float vy) {
    if (holding_ && state_ != MonkeyState::Diving) {
        // A held touch limits the fall to kGlideSpeed. The glide picture waits for a real fall,
        // below -20, so holding on the way up keeps the jump.
        if (vy < kGlideSpeed)
            setVelocityY(kGlideSpeed);
        if (vy < kGlideStart && (state_ == MonkeyState::Jumping || state_ == MonkeyState::Falling)) {
            state_ = MonkeyState::Gliding;
            showFrame(kStillFrame);
            showSkeleton("gliding2", true);
            teach(NodeRunGuide::kHold);
        }
    } else if (!holding_ && (state_ == MonkeyState::Gliding || state_ == MonkeyState::Jumping) &&
               vy < kFallSpeed) {
        hideSkeleton();
        state_ = MonkeyState::Falling;
        if (timeline_)
            timeline_->gotoFrameAndPlay(kFallFrom, kFallTo, false);
    }
}

void NodeMonkey::walkToFinish(float dt) {
    const float x = holder_->getPositionX() - LayerRunLevel::kSpeed * dt;
    // The walk stops 200 short of the screen's right edge, at 1080 on a width of 1280. Afterwards
    // the Finished state keeps finish() from opening another win layer each frame.
    if (x < LayerRunLevel::screenW - 200) {
        holder_->setPositionX(x);
        return;
    }
    if (state_ != MonkeyState::Finished)
        finish();
}

void NodeMonkey::finish() {
    showSkeleton("stand", true);
    showFrame(kStillFrame);
    state_ = MonkeyState::Finished;
    // Creating the layer already stores the win and its bananas, in LayerRunWin::init(), before
    // it's pushed over the run.
    LayerRunWin* win = LayerRunWin::create();
    if (win && game_)
        SceneRunSnapshot::pushOver(game_->getParent(), win);
}

void NodeMonkey::update(float dt) {
    totalTime_ += dt;
    // Read before tickPowers(), which may set a new speed; tickGlide() judges the one the body
    // brought into this frame.
    const float vy = body_ ? body_->getVelocity().y : 0;
    tickPowers(dt);
    tickRun(dt);
    tickGlide(vy);
    if (LayerRunLevel::isToPos)
        walkToFinish(dt);
    if (state_ == MonkeyState::Riding)
        return;
    // Hiding the bird here covers every way out of a ride, so no state change has to do it.
    if (birdSkeleton_->isVisible())
        birdSkeleton_->setVisible(false);
    if (state_ == MonkeyState::Running && timeline_ && timeline_->getCurrentFrame() >= kStillFrame)
        timeline_->gotoFrameAndPlay(kRunFrom, kRunTo, true);
}
