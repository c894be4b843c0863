#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace engine {

enum class ResolutionPolicy { ExactFit, ShowAll, NoBorder, FixedHeight, FixedWidth };

// The window the game draws into: a frame size in pixels and a design resolution.
class GLView : public Ref {
  public:
    static GLView* create(const std::string& name) { return createRef<GLView>(name); }
    bool init(const std::string& name);

    const std::string& getName() const { return name_; }
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size size) {
        frameSize_ = size;
        updateScale();
    }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // View points are in pixels with y growing downwards, as the device reports touches.
    Vec2 viewToDesign(Vec2 viewPoint) const;
    Vec2 designToView(Vec2 designPoint) const;

  private:
    void updateScale();

    std::string name_;
    Size frameSize_{1280, 720};
    Size designSize_{1280, 720};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    float scaleX_ = 1, scaleY_ = 1;
};

// Owns the running scene and the frame loop. mainLoop(dt) runs schedules and actions,
// switches scenes, visits the tree, drains the autorelease pool and commits the settings store.
class Director {
  public:
    static Director& instance();

    GLView* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(GLView* view);
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const;

    void runWithScene(Scene* scene);
    // Scene changes replace, push or pop the top of the scene stack at once; the running scene
    // switches on the next frame. A switch asked for during a fade ends the fade.
    void replaceScene(Scene* scene);
    // Replaces the top of the stack now, but the scene on show keeps running until the fade has
    // run its duration; meanwhile touches and keys reach no one (see EventDispatcher). A pop asked
    // for earlier in the same step is not shown: the fade goes from the scene on show.
    void replaceSceneWithFade(Scene* scene, float duration);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return running_.get(); }
    size_t sceneStackDepth() const { return stack_.size(); }
    bool isInTransition() const { return fadeScene_ != nullptr; }

    void mainLoop(float dt);
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    float getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    unsigned long getTotalFrames() const { return totalFrames_; }
    double getElapsedSeconds() const { return elapsedSeconds_; }

    // Ends every scene and forgets all state; for tests and the host's shutdown.
    void reset();

  private:
    void setNextScene();
    void enter(Scene* scene);
    // Puts the scene on top of the stack in place of the top one; a dropped scene that is not on
    // show is cleaned up and let go at the end of the frame.
    void replaceTop(Scene* scene);
    void endFade();

    RefPtr<GLView> view_;
    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    bool popToNext_ = false;
    RefPtr<Scene> fadeScene_;
    float fadeDuration_ = 0, fadeElapsed_ = 0;
    bool animating_ = true;
    float animationInterval_ = 1.0f / 60;
    unsigned long totalFrames_ = 0;
    double elapsedSeconds_ = 0;
};

}  // namespace engine
