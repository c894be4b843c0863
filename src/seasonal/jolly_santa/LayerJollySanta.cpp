/*
 * Runs the event's main screen, where blocks slide in one after another and a tap makes the panda
 * jump onto them to raise the tower. startRun launches the blocks, step moves the jump and tests
 * the next block, and land or fall settles the outcome through JollySantaState. busy_ shuts out
 * button presses and jumps while a sequence plays, and running_ marks a run in progress, so each
 * sequence must leave both flags right for the next. height_ and gifts_ are screen copies of the
 * saved values, reread by refreshAll. The shop door, pack panel and gift reveal are timed
 * animations on the same layer.
 */
#include "seasonal/jolly_santa/LayerJollySanta.h"

#include <algorithm>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/PriceCaption.h"
#include "app/PurchaseRegistry.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"
#include "seasonal/jolly_santa/JollySantaPopups.h"

namespace {
using S = JollySantaState;

constexpr const char* kTable = "table_level_panda_maze.csv";
constexpr const char* kPanda = "wor_corner/wor_control/jolly_santa_panda.skel";
constexpr const char* kPandaAtlas = "wor_corner/wor_control/jolly_santa_panda.atlas";
constexpr const char* kBlockImage = "loop/thanksgiving/seal/unbo_delegate.png";
constexpr const char* kGiftBox = "loop/thanksgiving/vill_price.csb";
constexpr const char* kGiftTopic = "loop/thanksgiving/vill_topic.csb";
constexpr const char* kBonusEffect = "loop/thanksgiving/vill_motion.csb";
constexpr const char* kNewPackEffect = "loop/thanksgiving/vill_session.csb";
constexpr const char* kGiftParticles = "loop/thanksgiving/pound/taxi_component.plist";
constexpr int kPandaZ = 2;
constexpr int kPandaTag = 107;
// Blocks wait at this x, or the wide one, and slide to x 0; testBlock ignores a block until it has
// passed kTestFromX on the way.
constexpr float kStartX = -420;
constexpr float kStartXWide = -500;
constexpr float kTestFromX = -110;
constexpr float kBlockHalfWidth = 72.5f;
constexpr float kBlockHalfHeight = 40;
constexpr float kPandaHalf = 30;
constexpr float kMissLeft = 700;
constexpr float kMissLeftWide = 780;
constexpr float kJumpTime = 0.4f;
constexpr float kJumpSpeed = 24;
constexpr float kGuideStep = 0.01f;
constexpr float kSettle = 8.0f / 55;
constexpr float kSettleHeight = 80;
constexpr float kFadeSeconds = 0.6f;
// Indexed by the stage less one, so stages 1, 2 and 3 rest at 0, 32 and 66 percent.
constexpr std::array<float, 3> kLevelBarPercent = {0, 32, 66};
constexpr std::array<float, S::kPacks> kPanelIconScale = {0.42f, 0.4f, 0.4f, 0.4f, 0.38f};

std::string name(int slot) {
    return nameFromTable(slot);
}
std::string numbered(int slot, int n) {
    return nameFromTable(slot) + std::to_string(n);
}
template <typename N = engine::Node>
N* at(engine::Node* root, std::initializer_list<int> slots) {
    return engine::findChild<N>(root, slotPath(slots));
}
void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}
void play(engine::Timeline* timeline, int from, int to, bool loop = false) {
    if (timeline)
        timeline->gotoFrameAndPlay(from, to, loop);
}
void hold(engine::Timeline* timeline, int frame) {
    if (timeline)
        timeline->gotoFrameAndPause(frame);
}
float wide(float narrow, float wideValue) {
    return isWideLayout() ? wideValue : narrow;
}
// A button popping in or out: up to 1.1, then to its size.
engine::FiniteTimeAction* pop(float delay, float up, float down, float to) {
    return engine::Sequence::create({engine::DelayTime::create(delay), engine::ScaleTo::create(up, 1.1f),
                                     engine::ScaleTo::create(down, to)});
}
}  // namespace

// Looks among the node's children first and then among its siblings. The popups opened here are
// added to this layer's parent, so a search starting from one of them succeeds through the second
// lookup.
LayerJollySanta* LayerJollySanta::find(engine::Node* node) {
    if (!node)
        return nullptr;
    if (auto* screen = node->getChildByName<LayerJollySanta>(name(kNameSlot)))
        return screen;
    engine::Node* parent = node->getParent();
    return parent ? parent->getChildByName<LayerJollySanta>(name(kNameSlot)) : nullptr;
}

