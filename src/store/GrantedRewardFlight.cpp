/*
 * Sends a reward icon along a curve from one world point to another, by default to the coin
 * counter's end position. Without a host or an icon it does nothing, not even play the sound.
 */
#include "store/GrantedRewardFlight.h"

#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "play/CoinCounter.h"
#include "play/RewardIcons.h"

namespace {
constexpr float kFlightSeconds = 1.0f;
constexpr const char* kSoundArrive = "everyonebl_str_lifetime";
}  // namespace

void flyGrantedReward(engine::Node* host, GameItem item, int count, engine::Vec2 fromWorld, float scale) {
    flyGrantedReward(host, item, count, fromWorld, CoinCounter::endPos(), scale);
}

void flyGrantedReward(engine::Node* host, GameItem item, int count, engine::Vec2 fromWorld,
                      engine::Vec2 toWorld, float scale) {
    engine::Node* icon = host ? RewardIcons::createItemIcon(item, count, 1, false) : nullptr;
    if (!icon)
        return;
    // The icon becomes the host's child, so both world points are turned into the host's space.
    const engine::Vec2 from = host->convertToNodeSpace(fromWorld);
    const engine::Vec2 to = host->convertToNodeSpace(toWorld);
    icon->setPosition(from);
    icon->setScale(scale);
    host->addChild(icon, 11);
    playEffect(kSoundArrive);
    const engine::Vec2 first = RewardIcons::arcControlPoint(from, to);
    const engine::Vec2 second = RewardIcons::arcControlPoint(from, to);
    // The curve starts where the icon stands, and RemoveSelf drops the icon after the one second
    // of flight.
    icon->runAction(engine::Sequence::create(
        {engine::BezierTo::create(kFlightSeconds, {first, second, to}), engine::RemoveSelf::create()}));
}
