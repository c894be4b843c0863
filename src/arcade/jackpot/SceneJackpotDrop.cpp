/*
 * Runs a paid ball drop from payment to prize. onDrop pays and, after a short delay, gravity takes
 * the ball; physics contacts and the per-frame update then look for a landing slot, the bottom
 * exit, rest or the time limit. A result goes to showPrize, which grants it and plays the panel,
 * and a drop that lands nowhere goes to endDrop; the panel's sequence and endDrop both call
 * resetBall. playing_ spans payment until the ball is back, and prizeShown_ marks a prize on show.
 * The meter and a watched video call showPrize without a drop.
 */
#include "arcade/jackpot/SceneJackpotDrop.h"

#include <cmath>
#include <string>

#include "app/FramedPopup.h"
#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "app/VideoAdManager.h"
#include "arcade/jackpot/JackpotBoard.h"
#include "engine/Actions.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Timeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"
#include "play/CoinCounter.h"
#include "play/CoinWallet.h"
#include "store/LayerCoinStore.h"
#include "store/SceneShopBase.h"

namespace {
constexpr int kLayoutSlot = 4683;
constexpr int kCloseSlot = 1352;
constexpr int kOpenTo = 130;
constexpr float kFadeSeconds = 0.6f;
constexpr engine::Vec2 kGravity{0, -500};
constexpr float kWideShift = 80;
constexpr float kBackgroundScale = 0.94f;
constexpr float kWideBackgroundScale = 1.06f;
constexpr engine::Vec2 kClosePosition{567.46f, 647.46f};
constexpr int kGuestLabelId = 332;
constexpr const char* kGuestSheet = "wor_corner/jackpot/guests.plist";
constexpr unsigned char kDropGrey = 180;
constexpr unsigned char kGrey = 150;
// An offset from the camera's starting place, not a position: onDrop adds it to cameraStart_, and
// the way back goes to cameraStart_ itself.
constexpr engine::Vec3 kDropCamera{0, -100, -200};
constexpr float kDropCameraSeconds = 1.5f;
constexpr float kBackCameraSeconds = 0.33f;
constexpr float kFallDelay = 0.3f;
constexpr float kBallRestitution = 1.1f;
constexpr float kMeterEmptySeconds = 2.5f;
constexpr float kFreeDropRefreshDelay = 3;
constexpr float kPackCheckSeconds = 1;
// The bottom exit, in the board's space.
constexpr float kExitMinX = 53;
constexpr float kExitMaxX = 78;
constexpr float kExitY = -395;
constexpr float kSlowExitSeconds = 0.64f;
constexpr float kFastExitSeconds = 0.3f;
// A ball slower than this for as long is at rest; a drop that has not landed by the limit ends.
constexpr float kRestSpeed = 3;
constexpr float kRestSeconds = 1;
constexpr float kDropLimitSeconds = 30;
constexpr int kParticleZ = 100;
constexpr float kParticleScale = 2;
constexpr const char* kDropParticle = "frustrated/everyonebl_anc_rubbish.plist";
constexpr const char* kPrizeParticle = "frustrated/everyonebl_pun_nice.plist";
constexpr const char* kCelebrations[] = {
    "frustrated/everyonebl_jac_confetti_a.plist",
    "frustrated/everyonebl_jac_confetti_b.plist",
    "frustrated/everyonebl_jac_confetti_c.plist",
    "frustrated/everyonebl_jac_confetti_d.plist",
};
constexpr const char* kBubbles = "frustrated/everyonebl_jac_bubbles.plist";

// The labels that take a text of the main table.
struct TextRow {
    const char* path;
    int id;
};
// Labels that carry a number are left out: the guest's, the price and the free count are written
// by showGuest, init and refreshDropPanels.
constexpr TextRow kTexts[] = {
    {"title", 319},
    {"drop_button/Text", 320},
    {"free_panel/caption", 321},
    {"video_button/Text", 322},
    {"meter/caption", 323},
    {"price_panel/caption", 324},
    {"hint", 325},
    {"prize_panel/label", 326},
    {"prize_panel/close_button/Text", 327},
    {"rules_caption", 328},
    {"video_caption", 329},
    {"guest_caption", 330},
    {"meter/note", 331},
};

engine::Color3B grey(unsigned char level) {
    return {level, level, level};
}

std::string prizeIconPath(int slot) {
    return "prize_panel/prize_" + std::to_string(slot);
}

// Gives null when the skeleton cannot be made or there is no parent. The result is a plain node,
// so callers that play an animation cast it back and skip that step on null.
engine::Node* addSkeleton(engine::Node* parent, const char* file, const char* atlas, engine::Vec2 at) {
    auto* skeleton = engine::SkeletonAnimation::create(file, atlas);
    if (!skeleton || !parent)
        return nullptr;
    skeleton->setPosition(at);
    parent->addChild(skeleton);
    return skeleton;
}
}  // namespace