bool LayerJollySanta::init() {
    if (!engine::Layer::init())
        return false;
    playEffect(kSoundPopupOpen);
    height_ = S::height();
    gifts_ = S::gifts();
    doorRunning_ = S::doorRunning();
    const PopupLayout layout = openPopupLayout(this, name(2818), 50);
    if (!layout.root)
        return false;
    root_ = layout.root;
    timeline_ = layout.timeline;
    findNodes();
    setAnimation(Stand);
    // A door already closed when the screen opens skips the closing animation: frame 25 is where
    // startDoor's playback ends, so the door is simply held there.
    if (doorRunning_) {
        show(shopButton_, false);
        show(tipButton_, false);
        show(decoration_, false);
        show(countdown_, true);
        hold(doorTimeline_.get(), 25);
    }
    refreshAll();
    schedule([this](float dt) { step(dt); }, kStep, "tower_step");
    if (doorRunning_) {
        updateDoorCountdown();
        schedule([this](float) { updateDoorCountdown(); }, 1.0f, "door_countdown");
    }
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // Returning true claims the touch, which is needed for onTouchEnded to be called; that call is
    // what starts a jump.
    listener_->onTouchBegan = [](engine::Touch*) { return true; };
    listener_->onTouchEnded = [this](engine::Touch*) { onTouchEnded(); };
    engine::Node* backdrop = at(root_, {1});
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                               backdrop ? backdrop : root_);
    // The captured RefPtr keeps the layer alive until the delayed call has run, even if it is
    // removed from the scene before then. The other delayed sequences in this class use the same
    // pattern.
    engine::RefPtr<LayerJollySanta> self(this);
    callAfterDelay(
        this,
        [self] {
            self->busy_ = false;
            self->showGuide(EventGuide::JollySantaGuide1, self->startHolder_);
            // A congratulation left unseen (the app stopped before it opened) opens now.
            if (S::congratsDue())
                self->openCongrats();
        },
        kOpenSeconds);
    return true;
}

LayerJollySanta::~LayerJollySanta() = default;

void LayerJollySanta::findNodes() {
    if (engine::Node* bg = engine::findChild<engine::Node>(root_, "bg_1")) {
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        // Scales the background to cover the view, taking the larger ratio so no edge shows. At
        // 1600 by 768 the ratios are about 1.15 and 1, so it grows to 1.15 and overflows
        // vertically. A view no larger than 1386 by 768 keeps the layout's own scale.
        if (visible.width > 1386 || visible.height > 768)
            bg->setScale(std::max(visible.width / 1386, visible.height / 768));
    }
    addPopupBackdrop(at(root_, {1}));
    closeButton_ = at<engine::ui::Widget>(root_, {12});
    wire(closeButton_, Close);
    wire(at<engine::ui::Widget>(root_, {2819, 111}), Help);
    shopBox_ = at(root_, {2820});
    shopButton_ = at<engine::ui::Widget>(shopBox_, {44});
    wire(shopButton_, Shop);
    setLabelText(engine::findChild<engine::Node>(shopButton_, "Text"), priceCaption(S::kPriceCents));
    tipButton_ = at<engine::ui::Widget>(shopBox_, {111});
    wire(tipButton_, Tip);
    for (int p = 0; p < S::kPacks; ++p) {
        previews_[static_cast<size_t>(p)] = engine::findChild<engine::Node>(shopBox_, numbered(2845, p + 1));
        // Pack previews take tags 4 to 8, which onButton turns back into pack 0 to 4. The named
        // buttons must keep out of that range, because their cases are matched first.
        wire(dynamic_cast<engine::ui::Widget*>(previews_[static_cast<size_t>(p)]), 4 + p);
    }
    startHolder_ = at(root_, {2851});
    holderTimeline_ = playLayoutTimeline(startHolder_, name(2853), 0, 0, false);
    startButton_ = at<engine::ui::Widget>(startHolder_, {2852});
    wire(startButton_, Start);
    ticketLabel_ = at<engine::ui::Text>(root_, {2854, 2855});
    engine::Node* levelBox = at(root_, {2836});
    levelBar_ = at<engine::ui::LoadingBar>(levelBox, {130});
    for (int k = 0; k < 2; ++k)
        levelMarkers_[static_cast<size_t>(k)] =
            engine::findChild<engine::Node>(levelBox, numbered(2835, k + 1));
    engine::Node* gifts = at(root_, {106});
    towerBar_ = at<engine::ui::LoadingBar>(gifts, {130});
    engine::Node* badgeBox = at(root_, {2838});
    badgeTimeline_ = playLayoutTimeline(badgeBox, name(2839), 0, 0, false);
    for (int g = 0; g < S::kGifts; ++g) {
        const auto i = static_cast<size_t>(g);
        giftBoxes_[i] = engine::findChild<engine::Node>(gifts, "gift_" + std::to_string(g + 1));
        giftTimelines_[i] = playLayoutTimeline(giftBoxes_[i], kGiftBox, 0, 0, false);
        badges_[i] = engine::findChild<engine::Node>(at(badgeBox, {470}), "more_" + std::to_string(g + 1));
    }
    tower_ = at(root_, {2439});
    // The layout's own block is hidden because the tower is built from the sprites created below.
    // They get no position here; layoutTower places them.
    show(engine::findChild<engine::Node>(tower_, "block"), false);
    marker_ = at(tower_, {2859});
    markerTimeline_ = playLayoutTimeline(marker_, name(2860), 0, 0, false);
    for (int i = 0; i < kBlocks; ++i) {
        auto* block = engine::Sprite::create(kBlockImage);
        tower_->addChild(block);
        blocks_.push_back(block);
    }
    pandaHolder_ = at(root_, {185});
    panda_ = engine::SkeletonAnimation::create(kPanda, kPandaAtlas, 1);
    if (pandaHolder_)
        pandaHolder_->addChild(panda_, kPandaZ, kPandaTag);
    tapHint_ = at(root_, {2828});
    guideTarget_ = at(root_, {142});
    hideTapHints();
    introHint_ = at(root_, {2856});
    hintTimeline_ = playLayoutTimeline(introHint_, name(2857), 0, 0, false);
    engine::Node* doorGroup = at(root_, {2863});
    engine::Node* door = at(doorGroup, {2864});
    if (door) {
        door->setPositionX(wide(210.66f, 209));
        door->setScale(1.06f);
    }
    doorTimeline_ = playLayoutTimeline(door, name(2865), 0, 0, false);
    countdown_ = at(doorGroup, {2866});
    show(countdown_, false);
    countdownLabel_ = at<engine::ui::Text>(countdown_, {1350});
    decoration_ = at(doorGroup, {2862});
    sessionHolder_ = at(root_, {2846});
}

