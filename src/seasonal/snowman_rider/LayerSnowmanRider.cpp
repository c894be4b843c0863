/*
 * Runs a three-lane ride: a scroll view carries a grid of pickups past a rider who stays near one
 * x while swipes move it between lanes. Tapping Start pays for the ride and queues the countdown,
 * after which update() tests overlaps every frame and hands pickups to the static state class,
 * until enough items end the ride and the cheer opens the result popup. The layer keeps only what
 * belongs to the view, so a finished ride can be redrawn from the state when the screen opens
 * again. Four flags steer the flow: rideRunning_ and guidePaused_ block the buttons and panel
 * changes, inputLocked_ blocks swipes, and rideDone_ stops pickup tests. buildTrack() resets all
 * four and has to run before refreshDisplay().
 */
#include "seasonal/snowman_rider/LayerSnowmanRider.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/PriceCaption.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "play/RewardIcons.h"
#include "seasonal/snowman_rider/SnowmanRiderPopups.h"
#include "seasonal/snowman_rider/SnowmanRiderState.h"

namespace {
using S = SnowmanRiderState;
using T = SnowmanTrack;

constexpr const char* kRider = "wor_corner/wor_into/panda.skel";
constexpr const char* kRiderAtlas = "wor_corner/wor_into/panda.atlas";
constexpr const char* kRideLoop = "sound/effect_piggy_run2_moving.ogg";
constexpr int kRiderZ = 1000;
// Grid of the track in its own coordinates: columns run right, rows run down. Row 1, cell 2 lies
// at x = 178.9 + 2 * 360 = 898.9 and y = 450 - 149 = 301.
constexpr float kCellX = 178.9f;
constexpr float kCellWidth = 360;
constexpr float kTopRowY = 450;
constexpr float kRowHeight = 149;
// Collision sizes: a pickup's box is 80 by 80 around its origin, the rider's is 100 wide and
// reaches 50 below its origin.
constexpr float kPickupHalf = 40;
constexpr float kRiderHalfWidth = 50;
constexpr float kRiderHeight = 50;
constexpr engine::Vec2 kIconInFrame{63, 77.5f};
constexpr engine::Vec2 kCoinEffectInFrame{63, 63};
constexpr float kIconScale = 0.68f;
constexpr float kLabelScale = 1.15f;
constexpr float kFirstGuideAfter = 3.5f;
constexpr float kRunOn = 360;
constexpr float kCheerSeconds = 1.7166667f;
constexpr int kCoinsFrame = 4;
constexpr int kOpenTo = 30;

std::string name(int slot) {
    return nameFromTable(slot);
}
template <typename N = engine::Node>
N* at(engine::Node* root, int slot) {
    return engine::findChild<N>(root, name(slot));
}
// Layout nodes are looked up by name and may be absent, so a null node is simply skipped.
void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}
void enable(engine::ui::Widget* button, bool enabled) {
    if (!button)
        return;
    button->setEnabled(enabled);
    button->setBright(enabled);
}
// Overshoots to 1.1 and then settles at `to`. The caller sets the small starting scale beforehand.
void popIn(engine::Node* node, float delay, float upSeconds, float downSeconds, float to) {
    if (!node)
        return;
    node->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), engine::ScaleTo::create(upSeconds, 1.1f),
                                  engine::ScaleTo::create(downSeconds, to)}));
}
// The guide steps of the first ride, by the rider's guide step they are shown at.
EventGuide guideOfStep(int step) {
    switch (step) {
        case 1:
            return EventGuide::SnowmanRiderGuide1;
        case 2:
            return EventGuide::SnowmanRiderGuide2;
        case 3:
            return EventGuide::SnowmanRiderGuide3;
        // Step 4 lands here, as would any other value; the callers in this file pass only 1 to 4.
        default:
            return EventGuide::SnowmanRiderGuide4;
    }
}
bool guideShown() {
    return LayerGuide::instance && LayerGuide::instance->isVisible();
}
}  // namespace

