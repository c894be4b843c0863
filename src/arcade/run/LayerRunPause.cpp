/*
 * Shows the run's progress and banana count, and holds the pause menu and the question before
 * leaving. LayerRunPause redraws its figures each frame from LayerRunLevel::progress and its own
 * static count, which the game layer raises. pause pushes a scene with a still picture of the run
 * and LayerRunSettings; resuming pops it, and quitting goes through LayerRunQuit to the home
 * scene. The run's music is a looping effect whose id is kept in LayerRunSettings::musicId.
 */
#include "arcade/run/LayerRunPause.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayerSettings.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/ProcessState.h"
#include "app/UiUtilities.h"
#include "arcade/MiniGamePopups.h"
#include "arcade/run/LayerMonkeyRunStart.h"
#include "arcade/run/LayerRunLevel.h"
#include "arcade/run/RunSceneLinks.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/RenderTexture.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "flow/LayerLevelTableChanged.h"
#include "flow/SceneHome.h"

namespace {
constexpr int kHudSlot = 5648;
constexpr int kProgressSlot = 457;
constexpr int kBarSlot = 130;
constexpr int kMarkerSlot = 5651;
constexpr int kMarkerLayoutSlot = 5652;
constexpr int kTrackButtonSlot = 1765;
constexpr int kBananaBoxSlot = 5655;
constexpr int kBananaLabelSlot = 5657;
constexpr int kPauseSlot = 5658;
constexpr int kSettingsSlot = 804;
constexpr int kQuitSlot = 3785;
constexpr float kWideShift = 80;
constexpr const char* kFlagPrefix = "unlucky/waitingroom/menu_bg13_ui_";
// The menu's own texts: the settings screen's sound and music ids name its toggles, not the menu.
constexpr int kPausedTitleId = 723;
constexpr int kLanguageId = 31;
constexpr int kResumeId = 724;
constexpr int kQuitId = 725;

// wire gives these tags to the menu's widgets and onButton gets them back; kResume sits on two
// widgets, which therefore do the same.
enum MenuTag { kResume = 0, kLanguage = 1, kSound = 2, kMusic = 3, kQuit = 4 };

[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    LayerRunPause::bananaCount = 0;
    LayerRunSettings::musicId = -1;
});

engine::ui::Widget* widgetAt(engine::Node* parent, int slot) {
    return engine::findChild<engine::ui::Widget>(parent, nameFromTable(slot));
}

void shiftX(engine::Node* node, float dx) {
    if (node)
        node->setPositionX(node->getPositionX() + dx);
}

engine::Node* panelOf(engine::Node* root) {
    return engine::findChild<engine::Node>(root, nameFromTable(3) + "/" + nameFromTable(4));
}
}  // namespace

int LayerRunPause::bananaCount = 0;
int LayerRunSettings::musicId = -1;

bool LayerRunPause::init() {
    if (!engine::Layer::init())
        return false;
    const std::string file = nameFromTable(kHudSlot);
    engine::Node* root = engine::LayoutLoader::instance().createNode(file);
    if (!root)
        return false;
    addChild(root);
    const bool wide = isWideLayout();
    // On a wide layout the whole root moves 80 to the right; the banana box is then moved back by
    // 80 and the pause button on by 80, so they end up shifted by 0 and 160.
    shiftX(root, wide ? kWideShift : 0);
    if (engine::Timeline* timeline = playLayoutTimeline(root, file, 0, 0, false))
        timeline->gotoFrameAndPause(0);
    auto* progress = engine::findChild<engine::Node>(root, nameFromTable(kProgressSlot));
    bar_ = engine::findChild<engine::ui::LoadingBar>(progress, nameFromTable(kBarSlot));
    marker_ = engine::findChild<engine::Node>(progress, nameFromTable(kMarkerSlot));
    if (marker_)
        playLayoutTimeline(marker_, nameFromTable(kMarkerLayoutSlot), 0, 30, true);
    if (auto* track = widgetAt(root, kTrackButtonSlot))
        track->setTag(0);
    auto* bananaBox = engine::findChild<engine::Node>(root, nameFromTable(kBananaBoxSlot));
    bananas_ = engine::findChild<engine::ui::Text>(bananaBox, nameFromTable(kBananaLabelSlot));
    shiftX(bananaBox, wide ? -kWideShift : 0);
    if (auto* pauseButton = widgetAt(root, kPauseSlot)) {
        pauseButton->setTag(1);
        shiftX(pauseButton, wide ? kWideShift : 0);
        pauseButton->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
            if (applyPressStyle(static_cast<engine::Node*>(sender), type))
                pause();
        });
    }
    // Filled once here, so the layout's own values are replaced before the first update.
    refreshDisplay();
    scheduleUpdate();
    return true;
}