// A widget missing from the layout is skipped, so its button just does nothing. Presses are
// dropped while busy_ is set, and the action runs when applyPressStyle reports true.
void LayerJollySanta::wire(engine::ui::Widget* widget, int tag) {
    if (!widget)
        return;
    widget->setTag(tag);
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([this, widget](engine::Ref*, engine::ui::TouchEventType type) {
        if (busy_)
            return;
        if (applyPressStyle(widget, type))
            onButton(widget, widget->getTag());
    });
}

engine::ui::Widget* LayerJollySanta::button(Button b) const {
    switch (b) {
        case Close:
            return closeButton_;
        case Shop:
            return shopButton_;
        case Start:
            return startButton_;
        case Tip:
            return tipButton_;
        default:
            return at<engine::ui::Widget>(root_, {2819, 111});
    }
}

// Returns null outside the created blocks, which lets callers ask for the next one or two blocks
// near the top of the tower without checking the height first.
engine::Sprite* LayerJollySanta::block(int i) const {
    return i >= 0 && i < static_cast<int>(blocks_.size()) ? blocks_[static_cast<size_t>(i)] : nullptr;
}

// The type indexes kNames directly, so the enum's order has to match the list. Stand loops. Land
// and Miss play once and then fall back to the looping stand, while the fail animations wait for
// fall() to set the next one.
void LayerJollySanta::setAnimation(int type) {
    if (!panda_)
        return;
    static const char* const kNames[] = {"start", "jump", "jump1", "fail1", "fail2", "miss"};
    panda_->setAnimation(0, kNames[type], type == Stand);
    if (type == Land || type == Miss)
        panda_->addAnimation(0, "start", true);
}

void LayerJollySanta::refreshDisplay() {
    setLabelText(ticketLabel_, std::to_string(S::tickets()));
    setLabelTextById(engine::findChild<engine::Node>(startButton_, "Text"), S::towerComplete() ? 617 : 616);
}

// Redraws everything at once from the saved state, without animating the bars or gift boxes. Use
// it when the state has changed as a whole; land() uses refreshGiftProgress for the gradual change
// instead.
void LayerJollySanta::refreshAll() {
    height_ = S::height();
    gifts_ = S::gifts();
    refreshDisplay();
    // The pack on offer follows the gift count: no gifts shows the first preview and 4 gifts shows
    // the fifth.
    for (int p = 0; p < S::kPacks; ++p)
        show(previews_[static_cast<size_t>(p)], p == gifts_);
    const int stage = S::stage() - 1;
    if (levelBar_)
        levelBar_->setPercent(kLevelBarPercent[static_cast<size_t>(stage % 3)]);
    for (int k = 0; k < 2; ++k)
        show(levelMarkers_[static_cast<size_t>(k)], stage >= k + 1);
    for (int g = 0; g < S::kGifts; ++g) {
        const auto i = static_cast<size_t>(g);
        // Frame 50 is where revealNewGift's opening playback ends, so gifts already won appear
        // open at once.
        hold(giftTimelines_[i].get(), g < gifts_ ? 50 : 0);
        if (giftBoxes_[i])
            giftBoxes_[i]->setColor(g < gifts_ ? engine::Color3B::white() : engine::Color3B{150, 150, 150});
        show(badges_[i], g + 1 == gifts_);
    }
    hold(badgeTimeline_.get(), gifts_ > 0 ? 120 : 0);
    if (towerBar_)
        towerBar_->setPercent(static_cast<float>(height_) / S::kTopHeight * 100);
    layoutTower();
}