engine::Scene* SceneJackpotDrop::createScene() {
    // Gravity belongs to the scene's physics world, so the board needs a scene made with physics.
    // The ball ignores that gravity until startFall turns it on for its body.
    engine::Scene* scene = engine::Scene::createWithPhysics();
    scene->getPhysicsWorld()->setGravity(kGravity);
    SceneJackpotDrop* board = create();
    if (!board)
        return nullptr;
    scene->addChild(board, 0, kName);
    // The camera is set here, after init has run, so nothing called from init can count on it.
    board->camera_ = engine::Camera::getDefaultCameraOf(scene);
    board->cameraStart_ = board->camera_->getPosition3D();
    return scene;
}

bool SceneJackpotDrop::openBoard() {
    engine::Scene* scene = createScene();
    if (scene)
        engine::Director::instance().replaceSceneWithFade(scene, kFadeSeconds);
    return scene != nullptr;
}

bool SceneJackpotDrop::init() {
    if (!engine::Layer::init())
        return false;
    const std::string file = nameFromTable(kLayoutSlot);
    auto& loader = engine::LayoutLoader::instance();
    root_ = loader.createNode(file);
    if (!root_)
        return false;
    markShown();
    addChild(root_);
    if (isWideLayout())
        root_->setPositionX(root_->getPositionX() + kWideShift);
    playLayoutTimeline(root_, file, 0, kOpenTo, false);
    board_ = root_->findChild("board");
    ball_ = board_ ? board_->findChild(jackpot_board::kBallName) : nullptr;
    ballBody_ = board_ ? jackpot_board::build(board_) : nullptr;
    // From here on the board and the ball's body are used without null checks, so a layout that
    // cannot give them has to fail init.
    if (!ballBody_)
        return false;
    jackpot_board::startMotions(board_);
    carrier_ = board_->findChild(jackpot_board::kCarrierName);
    // Starting from the real position keeps the first update from taking the carrier's place on
    // the board for a movement.
    carrierX_ = carrier_ ? carrier_->getPositionX() : 0;
    ball_->setPosition(kBallStart);
    if (auto* background = root_->findChild("bg_1"))
        background->setScale(isWideLayout() ? kWideBackgroundScale : kBackgroundScale);
    prizePanel_ = root_->findChild("prize_panel");
    showIf(prizePanel_, false);
    freePanel_ = root_->findChild("free_panel");
    pricePanel_ = root_->findChild("price_panel");
    freeLabel_ = engine::findChild<engine::ui::Text>(root_, "free_panel/count");
    setLabelText(root_->findChild("price_panel/price"), std::to_string(kPrice));
    meterBar_ = engine::findChild<engine::ui::LoadingBar>(root_, "meter/meter_bar");
    if (auto* coins = CoinCounter::create())
        coins->bindWidget(root_->findChild("coin_counter"), this);
    // Comes before the refreshes and the video skeleton below, which use the button pointers found
    // here.
    bindButtons();
    bindLabels();
    showGuest();
    // Done before refreshDropPanels reads the free drops, so the first count on screen already
    // reflects it.
    giveBackDropInFlight();
    refreshDropPanels();
    refreshMeter();
    addSkeleton(root_, "wor_corner/wor_wedding/jackpot.skel", "wor_corner/wor_wedding/jackpot.atlas",
                {640, 660});
    if (auto* box = dynamic_cast<engine::SkeletonAnimation*>(addSkeleton(
            root_, "wor_corner/wor_eat/jackpot_box.skel", "wor_corner/wor_eat/jackpot_box.atlas", {640, 40})))
        box->setAnimation(0, "box_show_up", false);
    if (auto* video = dynamic_cast<engine::SkeletonAnimation*>(
            addSkeleton(videoButton_, "wor_corner/wor_knapsack/ADvideo.skel",
                        "wor_corner/wor_knapsack/ADvideo.atlas", {60, 60}))) {
        video->setAnimation(0, "animation", true);
        videoSkeleton_ = video;
    }
    // Follows the storing of videoSkeleton_, so a button with no video ready starts with its
    // animation frozen.
    refreshVideoButton();
    if (auto* video = VideoAdManager::create())
        addChild(video);
    auto& center = engine::NotificationCenter::instance();
    center.addObserver(this, "show_coins_store", [this](engine::Ref*) { onShowCoinStore(); });
    center.addObserver(this, "msg_video_watched", [this](engine::Ref*) { onVideoWatched(); });
    auto* contacts = engine::EventListenerPhysicsContact::create();
    contacts->onContactBegin = [this](engine::PhysicsContact& contact) { return onContactBegin(contact); };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(contacts, this);
    playEffect("everyonebl_exp_ancient");
    scheduleUpdate();
    return true;
}

