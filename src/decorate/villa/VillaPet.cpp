/*
 * Animates the villa's pet and runs its speech bubble. bind has to come first, as it creates the
 * nodes the other methods work on; startIdle then begins the idle queue, and tick must be called
 * regularly with the elapsed seconds. Two independent states steer it: reacting_ holds back idle
 * restarts during a dance or smile, and lineWait_ holds back the next line, so the pet can speak
 * and react at once.
 */
#include "decorate/villa/VillaPet.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "decorate/villa/VillaTables.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"

namespace {
constexpr const char* kSkeleton = "wor_corner/wor_homework/panda_pet.skel";
constexpr const char* kAtlas = "wor_corner/wor_homework/panda_pet.atlas";
constexpr engine::Vec2 kSkeletonAt{65, 166};
constexpr int kBubbleSlot = 1336;
constexpr int kTextSlot = 1247;
constexpr int kBubbleZ = 20;
constexpr engine::Vec2 kBubbleAt{270, 270};
constexpr int kBubbleFrames = 220;
constexpr float kLineSeconds = 3.8333333f;
constexpr float kIdlePeriod = 16.833332f;
constexpr float kLineWidth = 330;
constexpr float kLineHeight = 75;
constexpr engine::Size kBox{130, 200};
}  // namespace

// A missing bubble still counts as success: bubble_ stays null and sayTapLine does nothing.
bool VillaPet::bind(engine::Node* button) {
    if (!button)
        return false;
    button_ = button;
    skeleton_ = engine::SkeletonAnimation::create(kSkeleton, kAtlas);
    skeleton_->setPosition(kSkeletonAt);
    button->addChild(skeleton_);
    // A reaction ends in a new idle queue.
    skeleton_->setCompleteListener([this](engine::TrackEntry* entry) {
        if (reacting_ && !entry->getLoop()) {
            reacting_ = false;
            restartIdle();
        }
    });
    auto& loader = engine::LayoutLoader::instance();
    bubble_ = loader.createNode(nameFromTable(kBubbleSlot));
    if (bubble_) {
        bubble_->setPosition(kBubbleAt);
        bubble_->setVisible(false);
        button->addChild(bubble_, kBubbleZ);
        bubbleTimeline_ = loader.createTimeline(nameFromTable(kBubbleSlot));
        if (bubbleTimeline_) {
            bubble_->runAction(bubbleTimeline_.get());
            bubbleTimeline_->gotoFrameAndPause(0);
            bubbleTimeline_->setLastFrameCallFunc([this] { bubble_->setVisible(false); });
        }
        label_ = engine::findChild<engine::Node>(bubble_, "guide/" + nameFromTable(kTextSlot));
    }
    return true;
}

void VillaPet::startIdle(float firstPeriod) {
    restartIdle();
    // Must follow restartIdle, which sets the period to kIdlePeriod. With 5 passed in, the first
    // restart comes after 5 s and later ones every 16.83 s.
    idlePeriod_ = firstPeriod;
}

void VillaPet::restartIdle() {
    if (skeleton_) {
        // setAnimation replaces whatever is on track 0, while addAnimation appends. The last idle1
        // loops, so the pet keeps moving until the next restart.
        skeleton_->setAnimation(0, "idle1", false);
        skeleton_->addAnimation(0, "idle2", false);
        skeleton_->addAnimation(0, "idle1", false);
        skeleton_->addAnimation(0, "idle3", false);
        skeleton_->addAnimation(0, "idle1", true);
    }
    idleTimer_ = 0;
    idlePeriod_ = kIdlePeriod;
}

void VillaPet::tick(float dt) {
    if (lineWait_ > 0)
        lineWait_ -= dt;
    idleTimer_ += dt;
    // The timer runs on during a reaction but restarts nothing; the complete listener restarts the
    // queue and zeroes the timer.
    if (idleTimer_ >= idlePeriod_ && !reacting_)
        restartIdle();
}

// The box is centred on the button and measured in world units, so map scaling moves it without
// resizing it. A button at (500, 300) covers x 435 to 565 and y 200 to 400.
bool VillaPet::contains(engine::Vec2 world) const {
    if (!button_ || !button_->getParent())
        return false;
    const engine::Vec2 at = button_->getParent()->convertToWorldSpace(button_->getPosition());
    return engine::Rect(at.x - kBox.width / 2, at.y - kBox.height / 2, kBox.width, kBox.height)
        .containsPoint(world);
}

void VillaPet::react() {
    if (reacting_ || !skeleton_)
        return;
    reacting_ = true;
    // Must not loop: the complete listener ends a reaction only on an unlooped entry, and
    // reacting_ would otherwise stay set.
    skeleton_->setAnimation(0, engine::Random::next() % 2 == 0 ? "dance" : "smile", false);
}

void VillaPet::sayTapLine() {
    if (lineWait_ > 0 || !bubble_)
        return;
    lineWait_ = kLineSeconds;
    const int line = engine::Random::next() % villa::kPetLines;
    if (villa::petLineWrapped(line)) {
        setLabelTextByIdWrapped(label_, villa::petLineId(line), 2);
        fitLabelToBox(label_, kLineWidth, kLineHeight);
    } else {
        setLabelTextById(label_, villa::petLineId(line));
    }
    bubble_->setVisible(true);
    if (bubbleTimeline_)
        bubbleTimeline_->gotoFrameAndPlay(0, kBubbleFrames, false);
}
