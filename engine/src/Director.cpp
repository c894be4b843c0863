/*
 * Runs the frame loop and the scene stack, and maps between frame and design coordinates. Scene
 * changes edit the stack at once, but the switch of running_ usually waits in next_ or a fade
 * until mainLoop() makes it, so the top of the stack and the scene on show can differ for a while.
 * The first scene and the pop of the last one take effect immediately. A frame goes through the
 * switch, schedules, actions, physics and visit, then drains the autorelease pool and commits
 * settings.
 */
#include "engine/Director.h"

#include <algorithm>

#include "engine/ActionManager.h"
#include "engine/Physics.h"
#include "engine/Scheduler.h"
#include "engine/SettingsStore.h"

namespace engine {

namespace {
// Frames of 1/60 s summed in floating point fall a hair short of whole durations.
constexpr float kFadeEpsilon = 1e-4f;
}  // namespace

bool GLView::init(const std::string& name) {
    name_ = name;
    return true;
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    designSize_ = {width, height};
    policy_ = policy;
    updateScale();
}

void GLView::updateScale() {
    // Without a real design size the scale stays as it is, which avoids dividing by 0.
    if (designSize_.width <= 0 || designSize_.height <= 0)
        return;
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    // For a 1920x1080 frame and a 1000x1000 design the scales are 1.92 and 1.08. ShowAll takes
    // 1.08 and leaves bars at the sides; NoBorder takes 1.92 and crops the height.
    switch (policy_) {
        case ResolutionPolicy::ExactFit:
            break;
        case ResolutionPolicy::ShowAll:
            scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::NoBorder:
            scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::FixedHeight:
            scaleX_ = scaleY_;
            break;
        case ResolutionPolicy::FixedWidth:
            scaleY_ = scaleX_;
            break;
    }
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NoBorder)
        return {frameSize_.width / scaleX_, frameSize_.height / scaleY_};
    if (policy_ == ResolutionPolicy::FixedHeight)
        return {frameSize_.width / scaleX_, designSize_.height};
    if (policy_ == ResolutionPolicy::FixedWidth)
        return {designSize_.width, frameSize_.height / scaleY_};
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ != ResolutionPolicy::NoBorder)
        return {};
    Size visible = getVisibleSize();
    // In that NoBorder case 1000x562.5 is visible, so the origin is (0, 218.75).
    return {(designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2};
}

Vec2 GLView::viewToDesign(Vec2 p) const {
    // The design space is centred in the frame under the letter-boxing policies.
    float offsetX = (frameSize_.width - designSize_.width * scaleX_) / 2;
    float offsetY = (frameSize_.height - designSize_.height * scaleY_) / 2;
    // View y grows downward and design y upward, hence the flip. With ShowAll as above, offsetX is
    // 420, and the view point (420, 1080) becomes design (0, 0).
    return {(p.x - offsetX) / scaleX_, (frameSize_.height - p.y - offsetY) / scaleY_};
}

Vec2 GLView::designToView(Vec2 p) const {
    float offsetX = (frameSize_.width - designSize_.width * scaleX_) / 2;
    float offsetY = (frameSize_.height - designSize_.height * scaleY_) / 2;
    // The exact inverse of viewToDesign(): scale, add the offset, then flip.
    return {p.x * scaleX_ + offsetX, frameSize_.height - (p.y * scaleY_ + offsetY)};
}

Director& Director::instance() {
    static Director director;
    return director;
}

void Director::setOpenGLView(GLView* view) {
    view_ = view;
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size(1280, 720);
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2();
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size(1280, 720);
}

void Director::enter(Scene* scene) {
    running_ = scene;
    if (scene)
        scene->onEnter();
}

void Director::runWithScene(Scene* scene) {
    if (!scene)
        return;
    // With a scene already running this replaces it, so the stack does not grow.
    if (running_) {
        replaceScene(scene);
        return;
    }
    stack_.emplace_back(scene);
    enter(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene)
        return;
    if (!running_ && stack_.empty()) {
        runWithScene(scene);
        return;
    }
    // A fade under way loses its switch. Its scene is already on top of the stack, so replaceTop()
    // takes it off.
    endFade();
    replaceTop(scene);
    next_ = scene;
    popToNext_ = true;
}

void Director::replaceSceneWithFade(Scene* scene, float duration) {
    if (!scene)
        return;
    if (duration <= 0 || !running_) {
        replaceScene(scene);
        return;
    }
    // The stack changes now; only the switch waits. A switch not made yet (a pop earlier in the
    // same step) gives way, so the scene that pop uncovered is never shown again.
    replaceTop(scene);
    next_ = nullptr;
    fadeScene_ = scene;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
}