// The observers and the contact listener capture a bare this, so they must be gone before the
// board is; a later notification would otherwise call into a destroyed object.
SceneJackpotDrop::~SceneJackpotDrop() {
    engine::NotificationCenter::instance().removeAllObservers(this);
    engine::EventDispatcher::instance().removeEventListenersForTarget(this);
}

void SceneJackpotDrop::wireButton(engine::ui::Widget* button, void (SceneJackpotDrop::*action)()) {
    if (!button)
        return;
    button->setTouchEnabled(true);
    // One handler serves every button: the captured member pointer is called when applyPressStyle
    // returns true, and other touch events only affect the button's look.
    button->addTouchEventListener([this, action](engine::Ref* sender, engine::ui::TouchEventType type) {
        if (applyPressStyle(static_cast<engine::Node*>(sender), type, PressFeel::GreyOnly))
            (this->*action)();
    });
}

// A button absent from the layout stays null. wireButton and setButtonOn both accept that, so the
// rest of the board still works.
void SceneJackpotDrop::bindButtons() {
    closeButton_ = engine::findChild<engine::ui::Widget>(root_, nameFromTable(kCloseSlot));
    if (closeButton_)
        closeButton_->setPosition(kClosePosition);
    dropButton_ = engine::findChild<engine::ui::Widget>(root_, "drop_button");
    meterButton_ = engine::findChild<engine::ui::Widget>(root_, "meter/meter_button");
    videoButton_ = engine::findChild<engine::ui::Widget>(root_, "video_button");
    prizeCloseButton_ = engine::findChild<engine::ui::Widget>(root_, "prize_panel/close_button");
    wireButton(closeButton_, &SceneJackpotDrop::onClose);
    wireButton(dropButton_, &SceneJackpotDrop::onDrop);
    wireButton(meterButton_, &SceneJackpotDrop::onMeter);
    wireButton(videoButton_, &SceneJackpotDrop::onVideo);
    wireButton(prizeCloseButton_, &SceneJackpotDrop::onPrizeClose);
}

void SceneJackpotDrop::bindLabels() {
    for (const TextRow& row : kTexts)
        setLabelTextById(root_->findChild(row.path), row.id);
}

void SceneJackpotDrop::showGuest() {
    const int guest = guestIndex();
    setLabelText(root_->findChild("guest_label"), localString(kGuestLabelId) + " " + std::to_string(guest));
    // The sheet is loaded before a frame is asked for by name. Frame names run one ahead of the
    // index: guest 2 is labelled 2 and uses unb_taxi_call3.png.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kGuestSheet);
    if (auto* picture = dynamic_cast<engine::Sprite*>(root_->findChild("guest_picture")))
        picture->setSpriteFrame("unb_taxi_call" + std::to_string(guest + 1) + ".png");
}

// Keeps touch and colour in step, so a button that looks grey through this method also refuses
// taps.
void SceneJackpotDrop::setButtonOn(engine::ui::Widget* button, bool on, unsigned char greyLevel) {
    if (!button)
        return;
    button->setEnabled(on);
    button->setColor(on ? engine::Color3B::white() : grey(greyLevel));
}

// Shows one of the two panels, never both: the free count from one free drop up, the price at
// none. Call it after anything that changes freeDrops().
void SceneJackpotDrop::refreshDropPanels() {
    const int free = freeDrops();
    showIf(freePanel_, free > 0);
    showIf(pricePanel_, free <= 0);
    setLabelText(freeLabel_, std::to_string(free));
}