// Block i sits i rises above the tower's origin, and blocks 0 to height_ are visible, so a tower
// of height 0 still has one block to stand on. Gift-dependent parts use gifts_ as it stands, so a
// caller that changed the gifts must refresh it first.
void LayerJollySanta::layoutTower() {
    height_ = S::height();
    for (int i = 0; i < kBlocks; ++i) {
        engine::Sprite* b = blocks_[static_cast<size_t>(i)];
        // Clears any slide left over from the last run, which would otherwise go on moving the
        // block after it is placed.
        b->stopAllActions();
        b->setPosition(i <= height_ ? 0 : wide(kStartX, kStartXWide), kBlockRise * static_cast<float>(i));
        b->setVisible(i <= height_);
    }
    const bool markerShown = gifts_ < S::kGifts;
    show(marker_, markerShown);
    if (marker_ && markerShown) {
        marker_->setPositionY(static_cast<float>(S::kGiftMarkerY[static_cast<size_t>(gifts_)]));
        for (int g = 0; g < S::kGifts; ++g)
            show(engine::findChild<engine::Node>(marker_, "gift/gift_" + std::to_string(g + 1)), g == gifts_);
    }
    tower_->stopAllActions();
    // Lowers the tower by its own height, so the top block always ends up at kTowerY and the panda
    // can stay at y 0 whatever the height. At height 6 the tower sits six rises down.
    tower_->setPositionY(kTowerY - kBlockRise * static_cast<float>(height_));
    tower_->setOpacity(0);
    tower_->runAction(engine::FadeIn::create(kFadeSeconds));
    panda_->stopAllActions();
    panda_->setPosition(0, 0);
    panda_->setOpacity(0);
    panda_->runAction(engine::FadeIn::create(kFadeSeconds));
}

// Animates the bar over half a second and recolors the boxes, but leaves their lids alone; the
// opening is played by revealNewGift.
void LayerJollySanta::refreshGiftProgress() {
    for (int g = 0; g < S::kGifts; ++g)
        if (engine::Node* box = giftBoxes_[static_cast<size_t>(g)])
            box->setColor(g < gifts_ ? engine::Color3B::white() : engine::Color3B{150, 150, 150});
    if (towerBar_)
        towerBar_->runAction(
            engine::ProgressTo::create(0.5f, static_cast<float>(height_) / S::kTopHeight * 100));
}

void LayerJollySanta::hideTapHints() {
    show(tapHint_, false);
    show(guideTarget_, false);
}

// Pause freezes the slides with their remaining time so that Resume can continue them, while Stop
// discards them. Every mode also hides the tap hints.
void LayerJollySanta::controlRunners(int mode) {
    hideTapHints();
    for (int i = 0; i < kBlocks; ++i) {
        engine::Sprite* b = blocks_[static_cast<size_t>(i)];
        switch (mode) {
            case Launch:
                if (i <= height_)
                    break;
                b->setPositionX(wide(kStartX, kStartXWide));
                // Delays are counted from the first block above the tower. At height 5, block 6
                // starts at once, block 7 after one gap and block 8 after two.
                b->runAction(engine::Sequence::create(
                    {engine::DelayTime::create(static_cast<float>(i - height_ - 1) * kBlockGap),
                     engine::MoveTo::create(kBlockSeconds, {0, kBlockRise * static_cast<float>(i)})}));
                break;
            case Stop:
                b->stopAllActions();
                break;
            case Pause:
                b->pause();
                break;
            default:
                b->resume();
                break;
        }
    }
}

// The jump starts before the blocks move again, so the guided tap meets the block where it was
// paused. onTouchEnded refuses while busy_ is set, which is why step() clears it before showing
// the guide.
void LayerJollySanta::continueGuide(int /*tag*/) {
    onTouchEnded();
    controlRunners(Resume);
}

// busy_ is set for the whole jump, so there is no second jump in the air. It is released by
// finishLanding after a landing or at the end of fall().
void LayerJollySanta::onTouchEnded() {
    if (busy_ || !running_)
        return;
    jumpTimer_ = kJumpTime;
    jumping_ = true;
    busy_ = true;
    playEffect("everyonebl_arc_honolulu");
    setAnimation(Jump);
    if (introShown_) {
        play(hintTimeline_.get(), 210, 230);
        introShown_ = false;
    }
}