LayerSnowmanRider* LayerSnowmanRider::find(engine::Node* scene) {
    return scene ? scene->getChildByName<LayerSnowmanRider>(name(kNameSlot)) : nullptr;
}

bool LayerSnowmanRider::init() {
    if (!engine::Layer::init())
        return false;
    playEffect(kSoundPopupOpen);
    const PopupLayout layout = openPopupLayout(this, name(3991), kOpenTo);
    if (!layout.root)
        return false;
    root_ = layout.root;
    timeline_ = layout.timeline;
    engine::Node* backdrop = at(root_, 1);
    addPopupBackdrop(backdrop);
    findNodes();
    rider_ = engine::SkeletonAnimation::create(kRider, kRiderAtlas, 1);
    root_->addChild(rider_, kRiderZ);
    // A ride that is over but whose next stage has not been started is restored: the rider stands
    // at the end and the frames show what was collected.
    placeRider(S::rideOver());
    showRewardFrames();
    // The guide is asked for only at step 1. If it appears, it points at the Start button, which
    // then keeps its size; in every other case, a refused guide included, the button pops in.
    if (S::guideStep() != 1 || !showGuide(1)) {
        button(Start)->setScale(0.1f);
        popIn(button(Start), 0.02f, 0.25f, 0.15f, 1);
    }
    // Clears the ride flags, without which refreshDisplay() would return before setting up the
    // panels.
    buildTrack();
    refreshDisplay();
    scheduleUpdate();
    // Every touch is the rider's: swipes change lanes, and nothing reaches the scene below.
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    // Bound to the backdrop's place in the scene graph, so widgets drawn in front of it are
    // offered a touch before this swallowing listener.
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                               backdrop ? backdrop : root_);
    return true;
}

LayerSnowmanRider::~LayerSnowmanRider() {
    // The ride sound loops, so it would play on after the layer is gone. A handle of 0 or less
    // means there is nothing to stop.
    if (rideSound_ > 0)
        engine::Audio::instance().stopEffect(rideSound_);
}

void LayerSnowmanRider::findNodes() {
    track_ = at<engine::ui::ScrollView>(root_, 4004);
    // The track is scrolled by code alone; a finger dragging it would break the timing of the
    // ride.
    if (track_)
        track_->setTouchEnabled(false);
    bar_ = at<engine::ui::LoadingBar>(root_, 4010);
    if (bar_)
        bar_->setPercent(0);
    ticketPanel_ = at(root_, 4005);
    ticketLabel_ = at<engine::ui::Text>(ticketPanel_, 4008);
    costLabel_ = at<engine::ui::Text>(ticketPanel_, 4009);
    noTicketPanel_ = at(root_, 4007);
    setLabelTextByIdWrapped(at(noTicketPanel_, 4014), 615, 5);
    guideAnchor_ = at(root_, 4012);
    rewardArea_ = at(root_, 4015);
    // Frames are named by the shared name plus their index. The icon put inside a frame bears the
    // same name without an index, so the two lookups do not collide.
    for (int i = 0; i < static_cast<int>(frames_.size()); ++i)
        frames_[static_cast<size_t>(i)] =
            engine::findChild<engine::Node>(root_, name(4006) + std::to_string(i));
    // Language 0 shows node 6 as the title; every other language hides it and shows the text label
    // instead.
    const bool western = currentLanguage() == 0;
    auto* title = at(root_, 30);
    setLabelTextById(title, 614);
    show(title, !western);
    show(at(root_, 6), western);

    // Pairs each button with its layout slot and caption id; a label of 0 means that no caption is
    // set here.
    const struct {
        Button tag;
        int slot;
        int label;
    } buttons[] = {{Close, 12, 0},          {Help, 111, 0},     {Offer, 44, 0},
                   {PlayLevels, 1839, 302}, {Start, 2852, 616}, {NextStage, 4018, 617}};
    for (const auto& b : buttons) {
        auto* widget = at<engine::ui::Widget>(root_, b.slot);
        wire(widget, b.tag);
        if (b.label)
            setLabelTextById(engine::findChild<engine::Node>(widget, "Text"), b.label);
    }
    // The offer leads to the pack's purchase: it reads what the pack costs.
    setLabelText(engine::findChild<engine::Node>(button(Offer), "Text"), priceCaption(S::kPriceCents));
}