void Director::pushScene(Scene* scene) {
    if (!scene)
        return;
    endFade();
    stack_.emplace_back(scene);
    next_ = scene;
    // The covered scene stays on the stack, so it must exit without cleanup to be entered again
    // later.
    popToNext_ = false;
}

void Director::popScene() {
    if (stack_.empty())
        return;
    endFade();
    stack_.pop_back();
    next_ = stack_.empty() ? nullptr : stack_.back();
    popToNext_ = true;
    // mainLoop() switches only to a non-null next_, so an emptied stack has to be dealt with here.
    if (stack_.empty()) {
        // Keeps the scene alive through its callbacks after running_ is cleared.
        RefPtr<Scene> old = running_;
        running_ = nullptr;
        if (old) {
            old->onExit();
            old->cleanup();
        }
    }
}

void Director::replaceTop(Scene* scene) {
    if (stack_.empty()) {
        stack_.emplace_back(scene);
        return;
    }
    RefPtr<Scene> dropped = std::move(stack_.back());
    stack_.back() = scene;
    const bool stillStacked = std::find(stack_.begin(), stack_.end(), dropped) != stack_.end();
    // A scene on show is cleaned up by setNextScene() at the switch, and one still stacked
    // elsewhere will be needed again.
    if (!dropped || dropped == running_ || dropped.get() == scene || stillStacked)
        return;
    // Covered earlier, so already out of the running tree; the caller may be one of its nodes.
    dropped->cleanup();
    // The pool gives up one reference when drained; this one balances it and keeps the scene alive
    // until then.
    dropped->retain();
    dropped->autorelease();
}

void Director::endFade() {
    fadeScene_ = nullptr;
}

void Director::setNextScene() {
    // Local references keep both scenes alive through their callbacks. next_ is cleared before
    // those run, so a switch requested by one of them stays pending for the next frame.
    RefPtr<Scene> old = running_;
    RefPtr<Scene> next = std::move(next_);
    next_ = nullptr;
    bool stillStacked =
        std::any_of(stack_.begin(), stack_.end(), [&](const RefPtr<Scene>& s) { return s == old; });
    if (old && old != next) {
        // The old scene leaves before the new one enters. It is cleaned up only when replaced or
        // popped and no longer anywhere on the stack.
        old->onExit();
        if (popToNext_ && !stillStacked)
            old->cleanup();
    }
    if (next != old)
        enter(next.get());
}

void Director::mainLoop(float dt) {
    // While not animating, pending switches, fades and frame counts stand still.
    if (!animating_) {
        AutoreleasePool::instance().drain();
        SettingsStore::instance().commit();
        return;
    }
    if (fadeScene_) {
        // Fades run on unscaled time, so slow motion does not stretch them.
        fadeElapsed_ += dt;
        if (fadeElapsed_ + kFadeEpsilon >= fadeDuration_) {
            next_ = std::move(fadeScene_);
            fadeScene_ = nullptr;
            popToNext_ = true;
        }
    }
    if (next_)
        setNextScene();
    const float scaled = dt * Scheduler::instance().getTimeScale();
    Scheduler::instance().update(scaled);
    ActionManager::instance().update(scaled);
    // After the actions and schedules, so that bodies start from where those left their nodes.
    if (PhysicsWorld* world = running_ ? running_->getPhysicsWorld() : nullptr)
        world->step(scaled);
    // Asked again because the updates above may have popped the last scene.
    if (running_)
        running_->visit();
    ++totalFrames_;
    elapsedSeconds_ += dt;
    AutoreleasePool::instance().drain();
    // Last, so that what the frame wrote, destructors included, is saved whole or not at all.
    SettingsStore::instance().commit();
}

void Director::reset() {
    // Everything is moved out first, so exit and cleanup callbacks see an empty director.
    std::vector<RefPtr<Scene>> scenes = std::move(stack_);
    stack_.clear();
    RefPtr<Scene> running = std::move(running_);
    running_ = nullptr;
    next_ = nullptr;
    fadeScene_ = nullptr;
    if (running) {
        running->onExit();
        running->cleanup();
    }
    for (auto& scene : scenes)
        scene->cleanup();
    // These references go before the sweep below, so anything scheduled by scene destructors is
    // removed as well.
    scenes.clear();
    running = nullptr;
    Scheduler::instance().unscheduleAll();
    ActionManager::instance().removeAllActions();
    AutoreleasePool::instance().drain();
    view_ = nullptr;
    animating_ = true;
    animationInterval_ = 1.0f / 60;
    totalFrames_ = 0;
    elapsedSeconds_ = 0;
    Scheduler::instance().setTimeScale(1.0f);
}

}  // namespace engine
