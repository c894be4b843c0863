#pragma once

#include <functional>

namespace engine {
class Node;
class RenderTexture;
class Scene;
}  // namespace engine

// Where the event's screens reach the run scene, which is built apart from them: the scene of a new
// run, and the frozen picture of a run with the pause menu over it. Unset, there is no run to play:
// the entry screen takes no ticket and stays, and the pause button does nothing.
struct RunSceneLinks {
    // A new run scene for the current stage; null when it cannot be made.
    std::function<engine::Scene*()> createRunScene;
    // The scene to push over the run: the picture of the run with the menu on top; null on failure.
    std::function<engine::Scene*(engine::RenderTexture* picture, engine::Node* menu)> createSnapshot;

    // Wiring, not saved state: a simulated relaunch keeps it.
    static void set(RunSceneLinks links);
    static const RunSceneLinks& get();
};