void LayerSnowmanRider::wire(engine::ui::Widget* widget, Button tag) {
    // Stored even when null, so button() reports a missing widget as null instead of a stale one.
    buttons_[static_cast<size_t>(tag)] = widget;
    if (!widget)
        return;
    widget->setTag(tag);
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([this, widget](engine::Ref*, engine::ui::TouchEventType type) {
        // Covers the countdown, the ride, guide pauses and the cheer, so the screen cannot be
        // closed and no other button used until the ride has been settled.
        if (rideRunning_ || guidePaused_)
            return;
        if (applyPressStyle(widget, type))
            onButton(widget, widget->getTag());
    });
}

// Returns null when the frame is missing or no icon could be made. Nothing is removed first:
// emptying a frame is the job of clearRewardFrames().
engine::Node* LayerSnowmanRider::putIcon(int frame, int kind, int count) {
    engine::Node* holder = frames_[static_cast<size_t>(frame)];
    engine::Node* icon =
        holder ? RewardIcons::createItemIcon(static_cast<GameItem>(kind), count, 0, false) : nullptr;
    if (!icon)
        return nullptr;
    icon->setPosition(kIconInFrame);
    icon->setScale(kIconScale);
    if (auto* label = engine::findChild<engine::Node>(icon, "Text"))
        label->setScale(kLabelScale);
    holder->addChild(icon, 0, name(4006));
    return icon;
}

// Removing the icons also removes the old coin label, so the coin icon is made anew and coinLabel_
// is pointed at its text before anyone writes to it.
void LayerSnowmanRider::clearRewardFrames() {
    for (engine::Node* frame : frames_)
        if (frame)
            frame->removeChildByName(name(4006));
    engine::Node* coins = putIcon(kCoinsFrame, T::kCoinHeap, 0);
    coinLabel_ = engine::findChild<engine::ui::Text>(coins, "Text");
    setLabelText(coinLabel_, "0");
}

void LayerSnowmanRider::showRewardFrames() {
    clearRewardFrames();
    if (!S::rideOver())
        return;
    for (int i = 0; i < S::kItemsPerRide; ++i)
        if (S::rewardKind(i) >= 0)
            putIcon(i, S::rewardKind(i), S::rewardCount(i));
    setLabelText(coinLabel_, LocalText::formatThousands(S::rideCoins()));
}

void LayerSnowmanRider::placeRider(bool atEnd) {
    // A move still under way would go on shifting the rider after it has been put in place.
    rider_->stopAllActions();
    rider_->setPosition(atEnd ? kRiderEndX : kRiderX, kRiderY);
    rider_->setAnimation(0, atEnd ? "end" : "start", true);
}

// Resets the ride and fills the track for the current stage. The flags are reset before the check
// for the track, so they are right even when the layout has none. Input stays locked until the
// countdown of startRide() opens it.
void LayerSnowmanRider::buildTrack() {
    rideRunning_ = false;
    guidePaused_ = false;
    rideDone_ = false;
    inputLocked_ = true;
    // No column has the index -1, so the first pickup of a ride can come from any column.
    lastCell_ = -1;
    guideTimer_ = 0;
    guideThreshold_ = kFirstGuideAfter;
    cells_ = SnowmanTrack::forStage(S::stage());
    for (Pickup& pickup : pickups_)
        pickup.node->removeFromParent();
    pickups_.clear();
    if (!track_)
        return;
    for (int row = 0; row < T::kRows; ++row)
        for (int cell = 0; cell < T::kCells; ++cell) {
            const TrackCell& c = cells_.at(row, cell);
            if (!T::isShown(c.kind))
                continue;
            engine::Node* icon =
                RewardIcons::createItemIcon(static_cast<GameItem>(c.kind), c.count, 0, false);
            if (!icon)
                continue;
            icon->setPosition(kCellX + kCellWidth * static_cast<float>(cell),
                              kTopRowY - kRowHeight * static_cast<float>(row));
            auto* label = engine::findChild<engine::ui::Text>(icon, "Text");
            // Coin piles hide their amount; other pickups show it, for example "X3" for a count of
            // 3.
            if (T::isCoinPile(c.kind))
                show(label, false);
            else
                setLabelText(label, "X" + std::to_string(c.count));
            track_->addChild(icon, 0, T::isCoinPile(c.kind) ? "coin_pile" : "item");
            pickups_.push_back({icon, row, cell, false});
        }
}

