/*
 * Runs the dice rolls for one building, from the press of the roll button to the return to the
 * map. The manager decides and stores a roll at once; the rest is a chain of callbacks that shows
 * it: die animation, flying points, then either the idle state or the finish with coins, rewards
 * and closing. busy_ marks that chain and blocks another roll or a close. Meanwhile shownProgress_
 * trails the stored progress so the bar can climb point by point. The building must be chosen with
 * setBuildingIndex() before the layer is created.
 */
#include "dice/asiajourney/LayerAsiaJourneyBoard.h"

#include <algorithm>
#include <string>

#include "app/LabelText.h"
#include "app/LayerChestReward3.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/UiUtilities.h"
#include "dice/asiajourney/AsiaJourneyScreens.h"
#include "dice/asiajourney/NodeAsiaJourneyCountdown.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "flow/SceneHome.h"

namespace {
using M = AsiaJourneyManager;

constexpr int kDiceTimelineSlot = 1808;
constexpr int kRollGroupSlot = 1968;
constexpr int kPlayGroupSlot = 1969;
constexpr int kFrameSlot = 692;
constexpr int kFlashSlot = 1861;
constexpr int kOpenTo = 20;
constexpr int kLoopFrom = 20;
constexpr int kLoopTo = 420;
constexpr int kFinishFrom = 420;
constexpr int kFinishTo = 570;
constexpr int kCloseFrom = 600;
constexpr int kCloseTo = 620;
constexpr unsigned char kBackdrop = 200;
constexpr unsigned char kUnbuiltGrey = 128;

enum Tag { Close = 0, Help = 1, Roll = 2, Play = 3 };

template <typename T>
T* find(engine::Node* root, const std::string& path) {
    return engine::findChild<T>(root, path);
}

// The chosen building is static and outlives the layer, so a process reset has to clear it. The
// constant exists for the registration its initializer performs.
[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { LayerAsiaJourneyBoard::setBuildingIndex(0); });

// Equal channels darken without shifting the hue: 255 shows the texture as it is, 128 at about
// half brightness.
void tint(engine::Node* node, unsigned char grey) {
    if (node)
        node->setColor({grey, grey, grey});
}
}  // namespace

// Buildings 0, 2, 4, 6 pay GameItem 1, 3 dice and booster 3 or 5; buildings 1, 3, 5 GameItem 0, 3 dice
// and booster 4 or 6.
const std::array<int, 21> LayerAsiaJourneyBoard::rewardItems = {1, 32, 3,  0, 32, 4,  1, 32, 5,  0, 32,
                                                                6, 1,  32, 3, 0,  32, 4, 1,  32, 5};
// Runs parallel to rewardItems, three entries to a building. Building 2 starts at index 6 and
// reads items 1, 32, 5 with counts 1, 3, 1. The 21 entries serve seven buildings, so a larger
// kMapBuildings needs longer tables.
const std::array<int, 21> LayerAsiaJourneyBoard::rewardCounts = {1, 3, 1, 1, 3, 1, 1, 3, 1, 1, 3,
                                                                 1, 1, 3, 1, 1, 3, 1, 1, 3, 1};

// Clamped because the index later selects reward entries and text rows. An open layer keeps the
// copy it took in init(), so a call here affects the next one.
void LayerAsiaJourneyBoard::setBuildingIndex(int building) {
    s_buildingIndex = std::clamp(building, 0, AsiaJourneyManager::kMapBuildings - 1);
}