void SceneJackpotDrop::refreshMeter() {
    if (meterBar_)
        meterBar_->setPercent(meterPercent(meterPresses()));
    setButtonOn(meterButton_, meterReady(), kGrey);
}

void SceneJackpotDrop::refreshVideoButton() {
    const bool ready = VideoAdManager::isReady;
    setButtonOn(videoButton_, ready, kGrey);
    // A time scale of 0 holds the skeleton on its current pose instead of hiding it, and 1 lets it
    // go on from there.
    if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(videoSkeleton_))
        skeleton->setTimeScale(ready ? 1 : 0);
}

// The ball's position is in the board's space, while landingSlot is given the layer's, so it goes
// through world space. The exit limits in update are in the board's space and take the raw
// position.
engine::Vec2 SceneJackpotDrop::ballInLayer() const {
    return convertToNodeSpace(board_->convertToWorldSpace(ball_->getPosition()));
}

void SceneJackpotDrop::moveCameraTo(engine::Vec3 position, float seconds) {
    if (!camera_)
        return;
    // A move still running would pull against the new one, as when a quick drop ends before the
    // 1.5 seconds of the outward move are over.
    camera_->stopAllActions();
    camera_->runAction(engine::MoveTo3D::create(seconds, position));
}

void SceneJackpotDrop::hidePegGlows() {
    // Glow numbers start at 1, matching the peg tags that onContactBegin reads.
    for (int k = 1; k <= jackpot_board::kPegs; ++k)
        showIf(board_->findChild(jackpot_board::glowPath(k)), false);
}

void SceneJackpotDrop::onDrop() {
    // A prize on show (from the meter or a video) puts the ball back when its panel opens.
    if (playing_ || prizeShown_)
        return;
    // The drop is paid as it is asked for; the ball only falls a moment later.
    if (!payDrop()) {
        // Nothing has changed yet at this point, so the board is ready for another try once the
        // store, opened by onShowCoinStore, is closed.
        engine::NotificationCenter::instance().postNotification("show_coins_store");
        return;
    }
    refreshDropPanels();
    // Set before the delay rather than at the fall, so that a second tap, the meter or the close
    // button is already refused during those 0.3 seconds.
    playing_ = true;
    moveCameraTo(cameraStart_ + kDropCamera, kDropCameraSeconds);
    playEffect("everyonebl_rob_cow");
    setButtonOn(dropButton_, false, kDropGrey);
    addParticle(board_, kDropParticle, ball_->getPosition(), {0.5f, 0.5f}, kParticleScale);
    // Above 1, a bounce may add speed instead of losing it, which is one reason checkLanded needs
    // a time limit.
    ballBody_->setRestitution(kBallRestitution);
    ballBody_->setRotationEnable(true);
    ballBody_->setVelocity({});
    ballBody_->setAngularVelocity(0);
    // Glows lit by the last drop stay on until this point.
    hidePegGlows();
    callAfterDelay(
        this, [this] { startFall(); }, kFallDelay);
}

void SceneJackpotDrop::startFall() {
    // The call comes late, so it checks that the drop is still on and leaves a ball that resetBall
    // has put back where it is.
    if (!playing_)
        return;
    // This also marks the start of the fall for checkLanded, which would otherwise count the
    // motionless wait as rest.
    ballBody_->setGravityEnable(true);
    if (closeButton_)
        closeButton_->setColor(grey(kGrey));
}

bool SceneJackpotDrop::onContactBegin(engine::PhysicsContact& contact) {
    // Contacts without the ball pass through unchanged. Once putFirst succeeds the ball is the
    // first body, so node B is what it touched.
    if (!contact.putFirst(ballBody_))
        return true;
    const int tag = contact.getNodeB()->getTag();
    // Tags 1 to kPegs light a glow; the sound covers the tags from 1 up to, but not including,
    // kLastObstacle.
    if (tag >= 1 && tag <= jackpot_board::kPegs)
        showIf(board_->findChild(jackpot_board::glowPath(tag)), true);
    if (tag >= 1 && tag < jackpot_board::kLastObstacle)
        playEffect("everyonebl_foo_traveller");
    // Landing is decided by the ball's place, not by what it touched. The prizeShown_ check keeps
    // further contacts of a landed ball from granting a second prize.
    if (playing_ && !prizeShown_)
        if (const std::optional<int> slot = landingSlot(ballInLayer()))
            land(*slot);
    return true;
}