// Also finds pickups already taken, since they stay in the list until the next buildTrack(). Null
// means the cell has no icon.
engine::Node* LayerSnowmanRider::pickupAt(int row, int cell) const {
    for (const Pickup& p : pickups_)
        if (p.row == row && p.cell == cell)
            return p.node.get();
    return nullptr;
}

void LayerSnowmanRider::refreshDisplay() {
    setLabelText(ticketLabel_, std::to_string(S::ticketCount()));
    setLabelText(costLabel_, localString(508) + " " + std::to_string(S::costForStage()));
    // A ride in progress keeps its panels; a purchase shown meanwhile changes only the labels.
    if (rideRunning_ || guidePaused_)
        return;
    // Before a ride, the ticket count decides between the ticket panel with an enabled Start and
    // the no-ticket panel with a disabled one. After a ride, both panels and Start give way to
    // NextStage, and the offer can be tapped unless it is already bought.
    const bool over = S::rideOver();
    const bool enough = S::hasEnoughTickets();
    show(ticketPanel_, !over && enough);
    show(noTicketPanel_, !over && !enough);
    show(button(Start), !over);
    enable(button(Start), !over && enough);
    show(button(NextStage), over);
    enable(button(Offer), over && !S::isBought());
    // Reopening after a finished ride builds a track at its beginning, so track and bar are moved
    // to their ends to match the rider.
    if (over) {
        if (track_)
            track_->jumpToRight();
        if (bar_)
            bar_->setPercent(100);
    }
}

void LayerSnowmanRider::onButton(engine::ui::Widget* /*widget*/, int tag) {
    switch (tag) {
        case Close:
            closeLayer(true);
            return;
        case Help:
            playEffect(kSoundButton);
            addNamedPopup(getParent(), "LayerSnowmanRiderHelp",
                          [] { return LayerSnowmanRiderHelp::create(); });
            return;
        case Offer:
            addNamedPopup(getParent(), name(kPopupNameSlot), [] { return LayerSnowmanRiderPopup::create(); });
            return;
        case PlayLevels:
            playEffect(kSoundButton);
            LayerRegistry::requestOpen(ELayers::LevelStart);
            return;
        case Start:
            startRide();
            return;
        case NextStage:
            playEffect(kSoundButton);
            startNextStage();
            return;
        default:
            closeLayer(false);
            return;
    }
}

void LayerSnowmanRider::startRide() {
    // The order matters: payRide() is reached only when no ride is running, so a ride under way is
    // not paid for twice. If payment fails, nothing changes.
    if (rideRunning_ || !S::payRide())
        return;
    playEffect("everyonebl_rom_candidate");
    rideRunning_ = true;
    enable(button(Start), false);
    setLabelText(ticketLabel_, std::to_string(S::ticketCount()));
    if (timeline_)
        timeline_->gotoFrameAndPlay(140, 290, false);
    // The callbacks hold a reference, which keeps the layer alive until the sequence has finished
    // or is dropped.
    engine::RefPtr<LayerSnowmanRider> self(this);
    // Counted from the tap: swipes and the run animation start at 2.7 s, the scrolling and the bar
    // at 2.8 s, the looping sound at 3.0 s, and then the button hides. Track and bar share
    // kRideSeconds, so the bar shows the distance covered.
    button(Start)->runAction(engine::Sequence::create(
        {engine::DelayTime::create(2), engine::CallFunc::create([] { playEffect("everyonebl_und_jumper"); }),
         engine::DelayTime::create(0.7f), engine::CallFunc::create([self] {
             playEffect("everyonebl_get_hold");
             self->inputLocked_ = false;
             self->rider_->setAnimation(0, "run", true);
         }),
         engine::DelayTime::create(0.1f), engine::CallFunc::create([self] {
             if (self->track_)
                 self->track_->scrollToPercentHorizontal(100, kRideSeconds, false);
             if (self->bar_)
                 self->bar_->runAction(engine::ProgressFromTo::create(kRideSeconds, 0, 100));
         }),
         engine::DelayTime::create(0.2f), engine::CallFunc::create([self] {
             // Effects are on when the "sound" setting is 0, which is also the default. The handle
             // is kept so the loop can be paused or stopped later.
             if (getIntSetting("sound", 0) == 0)
                 self->rideSound_ = engine::Audio::instance().playEffect(kRideLoop, true);
         }),
         engine::Hide::create()}));
}

