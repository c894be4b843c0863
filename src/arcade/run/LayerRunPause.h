#pragma once

#include "app/FramedPopup.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// The run's HUD: the track's progress bar with its marker, the bananas picked up and the pause
// button, which freezes the run under the pause menu.
class LayerRunPause : public engine::Layer {
  public:
    static constexpr float kMarkerSpan = 196;
    static constexpr float kMarkerStart = 12.7f;

    // Bananas picked up in the current run.
    static int bananaCount;

    static LayerRunPause* create() { return engine::createRef<LayerRunPause>(); }
    bool init() override;
    void update(float dt) override;
    void refreshDisplay();

  private:
    void pause();

    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::ui::Text* bananas_ = nullptr;
};

// The pause menu over the frozen run: resume, the language, sound and music switches (the main
// settings' own), and the way out of the run.
class LayerRunSettings : public FramedPopup {
  public:
    // Audio id of the music this menu started; -1 when none.
    static int musicId;
    static constexpr const char* kMusicFile = "mainland/everyonebl_mat_property.mp3";

    // Plays the run's music looped while music is on and none of it plays.
    static void playBackgroundMusic();

    static LayerRunSettings* create() { return engine::createRef<LayerRunSettings>(); }
    bool init() override;
    ~LayerRunSettings() override;
    void refreshDisplay();

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void onLanguageChanged();
    static void switchMusic(bool on);

    engine::Node* panel_ = nullptr;
    engine::Node* soundMark_ = nullptr;
    engine::Node* musicMark_ = nullptr;
};

// Asks before the run is left for the home scene; the tickets paid for the stage are spent.
class LayerRunQuit : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerRunQuitLevel";

    static LayerRunQuit* create() { return engine::createRef<LayerRunQuit>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