void SceneJackpotDrop::land(int slot) {
    playEffect("everyonebl_jea_path");
    showPrize(slot);
}

void SceneJackpotDrop::update(float dt) {
    secondTick_ += dt;
    if (secondTick_ >= kPackCheckSeconds) {
        // Subtracting keeps the remainder, so the checks do not drift: at 1.02 seconds, 0.02 goes
        // towards the next one.
        secondTick_ -= kPackCheckSeconds;
        checkBoughtPacks();
    }
    if (carrier_) {
        const float x = carrier_->getPositionX();
        // A carrier that has not moved since the last frame keeps its last direction, which
        // leaveThroughExit relies on.
        if (x != carrierX_)
            carrierRight_ = x > carrierX_;
        carrierX_ = x;
    }
    if (!playing_ || prizeShown_)
        return;
    const engine::Vec2 at = ball_->getPosition();
    // exitTaken_ lets the exit be taken once per drop; resetBall clears it.
    if (!exitTaken_ && at.x >= kExitMinX && at.x <= kExitMaxX && at.y <= kExitY)
        return leaveThroughExit();
    checkLanded(dt);
}

void SceneJackpotDrop::leaveThroughExit() {
    exitTaken_ = true;
    ballBody_->setGravityEnable(false);
    ballBody_->setVelocity({});
    ballBody_->setAngularVelocity(0);
    // Out of the board's way while it drops into the carrier's run.
    ballBody_->setEnabled(false);
    ball_->setPositionX(kBallStart.x);
    // The windows mirror each other around x = 55. A carrier at 30 heading right is on its way in,
    // so the ball takes 0.64 seconds; at 30 heading left it is moving off, and the ball takes 0.3.
    const bool carrierComing =
        carrierRight_ ? carrierX_ > -20 && carrierX_ < 46 : carrierX_ > 64 && carrierX_ < 130;
    const float seconds = carrierComing ? kSlowExitSeconds : kFastExitSeconds;
    ball_->runAction(
        engine::Sequence::create({engine::MoveTo::create(seconds, kExitEnd), engine::Hide::create()}));
    // The prize is fixed already and the carrier only affects the timing. The panel puts the ball
    // back 1.6 seconds in, well after the longer exit move has ended.
    showPrize(kExitSlot);
}

void SceneJackpotDrop::checkLanded(float dt) {
    if (!ballBody_->isGravityEnabled())
        return;
    fallSeconds_ += dt;
    const engine::Vec2 v = ballBody_->getVelocity();
    // Rest must last a full second without a break, since one faster frame resets the count. A
    // velocity of (2, 2) has speed 2.83 and counts as rest; (3, 0) does not. This keeps the top of
    // a bounce from passing for a landing.
    restSeconds_ = std::hypot(v.x, v.y) < kRestSpeed ? restSeconds_ + dt : 0;
    if (restSeconds_ < kRestSeconds && fallSeconds_ < kDropLimitSeconds)
        return;
    // A ball that settles without a new touch, or is still going at the limit: where it is decides,
    // and nowhere ends the drop.
    if (const std::optional<int> slot = landingSlot(ballInLayer()))
        return land(*slot);
    endDrop();
}

// Ends a drop without a prize: there is no panel to wait for, so the ball is back and the buttons
// are on at once.
void SceneJackpotDrop::endDrop() {
    settleDrop();
    moveCameraTo(cameraStart_, kBackCameraSeconds);
    resetBall();
}

void SceneJackpotDrop::showPrize(int slot) {
    if (slot < 0 || slot >= kPrizeSlots)
        return;
    // Raised first, so that contacts and updates arriving during the show leave the ball alone.
    // playing_ stays as it was until resetBall, which keeps the close button refused after a drop.
    prizeShown_ = true;
    ballBody_->setVelocity({});
    if (slot == kExitSlot)
        ballBody_->setAngularVelocity(0);
    // A prize from the meter or a video has no paid drop behind it, so there is nothing to settle.
    if (playing_)
        settleDrop();
    // Granted before any animation starts, so cutting the show short does not affect the prize.
    grantPrize(slot);
    if (slot == kFreeDropSlot) {
        refreshDropPanels();
        callAfterDelay(
            this, [this] { refreshDropPanels(); }, kFreeDropRefreshDelay);
    }
    if (auto* effect =
            addParticle(board_, kPrizeParticle, ball_->getPosition(), {0.5f, 0.5f}, kParticleScale))
        effect->setLocalZOrder(kParticleZ);
    popPrizeIcon(slot);
    runPrizePanel();
}