bool LayerSnowmanRider::onTouchBegan(engine::Touch* /*touch*/) {
    // At the last guide step a touch anywhere is enough to dismiss the guide and let the ride go
    // on.
    if (S::guideStep() == S::kLastGuideStep && guidePaused_ && guideShown()) {
        clearGuide();
        resumeRide();
    }
    // Claiming the touch is what makes its move events arrive, and swipes are read from those.
    return true;
}

void LayerSnowmanRider::onTouchMoved(engine::Touch* touch) {
    // A guide pause does not set this lock, because the swipe that ends the pause has to come
    // through here.
    if (inputLocked_ || !touch)
        return;
    // The delta is the movement since the previous touch event, so a swipe counts only if a single
    // event covers kSwipe; a slow drag does nothing.
    const float dy = touch->getDelta().y;
    const int direction = dy >= kSwipe ? 1 : dy <= -kSwipe ? -1 : 0;
    const int lane = S::lane();
    // Lanes are -1, 0 and 1. An upward swipe in lane 1 would give 2 and is ignored.
    if (direction == 0 || lane + direction > 1 || lane + direction < -1)
        return;
    // The first ride's guide: no move at step 2, then only up, then only down, which goes on.
    const int step = S::guideStep();
    if (step == 2)
        return;
    if (step == 3 || step == 4) {
        if (direction != (step == 3 ? 1 : -1))
            return;
        clearGuide();
        resumeRide();
    }
    changeLane(direction);
}

// The state gets the new lane at once, while the rider takes kLaneSeconds to reach it. Input is
// locked for that time so that moves cannot overlap and leave the rider between lanes.
void LayerSnowmanRider::changeLane(int direction) {
    inputLocked_ = true;
    S::setLane(S::lane() + direction);
    playEffect("everyonebl_ple_young");
    rider_->setAnimation(0, "jump", false);
    rider_->addAnimation(0, "run", true);
    engine::RefPtr<LayerSnowmanRider> self(this);
    rider_->runAction(engine::Sequence::create(
        {engine::MoveBy::create(kLaneSeconds, {0, kLaneStep * static_cast<float>(direction)}),
         engine::CallFunc::create([self] {
             // The ride may end in the middle of a jump; without this test the late callback would
             // undo the lock set by endRide().
             if (!self->rideDone_)
                 self->inputLocked_ = false;
         })}));
}

void LayerSnowmanRider::update(float dt) {
    const int step = S::guideStep();
    // The timer runs from the tap on Start, countdown included: the first wait of 3.5 s ends about
    // 0.7 s after the track begins to move at 2.8 s. It stands still while the ride is paused.
    if (rideRunning_ && step >= 2 && step <= 4) {
        guideTimer_ += dt;
        if (guideTimer_ > guideThreshold_) {
            guideTimer_ = 0;
            pauseRide();
            // This is the wait before the next pause: 1 s after step 2, otherwise 2.5 s.
            guideThreshold_ = step == 2 ? 1.0f : 2.5f;
            // Without a guide to show the step, the ride goes on at the next step.
            if (!showGuide(step)) {
                S::setGuideStep(step + 1);
                resumeRide();
            }
        }
    }
    // Checked after the guide part, so a pause that began in this frame also skips the pickup
    // test.
    if (rideRunning_ && !rideDone_)
        testPickups();
}