void LayerRunPause::update(float) {
    refreshDisplay();
}

void LayerRunPause::refreshDisplay() {
    // At progress 0.25 the bar shows 25 and the marker stands a quarter of kMarkerSpan past
    // kMarkerStart. Each part is checked by itself, so a layout lacking one still shows the
    // others.
    const float progress = LayerRunLevel::progress;
    if (bar_)
        bar_->setPercent(progress * 100);
    if (marker_)
        marker_->setPositionX(progress * kMarkerSpan + kMarkerStart);
    if (bananas_)
        bananas_->setString("x" + std::to_string(bananaCount));
}

// The run's content is pictured and frozen under the menu in a scene pushed over it.
void LayerRunPause::pause() {
    // The frozen scene is made by a hook from RunSceneLinks; while it is unset, or when this layer
    // has no parent, the button does nothing and the run goes on.
    const auto& snapshot = RunSceneLinks::get().createSnapshot;
    engine::Node* content = getParent();
    if (!snapshot || !content)
        return;
    const engine::Size size = engine::Director::instance().getVisibleSize();
    auto* picture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // Drawn from this layer's parent before the menu is made, so the picture holds the run and
    // these figures without the menu.
    picture->drawNode(content);
    LayerRunSettings* menu = LayerRunSettings::create();
    if (!menu)
        return;
    if (engine::Scene* frozen = snapshot(picture, menu))
        engine::Director::instance().pushScene(frozen);
}

void LayerRunSettings::playBackgroundMusic() {
    if (!LayerSettings::isMusicOn())
        return;
    auto& audio = engine::Audio::instance();
    // -1 means that no music id is known. A loop still sounding is left alone, so repeated calls
    // do not lay a second one over it; an id that has ended is replaced.
    if (musicId == -1 || !audio.isEffectPlaying(musicId))
        musicId = audio.playEffect(kMusicFile, true, 1);
}

bool LayerRunSettings::init() {
    if (!openLayout(kSettingsSlot, 20))
        return false;
    panel_ = panelOf(root());
    wire(widgetAt(panel_, 12), kResume);
    wire(widgetAt(panel_, 810), kResume);
    wire(widgetAt(panel_, 811), kLanguage);
    auto* sound = wire(widgetAt(panel_, 815), kSound);
    auto* music = wire(widgetAt(panel_, 817), kMusic);
    wire(widgetAt(panel_, 819), kQuit);
    showIf(engine::findChild<engine::Node>(panel_, nameFromTable(820)), false);
    // Both marks carry the same name, so each is searched under its own button instead of the
    // whole panel.
    soundMark_ = engine::findChild<engine::Node>(sound, nameFromTable(816));
    musicMark_ = engine::findChild<engine::Node>(music, nameFromTable(816));
    refreshDisplay();
    engine::NotificationCenter::instance().addObserver(this, "lang_changed",
                                                       [this](engine::Ref*) { onLanguageChanged(); });
    return true;
}

LayerRunSettings::~LayerRunSettings() {
    // The observer's callback holds this, so it must not outlive the menu.
    engine::NotificationCenter::instance().removeObserver(this, "lang_changed");
}