void SceneJackpotDrop::popPrizeIcon(int slot) {
    // The icon of the previous prize is left visible when its animation ends, so all are hidden
    // before the new one is chosen.
    for (int k = 0; k < kPrizeSlots; ++k)
        showIf(root_->findChild(prizeIconPath(k)), false);
    engine::Node* icon = root_->findChild(prizeIconPath(slot));
    if (!icon)
        return;
    icon->stopAllActions();
    icon->setScale(0.1f);
    // The icon appears after 1.62 seconds, just after the panel has faded in at 1.5, then swells
    // to 1.3 and settles at full size.
    icon->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.2f), engine::DelayTime::create(0.41666666f), engine::Show::create(),
         engine::ScaleTo::create(0.18f, 1.3f), engine::ScaleTo::create(0.18f, 1)}));
}

void SceneJackpotDrop::runPrizePanel() {
    if (!prizePanel_)
        return;
    if (auto* rays = prizePanel_->findChild("rays")) {
        rays->stopAllActions();
        rays->setVisible(false);
        // Two full turns in four seconds would last until 5.63, longer than the panel stays up, so
        // the rays keep turning until it is gone.
        rays->runAction(
            engine::Sequence::create({engine::DelayTime::create(1.53f), engine::Show::create(),
                                      engine::ScaleTo::create(0.1f, 1), engine::RotateBy::create(4, 720)}));
    }
    if (auto* glow = prizePanel_->findChild("glow")) {
        glow->stopAllActions();
        glow->setVisible(false);
        glow->setScale(0.1f);
        glow->runAction(engine::Sequence::create(
            {engine::DelayTime::create(1.3f), engine::DelayTime::create(0.41666666f), engine::Show::create(),
             engine::ScaleTo::create(0.18f, 1.3f), engine::ScaleTo::create(0.18f, 1)}));
    }
    if (auto* label = prizePanel_->findChild("label")) {
        label->stopAllActions();
        label->setVisible(false);
        label->setScale(5);
        label->setOpacity(0);
        label->setPosition(29.45f, 646.82f);
        // Shown at 1.42 seconds, the label drops 180 units while shrinking from 5 to 0.6, grows to
        // 1 and holds. It hides at 2.5, just before the panel starts to fade at 2.6.
        label->runAction(engine::Sequence::create(
            {engine::DelayTime::create(1.41666666f), engine::Show::create(),
             engine::Spawn::create({engine::FadeIn::create(0.25f), engine::ScaleTo::create(0.41666666f, 0.6f),
                                    engine::MoveTo::create(0.41666666f, {29.45f, 466.82f})}),
             engine::ScaleTo::create(0.16666667f, 1), engine::DelayTime::create(0.5f),
             engine::Hide::create()}));
    }
    // Off until the sequence below has put the ball back, so the panel cannot be closed before
    // then.
    setButtonOn(prizeCloseButton_, false, kGrey);
    engine::Node* panel = prizePanel_;
    panel->stopAllActions();
    // Timed from the call: confetti at 0.5 seconds, panel and camera return at 1, fully faded in
    // at 1.5, ball and close button back at 1.6, fade-out from 2.6, hidden at 3.1. The delays of
    // the icon, rays, glow and label are set against these times, so change them together.
    panel->runAction(engine::Sequence::create({
        engine::Hide::create(),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this] {
            for (const char* effect : kCelebrations)
                addParticle(prizePanel_, effect, {640, 360}, {0.5f, 0.5f}, 1);
        }),
        engine::DelayTime::create(0.5f),
        engine::Show::create(),
        engine::CallFunc::create([this] {
            playEffect("everyonebl_bui_nearest");
            addParticle(prizePanel_, kBubbles, {640, 360}, {0.5f, 0.5f}, 1);
            playEffect("bubble_pop_cheer");
            moveCameraTo(cameraStart_, kBackCameraSeconds);
        }),
        engine::FadeIn::create(0.5f),
        engine::DelayTime::create(0.1f),
        engine::CallFunc::create([this] {
            // A new drop may start from here, while the panel stays up for another 1.5 seconds.
            resetBall();
            setButtonOn(prizeCloseButton_, true, kGrey);
        }),
        engine::DelayTime::create(1),
        engine::FadeOut::create(0.5f),
        engine::Hide::create(),
    }));
}

