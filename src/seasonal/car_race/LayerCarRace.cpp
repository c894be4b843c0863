/*
 * Draws the race and drives the cars from where the player last saw them to where they stand now.
 * init() binds the nodes, lets the computer cars catch up with the clock, draws the cars at their
 * shown positions and starts the drives. As a car stops, arrive() stores its new shown position
 * and saves it. After the longest drive the screen is drawn again and a reward that is due is
 * claimed. Real and shown positions must be kept apart, since their difference is what gets
 * animated.
 */
#include "seasonal/car_race/LayerCarRace.h"

#include <algorithm>
#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/NodeEventCountdown.h"
#include "flow/SceneHome.h"
#include "play/HudItem.h"
#include "seasonal/car_race/LayerCarRacePlan.h"
#include "seasonal/car_race/NodeCarRaceReward.h"
#include "seasonal/tournament/LayerTournament.h"

namespace {
constexpr int kLayoutSlot = 4454;
constexpr int kOpenTo = 20;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kTitlePictureSlot = 6;
constexpr int kTitleTextSlot = 30;
constexpr int kPlaySlot = 1839;
constexpr int kCloseSlot = 12;
constexpr int kStatusSlot = 1084;
constexpr int kRowSlot = 40;
constexpr int kPictureSlot = 4465;
constexpr int kNameSlot = 581;
constexpr int kBadgeSlot = 4467;
constexpr int kBadgeButtonSlot = 4468;
constexpr int kCarSlot = 4469;
constexpr int kCarTimelineSlot = 4470;
constexpr int kCarLoopTo = 50;
constexpr int kStepsSlot = 853;
constexpr int kHolderSlot = 326;
constexpr int kHolderScrollSlot = 21;
constexpr int kBubbleSlot = 757;
constexpr int kBubbleTextSlot = 64;
constexpr int kPlanNameSlot = 1067;

constexpr int kTitleRow = 25;
constexpr int kPlayRow = 28;
constexpr int kRunningRow = 29;
constexpr int kPlayerNameRow = 30;
constexpr int kPodiumRow = 37;
constexpr int kMissedRow = 38;
constexpr int kLastTipRow = 41;

constexpr const char* kSheet = "loop/activate/pronounce/car_race.plist";
constexpr const char* kPlayerCarFrame = "loop/activate/pronounce/wind_rollerskating.png";
constexpr const char* kPlayerHolderFrame = "loop/activate/pronounce/wind_different.png";
constexpr const char* kMoveSound = "car_race_mvoe";
// Multiplied by the steps to drive, so a car further behind drives longer, not faster.
constexpr float kSecondsPerStep = 0.3f;
constexpr float kCarY = 5;
constexpr float kTipTop = 551;
constexpr float kTipStep = 73;
constexpr float kTipGrow = 0.3f;
constexpr float kTipStay = 2;
constexpr float kFinalDelay = 1;

// Limits a position to the track for display and drawing: 17 becomes 15 and -1 becomes 0. Stored
// positions can pass the end, because arrived cars are raised to keep their rank.
int capped(int position) {
    return std::clamp(position, 0, LayerCarRace::kTrackSteps);
}
}  // namespace

std::string raceText(int row) {
    return LocalText::getCell("table_level_sales.csv", row);
}

void showRaceTitle(engine::Node* panel) {
    const bool picture = currentLanguage() == 0;
    if (auto* title = engine::findChild<engine::Node>(panel, nameFromTable(kTitlePictureSlot)))
        title->setVisible(picture);
    if (auto* text = engine::findChild<engine::ui::Text>(panel, nameFromTable(kTitleTextSlot))) {
        text->setVisible(!picture);
        setLabelText(text, raceText(kTitleRow));
    }
}

