/*
 * Keeps frame sequences, a cache of them by name, and the action that plays one on a sprite. The
 * action turns progress into a frame index counted across all loops and touches the sprite only
 * when that index changes. Starting it saves the sprite's current frame, which stopping puts back
 * if the animation asks for that.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"

namespace engine {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Null frames are skipped, so the list holds only real ones.
    if (frame)
        frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithName(const std::string& frameName) {
    addSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(frameName));
}

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // An existing entry of that name is replaced; a null animation leaves it alone.
    if (animation)
        animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

bool Animate::init(Animation* animation) {
    if (!animation)
        return false;
    animation_ = animation;
    // The duration covers all loops and is taken once, here.
    return ActionInterval::init(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

Sprite* Animate::sprite() const {
    return dynamic_cast<Sprite*>(target_);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Sprite* s = sprite();
    originalFrame_ = s ? s->getSpriteFrame() : nullptr;
    // No index is -1, so the first update always sets a frame.
    shown_ = -1;
}

void Animate::update(float t) {
    Sprite* s = sprite();
    const auto& frames = animation_->getFrames();
    if (!s || frames.empty())
        return;
    // With 4 frames and 2 loops there are 8 units; t = 0.6 gives index 4, and 4 % 4 shows the
    // first frame again.
    const long units = static_cast<long>(frames.size() * animation_->getLoops());
    // A frame shows from its start time: at t the frame whose slot holds t, the last one at the end.
    const long index =
        std::clamp(static_cast<long>(std::floor(t * static_cast<float>(units) + 1e-4f)), 0L, units - 1);
    if (index == shown_)
        return;
    shown_ = index;
    s->setSpriteFrame(frames[static_cast<size_t>(index) % frames.size()].get());
}

void Animate::stop() {
    Sprite* s = sprite();
    if (s && animation_->getRestoreOriginalFrame() && originalFrame_)
        s->setSpriteFrame(originalFrame_.get());
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

}  // namespace engine