void SceneJackpotDrop::resetBall() {
    // Stops an exit move, whose final Hide would otherwise make the ball vanish again. Together
    // with the next lines this undoes leaveThroughExit and onDrop, and it may be called twice in a
    // row without harm.
    ball_->stopAllActions();
    ballBody_->setEnabled(true);
    ballBody_->setGravityEnable(false);
    ballBody_->setVelocity({});
    ballBody_->setAngularVelocity(0);
    ballBody_->setRotationEnable(false);
    ball_->setPosition(kBallStart);
    ball_->setRotation(0);
    ball_->setVisible(true);
    setButtonOn(dropButton_, true, kDropGrey);
    setButtonOn(closeButton_, true, kGrey);
    // The flags and both timers are cleared together: a leftover restSeconds_ or fallSeconds_
    // would count against the next drop.
    playing_ = false;
    prizeShown_ = false;
    exitTaken_ = false;
    restSeconds_ = 0;
    fallSeconds_ = 0;
    refreshDropPanels();
}

void SceneJackpotDrop::onPrizeClose() {
    // The panel stays open a moment after the ball is back: a drop started meanwhile goes on.
    if (!playing_)
        resetBall();
    if (!prizePanel_)
        return;
    // Cancels what is left of the panel's own sequence, so its later fade-out does not run on top
    // of this one.
    prizePanel_->stopAllActions();
    setButtonOn(prizeCloseButton_, false, kGrey);
    prizePanel_->runAction(engine::Sequence::create({engine::FadeOut::create(0.5f), engine::Hide::create()}));
}

void SceneJackpotDrop::onMeter() {
    if (playing_)
        return;
    playEffect(kSoundButton);
    if (!meterReady())
        return;
    setButtonOn(meterButton_, false, kGrey);
    const int presses = pressMeter();
    const float percent = meterPercent(presses);
    if (meterBar_) {
        // A bar still emptying from an earlier full meter would overwrite the new percentage on
        // the next frame.
        meterBar_->stopAllActions();
        meterBar_->setPercent(percent);
    }
    // Short of the last step, a press only moves the bar. The press that reaches it empties the
    // bar over 2.5 seconds and pays out a free drop.
    if (presses < static_cast<int>(kMeterSteps.size()))
        return;
    if (meterBar_)
        meterBar_->runAction(engine::ProgressFromTo::create(kMeterEmptySeconds, percent, 0));
    showPrize(kFreeDropSlot);
}

void SceneJackpotDrop::onVideo() {
    if (playing_ || !VideoAdManager::isReady)
        return;
    playEffect(kSoundButton);
    // The answer comes back through the msg_video_watched notification, handled in onVideoWatched.
    VideoAdManager::request(kVideoJackpotDrop);
}

void SceneJackpotDrop::onVideoWatched() {
    // The notification does not say which video it was for, so those requested elsewhere are
    // dropped here.
    if (!VideoAdManager::watchedFor(kVideoJackpotDrop))
        return;
    refreshVideoButton();
    // A video watched while a ball falls must not end that drop: its free drop comes without the show.
    if (playing_) {
        grantPrize(kFreeDropSlot);
        return refreshDropPanels();
    }
    showPrize(kFreeDropSlot);
}

void SceneJackpotDrop::onClose() {
    // Leaving is refused from the payment until resetBall, which includes the prize show that
    // follows a drop.
    if (playing_)
        return;
    playEffect(kSoundPopupClose);
    // Ends the ball checks and the pack polling before the move to the home scene begins.
    unscheduleUpdate();
    SceneHome::enterHome(EnterLevelFromType::EventClosed);
}

void SceneJackpotDrop::onShowCoinStore() {
    // The parent is the scene that createScene put the board in; the store goes on it, not on this
    // layer.
    if (engine::Node* scene = getParent())
        LayerCoinStore::showOn(scene);
}

// Polled about once a second from update, so coin packs bought while the board is open are
// credited without leaving it.
void SceneJackpotDrop::checkBoughtPacks() {
    if (engine::Node* scene = getParent())
        SceneShopBase::creditCoinPacks(scene);
}