bool LayerAsiaJourneyBoard::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    setBackdropOpacity(kBackdrop);
    building_ = buildingIndex();
    shownProgress_ = M::buildingProgress(building_);
    engine::Node* group = find<engine::Node>(root(), nameFromTable(3));
    wire(find<engine::ui::Widget>(group, nameFromTable(12)), Close);
    wire(find<engine::ui::Widget>(group, "help_button"), Help);
    engine::Node* rollGroup = find<engine::Node>(group, "roll_group");
    engine::Node* playGroup = find<engine::Node>(group, "play_group");
    rollGroupTimeline_ = playLayoutTimeline(rollGroup, nameFromTable(kRollGroupSlot), 1, 1, false);
    playGroupTimeline_ = playLayoutTimeline(playGroup, nameFromTable(kPlayGroupSlot), 21, 21, false);
    rollButton_ = wire(find<engine::ui::Widget>(rollGroup, "roll_button"), Roll);
    playButton_ = wire(find<engine::ui::Widget>(playGroup, "play_button"), Play);
    setLabelText(find<engine::ui::Text>(playButton_, "Text"), LocalText::getCell(kAsiaJourneyTable, 34));
    die_ = find<engine::Sprite>(rollGroup, "dice");
    dieTimeline_ = playLayoutTimeline(die_, nameFromTable(kDiceTimelineSlot), 0, 0, false);
    diceCount_ = find<engine::ui::Text>(rollGroup, "dice_count");
    progressNode_ = find<engine::Node>(group, "progress_area");
    progressBar_ = find<engine::ui::LoadingBar>(progressNode_, nameFromTable(130));
    progressText_ = find<engine::ui::Text>(progressNode_, "Text");
    prize_ = find<engine::Node>(group, "prize");
    prizeText_ = find<engine::ui::Text>(prize_, "Text");
    picture_ = find<engine::Sprite>(group, "building_picture");
    if (picture_)
        picture_->setTexture(asiaBuildingPicture(building_));
    pictureFrame_ = find<engine::Node>(group, nameFromTable(kFrameSlot));
    ticketBar_ = find<engine::ui::LoadingBar>(group, "ticket_bar");
    ticketText_ = find<engine::ui::Text>(group, "ticket_text");
    flash_ = find<engine::Node>(group, nameFromTable(kFlashSlot));
    hintBubble_ = find<engine::Node>(group, "hint_bubble");
    // Building names sit in consecutive rows, so building 2 reads row 48.
    setLabelText(find<engine::ui::Text>(group, "building_name"),
                 LocalText::getCell(kAsiaJourneyTable, 46 + building_));
    setLabelText(find<engine::ui::Text>(hintBubble_, "Text"), LocalText::getCell(kAsiaJourneyTable, 15));
    setLabelText(find<engine::ui::Text>(group, "note_text"), LocalText::getCell(kAsiaJourneyTable, 27));
    bindAsiaJourneyTask(find<engine::Node>(group, "task_cell"), this);
    countdownNode_ = find<engine::Node>(group, "reward_countdown");
    if (NodeAsiaJourneyCountdown* countdown = NodeAsiaJourneyCountdown::create())
        countdown->bindWidget(countdownNode_, this);
    if (hintBubble_)
        hintBubble_->runAction(
            engine::Sequence::create({engine::DelayTime::create(0.7f), engine::ScaleTo::create(0.2f, 1)}));
    // Waits for the opening frames to pass before starting the idle loop and the guide. The guide
    // points at the die when there is one to roll, otherwise at the play button; the cast gives
    // the two pointer types a common base.
    callAfterDelay(
        this,
        [this] {
            if (LayerGuide::instance)
                LayerGuide::instance->showEventGuide(
                    EventGuide::AsiaJourneyGuide4, M::guideCounter(),
                    M::dice() > 0 ? static_cast<engine::Node*>(die_) : playButton_, progressNode_);
            if (timeline())
                timeline()->gotoFrameAndPlay(kLoopFrom, kLoopTo, true);
        },
        1.0f / 3);
    engine::NotificationCenter::instance().addObserver(this, "aisa_dice_changed",
                                                       [this](engine::Ref*) { onDiceChanged(); });
    refresh();
    return true;
}

// The observer captures this, so it must be removed before the layer is gone.
LayerAsiaJourneyBoard::~LayerAsiaJourneyBoard() {
    engine::NotificationCenter::instance().removeAllObservers(this);
}