void LayerJollySanta::step(float dt) {
    // The counter grows by a fixed amount for each step and not by elapsed time. It works only at
    // guide step 2, the step at which startRun leaves busy_ set so the player cannot jump before
    // being shown how.
    if (running_ && S::guideStep() == 2) {
        guideCounter_ += kGuideStep;
        if (guideCounter_ >= kGuideAfter) {
            guideCounter_ = 0;
            busy_ = false;
            show(tapHint_, true);
            show(guideTarget_, true);
            controlRunners(Pause);
            LayerGuide* guide = LayerGuide::instance;
            // Without a guide to tap through, the blocks come on at the next step.
            if (!guide || !guide->showEventGuide(EventGuide::JollySantaGuide2,
                                                 {S::guideStep, S::setGuideStep}, guideTarget_)) {
                // Moving the guide to step 3 ends this branch for good; at step 2 the counter
                // would fill up again and pause the blocks once more.
                S::setGuideStep(3);
                controlRunners(Resume);
            }
        }
    }
    if (jumping_) {
        jumpTimer_ -= dt;
        // jumpTimer_ acts as the speed: positive while rising, negative while falling. With a dt
        // of 0.02 the first step moves 24 * 0.38, about 9.1 up. The move itself is not scaled by
        // dt, so changing kStep also changes how high the panda jumps.
        panda_->setPositionY(panda_->getPositionY() + kJumpSpeed * jumpTimer_);
        if (panda_->getPositionY() <= 0 && jumpTimer_ <= 0)
            jumping_ = false;
    }
    if (running_ && height_ < S::kTopHeight)
        testBlock();
}

// Tests only the block directly above the tower, since blocks must be landed on in order. Both
// boxes are built in world space because the panda and the block have different parents.
void LayerJollySanta::testBlock() {
    engine::Sprite* b = block(height_ + 1);
    if (!b || b->getPositionX() <= kTestFromX)
        return;
    const engine::Vec2 c = b->convertToWorldSpaceAR({});
    const engine::Rect blockBox{c.x - kBlockHalfWidth, c.y - kBlockHalfHeight, 2 * kBlockHalfWidth,
                                2 * kBlockHalfHeight};
    const engine::Vec2 p = panda_->convertToWorldSpace({});
    const engine::Rect pandaBox{p.x - kPandaHalf, p.y - kPandaHalf, 2 * kPandaHalf, 2 * kPandaHalf};
    if (!blockBox.intersects(pandaBox))
        return;
    // A panda that is too low when the boxes meet has been hit from the side, so this is tested
    // before any landing is considered.
    if (p.y < kLandingY) {
        fall();
        return;
    }
    // Chooses only the animation; a jumping panda lands either way. In the narrow layout a block
    // centered at world x 760 has its left edge at 687.5, short of 700, and plays Miss, while one
    // centered at 780 has it at 707.5 and plays Land.
    setAnimation(blockBox.minX() < wide(kMissLeft, kMissLeftWide) ? Miss : Land);
    if (jumping_)
        land(b);
}

// height_ goes up first because the gift test, the progress bar and the choice of the next blocks
// all use the new height. The bonus draw and any gift are saved here, before the animations
// finish.
void LayerJollySanta::land(engine::Sprite* b) {
    jumping_ = false;
    // Freezes the block where it was caught, so it can stay off center until layoutTower next
    // lines the tower up.
    b->stopAllActions();
    ++height_;
    for (int i : {height_ + 1, height_ + 2})
        if (engine::Sprite* next = block(i))
            next->setVisible(true);
    if (S::rollBonusCoins() > 0) {
        playEffect("everyonebl_res_computational");
        playLayoutEffectOnce(pandaHolder_, kBonusEffect, {0, 140}, 50, 0);
    }
    if (S::reachHeight(height_)) {
        gifts_ = S::gifts();
        celebrateGift();
    }
    refreshGiftProgress();
    panda_->stopAllActions();
    // The panda drops 80 to y 0 in the same time the tower sinks by one rise, which brings the new
    // top block to the standing height.
    panda_->setPositionY(kSettleHeight);
    panda_->runAction(engine::MoveBy::create(kSettle, {0, -kSettleHeight}));
    engine::RefPtr<LayerJollySanta> self(this);
    tower_->runAction(
        engine::Sequence::create({engine::MoveBy::create(kSettle, {0, -kBlockRise}),
                                  engine::CallFunc::create([self] { self->finishLanding(); })}));
}

// Below 4 gifts this frees input for the next jump. With the last gift, busy_ stays set for 2 more
// seconds while the celebration plays, and clearing running_ stops further block tests.
void LayerJollySanta::finishLanding() {
    playEffect("everyonebl_gen_inspector");
    if (gifts_ < S::kGifts) {
        busy_ = false;
        return;
    }
    running_ = false;
    engine::RefPtr<LayerJollySanta> self(this);
    callAfterDelay(
        this,
        [self] {
            self->busy_ = false;
            self->openCongrats();
        },
        2);
}