bool LayerCarRace::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    // The player's car and the medals.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    panel_ = child<engine::Node>(slotPath({kGroupSlot, kPanelSlot}));
    if (!panel_)
        return false;
    showRaceTitle(panel_);
    play_ = wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kPlaySlot)), kPlayTag);
    setLabelText(engine::findChild<engine::ui::Text>(play_, "Text"), raceText(kPlayRow));
    close_ = wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kCloseSlot)), kCloseTag);
    status_ = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kStatusSlot));
    setLabelText(status_, raceText(kRunningRow));
    // The race borrows the tournament's names. They have to be loaded before bindCar() reads them.
    if (LayerTournament::names.empty())
        LayerTournament::loadNames();
    for (int i = 0; i < kCars; ++i)
        bindCar(i);
    for (int k = 0; k < kPodium; ++k) {
        engine::Node* bubble =
            engine::findChild<engine::Node>(panel_, nameFromTable(kBubbleSlot) + std::to_string(k));
        bubbles_[static_cast<size_t>(k)] = bubble;
        if (!bubble)
            continue;
        bubble->setVisible(false);
        // Bubbles 0, 1 and 2 get text rows 41, 40 and 39, so they run from third place to first;
        // showTip() reverses the index to match.
        setLabelText(engine::findChild<engine::ui::Text>(bubble, nameFromTable(kBubbleTextSlot)),
                     raceText(kLastTipRow - k));
    }
    NodeEventCountdown::attachTo(this, panel_, [] { return secondsLeft(); });
    // The order counts: the clock moves the real positions first, refreshDisplay() then puts the
    // cars at their shown positions, and animateCars() drives them from there.
    advanceByTime();
    refreshDisplay();
    animateCars();
    return true;
}

// Collects the nodes of one track row. A missing node stays null in Car, and the drawing code
// checks for that, so an incomplete row loses only part of its display.
void LayerCarRace::bindCar(int i) {
    Car& car = cars_[static_cast<size_t>(i)];
    car.row = engine::findChild<engine::Node>(panel_, nameFromTable(kRowSlot) + std::to_string(i));
    if (!car.row)
        return;
    auto* picture = engine::findChild<engine::Sprite>(car.row, nameFromTable(kPictureSlot));
    if (picture && i == 0)
        picture->setSpriteFrame(kPlayerCarFrame);
    // Car i takes name i, so entry 0 of the list is not used: the player's row shows a text from
    // the table instead. A list that is too short gives an empty name.
    const std::string name = i == 0 ? raceText(kPlayerNameRow)
                             : static_cast<size_t>(i) < LayerTournament::names.size()
                                 ? LayerTournament::names[static_cast<size_t>(i)]
                                 : "";
    setLabelText(engine::findChild<engine::ui::Text>(car.row, nameFromTable(kNameSlot)), name);
    car.badge = engine::findChild<engine::Sprite>(car.row, nameFromTable(kBadgeSlot));
    if (car.badge)
        car.badge->setVisible(false);
    // The badge buttons get tags 2 to 6, which onButton() tells apart from play and close, and
    // from which showTip() works out the row's height.
    wire(engine::findChild<engine::ui::Widget>(car.badge, nameFromTable(kBadgeButtonSlot)),
         kFirstBadgeTag + i);
    car.node = engine::findChild<engine::Node>(car.row, nameFromTable(kCarSlot));
    // The timeline is kept in Car as well as run on the node, and loops frames 0 to 50 for as long
    // as it runs.
    if (car.node &&
        (car.timeline = engine::LayoutLoader::instance().createTimeline(nameFromTable(kCarTimelineSlot)))) {
        car.node->runAction(car.timeline.get());
        car.timeline->gotoFrameAndPlay(0, kCarLoopTo, true);
    }
    car.steps = engine::findChild<engine::ui::Text>(car.node, nameFromTable(kStepsSlot) + "/Text");
    car.holder = engine::findChild<engine::Node>(car.row, nameFromTable(kHolderSlot));
    if (!car.holder)
        return;
    car.reward = NodeCarRaceReward::create();
    car.reward->bindWidget(car.holder, this);
    auto* scroll = engine::findChild<engine::ui::ScrollView>(car.holder, nameFromTable(kHolderScrollSlot));
    if (scroll)
        scroll->setScrollBarWidth(0);
    if (i == 0)
        if (auto* container = engine::findChild<engine::Sprite>(scroll, nameFromTable(kStepsSlot)))
            container->setSpriteFrame(kPlayerHolderFrame);
    car.holder->setVisible(false);
}

