/*
 * Runs the popup that stands between choosing a level and playing it. Opening it loads the level,
 * wires the buttons, binds the four booster cells and starts a one-second tick that redraws the
 * popup. The player's choices go out through selectedBoosters and videoBooster, which are shared
 * with the code that plays the level, so both are cleared while the popup opens. Play goes
 * straight to startLevel; a watched video first runs a draw that sets videoBooster and then calls
 * startLevel itself. While the draw runs, drawing_ blocks the buttons and a second draw.
 */
#include "flow/LayerLevelStart.h"

#include <algorithm>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayerLivesRefill.h"
#include "app/LayoutGeometry.h"
#include "app/LivesManager.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "app/VideoAdManager.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/InventoryManager.h"
#include "play/ItemPreLevelBooster.h"
#include "play/LevelDataManager.h"

namespace {
constexpr int kLayoutSlot = 2140;
constexpr int kDrawLayoutSlot = 2160;
constexpr int kOpenTo = 20;
constexpr int kBackdropSlot = 1;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kTitleSlot = 6;
constexpr int kCloseSlot = 12;
constexpr int kPlaySlot = 1043;
constexpr int kVideoPanelSlot = 2147;
constexpr int kVideoButtonSlot = 2149;
constexpr int kPictureFrameSlot = 1015;
constexpr int kPictureSlot = 98;
constexpr int kVideoNoteSlot = 1084;
constexpr int kBoosterNoteSlot = 2154;
constexpr int kBoosterRowSlot = 2155;
constexpr int kUnlimitedPanelSlot = 2156;
constexpr int kUnlimitedTimeSlot = 1962;
constexpr int kBoosterSlot = 2158;
constexpr int kUnlimitedMarkSlot = 2159;
constexpr int kDrawBurstSlot = 91;

constexpr int kCloseTag = 0;
constexpr int kPlayTag = 1;
constexpr int kVideoTag = 2;

constexpr int kTitleId = 38;
constexpr int kPlayId = 39;
constexpr int kBoosterNoteId = 40;
constexpr int kVideoNoteId = 43;

// Boosters are numbered 3 to 6 but stored at index 0 to 3; boosterAt turns index 2 into booster 5.
constexpr int kFirstBooster = 3;
constexpr int kBoosters = 4;
constexpr int kPictures = 4;
// Below this level the play button is raised by kPlayLift, whatever the player owns.
constexpr int kPlainBoosterLevel = 9;
constexpr float kGuideDelay = 0.33f;
constexpr float kPlayLift = 15;
constexpr const char* kLivesRefillName = "LayerLivesRefill";
constexpr const char* kDrawName = "LayerPlayLevelV";
constexpr int kDrawZ = 1;
constexpr int kDrawTo = 176;
constexpr float kWideShift = 80;
constexpr int kBurstZ = 100;

std::string slotName(int slot) {
    return nameFromTable(slot);
}

std::string slotPath(int parent, int child) {
    return slotName(parent) + "/" + slotName(child);
}

GameItem boosterAt(int index) {
    return static_cast<GameItem>(kFirstBooster + index);
}

// Unlimited time counts as having lives even when the counter stands at 0.
bool hasLives() {
    return LivesManager::isUnlimited() || LivesManager::getLives() > 0;
}
}  // namespace

LayerLevelStart::LayerLevelStart() = default;

// Builds the popup in an order its parts rely on: bindButtons finds the nodes that showTexts
// writes to and that bindBoosters moves, and bindBoosters clears the choices before refreshDisplay
// selects the unlimited ones. A false return means there is no popup to show.
bool LayerLevelStart::init(bool openedInLevel) {
    if (!engine::Layer::init())
        return false;
    inLevel = openedInLevel;
    level_ = LevelDataManager::level();
    // A level that cannot be played opens no popup: the home scene says why instead, and no other
    // level's cards are played in its place.
    if (!LevelDataManager::loadLevel(level_))
        return false;
    playEffect(kSoundPopupOpen);
    if (!openDialog(slotName(kLayoutSlot), kOpenTo))
        return false;
    bindButtons();
    showTexts();
    bindBoosters();
    // The delay also gives the opener time to call setGuide, which it can do only once the popup
    // has been created.
    callAfterDelay(
        this, [this] { showUnlockedBoosterGuides(); }, kGuideDelay);
    // Clears the result of an earlier draw, so -1 holds until this popup makes a draw of its own.
    videoBooster = -1;
    tick_ = 0;
    refreshDisplay();
    engine::NotificationCenter::instance().addObserver(this, "msg_video_watched",
                                                       [this](engine::Ref*) { onVideoWatched(); });
    schedule([this](float dt) { tick(dt); }, 1.0f, "tick");
    return true;
}