void LayerSnowmanRider::testPickups() {
    // Pickups are children of the scrolling track and the rider is not, so both are compared in
    // world coordinates.
    const engine::Vec2 r = rider_->convertToWorldSpace({});
    const engine::Rect riderBox{r.x - kRiderHalfWidth, r.y - kRiderHeight, 2 * kRiderHalfWidth, kRiderHeight};
    for (Pickup& pickup : pickups_) {
        // One column gives at most one pickup: after row 0 of cell 4 is taken, changing lanes
        // cannot also take row 1 of cell 4. Remembering the last column is enough, as columns are
        // 360 apart and the boxes meet only within 90.
        if (pickup.taken || pickup.cell == lastCell_)
            continue;
        const engine::Vec2 p = pickup.node->convertToWorldSpace({});
        const engine::Rect box{p.x - kPickupHalf, p.y - kPickupHalf, 2 * kPickupHalf, 2 * kPickupHalf};
        if (!box.intersects(riderBox))
            continue;
        takePickup(pickup);
        if (S::itemsPicked() >= S::kItemsPerRide) {
            endRide();
            return;
        }
    }
}

void LayerSnowmanRider::takePickup(Pickup& pickup) {
    // Marked before the animation, since the icon remains in the list and would otherwise be
    // collected again in the next frame.
    pickup.taken = true;
    lastCell_ = pickup.cell;
    const TrackCell& c = cells_.at(pickup.row, pickup.cell);
    if (T::isCoinPile(c.kind))
        playLayoutEffectOnce(frames_[kCoinsFrame], name(4024), kCoinEffectInFrame, 31, 0);
    pickup.node->runAction(
        engine::Spawn::create({engine::JumpBy::create(0.5f, {0, 0}, 240, 1),
                               engine::ScaleTo::create(0.2f, 1.3f), engine::FadeOut::create(0.2f)}));
    pickUp(pickup.row, pickup.cell);
}

// Coins are added to the ride's total, and the value returned is shown. An item goes to the state,
// which answers with its frame index; a negative answer leaves the frames unchanged.
void LayerSnowmanRider::pickUp(int row, int cell) {
    const TrackCell& c = cells_.at(row, cell);
    if (T::isCoinPile(c.kind)) {
        playEffect("everyonebl_stu_twentieth");
        setLabelText(coinLabel_, LocalText::formatThousands(S::addRideCoins(c.count)));
        return;
    }
    playEffect("everyonebl_chi_berlin");
    const int n = S::storeItem(c.kind, c.count);
    if (n >= 0)
        putIcon(n, c.kind, c.count);
}

void LayerSnowmanRider::endRide() {
    rideDone_ = true;
    inputLocked_ = true;
    // The result goes to the state before the run-out and the cheer, so it does not depend on
    // those animations finishing.
    S::finishRide();
    // The rider runs on for as long as the track still scrolls: at 90 percent that is a tenth of
    // kRideSeconds. Without a track the value is 100 and the cheer follows at once.
    const float scrolled = track_ ? track_->getScrolledPercentHorizontal() : 100;
    engine::RefPtr<LayerSnowmanRider> self(this);
    rider_->runAction(
        engine::Sequence::create({engine::MoveBy::create((100 - scrolled) * kRideSeconds / 100, {kRunOn, 0}),
                                  engine::CallFunc::create([self] { self->celebrate(); })}));
}

