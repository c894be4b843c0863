/*
 * Keeps the score and stars of a level in class-wide counters and animates a bar that catches up
 * with the score. addScore only changes the counter; update, scheduled by bindWidget, moves the
 * bar and lights the stars it passes. Stars can thus come from two sides: the moving bar, and
 * updateStars, which reads the score directly. Bar and star positions are shares of the level's
 * third threshold, which stands for 100 percent.
 */
#include "play/ItemLevelScore.h"

#include <string>
#include <vector>

#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/Timeline.h"
#include "engine/ui/LoadingBar.h"
#include "play/LevelDataManager.h"

int ItemLevelScore::score = 0;
int ItemLevelScore::starsCount = 0;
int ItemLevelScore::leftCardsCount = 0;
int ItemLevelScore::tableLeft = 0;

namespace {
constexpr int kSlotLayout = 718;
constexpr int kSlotBarGroup = 457;
constexpr int kSlotBar = 130;
constexpr int kSlotMarker = 92;
constexpr int kSlotStarMark = 722;
constexpr int kSlotStarLight = 723;
constexpr float kBarLength = 198;
constexpr float kFillPerSecond = 20;
constexpr const char* kLightName = "NodeGameStarLight";

ItemLevelScore* instance = nullptr;

// Registered during static initialisation; the constant exists just for that side effect. The
// instance pointer is not reset here, as the destructor clears it.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    ItemLevelScore::score = ItemLevelScore::starsCount = 0;
    ItemLevelScore::leftCardsCount = ItemLevelScore::tableLeft = 0;
});

// The level's three ascending thresholds; none when the level has no usable ones.
const std::vector<int>* thresholds() {
    const auto& stars = LevelDataManager::data().starScores;
    return stars.size() >= 3 && stars[2] > 0 ? &stars : nullptr;
}

// The top must not be 0; callers pass the third threshold, which thresholds() has checked to be
// positive.
float percentOf(int value, int top) {
    return static_cast<float>(value) / static_cast<float>(top) * 100;
}
}  // namespace

ItemLevelScore::~ItemLevelScore() {
    // A newer bar may have been bound before this one is destroyed, and its pointer must survive.
    if (instance == this)
        instance = nullptr;
}

ItemLevelScore* ItemLevelScore::getInstance() {
    return instance;
}

void ItemLevelScore::addScore(int points) {
    score += points;
}

void ItemLevelScore::updateStars() {
    const auto* stars = thresholds();
    if (!stars)
        return;
    // Tested from the top down, so the first hit is the highest star: with thresholds 1000, 2000
    // and 4000 a score of 2500 fails the third, passes the second and gives 2.
    for (int i = 2; i >= 0; --i) {
        if (score >= (*stars)[i]) {
            starsCount = i + 1;
            return;
        }
    }
}

void ItemLevelScore::bindWidget(engine::Node* widget, engine::Node* parent) {
    instance = this;
    score = starsCount = 0;
    widget_ = widget;
    if (!widget)
        return;
    if (!widget->getParent())
        addChild(widget);
    timeline_ = engine::LayoutLoader::instance().createTimeline(nameFromTable(kSlotLayout));
    widget->runAction(timeline_.get());
    timeline_->gotoFrameAndPause(0);
    if (parent && !getParent())
        parent->addChild(this);
    const std::string group = nameFromTable(kSlotBarGroup) + "/";
    bar_ = engine::findChild<engine::ui::LoadingBar>(widget, group + nameFromTable(kSlotBar));
    marker_ = engine::findChild<engine::Node>(widget, group + nameFromTable(kSlotMarker));
    if (bar_)
        bar_->setPercent(0);
    const auto* stars = thresholds();
    for (int i = 0; i < 3; ++i) {
        starMarks_[i] =
            engine::findChild<engine::Node>(widget, nameFromTable(kSlotStarMark) + std::to_string(i + 1));
        // With a top of 4000, a threshold of 1000 is 25 percent of 198, or 49.5, cut to 49.
        if (starMarks_[i] && stars)
            starMarks_[i]->setPositionX(
                static_cast<float>(static_cast<int>(percentOf((*stars)[i], (*stars)[2]) / 100 * kBarLength)));
    }
    if (marker_) {
        marker_->setPositionX(0);
        marker_->setVisible(false);
    }
    scheduleUpdate();
}

void ItemLevelScore::resetDisplay() {
    score = starsCount = 0;
    if (bar_)
        bar_->setPercent(0);
    if (marker_) {
        marker_->setVisible(false);
        marker_->setPositionX(-2);
    }
    for (auto& mark : starMarks_)
        if (mark)
            mark->removeChildByName(kLightName);
}

void ItemLevelScore::update(float dt) {
    const auto* stars = thresholds();
    if (!stars || !bar_)
        return;
    const float target = percentOf(score, (*stars)[2]);
    const float old = bar_->getPercent();
    if (old >= target)
        return;
    if (marker_ && target > 5)
        marker_->setVisible(true);
    // The bar fills at a steady pace and may step a little past the score.
    const float next = old + dt * kFillPerSecond;
    bar_->setPercent(next);
    if (marker_)
        marker_->setPositionX(
            static_cast<float>(static_cast<int>(next / 100 * bar_->getContentSize().width + 2)));
    // A star lights only in the frame that crosses its threshold: at 25 percent, a step from 24.9
    // to 25.2 lights it, and later frames skip it because the old value is already past.
    for (int i = 0; i < 3; ++i) {
        const float threshold = percentOf((*stars)[i], (*stars)[2]);
        if (next < threshold || old >= threshold)
            continue;
        playEffect("everyonebl_vee_slow");
        if (starMarks_[i]) {
            auto* light = engine::LayoutLoader::instance().createNode(nameFromTable(kSlotStarLight));
            if (light) {
                light->setPosition(21, 18);
                starMarks_[i]->addChild(light, 0, kLightName);
                playLayoutTimeline(light, nameFromTable(kSlotStarLight), 0, 130, false);
            }
        }
        // Only raised, since updateStars may already have counted more stars than the slower bar
        // has reached.
        if (starsCount < i + 1)
            starsCount = i + 1;
    }
}
