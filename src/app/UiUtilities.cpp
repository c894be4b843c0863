/*
 * Helpers that start sounds, particles, frame animations and layout timelines, and that put off
 * work on a node. playLayoutEffectOnce is built from playLayoutTimeline and removeNodeAfter.
 * Delayed work hangs on a node, as an action or as a schedule on a child, and so depends on that
 * node staying in place. The node helpers accept null and then do nothing.
 */
#include "app/UiUtilities.h"

#include "app/Settings.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/LayoutLoader.h"
#include "engine/ParticleSystem.h"
#include "engine/Timeline.h"

namespace {
constexpr float kFramesPerSecond = engine::Timeline::kFramesPerSecond;
}  // namespace

int playEffect(const std::string& name) {
    if (!getBoolSetting("sound", true))
        return -1;
    return engine::Audio::instance().playEffect("mainland/" + name + ".ogg", false, 1.0f);
}

engine::ParticleSystem* addParticle(engine::Node* parent, const std::string& plistFile, engine::Vec2 position,
                                    engine::Vec2 anchor, float scale) {
    if (!parent)
        return nullptr;
    auto* particle = engine::ParticleSystem::create(plistFile);
    particle->setAnchorPoint(anchor);
    particle->setPosition(position);
    particle->setScale(scale);
    particle->setAutoRemoveOnFinish(true);
    parent->addChild(particle);
    return particle;
}

engine::Animation* makeFrameAnimation(const std::string& prefix, int count, float delay,
                                      const std::string& name, int start) {
    auto* animation = engine::Animation::create();
    for (int k = 0; k < count; ++k) {
        // The second modulo keeps the number in 1..count for a negative start too. With count 5,
        // start -2 and k 0, -2 % 5 is -2, adding 5 gives 3, and the frame is 4. A count of 0 never
        // reaches the division, because the loop does not run.
        const int number = ((start + k) % count + count) % count + 1;
        animation->addSpriteFrameWithName(prefix + std::to_string(number) + ".png");
    }
    animation->setDelayPerUnit(delay);
    animation->setLoops(1);
    engine::AnimationCache::instance().addAnimation(animation, name);
    return animation;
}

engine::Timeline* playLayoutTimeline(engine::Node* node, const std::string& layoutFile, int from, int to,
                                     bool loop) {
    if (!node)
        return nullptr;
    engine::Timeline* timeline = engine::LayoutLoader::instance().createTimeline(layoutFile);
    if (!timeline)
        return nullptr;
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(from, to, loop);
    return timeline;
}

void playLayoutEffectOnce(engine::Node* parent, const std::string& layoutFile, engine::Vec2 position,
                          int frames, float extra) {
    if (!parent)
        return;
    engine::Node* effect = engine::LayoutLoader::instance().createNode(layoutFile);
    if (!effect)
        return;
    effect->setPosition(position);
    parent->addChild(effect);
    // The result is not needed: if the layout has no timeline, the node still appears and is
    // removed after the same time.
    playLayoutTimeline(effect, layoutFile, 0, frames, false);
    removeNodeAfter(effect, static_cast<float>(frames) / kFramesPerSecond + extra);
}

void playTimelineAfterDelay(engine::Node* node, engine::Timeline* timeline, int from, int to, int current) {
    if (!node || !timeline)
        return;
    // From frame 30 to frame 90 the wait is 60 frames, one second at 60 frames a second. When
    // `from` is at or before `current`, the loop starts at once.
    const float delay = static_cast<float>(from - current) / kFramesPerSecond;
    if (delay <= 0) {
        timeline->gotoFrameAndPlay(from, to, true);
        return;
    }
    // The callback holds its own reference, so the timeline is still alive when the delay ends,
    // even if everyone else has let go of it.
    engine::RefPtr<engine::Timeline> kept(timeline);
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::CallFunc::create([kept, from, to] { kept->gotoFrameAndPlay(from, to, true); })}));
}

void stopButtonAnimation(engine::Node* node) {
    // This stops more than a button's animation: a pending removeNodeAfter or
    // playTimelineAfterDelay on the same node is an action too and is dropped with it.
    // callAfterDelay waits on a schedule instead.
    if (node)
        node->stopAllActions();
}

void removeNodeAfter(engine::Node* node, float seconds) {
    if (node)
        node->runAction(
            engine::Sequence::create({engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
}

void callAfterDelay(engine::Node* node, std::function<void()> callback, float delay) {
    if (!node)
        return;
    // Each call gets a holder of its own, so several delayed calls on one node do not share the
    // fixed schedule key below.
    engine::Node* holder = engine::Node::create();
    node->addChild(holder);
    // The callback may remove the node, and the holder with it: keep the holder until the end.
    holder->scheduleOnce(
        [holder, callback = std::move(callback)](float) {
            engine::RefPtr<engine::Node> kept(holder);
            callback();
            holder->removeFromParent();
        },
        delay, "call_after_delay");
}

engine::Node* reparentNode(engine::Node* node, engine::Node* newParent) {
    if (node && newParent)
        node->reparent(newParent, node->getLocalZOrder());
    return node;
}