// Draws the current state without moving anything, and is called both before and after the drives.
// Badges follow the real ranking, while cars and rewards follow the shown positions, so a car that
// has arrived but not yet driven in is still drawn on the track.
void LayerCarRace::refreshDisplay() {
    // Cleared first, because a car that has dropped out of the first three would otherwise keep
    // its old badge.
    for (Car& car : cars_)
        if (car.badge)
            car.badge->setVisible(false);
    const std::array<int, kCars> order = ranking();
    for (int p = 0; p < kPodium; ++p) {
        Car& car = cars_[static_cast<size_t>(order[static_cast<size_t>(p)])];
        if (car.badge) {
            car.badge->setVisible(true);
            car.badge->setSpriteFrame(podiumFrame(p));
            // The badge carries its podium place as tag; showTip() reads it back through the
            // button's parent.
            car.badge->setTag(p);
        }
        // True from step 15 on. The reward then takes the place of the car.
        if (shownPosition(order[static_cast<size_t>(p)]) > kTrackSteps - 1) {
            if (car.reward)
                car.reward->showPlace(p);
            showIf(car.holder, true);
            showIf(car.node, false);
        }
    }
    bool anyMoved = false;
    for (int i = 0; i < kCars; ++i)
        anyMoved = anyMoved || position(i) > 0;
    for (int i = 0; i < kCars; ++i) {
        Car& car = cars_[static_cast<size_t>(i)];
        // The label gives the real count at once, even while the car is still drawn at its older
        // shown position.
        setLabelText(car.steps, std::to_string(capped(position(i))));
        if (car.steps && car.steps->getParent())
            car.steps->getParent()->setVisible(anyMoved);
        if (car.node)
            car.node->setPositionX(static_cast<float>(trackX(capped(shownPosition(i)))));
        // Takes back the badge set above for a car already shown at the end, where its reward is
        // displayed.
        if (shownPosition(i) > kTrackSteps - 1)
            showIf(car.badge, false);
    }
    // Play is offered only while a win can still move the player's car: a podium place is open and
    // the car is not shown at the end.
    showIf(play_, hasPodiumPlaceLeft() && playerShownPosition() <= kTrackSteps - 1);
    const int status = hasPodiumPlaceLeft() ? kRunningRow : playerPlace() < kPodium ? kPodiumRow : kMissedRow;
    setLabelText(status_, raceText(status));
}

// Starts one drive for each car whose shown position lags behind, then times the buttons and the
// claim by the longest of them.
void LayerCarRace::animateCars() {
    float longest = 0;
    for (int i = 0; i < kCars; ++i) {
        // The player's car keeps its count past the end; the others stop at the end.
        const int f = i == 0 ? std::max(position(i), 0) : capped(position(i));
        const int e = shownPosition(i);
        const int target = std::min(f, kTrackSteps);
        engine::Node* node = cars_[static_cast<size_t>(i)].node;
        // A car already shown at its target does not drive, and neither does one at the end whose
        // count was raised further.
        if (e >= target || !node)
            continue;
        // A computer car shown at 4 and standing at 7 drives for 0.9 s. The stop is held at step
        // 15, but the time counts the player's steps beyond it as well.
        const float seconds = static_cast<float>(f - e) * kSecondsPerStep;
        longest = std::max(longest, seconds);
        // i and f are captured by value, since the callback runs long after the loop has ended.
        node->runAction(engine::Sequence::create(
            {engine::MoveTo::create(seconds, {static_cast<float>(trackX(target)), kCarY}),
             engine::CallFunc::create([this, i, f] { arrive(i, f); })}));
    }
    if (longest > 0) {
        setButtonsEnabled(false);
        playEffect(kMoveSound);
        callAfterDelay(
            this,
            [this] {
                // With a reward due the buttons stay off for one second more, until the claim
                // below has its turn.
                if (!canClaimReward())
                    setButtonsEnabled(true);
            },
            longest);
    }
    callAfterDelay(
        this,
        [this] {
            refreshDisplay();
            // Asked before claimReward(), which records the reward as claimed; asked afterwards,
            // the answer would no longer tell that the buttons are still waiting to be enabled.
            if (canClaimReward())
                setButtonsEnabled(true);
            claimReward(this);
        },
        longest + kFinalDelay);
}

