#pragma once

#include <functional>

#include "app/LayerPopup.h"

// The settings popup: sound and music on or off, the language, the way to the inbox, and quitting
// the game (from the home scene) or the level (from a level).
class LayerSettings : public LayerPopup {
  public:
    // Which screen opens it: 0 the home scene, 1 a level.
    static constexpr int kFromHome = 0;
    static constexpr int kFromLevel = 1;
    static int type;

    // The screens of later subsystems the popup leads to; a button without its link is hidden.
    struct Links {
        std::function<engine::Node*()> createInbox;
        // Opens the level's quit dialog on the parent.
        std::function<void(engine::Node* parent)> quitLevel;
    };
    // Wiring, not saved state: a simulated relaunch keeps it.
    static void setLinks(Links links);

    // "sound" and "music" are on while not 0, and on for a new install.
    static bool isSoundOn();
    static void setSoundOn(bool on);
    static bool isMusicOn();
    // Turning the music off stops it; turning it on starts the home music.
    static void setMusicOn(bool on);
    // The looped home music, while music is on and none plays.
    static void playBackgroundMusic();

    static LayerSettings* create() { return engine::createRef<LayerSettings>(); }
    bool init() override;
    void refreshDisplay();

  private:
    enum Action { kClose, kSound, kMusic, kLanguageBack, kLanguageOn, kInbox, kQuit };

    void onButton(int action) override;
    void chooseLanguage(int step);
    void openInbox();
    void quit();
};