// Redraws from stored state, except for progress during a roll. The store then already holds the
// final figure, and reading it would make the bar jump ahead of the points still in flight.
void LayerAsiaJourneyBoard::refresh() {
    if (!busy_)
        shownProgress_ = M::buildingProgress(building_);
    setLabelText(diceCount_, std::to_string(M::dice()));
    M::showDiceFace(die_, true);
    if (progressBar_)
        progressBar_->setPercent(static_cast<float>(shownProgress_) / M::kBuildingCap * 100);
    if (progressText_)
        progressText_->setString(std::to_string(shownProgress_) + "/" + std::to_string(M::kBuildingCap));
    setLabelText(prizeText_, LocalText::formatThousands(M::buildingPrize(building_)));
    const unsigned char grey = shownProgress_ >= M::kBuildingCap ? 255 : kUnbuiltGrey;
    tint(picture_, grey);
    tint(pictureFrame_, grey);
    if (ticketBar_)
        ticketBar_->setPercent(static_cast<float>(M::tickets() * 100 / M::kTicketsPerSet));
    if (ticketText_)
        ticketText_->setString(std::to_string(M::tickets()) + "/" + std::to_string(M::kTicketsPerSet));
    // These are the resting frames of the two button groups; onDiceChanged() ends its animation on
    // the same frame 70.
    const bool hasDice = M::dice() > 0;
    if (rollGroupTimeline_)
        rollGroupTimeline_->gotoFrameAndPause(hasDice ? 21 : 1);
    if (playGroupTimeline_)
        playGroupTimeline_->gotoFrameAndPause(hasDice ? 70 : 21);
}

// Updates the dice parts alone, so a change in the count leaves the progress display as it is. The
// play group animates when dice arrive and is left alone if it already rests on frame 70.
void LayerAsiaJourneyBoard::onDiceChanged() {
    setLabelText(diceCount_, std::to_string(M::dice()));
    M::showDiceFace(die_, true);
    if (M::dice() > 0 && playGroupTimeline_ && playGroupTimeline_->getCurrentFrame() != 70)
        playGroupTimeline_->gotoFrameAndPlay(50, 70, false);
}

void LayerAsiaJourneyBoard::onButton(engine::ui::Widget* widget, int tag) {
    switch (tag) {
        case Close:
            // Closing is refused during a roll, because the remaining steps are scheduled on this
            // layer.
            if (busy_)
                return;
            widget->setEnabled(false);
            closeWith(kCloseFrom, kCloseTo, false);
            return;
        case Help:
            playEffect(kSoundButton);
            openAsiaJourneyHelp(getParent(), true);
            return;
        case Roll:
            roll();
            return;
        default:
            playEffect(kSoundButton);
            SceneHome::openLayer(ELayers::LevelStart);
    }
}

// Remembers whether this layer has closed the home scene's input, so that onExit() knows if it
// must open it again.
void LayerAsiaJourneyBoard::setHomeInput(bool open) {
    inputClosed_ = !open;
    if (SceneHome::instance)
        SceneHome::instance->setInputOpen(open);
}

// Covers a layer taken down in the middle of a roll: without this, home input would stay closed
// with nobody left to open it.
void LayerAsiaJourneyBoard::onExit() {
    if (inputClosed_)
        setHomeInput(true);
    FramedPopup::onExit();
}

// The outcome is stored by rollOnBuilding() before the animation starts, so an interrupted
// animation does not lose it. If the manager refuses, the method returns before busy_ is set or
// input closed, leaving the layer usable.
void LayerAsiaJourneyBoard::roll() {
    if (busy_)
        return;
    if (!M::canRoll()) {
        M::openOutOfDiceOffer(getParent());
        return;
    }
    AsiaJourneyManager::Roll decided;
    if (!M::rollOnBuilding(building_, decided))
        return;
    busy_ = true;
    shownProgress_ = decided.points.before;
    playEffect("everyonebl_new_firecrackers");
    setHomeInput(false);
    const bool super = M::superDiceSecondsLeft() > 0;
    // The boost picks which stretch of the die's timeline plays, 18 frames in both cases. The
    // callback copies the roll, since the local is gone by the time it runs.
    playAsiaDiceRoll(this, rollButton_, die_, diceCount_, dieTimeline_.get(), super ? 60 : 20,
                     super ? 78 : 38, [this, decided] {
                         refresh();
                         showDicePoints(decided);
                     });
}