void LayerSnowmanRider::celebrate() {
    if (rideSound_ > 0)
        engine::Audio::instance().pauseEffect(rideSound_);
    playEffect("everyonebl_tab_frenchman");
    rider_->setAnimation(0, "end", true);
    playLayoutEffectOnce(rewardArea_, name(4026), {}, 145, 0);
    const engine::Vec2 sparkles[] = {{-80, 80}, {250, 80}, {50, 150}};
    // The sparkles start at 0, 0.5 and 1 s and last 2 s each. They are children of the rider, so
    // their positions are relative to it.
    for (int i = 0; i < 3; ++i) {
        engine::RefPtr<LayerSnowmanRider> self(this);
        const engine::Vec2 at = sparkles[i];
        callAfterDelay(
            this,
            [self, at] {
                auto& loader = engine::LayoutLoader::instance();
                if (engine::Node* sparkle = loader.createNode(name(4028))) {
                    sparkle->setPosition(at);
                    self->rider_->addChild(sparkle);
                    playLayoutTimeline(sparkle, name(4028), 0, 60, true);
                    removeNodeAfter(sparkle, 2);
                }
            },
            0.5f * static_cast<float>(i));
    }
    engine::RefPtr<LayerSnowmanRider> self(this);
    callAfterDelay(
        this,
        [self] {
            // Has to come before refreshDisplay(), which leaves the panels alone while a ride is
            // running.
            self->rideRunning_ = false;
            self->refreshDisplay();
            addNamedPopup(self->getParent(), name(kPopupNameSlot),
                          [] { return LayerSnowmanRiderPopup::create(); });
        },
        kCheerSeconds);
}

// Clearing rideRunning_ stops the guide timer and the pickup tests, while guidePaused_ keeps
// buttons and panels blocked. The rider's own actions are not paused, so a lane change under way
// still completes.
void LayerSnowmanRider::pauseRide() {
    rideRunning_ = false;
    guidePaused_ = true;
    if (track_)
        track_->pause();
    if (bar_)
        bar_->pause();
}

void LayerSnowmanRider::resumeRide() {
    guidePaused_ = false;
    rideRunning_ = true;
    if (track_)
        track_->resume();
    if (bar_)
        bar_->resume();
}

// False means that no guide is present or that it declined; the callers then carry on without it.
// The guide receives the getter and setter of the step, so it can read and change the saved
// progress itself.
bool LayerSnowmanRider::showGuide(int step) {
    LayerGuide* guide = LayerGuide::instance;
    engine::Node* target = step == 1 ? button(Start) : guideAnchor_;
    return guide && guide->showEventGuide(guideOfStep(step), {S::guideStep, S::setGuideStep}, target);
}

void LayerSnowmanRider::clearGuide() {
    if (LayerGuide* guide = LayerGuide::instance)
        guide->clearGuideNodes();
}

void LayerSnowmanRider::startNextStage() {
    // Comes first because buildTrack() reads the stage from the state, and refreshDisplay() at the
    // end reads whether the ride is over.
    S::startNextStage();
    buildTrack();
    if (track_)
        track_->jumpToLeft();
    if (bar_)
        bar_->setPercent(0);
    placeRider(false);
    clearRewardFrames();
    if (coinLabel_)
        coinLabel_->setScale(kLabelScale);
    refreshDisplay();
}

void LayerSnowmanRider::closeLayer(bool animate) {
    // The layer lives on for another half second; disabling the button keeps a second tap from
    // closing it again.
    if (engine::ui::Widget* close = button(Close))
        close->setEnabled(false);
    playEffect(kSoundPopupClose);
    if (rideSound_ > 0)
        engine::Audio::instance().pauseEffect(rideSound_);
    if (timeline_)
        timeline_->gotoFrameAndPlay(70, 100, false);
    if (animate && button(Start)) {
        // Ends a pop-in that may still be running, which would compete with the shrinking over the
        // scale.
        button(Start)->stopAllActions();
        button(Start)->runAction(
            engine::Sequence::create({engine::DelayTime::create(0.02f), engine::ScaleTo::create(0.15f, 1.1f),
                                      engine::ScaleTo::create(0.25f, 0.1f)}));
    }
    // Leaves time for the shrinking, which takes 0.02 + 0.15 + 0.25 = 0.42 s. The sound is only
    // paused above; the destructor stops it.
    removeNodeAfter(this, 0.5f);
}