// The observer's callback holds a plain pointer to this popup, so it must be gone before the popup
// is; otherwise the next video message would call into freed memory.
LayerLevelStart::~LayerLevelStart() {
    engine::NotificationCenter::instance().removeAllObservers(this);
    unschedule("tick");
}

// The video panel has a play button of its own, with the same slot name and tag as the plain one,
// so both lead to the same branch of onButtonTouch. Either the panel or the plain button is
// visible, not both.
void LayerLevelStart::bindButtons() {
    wireButton(panel(), slotName(kCloseSlot), kCloseTag);
    play_ = wireButton(panel(), slotName(kPlaySlot), kPlayTag);
    videoPanel_ = engine::findChild<engine::Node>(panel(), slotName(kVideoPanelSlot));
    wireButton(videoPanel_, slotName(kPlaySlot), kPlayTag);
    auto* video = wireButton(videoPanel_, slotName(kVideoButtonSlot), kVideoTag);
    picture_ = engine::findChild<engine::Sprite>(video, slotPath(kPictureFrameSlot, kPictureSlot));
    // Decided once, as the popup opens: a video that becomes ready later does not bring the panel
    // up. Level 121 is the first that can offer it.
    const bool offerVideo = level_ >= kVideoLevel && VideoAdManager::isReady;
    if (videoPanel_)
        videoPanel_->setVisible(offerVideo);
    if (play_)
        play_->setVisible(!offerVideo);
}

void LayerLevelStart::showTexts() {
    setTextAt(videoPanel_, slotName(kVideoNoteSlot), kVideoNoteId);
    setLabelText(engine::findChild<engine::ui::Text>(panel(), slotName(kTitleSlot) + "/Text"),
                 localString(kTitleId) + " " + std::to_string(level_));
    setTextAt(play_, "Text", kPlayId);
    setTextAt(videoPanel_, slotName(kPlaySlot) + "/Text", kPlayId);
    setTextAt(videoPanel_, slotName(kVideoButtonSlot) + "/Text", kPlayId);
    setTextAt(panel(), slotName(kBoosterNoteSlot), kBoosterNoteId);
}

// Finds the booster row, clears the four choices and binds a cell to each widget found. A widget
// missing from the layout leaves its cell null, which refreshDisplay and showUnlockedBoosterGuides
// both test for.
void LayerLevelStart::bindBoosters() {
    engine::Node* row = engine::findChild<engine::Node>(panel(), slotName(kBoosterRowSlot));
    unlimitedPanel_ = engine::findChild<engine::Node>(root(), slotName(kUnlimitedPanelSlot));
    if (unlimitedPanel_)
        unlimitedPanel_->setVisible(false);
    unlimitedTime_ =
        engine::findChild<engine::ui::Text>(unlimitedPanel_, slotName(kUnlimitedTimeSlot) + "/Text");
    bool allAvailable = true;
    for (int k = 0; k < kBoosters; ++k) {
        const GameItem booster = boosterAt(k);
        // Cleared even when the widget is missing, since the flags are shared state that outlives
        // the popup and may still hold the last attempt's choices.
        selectedBoosters[static_cast<size_t>(k)] = false;
        auto* widget = engine::findChild<engine::Node>(row, slotName(kBoosterSlot) + std::to_string(k + 1));
        widgets_[static_cast<size_t>(k)] = widget;
        if (widget) {
            cells_[static_cast<size_t>(k)] = ItemPreLevelBooster::create(booster);
            cells_[static_cast<size_t>(k)]->bindWidget(widget, this);
        }
        // A booster counts as available if some are in stock or its unlimited time is running; a
        // single one with neither makes allAvailable false for good.
        if (InventoryManager::itemCount(booster) == 0)
            allAvailable = allAvailable && InventoryManager::isUnlimitedActive(booster);
    }
    if (play_ && (level_ < kPlainBoosterLevel || allAvailable))
        play_->setPositionY(play_->getPositionY() + kPlayLift);
}

