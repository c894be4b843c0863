#pragma once

#include <functional>

#include "engine/Application.h"

namespace engine {
class Scene;
}

// The scene the game opens with: the level scene while the player has not won a level, else the
// home scene.
enum class FirstScene { Level, Home };

// The game's application object. When the surface is ready it configures the view and the
// resources, loads the texts, keeps the launch and install records, sends the install and start
// events and runs the first scene; it stops and resumes frames and audio around the background.
class GameApp : public engine::Application {
  public:
    // The sheet start-up loads: every sprite frame the game names.
    static constexpr const char* kSpriteSheet = "everyonebl_fru_sidebyside.plist";

    // What the level flow gives start-up, once it is built. Without it start-up opens a bare scene.
    struct Handover {
        // Takes the time of the last won level into the level-won dialog.
        std::function<void(int lastWinTime)> adoptLastWinTime;
        // Makes the first scene; the home scene with its entry kind set to start-up. Null when its
        // set-up fails.
        std::function<engine::Scene*(FirstScene scene)> createFirstScene;
    };
    // Wiring, not saved state: a simulated relaunch keeps it.
    static void setHandover(Handover handover);

    // Pauses all audio.
    ~GameApp() override;

    // RGBA 8 bits each, depth 24, stencil 8, no multisampling.
    void initGLContextAttributes() override;
    // The start-up sequence; never fails.
    bool launch() override;
    // Stops the frame loop, pauses every sound and the music, and saves the settings with a backup.
    void enterBackground() override;
    // Restarts the frame loop and resumes what was paused.
    void enterForeground() override;
};

// The library's load entry, exported unmangled and called from JNI_OnLoad: logs its name under "main", wires
// the built subsystems into the registries and makes the process's application object, destroying any made
// before. The Java environment is not used.
extern "C" void nativeInit(void* javaEnv);
// The application object made by nativeInit; null before.
GameApp* gameApp();
