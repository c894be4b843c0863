/*
 * Shows the stored settings and changes them: for most buttons onButton() applies the change, then
 * plays the click and repaints from the settings, so the popup keeps no copy of them. The inbox
 * and the level's quit dialog are reached through callbacks in links(), which must be set before
 * the popup is drawn for their buttons to show. The static type picks the home or level variant
 * and is read when drawing and again when quitting.
 */
#include "app/LayerSettings.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayerExitConfirm.h"
#include "app/LocalText.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Audio.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kLayout = "layer_settings";
constexpr const char* kHomeMusic = "mainland/everyonebl_wis_meadow.mp3";
constexpr const char* kFlagPrefix = "unlucky/waitingroom/menu_bg13_ui_";

// String ids of the labels.
constexpr int kTextQuitGame = 722;
constexpr int kTextTitle = 28;
constexpr int kTextSound = 29;
constexpr int kTextMusic = 30;
constexpr int kTextLanguage = 31;
constexpr int kTextInbox = 32;
constexpr int kTextQuitLevel = 16;

// A local static, so setLinks() can be called before this file's own statics are set up.
LayerSettings::Links& links() {
    static LayerSettings::Links wiring;
    return wiring;
}

[[maybe_unused]] const bool registered = ProcessState::registerReset([] { LayerSettings::type = 0; });
}  // namespace

int LayerSettings::type = 0;

void LayerSettings::setLinks(Links wiring) {
    links() = std::move(wiring);
}

bool LayerSettings::isSoundOn() {
    return getBoolSetting("sound", true);
}

void LayerSettings::setSoundOn(bool on) {
    setBoolSetting("sound", on);
}

bool LayerSettings::isMusicOn() {
    return getBoolSetting("music", true);
}

void LayerSettings::setMusicOn(bool on) {
    // Stored first, since playBackgroundMusic() reads the setting back and would start nothing on
    // the old value.
    setBoolSetting("music", on);
    if (on)
        playBackgroundMusic();
    else
        engine::Audio::instance().stopMusic();
}

void LayerSettings::playBackgroundMusic() {
    if (isMusicOn() && !engine::Audio::instance().isMusicPlaying())
        engine::Audio::instance().playMusic(kHomeMusic, true);
}

bool LayerSettings::init() {
    if (!initPopup(kLayout))
        return false;
    wireButton("btn_close", kClose);
    wireButton("btn_sound", kSound);
    wireButton("btn_music", kMusic);
    wireButton("btn_language_back", kLanguageBack);
    wireButton("btn_language_on", kLanguageOn);
    wireButton("btn_inbox", kInbox);
    wireButton("btn_quit", kQuit);
    refreshDisplay();
    return true;
}

void LayerSettings::refreshDisplay() {
    setLabelTextById(child<engine::ui::Text>("title"), kTextTitle);
    setLabelTextById(child<engine::ui::Text>("label_sound"), kTextSound);
    setLabelTextById(child<engine::ui::Text>("label_music"), kTextMusic);
    setLabelTextById(child<engine::ui::Text>("label_language"), kTextLanguage);
    setLabelTextById(child<engine::ui::Text>("panel/btn_inbox/Text"), kTextInbox);
    setLabelTextById(child<engine::ui::Text>("panel/btn_quit/Text"),
                     type == kFromLevel ? kTextQuitLevel : kTextQuitGame);
    if (auto* mark = child<engine::ui::ImageView>("sound_off"))
        mark->setVisible(!isSoundOn());
    if (auto* mark = child<engine::ui::ImageView>("music_off"))
        mark->setVisible(!isMusicOn());
    // Flag files count from 1: a table value of 0 loads the file ending in "1.png".
    if (auto* flag = child<engine::ui::ImageView>("flag"))
        flag->loadTexture(kFlagPrefix + std::to_string(languageTableValue() + 1) + ".png");
    if (auto* inbox = child<engine::ui::Button>("btn_inbox"))
        inbox->setVisible(static_cast<bool>(links().createInbox));
    // From home the button is shown without a link, because quitting there uses LayerExitConfirm.
    if (auto* quit = child<engine::ui::Button>("btn_quit"))
        quit->setVisible(type != kFromLevel || links().quitLevel);
}

void LayerSettings::onButton(int action) {
    switch (action) {
        case kClose:
            close();
            return;
        case kSound:
            setSoundOn(!isSoundOn());
            break;
        case kMusic:
            setMusicOn(!isMusicOn());
            break;
        case kLanguageBack:
            chooseLanguage(-1);
            break;
        case kLanguageOn:
            chooseLanguage(1);
            break;
        case kInbox:
            openInbox();
            break;
        case kQuit:
            quit();
            // Returns past the click and repaint below: quit() plays the click itself.
            return;
    }
    playEffect(kSoundButton);
    refreshDisplay();
}

void LayerSettings::chooseLanguage(int step) {
    // C++ keeps the sign of a remainder, so the count is added before the second %. From index 0 a
    // step of -1 gives -1, then the last index; from the last index a step of 1 gives 0.
    setLanguageIndex(((currentLanguage() + step) % kLanguageCount + kLanguageCount) % kLanguageCount);
    auto& center = engine::NotificationCenter::instance();
    center.postNotification("lang_changed");
    center.postNotification("update_language");
}

void LayerSettings::openInbox() {
    // The parent is checked before the inbox is made, so none is created without a place to go.
    engine::Node* inbox = links().createInbox && getParent() ? links().createInbox() : nullptr;
    if (inbox)
        getParent()->addChild(inbox, getLocalZOrder() + 1);
}

void LayerSettings::quit() {
    playEffect(kSoundButton);
    engine::Node* parent = getParent();
    if (!parent)
        return;
    if (type == kFromLevel) {
        // The dialog is given the parent, not this popup, which closes next.
        if (links().quitLevel)
            links().quitLevel(parent);
        close();
        return;
    }
    // Settings stays open under the confirmation, and the name keeps a second one from being
    // added.
    if (!parent->getChildByName("LayerExitConfirm"))
        if (auto* confirm = LayerExitConfirm::create())
            parent->addChild(confirm, getLocalZOrder() + 1, "LayerExitConfirm");
}
