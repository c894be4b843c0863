/*
 * Formats reward amounts and animates reward icons between two world points. Both flight functions
 * do nothing without a parent; flyMazeIcon() builds its own icon and action sequence, while
 * showPaidReward() picks between the coin effect and a delayed call to flyGrantedReward().
 */
#include "panda/maze/MazeFlights.h"

#include "app/LocalText.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "play/CoinCounter.h"
#include "play/RewardIcons.h"
#include "store/GrantedRewardFlight.h"

namespace {
constexpr int kCoins = 11;
constexpr int kCoinPile = 21;
constexpr int kIconOffset = 15;
constexpr float kPopSeconds = 1.0f / 6;
constexpr float kWaitSeconds = 1.0f / 3;
constexpr float kFlightSeconds = 1;
constexpr float kGoneAfter = 0.03f;
}  // namespace

std::string mazeAmountText(int item, int count) {
    // Only item 11 counts as coins here: 3 of item 58 gives "X3", and so does 3 of item 21.
    return item == kCoins ? LocalText::formatThousands(count) : "X" + std::to_string(count);
}

void flyMazeIcon(engine::Node* parent, MazeReward reward, engine::Vec2 fromWorld, engine::Vec2 toWorld,
                 float scale, bool showCount, float delay) {
    if (!parent)
        return;
    engine::Node* icon =
        RewardIcons::createItemIcon(static_cast<GameItem>(reward.item), reward.count, kIconOffset, false);
    if (!icon)
        return;
    // The icon becomes a child of the parent, so its positions must be in the parent's space.
    const engine::Vec2 from = parent->convertToNodeSpace(fromWorld);
    const engine::Vec2 to = parent->convertToNodeSpace(toWorld);
    icon->setPosition(from);
    icon->setScale(0.1f);
    // Hidden until the Show action, or the tiny icon would sit at its start during the delay.
    icon->setVisible(false);
    if (engine::Node* text = engine::findChild<engine::Node>(icon, "Text")) {
        text->setScale(1.2f);
        text->setVisible(showCount);
    }
    parent->addChild(icon);
    const engine::BezierConfig curve{RewardIcons::arcControlPoint(from, to),
                                     RewardIcons::arcControlPoint(from, to), to};
    // After the delay the run lasts 1/6 + 1/6 + 1/3 + 1 + 0.03, about 1.7 seconds. With scale 0.5
    // the icon grows from 0.1 to 0.55 and settles at 0.5. RemoveSelf has to stay last, as it takes
    // the icon off the parent.
    icon->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::Show::create(),
         engine::ScaleTo::create(kPopSeconds, scale + 0.05f), engine::ScaleTo::create(kPopSeconds, scale),
         engine::DelayTime::create(kWaitSeconds),
         engine::CallFunc::create([] { playEffect("everyonebl_lea_mangled"); }),
         engine::BezierTo::create(kFlightSeconds, curve), engine::DelayTime::create(kGoneAfter),
         engine::RemoveSelf::create()}));
}

void showPaidReward(engine::Node* parent, MazeReward reward, engine::Vec2 fromWorld, engine::Vec2 toWorld,
                    float scale, float delay) {
    if (!parent)
        return;
    // Both coin items share the shower, which takes points in the parent's space; the icon flight
    // below takes world points.
    if (reward.item == kCoins || reward.item == kCoinPile) {
        CoinCounter::showPaidCoinsEffect(parent, parent->convertToNodeSpace(fromWorld),
                                         parent->convertToNodeSpace(toWorld), reward.count);
        return;
    }
    callAfterDelay(
        parent,
        [parent, reward, fromWorld, toWorld, scale] {
            flyGrantedReward(parent, static_cast<GameItem>(reward.item), reward.count, fromWorld, toWorld,
                             scale);
        },
        delay);
}