// The flags are cleared first so that step() neither moves the panda nor tests blocks during the
// fall.
void LayerJollySanta::fall() {
    jumping_ = false;
    running_ = false;
    busy_ = true;
    playEffect("everyonebl_con_eighth");
    hideTapHints();
    controlRunners(Stop);
    panda_->stopAllActions();
    // Saved before the animation, so the height is kept even if the screen goes away during the
    // roughly two seconds that follow.
    S::endRunAt(height_);
    setAnimation(Fail);
    engine::RefPtr<LayerJollySanta> self(this);
    // Half a second of being pushed aside, 0.8 of dropping with a fade over its last 0.3, then a
    // pause and the standing pose. Input returns only at the very end, when layoutTower puts the
    // faded panda back unless a congratulation is due.
    panda_->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.5f, {160, 0}),
         engine::CallFunc::create([self] { self->setAnimation(FailDown); }),
         engine::Spawn::create(
             {engine::MoveBy::create(0.8f, {0, -60}),
              engine::Sequence::create({engine::DelayTime::create(0.5f), engine::FadeOut::create(0.3f)})}),
         engine::DelayTime::create(0.2f), engine::CallFunc::create([self] { self->setAnimation(Stand); }),
         engine::DelayTime::create(0.5f), engine::CallFunc::create([self] {
             self->busy_ = false;
             if (S::congratsDue())
                 self->openCongrats();
             else
                 self->layoutTower();
         })}));
}

void LayerJollySanta::openCongrats() {
    addNamedPopup(getParent(), name(kCongratsSlot), [] { return LayerJollySantaCongrats::create(); });
}

// gifts_ must already include the new gift. The count is copied for the delayed calls, which run
// on the marker up to 55 frames later and should show the state at this landing.
void LayerJollySanta::celebrateGift() {
    playEffect(gifts_ >= S::kGifts ? "everyonebl_com_document" : "everyonebl_mus_found");
    play(markerTimeline_.get(), 0, 60);
    if (!marker_)
        return;
    engine::RefPtr<LayerJollySanta> self(this);
    const int gifts = gifts_;
    callAfterDelay(
        marker_,
        [self] {
            addParticle(self->marker_, kGiftParticles, {0.34f, -55}, {0.5f, 0.5f}, 1);
        },
        0.25f);
    callAfterDelay(
        marker_,
        [self] {
            playLayoutEffectOnce(self->marker_, kGiftTopic, {0, -55}, 55, 0);
        },
        25.0f / 60);
    callAfterDelay(
        marker_,
        [self, gifts] {
            // The gift counted by gifts is the next one to win, so after the second gift the third
            // icon shows. After the fourth no icon matches and the marker stays where it is.
            for (int g = 0; g < S::kGifts; ++g)
                show(engine::findChild<engine::Node>(self->marker_, "gift/gift_" + std::to_string(g + 1)),
                     g == gifts);
            if (gifts < S::kGifts) {
                self->marker_->setPositionY(static_cast<float>(S::kGiftMarkerY[static_cast<size_t>(gifts)]));
                hold(self->markerTimeline_.get(), 0);
            }
        },
        55.0f / 60);
}

void LayerJollySanta::onButton(engine::ui::Widget* /*widget*/, int tag) {
    switch (tag) {
        case Close:
            closeLayer();
            return;
        case Help:
            playEffect(kSoundButton);
            addNamedPopup(getParent(), name(kHelpSlot), [] { return LayerJollySantaHelp::create(); });
            return;
        case Shop:
            playEffect(kSoundButton);
            PurchaseRegistry::requestPurchase(S::kProduct);
            return;
        case Start:
            if (S::towerComplete()) {
                addNamedPopup(getParent(), name(kPopupSlot), [] { return LayerJollySantaPopup::create(); });
            } else if (!S::payRun()) {
                playEffect(kSoundButton);
                LayerRegistry::requestOpen(ELayers::LevelStart);
            } else {
                startRun();
            }
            return;
        case Tip:
            if (!tipOpen_) {
                playEffect(kSoundButton);
                showShopTip();
            }
            return;
        default:
            if (tag >= 4 && tag < 4 + S::kPacks && !packPanelOpen_)
                showPackPanel(tag - 4);
            return;
    }
}

// The run's cost is already paid when this starts; the ticket label catches up 35 frames in, along
// with the sound. The blocks are launched only after the intro hint has played, and running_ is
// set just before that so step() begins testing them.
void LayerJollySanta::startRun() {
    playEffect("everyonebl_com_serialize");
    busy_ = true;
    play(holderTimeline_.get(), 0, 55);
    engine::RefPtr<LayerJollySanta> self(this);
    startButton_->runAction(
        engine::Sequence::create({engine::DelayTime::create(35.0f / 60), engine::CallFunc::create([self] {
                                      playEffect("everyonebl_man_take");
                                      self->refreshDisplay();
                                  }),
                                  engine::DelayTime::create(25.0f / 60), engine::CallFunc::create([self] {
                                      self->introShown_ = true;
                                      play(self->hintTimeline_.get(), 1, 185);
                                      // At guide step 2 input stays blocked until step() shows the
                                      // tap guide and releases it.
                                      if (S::guideStep() != 2)
                                          self->busy_ = false;
                                  }),
                                  engine::DelayTime::create(185.0f / 60), engine::CallFunc::create([self] {
                                      self->running_ = true;
                                      self->guideCounter_ = 0;
                                      for (int i : {self->height_ + 1, self->height_ + 2})
                                          if (engine::Sprite* b = self->block(i))
                                              b->setVisible(true);
                                      self->controlRunners(Launch);
                                  })}));
}

