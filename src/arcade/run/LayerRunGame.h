#pragma once

#include <string_view>

#include "engine/Scene.h"

namespace engine {
class PhysicsContact;
}

class LayerRunLevel;
class NodeMonkey;
class NodeRunGuide;
class SceneRun;

// The play layer of the monkey run: the track with the level's objects, the monkey, the kill
// floor under the screen and the contact handling. There is no camera: the track and the
// background move, the monkey's holder keeps its place until the finish.
class LayerRunGame : public engine::Layer {
  public:
    // The holder's height a revive point is lifted to at least, and a revive's lift above it.
    static constexpr float kLowestRevivePoint = 90;
    static constexpr float kReviveLift = 70;
    // How far right of its recorded offset a revived track restarts.
    static constexpr float kReviveTrackShift = 420;

    // A layout node's setting: its user data holds keys and values joined by "*", key first; the
    // value after the first matching key, as a decimal number, or 0 when the key is missing or the
    // text is too short to hold one.
    static int readNodeConfig(const engine::Node* node, std::string_view key);

    static LayerRunGame* create() { return engine::createRef<LayerRunGame>(); }
    bool init() override;
    void setScene(SceneRun* scene) { scene_ = scene; }

    // Records where a revive restarts: the holder now, the track `dx` on from where it is.
    void recordRevivePoint(int dx);
    // The 3-2-1 over the frozen run before a revived run goes on.
    void startCountdown();

    bool onContactBegin(engine::PhysicsContact& contact);
    void onContactSeparate(engine::PhysicsContact& contact);

    // The sound, the track stopping and the revive offer; once a run.
    void die(const char* sound);
    void pickBanana(engine::Node* banana);
    void attractBanana(engine::Node* banana);
    // After a landing on a platform: the swipe guide, then the hold guide, when due.
    void showLandingGuides();
    void addGuide(int type);

    int level() const { return level_; }
    LayerRunLevel* levelTrack() const { return levelTrack_; }
    NodeMonkey* monkey() const { return monkey_; }
    engine::Node* monkeyHolder() const { return monkeyHolder_; }
    // The guide shown, if any.
    NodeRunGuide* guide() const;

    // Turns the named groups among the track's children into live objects; other children stay
    // as they are.
    void bindGroups(engine::Node* track);

  private:
    void setUpRevive();

    int level_ = 1;
    SceneRun* scene_ = nullptr;
    LayerRunLevel* levelTrack_ = nullptr;
    NodeMonkey* monkey_ = nullptr;
    engine::Node* monkeyHolder_ = nullptr;
    bool dead_ = false;
};
