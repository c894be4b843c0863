#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ActionBase.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

class Sprite;

// A frame animation: frames shown one after the other, each for the delay per unit, the whole
// run repeated `loops` times (at least once).
class Animation : public Ref {
  public:
    static Animation* create() { return createRef<Animation>(); }
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    bool init() { return true; }

    void addSpriteFrame(SpriteFrame* frame);
    // Looks the frame up in the sprite-frame cache (lenient unless the cache is strict).
    void addSpriteFrameWithName(const std::string& frameName);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds > 0 ? seconds : 0; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops > 0 ? loops : 1; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    // One run through the frames.
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

  private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Animations kept by name.
class AnimationCache {
  public:
    static AnimationCache& instance();

    void addAnimation(Animation* animation, const std::string& name);
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name) { animations_.erase(name); }
    void reset() { animations_.clear(); }

  private:
    AnimationCache() = default;

    std::map<std::string, RefPtr<Animation>> animations_;
};

// Plays an animation on a sprite target over all its loops; when the animation asks, the
// sprite gets its original frame back when the action stops (at its end or when stopped).
class Animate : public ActionInterval {
  public:
    static Animate* create(Animation* animation) { return createRef<Animate>(animation); }
    bool init(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override { return create(animation_.get()); }

  private:
    Sprite* sprite() const;

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    long shown_ = -1;  // index in the whole run (all loops) of the frame last set
};

}  // namespace engine