void LayerRunSettings::refreshDisplay() {
    setTextAt(panel_, nameFromTable(6) + "/Text", kPausedTitleId);
    setTextAt(panel_, nameFromTable(813), kLanguageId);
    setTextAt(panel_, nameFromTable(810) + "/Text", kResumeId);
    setTextAt(panel_, nameFromTable(819) + "/Text", kQuitId);
    showIf(soundMark_, !LayerSettings::isSoundOn());
    showIf(musicMark_, !LayerSettings::isMusicOn());
    // Picture numbers start at 1: a language value of 0 loads the file ending in 1.png.
    if (auto* flag = engine::findChild<engine::ui::ImageView>(panel_, nameFromTable(814)))
        flag->loadTexture(kFlagPrefix + std::to_string(languageTableValue() + 1) + ".png");
}

void LayerRunSettings::onLanguageChanged() {
    // The menu renews its own texts first, then passes the change on under another name to whoever
    // listens for update_language.
    refreshDisplay();
    engine::NotificationCenter::instance().postNotification("update_language");
}

// The run plays its own music, not the home scene's that the main switch starts. Off with no id of
// the run's music known, everything stops, sound effects too.
void LayerRunSettings::switchMusic(bool on) {
    auto& audio = engine::Audio::instance();
    // Stored before playBackgroundMusic is called, since that returns at once while music is off.
    LayerSettings::setMusicOn(on);
    if (on) {
        audio.stopMusic();
        return playBackgroundMusic();
    }
    if (musicId == -1)
        audio.stopAll();
    else
        audio.stopEffect(musicId);
}

void LayerRunSettings::onButton(engine::ui::Widget*, int tag) {
    // Handled ahead of the rest and without the button sound below: popping the pushed scene
    // brings the run back on top.
    if (tag == kResume) {
        closeWith(80, 100, false);
        engine::Director::instance().popScene();
        return;
    }
    playEffect(kSoundButton);
    switch (tag) {
        case kLanguage:
            addNamedPopup(
                this, "LayerLanguages", [] { return LayerLevelTableChanged::create(); }, 0);
            return;
        case kSound:
            LayerSettings::setSoundOn(!LayerSettings::isSoundOn());
            return refreshDisplay();
        case kMusic:
            switchMusic(!LayerSettings::isMusicOn());
            return refreshDisplay();
        case kQuit:
            // The question opens beside the menu and does not replace it, so declining leads back
            // to the menu.
            addBeside(this, LayerRunQuit::kChildName, [] { return LayerRunQuit::create(); });
            return;
        default:
            return;
    }
}

bool LayerRunQuit::init() {
    if (!openLayout(kQuitSlot, 60))
        return false;
    engine::Node* panel = panelOf(root());
    // Tag 1 means leave; the two widgets with tag 0 only close the question.
    wire(widgetAt(panel, 12), 0);
    setTextAt(wire(widgetAt(panel, 2946), 0), "Text", 356);
    setTextAt(wire(widgetAt(panel, 1005), 1), "Text", 355);
    setTextAt(panel, nameFromTable(8), 354, 2);
    setTextAt(panel, nameFromTable(6) + "/Text", 366);
    return true;
}

// Leaving drops every scene above the bottom one (the frozen snapshot when the pause menu asked)
// before the home scene replaces that one, so no run is left on the stack.
void LayerRunQuit::onButton(engine::ui::Widget*, int tag) {
    closeWith(80, 100, false);
    if (tag != 1)
        return;
    LayerMonkeyRunStart::isRestart = true;
    auto& director = engine::Director::instance();
    // With the run under the pause scene the depth is 2: one pop leaves the run's scene, which
    // enterHome then replaces.
    while (director.sceneStackDepth() > 1)
        director.popScene();
    SceneHome::enterHome(EnterLevelFromType::EventClosed);
}