// Asks for the guide of each booster whose unlock level is the one being opened. showBoosterGuide
// keeps its own record, so opening the same level again does not repeat a guide.
void LayerLevelStart::showUnlockedBoosterGuides() {
    // Only the guide beside the popup is asked: it may have gone with its scene's other children.
    const engine::Node* parent = getParent();
    if (!guide_ || !parent)
        return;
    // The search compares addresses and does not look inside guide_, so it also works for a
    // pointer whose node is already gone; guide_ is used only once it has been found.
    const auto& siblings = parent->getChildren();
    if (std::find(siblings.begin(), siblings.end(), guide_) == siblings.end())
        return;
    for (int k = 0; k < kBoosters; ++k) {
        const GameItem booster = boosterAt(k);
        engine::Node* widget = widgets_[static_cast<size_t>(k)];
        if (widget && InventoryManager::boosterUnlockLevel(booster) == level_)
            guide_->showBoosterGuide(this, widget->convertToWorldSpaceAR({}), booster);
    }
}

// Picture numbers run from 1 to 4, one above the booster's index. A null sprite is passed over, so
// callers need not check that their layout had one.
void LayerLevelStart::showPicture(engine::Sprite* sprite, int picture) const {
    if (sprite)
        sprite->setSpriteFrame("unlucky/boss/booster_item_10" + std::to_string(picture) + ".png");
}

// Redraws what changes with time; it runs at opening and on each tick. The picture follows tick_:
// 0 shows picture 1, 3 shows picture 4 and 4 starts again at 1.
void LayerLevelStart::refreshDisplay() {
    showPicture(picture_, tick_ % kPictures + 1);
    for (const auto& cell : cells_)
        if (cell)
            cell->refreshDisplay();
    // One label and one row of marks serve three boosters, so the last active one is what the
    // panel shows. With boosters 3 and 5 unlimited, both flags are set, but the time shown is that
    // of booster 5 and mark 3 is the visible one.
    bool unlimited = false;
    // The robot (booster 6) is not chosen by its unlimited time here.
    for (int k = 0; k < kBoosters - 1; ++k) {
        const GameItem booster = boosterAt(k);
        if (!InventoryManager::isBoosterUnlocked(booster) || !InventoryManager::isUnlimitedActive(booster))
            continue;
        unlimited = true;
        // Set again on each tick while the time runs, so an unlimited booster stays chosen as long
        // as the popup is open.
        selectedBoosters[static_cast<size_t>(k)] = true;
        setLabelText(unlimitedTime_, formatClockShort(InventoryManager::unlimitedSecondsLeft(booster)));
        for (int mark = 1; mark <= kBoosters - 1; ++mark)
            if (auto* node = engine::findChild<engine::Node>(
                    unlimitedPanel_, slotName(kUnlimitedMarkSlot) + std::to_string(mark)))
                node->setVisible(mark == k + 1);
    }
    if (unlimitedPanel_)
        unlimitedPanel_->setVisible(unlimited);
}

// Acts on a released button and ignores all of them, the close button included, while a draw runs:
// the draw ends by starting the level, and leaving in between would cut across it.
void LayerLevelStart::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    engine::Node* button = releasedButton(sender, type);
    if (!button || drawing_)
        return;
    switch (button->getTag()) {
        case kVideoTag:
            // Lives are checked before the video is requested, because the draw after it goes
            // straight into the level.
            if (!hasLives())
                return openLivesRefill();
            playEffect(kSoundButton);
            VideoAdManager::request(kVideoLevelStart);
            return;
        case kPlayTag:
            playEffect(kSoundButton);
            if (!hasLives())
                return openLivesRefill();
            startLevel();
            return;
        case kCloseTag:
            close();
            return;
    }
}

void LayerLevelStart::openLivesRefill() {
    addNamedPopup(getParent(), kLivesRefillName, [] { return LayerLivesRefill::create(); });
}

// Over a lost level, closing also gives up the attempt: fromType is set before "go_to_level" is
// posted, so whoever answers the message can already read it. Over the home scene the popup just
// closes.
void LayerLevelStart::close() {
    closeDialog(kPopupCloseFrom, kPopupCloseTo,
                // The jigsaw board shows its dice once the popup has gone.
                [] { engine::NotificationCenter::instance().postNotification("show_3d_dice"); });
    playEffect(kSoundPopupClose);
    if (inLevel) {
        SceneHome::fromType = EnterLevelFromType::LevelLeft;
        engine::NotificationCenter::instance().postNotification("go_to_level");
    }
}