// The pack must be 0 to 4, because it also indexes kPanelIconScale. packPanelOpen_ makes onButton
// ignore preview presses until the panel removes itself after 100 frames, and it is cleared again
// if the panel cannot be created.
void LayerJollySanta::showPackPanel(int pack) {
    packPanelOpen_ = true;
    const std::string file = name(2871);
    engine::Node* panel = engine::LayoutLoader::instance().createNode(file);
    if (!panel || !shopBox_) {
        packPanelOpen_ = false;
        return;
    }
    shopBox_->addChild(panel, 1);
    playLayoutTimeline(panel, file, 0, 100, false);
    engine::Node* rows = at(panel, {2873});
    for (int p = 0; p < S::kPacks; ++p)
        show(engine::findChild<engine::Node>(rows, numbered(40, p + 1)), p == pack);
    engine::Node* row = engine::findChild<engine::Node>(rows, numbered(40, pack + 1));
    const std::vector<ShownReward>& items = S::shopPack(pack);
    for (size_t j = 0; j < items.size(); ++j) {
        engine::Node* holder = engine::findChild<engine::Node>(row, numbered(116, static_cast<int>(j) + 1));
        engine::Node* icon =
            holder ? RewardIcons::createItemIcon(items[j].item, items[j].count, 15, true) : nullptr;
        // A reward without a holder in the layout, or without an icon, is left out and the rest
        // are still shown.
        if (!icon)
            continue;
        icon->setScale(kPanelIconScale[static_cast<size_t>(pack)]);
        if (auto* label = engine::findChild<engine::Node>(icon, name(194)))
            label->setScale(1.1f);
        holder->addChild(icon);
    }
    playEffect("everyonebl_har_invoke");
    engine::RefPtr<LayerJollySanta> self(this);
    panel->runAction(
        engine::Sequence::create({engine::DelayTime::create(100.0f / 60), engine::CallFunc::create([self] {
                                      playEffect("everyonebl_els_milk");
                                      self->packPanelOpen_ = false;
                                  }),
                                  engine::RemoveSelf::create()}));
}

// Works like the pack panel, with its own flag: the tip removes itself after 100 frames, and
// tipOpen_ keeps a second one from being stacked on it.
void LayerJollySanta::showShopTip() {
    tipOpen_ = true;
    const std::string file = name(2877);
    engine::Node* tip = engine::LayoutLoader::instance().createNode(file);
    if (!tip || !shopBox_) {
        tipOpen_ = false;
        return;
    }
    shopBox_->addChild(tip, 1);
    setLabelTextWrapped(at(tip, {2879}) ? engine::findChild<engine::Node>(at(tip, {2879}), "txDes") : nullptr,
                        LocalText::getCell(kTable, 56), 2);
    playLayoutTimeline(tip, file, 0, 100, false);
    engine::RefPtr<LayerJollySanta> self(this);
    tip->runAction(engine::Sequence::create({engine::DelayTime::create(100.0f / 60),
                                             engine::CallFunc::create([self] { self->tipOpen_ = false; }),
                                             engine::RemoveSelf::create()}));
}

void LayerJollySanta::showLevelBarStep(const SantaPackClaim& claim) {
    hold(holderTimeline_.get(), 0);
    // Counts completed claims: stage reached 2 fills the bar to about 33 percent, and 4, the third
    // claim, fills it to 100.
    const int reached = claim.stageReached - 1;
    if (levelBar_)
        levelBar_->runAction(engine::ProgressTo::create(0.6f, static_cast<float>(reached) / 3 * 100));
    engine::RefPtr<LayerJollySanta> self(this);
    // The claim is captured by value because the reference may no longer be valid after 1.1
    // seconds. The wait lets the bar fill for 0.6 seconds and rest for 0.5 before the markers or
    // the level reward appear.
    callAfterDelay(
        this,
        [self, reached, claim] {
            for (int k = 0; k < 2; ++k)
                show(self->levelMarkers_[static_cast<size_t>(k)], reached >= k + 1);
            if (claim.levelReward)
                addNamedPopup(self->getParent(), name(kCongratsSlot),
                              [claim] { return LayerJollySantaCongrats::create(claim); });
        },
        0.6f + 0.5f);
}

