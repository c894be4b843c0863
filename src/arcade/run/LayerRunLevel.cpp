/*
 * Scrolls the track of a run by moving one layout node each frame and stops it for the finish.
 * init loads the layout for the current run level, finds the flag and leaves canMove false, so
 * startMove has to follow it. update then moves the node and publishes progress through the
 * statics until isToPos reports the finish.
 */
#include "arcade/run/LayerRunLevel.h"

#include <algorithm>
#include <cmath>

#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "arcade/run/LayerMonkeyRunStart.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Skeleton.h"

namespace {
constexpr int kFirstLayoutSlot = 5604;
constexpr int kFlagSlot = 5625;
constexpr int kMaxRestartRise = 5;
constexpr int kLastStepped = 13;
constexpr float kEndMargin = 200;
constexpr float kFlagOffset = 43;
constexpr const char* kLevelKey = "monkey_run_level";

[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    LayerRunLevel::resetSpeed();
    LayerRunLevel::canMove = false;
    LayerRunLevel::isToPos = false;
    LayerRunLevel::progress = 0;
    LayerRunLevel::screenW = 1280;
});
}  // namespace

float LayerRunLevel::speed = LayerRunLevel::kSpeed;
bool LayerRunLevel::isSlowDown = false;
bool LayerRunLevel::canMove = false;
bool LayerRunLevel::isToPos = false;
float LayerRunLevel::progress = 0;
float LayerRunLevel::screenW = 1280;

// Held within the levels that exist, so that a damaged store still gives a track.
int LayerRunLevel::level() {
    // Stage 18 with 7 restarts gives 18 + 5 = 23, clamped to 20.
    const int run =
        LayerMonkeyRunStart::level() + std::min(LayerMonkeyRunRestart::restartCount(), kMaxRestartRise);
    return std::clamp(run, 1, kLevels);
}

int LayerRunLevel::nextLevel() {
    const int stepped = getIntSetting(kLevelKey, 1);
    // A stored 13 or more, or anything below 1, wraps to 1; otherwise the value rises by one.
    setIntSetting(kLevelKey, stepped >= kLastStepped || stepped < 1 ? 1 : stepped + 1);
    return level();
}

void LayerRunLevel::slowDown() {
    speed = kSlowSpeed;
    isSlowDown = true;
}

void LayerRunLevel::resetSpeed() {
    speed = kSpeed;
    isSlowDown = false;
}

bool LayerRunLevel::init() {
    if (!engine::Layer::init())
        return false;
    speed = kSpeed;
    // Levels count from 1, so level 1 loads slot 5605 and level 20 slot 5624.
    level_ = engine::LayoutLoader::instance().createNode(nameFromTable(kFirstLayoutSlot + level()));
    if (!level_)
        return false;
    level_->setPosition({0, 0});
    flag_ = level_->getChildByName(nameFromTable(kFlagSlot));
    if (!flag_)
        return false;
    // The layout's flag serves as a position marker: a waving skeleton is drawn instead, and
    // update still measures from the hidden node.
    flag_->setVisible(false);
    auto* waving = engine::SkeletonAnimation::create("wor_wizard/wor_result/flag.skel",
                                                     "wor_wizard/wor_result/flag.atlas", 1);
    waving->setPosition(flag_->getPosition() + engine::Vec2{kFlagOffset, 0});
    level_->addChild(waving);
    waving->setAnimation(0, "animation", true);
    waving->setTimeScale(0.5f);
    addChild(level_, 0);
    canMove = false;
    isToPos = false;
    scheduleUpdate();
    screenW = engine::Director::instance().getVisibleSize().width;
    isSlowDown = false;
    return true;
}

// Stops, without moving that frame, once the flag would pass 200 units from the right edge.
void LayerRunLevel::update(float dt) {
    if (!canMove || !level_ || !flag_)
        return;
    const float x = level_->getPositionX() + speed * dt;
    const float fx = flag_->getPositionX();
    if (x + fx < screenW - kEndMargin) {
        canMove = false;
        isToPos = true;
        return;
    }
    // With the flag at 10080 on a 1280 screen the track halts near x = -9000, so progress ends
    // near 0.89. A flag at 0 or less gives 1, avoiding the division.
    progress = fx > 0 ? std::fabs(x) / fx : 1;
    level_->setPositionX(x);
}