// Over a lost level the scene stays, and the restart is posted from the callback given to
// closeDialog. Otherwise the popup leaves and the running scene is replaced. Lives are not checked
// here; onButtonTouch has done that before either way in.
void LayerLevelStart::startLevel() {
    if (inLevel) {
        closeDialog(kPopupCloseFrom, kPopupCloseTo,
                    [] { engine::NotificationCenter::instance().postNotification("restart_game"); });
        return;
    }
    leave();
    SceneLevel::replaceRunning();
}

// The message is a broadcast, so the popup first makes sure the video was the one it asked for.
// The other two tests keep a repeated message from starting a second draw and a popup on its way
// out from starting any.
void LayerLevelStart::onVideoWatched() {
    if (VideoAdManager::watchedFor(kVideoLevelStart) && !drawing_ && !isLeaving())
        showBoosterChoice();
}

void LayerLevelStart::tick(float) {
    ++tick_;
    refreshDisplay();
}

// Shares tick_ with the one-second tick, so both move the picture on; at ten steps a second this
// one sets the pace of the draw.
void LayerLevelStart::cycleVideoBooster(float) {
    ++tick_;
    showPicture(drawPicture_, tick_ % kPictures + 1);
}

// Plays the draw and then starts the level, about 3.7 seconds after the call. If the draw's layout
// does not load, drawPicture_ and burst stay null, but the sequence still runs, so the player gets
// the booster and the level all the same.
void LayerLevelStart::showBoosterChoice() {
    drawing_ = true;
    if (videoPanel_)
        videoPanel_->setVisible(false);
    if (play_)
        play_->setVisible(true);
    playEffect("everyonebl_dev_demarshal");
    auto& loader = engine::LayoutLoader::instance();
    engine::Node* draw = loader.createNode(slotName(kDrawLayoutSlot));
    engine::Node* burst = nullptr;
    if (draw) {
        draw->setPositionX(isWideLayout() ? kWideShift : 0);
        addChild(draw, kDrawZ, kDrawName);
        addPopupBackdrop(engine::findChild<engine::Node>(draw, slotName(kBackdropSlot)));
        if (engine::Timeline* frames = loader.createTimeline(slotName(kDrawLayoutSlot))) {
            draw->runAction(frames);
            frames->gotoFrameAndPlay(0, kDrawTo, false);
        }
        drawPicture_ = engine::findChild<engine::Sprite>(
            draw, slotPath(kGroupSlot, kPanelSlot) + "/" + slotName(kPictureSlot));
        burst = engine::findChild<engine::Node>(draw, slotPath(kGroupSlot, kDrawBurstSlot));
        showPicture(drawPicture_, tick_ % kPictures + 1);
    }
    // The sequence runs on a node of its own and not on the popup, and RemoveSelf takes that node
    // away at the end.
    auto* runner = engine::Node::create();
    addChild(runner);
    runner->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f / 6), engine::CallFunc::create([this] {
             schedule([this](float dt) { cycleVideoBooster(dt); }, 0.1f, "cycle");
         }),
         engine::DelayTime::create(2.1333f), engine::CallFunc::create([this] {
             // The cycling must stop before the result is written, or its next step would replace
             // the drawn picture.
             unschedule("cycle");
             // One number settles all three: a draw of 2 gives booster 5 and picture 3, and sets
             // tick_ to 2 so that the popup's own picture goes on from the same place.
             const int drawn = engine::Random::next() % kPictures;
             tick_ = drawn;
             videoBooster = kFirstBooster + drawn;
             showPicture(drawPicture_, drawn + 1);
         }),
         engine::DelayTime::create(0.21667f), engine::CallFunc::create([burst] {
             if (auto* particle = addParticle(burst, "honolulu/coff_arrive.plist", {0, 0}, {0.5f, 0.5f}, 1))
                 particle->setLocalZOrder(kBurstZ);
         }),
         engine::DelayTime::create(1.2f), engine::CallFunc::create([this] {
             // Lowered just before startLevel in the same callback, so no tap gets in between.
             drawing_ = false;
             startLevel();
         }),
         engine::RemoveSelf::create()}));
}