// Plays the closing on screen only; the end time was saved by JollySantaState::closeDoor as the
// claim was made. The direct call to updateDoorCountdown fills the label at once instead of a
// second later.
void LayerJollySanta::startDoor() {
    doorRunning_ = true;
    if (levelBar_)
        levelBar_->setPercent(0);
    play(timeline_.get(), 60, 80);
    play(holderTimeline_.get(), 60, 80);
    play(doorTimeline_.get(), 0, 25);
    updateDoorCountdown();
    schedule([this](float) { updateDoorCountdown(); }, 1.0f, "door_countdown");
    if (countdown_) {
        countdown_->setScale(0.1f);
        countdown_->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.5f), engine::Show::create(), pop(0, 8.0f / 60, 5.0f / 60, 1)}));
    }
    // The button shrinks first and is hidden last. openDoor reverses this, setting the small scale
    // and showing it before it grows.
    if (shopButton_)
        shopButton_->runAction(
            engine::Sequence::create({pop(2.0f / 60, 5.0f / 60, 8.0f / 60, 0.1f), engine::Hide::create()}));
    show(tipButton_, false);
    show(decoration_, false);
}

void LayerJollySanta::updateDoorCountdown() {
    const int left = S::doorSecondsLeft();
    if (left > 0) {
        setLabelText(countdownLabel_, formatCountdownLong(left));
        return;
    }
    doorRunning_ = false;
    // Stops the one-second timer before opening, so the opening animations are not started again
    // at the next tick.
    unschedule("door_countdown");
    openDoor();
}

void LayerJollySanta::openDoor() {
    S::openDoor();
    show(tipButton_, true);
    show(decoration_, true);
    play(timeline_.get(), 90, 110);
    play(holderTimeline_.get(), 90, 110);
    play(doorTimeline_.get(), 40, 55);
    if (countdown_)
        countdown_->runAction(
            engine::Sequence::create({pop(1.0f / 60, 8.0f / 60, 5.0f / 60, 0.1f), engine::Hide::create()}));
    if (shopButton_) {
        shopButton_->setScale(0.1f);
        shopButton_->runAction(
            engine::Sequence::create({engine::DelayTime::create(10.0f / 60), engine::Show::create(),
                                      pop(0, 8.0f / 60, 5.0f / 60, 1)}));
    }
}

// from is the number of gifts shown before the congratulation. With 1 shown and 2 won, the second
// box opens while the third and fourth are held closed. The badge, the new pack effect and the
// pack panel then follow at 55, 95 and 150 frames.
void LayerJollySanta::revealNewGift(int from) {
    playEffect("everyonebl_bat_qualified");
    gifts_ = S::gifts();
    for (int g = std::max(from, 0); g < S::kGifts; ++g) {
        engine::Timeline* t = giftTimelines_[static_cast<size_t>(g)].get();
        hold(t, 0);
        if (g < gifts_)
            play(t, 0, 50);
    }
    layoutTower();
    refreshDisplay();
    engine::RefPtr<LayerJollySanta> self(this);
    callAfterDelay(
        this,
        [self] {
            play(self->badgeTimeline_.get(), 0, 35);
            // Uses the shown count, so payCongratulation must have marked the new gifts before
            // this runs or the old badge would appear.
            for (int g = 0; g < S::kGifts; ++g)
                show(self->badges_[static_cast<size_t>(g)], g + 1 == S::giftsShown());
        },
        55.0f / 60);
    callAfterDelay(
        this, [self] { playLayoutEffectOnce(self->sessionHolder_, kNewPackEffect, {}, 50, 0); }, 95.0f / 60);
    callAfterDelay(
        this,
        [self] {
            const int pack = S::gifts();
            for (int p = 0; p < S::kPacks; ++p)
                show(self->previews_[static_cast<size_t>(p)], p == pack);
            self->showPackPanel(std::min(pack, S::kPacks - 1));
        },
        150.0f / 60);
}

// The flags are cleared and the slides stopped before refreshAll, so nothing from the old run acts
// on the freshly drawn tower.
void LayerJollySanta::roundRestarted() {
    busy_ = false;
    running_ = false;
    jumping_ = false;
    introShown_ = false;
    controlRunners(Stop);
    refreshAll();
}

void LayerJollySanta::onPackClaimed(const SantaPackClaim& claim) {
    // A new tower drops the run on screen: its blocks belong to the tower before.
    if (claim.levelReward && running_)
        roundRestarted();
}

void LayerJollySanta::showGuide(EventGuide guide, engine::Node* target) {
    if (LayerGuide* layer = LayerGuide::instance)
        layer->showEventGuide(guide, {S::guideStep, S::setGuideStep}, target);
}

// The layer stays for half a second while it animates out, so everything that could still act is
// shut off first: the close button, other presses through busy_, and the step timer.
void LayerJollySanta::closeLayer() {
    if (closeButton_)
        closeButton_->setEnabled(false);
    busy_ = true;
    running_ = false;
    unschedule("tower_step");
    playEffect(kSoundPopupClose);
    play(timeline_.get(), 120, 150);
    removeNodeAfter(this, 0.5f);
}