void LayerAsiaJourneyBoard::showDicePoints(const AsiaJourneyManager::Roll& roll) {
    const AsiaJourneyManager::Build points = roll.points;
    flyAsiaDicePoints(this, die_, progressNode_, roll.value, 130, [this, points](bool last) {
        // Each arrival adds one, held at the final figure because a roll can be worth more than
        // the building still needs. Going from 97 to 100 with a roll of 6 shows 98, 99, 100 and
        // then stays.
        shownProgress_ = std::min(shownProgress_ + 1, points.after);
        refresh();
        if (last)
            afterLastPoint(points);
    });
}

void LayerAsiaJourneyBoard::afterLastPoint(const AsiaJourneyManager::Build& points) {
    if (LayerGuide::instance)
        LayerGuide::instance->showEventGuide(EventGuide::AsiaJourneyGuide5, M::guideCounter(), countdownNode_,
                                             prize_);
    flashAsiaNode(flash_);
    setHomeInput(true);
    // A finished building leaves busy_ set, which keeps the roll and close buttons blocked until
    // the layer removes itself.
    if (points.finished)
        return finishBuilding(points);
    // Cleared before the redraw so that refresh() takes the stored progress again.
    busy_ = false;
    refresh();
    if (M::dice() < 1 && M::openOn(getParent()))
        M::openOutOfDiceOffer(getParent());
}

// Plays the finish on fixed delays: frames start after a third of a second, the coin win at about
// 2.5 seconds and the rewards at about 5. Input, just opened by afterLastPoint(), is closed again
// for that time. The callbacks copy what they need because points is a reference.
void LayerAsiaJourneyBoard::finishBuilding(const AsiaJourneyManager::Build& points) {
    playEffect("everyonebl_sav_smart");
    setHomeInput(false);
    if (timeline())
        timeline()->gotoFrameAndPause(kFinishFrom);
    callAfterDelay(
        this,
        [this] {
            playEffect("everyonebl_mul_most");
            if (timeline())
                timeline()->gotoFrameAndPlay(kFinishFrom, kFinishTo, false);
        },
        1.0f / 3);
    const int coins = points.coins;
    callAfterDelay(
        this, [this, coins] { showAsiaCoinWin(this, prize_, coins); }, 1.0f / 3 + 2.1666667f);
    callAfterDelay(
        this, [this, points] { checkRewards(points); }, 1.0f / 3 + 2.1666667f + 2.5f);
}

// Opens home input again before either way out. Without paid rewards or a parent to hold the
// popup, the layer closes almost at once.
void LayerAsiaJourneyBoard::checkRewards(const AsiaJourneyManager::Build& points) {
    setHomeInput(true);
    engine::Node* parent = getParent();
    if (!points.rewardsPaid || !parent)
        return closeToMap(1.0f / 60);
    // The rewards were granted with the roll that finished the building; the popup only shows them.
    if (LayerChestReward3* popup = LayerChestReward3::create()) {
        for (int i = 0; i < 3; ++i) {
            const std::size_t k = static_cast<std::size_t>(building_ * 3 + i);
            const auto item = static_cast<GameItem>(rewardItems[k]);
            // Dice appear to come from the die on this board, the other rewards from the popup's
            // own position.
            const engine::Vec2 from = item == GameItem::AsiaDice && die_ ? die_->convertToWorldSpaceAR({})
                                                                         : LayerRewardPopup::kOwnPosition;
            popup->addGrantedReward(item, rewardCounts[k], from);
        }
        parent->addChild(popup);
    }
    // The longer delay leaves this layer in place for over three seconds after the popup is added.
    closeToMap(3.3333333f);
}

// Refreshes the journey's main screen, if one is found, and removes this layer 0.2 seconds later.
// The order matters: the refresh is scheduled on this layer and would be lost if the removal came
// first.
void LayerAsiaJourneyBoard::closeToMap(float delay) {
    callAfterDelay(
        this,
        [this] {
            if (AsiaJourneyManager* main = M::openOn(getParent()))
                main->refresh();
        },
        delay);
    removeNodeAfter(this, delay + 0.2f);
}