// Ends one drive. The position goes into the car's shown slot, 9 + car, so car 2 writes slot 11.
// Saving at once means a drive that has finished is not played again when the screen is next
// opened, even if other cars were still moving.
void LayerCarRace::arrive(int car, int f) {
    configs()[static_cast<size_t>(kShownSlot + car)] = f;
    saveState();
    // Below step 15 the car has only moved on; from 15 it shows its reward at the place it now
    // ranks.
    if (f <= kTrackSteps - 1)
        return;
    const int place = placeOf(car);
    Car& shown = cars_[static_cast<size_t>(car)];
    showIf(shown.holder, true);
    if (shown.reward)
        shown.reward->playPlace(place);
}

void LayerCarRace::setButtonsEnabled(bool enabled) {
    for (engine::ui::Widget* button : {play_, close_})
        if (button)
            button->setEnabled(enabled);
}

// Shows what a podium place pays, next to the tapped badge. A parent tag outside 0 to 2 belongs to
// no place and is ignored.
void LayerCarRace::showTip(engine::ui::Widget* button) {
    const int place = button->getParent() ? button->getParent()->getTag() : -1;
    if (place < 0 || place >= kPodium)
        return;
    // First place, 0, uses bubble 2 and third place, 2, uses bubble 0, the reverse of the order in
    // which init() filled them.
    engine::Node* bubble = bubbles_[static_cast<size_t>(kPodium - 1 - place)];
    if (!bubble)
        return;
    // The button's tag is 2 + car, so the player's row gives 551 - 146 = 405 and car 4 gives 551 -
    // 438 = 113.
    bubble->setPositionY(kTipTop - kTipStep * static_cast<float>(button->getTag()));
    // A second tap starts the bubble afresh; without the stop, the earlier sequence would go on
    // and shrink it too soon.
    bubble->stopAllActions();
    bubble->setVisible(true);
    bubble->setScale(0);
    bubble->runAction(
        engine::Sequence::create({engine::EaseSineOut::create(engine::ScaleTo::create(kTipGrow, 1)),
                                  engine::DelayTime::create(kTipStay),
                                  engine::EaseSineIn::create(engine::ScaleTo::create(kTipGrow, 0))}));
}

void LayerCarRace::onButton(engine::ui::Widget* widget, int tag) {
    // Badge taps leave the screen open; the other tags go on to close it.
    if (tag >= kFirstBadgeTag) {
        showTip(widget);
        return;
    }
    closeWith(kPopupCloseFrom, kPopupCloseTo, true);
    if (tag == kPlayTag) {
        SceneHome::openLayer(ELayers::LevelStart);
        return;
    }
    // Closing during a running race ends here. Once the podium is full, the plan follows as the
    // next popup and needs the parent to hold it.
    if (hasPodiumPlaceLeft() || !getParent())
        return;
    // When no car had to drive, close works before the delayed claim has run, so a reward that is
    // due is claimed here too. The saved claim keeps it from being paid twice.
    claimReward(this);
    addNamedPopup(getParent(), nameFromTable(kPlanNameSlot),
                  []() -> engine::Node* { return LayerCarRacePlan::create(); });
}
