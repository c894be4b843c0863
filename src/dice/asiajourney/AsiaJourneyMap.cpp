// The main layer's map: the cells and their looks, the traveller's walk, the coins, the balloon and
// the final building's points. Everything here shows what a roll or a chest has already saved.
#include <algorithm>
#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/AsiaJourneyScreens.h"
#include "dice/asiajourney/LayerAsiaJourneyBoard.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "play/RewardIcons.h"

namespace {
using M = AsiaJourneyManager;

// The constants ending in Slot are handed to nameFromTable, which gives the layout, timeline or
// node name to use.
constexpr int kArrivalSlot = 1809;
constexpr int kPlainTimelineSlot = 1797;
// Building types take consecutive slots from here, so type FirstBuilding + 2 plays slot 1800. The
// final cell's slot, 1805, must stay clear of that run.
constexpr int kFirstBuildingTimelineSlot = 1798;
constexpr int kFinalTimelineSlot = 1805;
constexpr int kTravellerSlot = 1806;
constexpr int kTravellerTimelineSlot = 1807;
constexpr int kCoinLookSlot = 50;
constexpr int kFinishedSlot = 692;
constexpr int kBubbleSlot = 1854;
constexpr int kBarSlot = 130;
constexpr int kBigWinSlot = 1864;
// A plain cell's timeline rests here while extra coins are active and at frame 0 otherwise.
// flyCoinsToMap plays up to this same frame, so a later refresh causes no jump.
constexpr int kCoinFrame = 20;
constexpr int kBuiltFrame = 49;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 60;
// Added to the cell's x in scrollTo, which leaves the cell 20 units left of the view's centre
// unless the scroll is clamped at an end.
constexpr float kScrollLead = 20;

// Gives the node's anchor point in world space, and a default Vec2 for a null node, so callers can
// pass a failed lookup straight in.
engine::Vec2 worldOf(const engine::Node* node) {
    return node ? node->convertToWorldSpaceAR({}) : engine::Vec2{};
}

// A bubble that pops up for a few seconds.
void popBubble(engine::Node* bubble, float scale, float stay) {
    if (!bubble)
        return;
    // A bubble may be popped again while it is still showing. Without this stop, the older
    // sequence would shrink it to 0 in the middle of the new one.
    bubble->stopAllActions();
    bubble->setScale(0);
    bubble->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.2f, scale), engine::DelayTime::create(stay),
                                  engine::ScaleTo::create(0.2f, 0)}));
}
}  // namespace

void loadAsiaJourneySheet() {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kAsiaJourneySheet);
}

// Fills the cell, timeline and traveller members that the other map methods work from. If the
// scroll view or the map layout is missing it returns before any cell is looked up.
void AsiaJourneyManager::buildMap() {
    loadAsiaJourneySheet();
    mapView_ = engine::findChild<engine::ui::ScrollView>(root(), "map_view");
    map_ = engine::LayoutLoader::instance().createNode(nameFromTable(AsiaJourneyManager::kMapSlot));
    if (!mapView_ || !map_)
        return;
    mapView_->getInnerContainer()->addChild(map_);
    // The scroll range comes from this size, and scrollTo reads it back to turn a cell's x into a
    // percentage.
    mapView_->setInnerContainerSize(map_->getContentSize());
    for (int p = 0; p < kPositions; ++p) {
        engine::Node* cell = engine::findChild<engine::Node>(map_, cellName(p));
        cells_[static_cast<std::size_t>(p)] = cell;
        const int type = cellType(p);
        // Slot 0 means the cell has no timeline of its own, as for a chest. cellTimeline has
        // nothing to return for such a cell, so its users test for null.
        int slot = 0;
        if (type == Plain)
            slot = kPlainTimelineSlot;
        else if (isBuildingType(type))
            slot = kFirstBuildingTimelineSlot + type - FirstBuilding;
        else if (type == Final)
            slot = kFinalTimelineSlot;
        // Playing from 0 to 0 without a loop just holds the first frame. The real look is set
        // later by refreshCells.
        if (cell && slot != 0)
            timelines_[static_cast<std::size_t>(p)] =
                playLayoutTimeline(cell, nameFromTable(slot), 0, 0, false);
    }
    traveller_ = engine::findChild<engine::Node>(map_, nameFromTable(kTravellerSlot));
    playLayoutTimeline(traveller_, nameFromTable(kTravellerTimelineSlot), 0, 80, true);
    shownPosition_ = position();
}

// An index outside the map gives null instead of reading past the array, so a caller can pass a
// computed cell such as from + steps and test the result.
engine::Node* AsiaJourneyManager::cellNode(int position) const {
    return position >= 0 && position < kPositions ? cells_[static_cast<std::size_t>(position)] : nullptr;
}

engine::Timeline* AsiaJourneyManager::cellTimeline(int position) const {
    return position >= 0 && position < kPositions ? timelines_[static_cast<std::size_t>(position)].get()
                                                  : nullptr;
}

// Redraws the map from the shown values. The saved position and points are already ahead while an
// animation runs, so they are copied into the shown ones only when busy_ is false; otherwise a
// refresh in the middle of a walk would throw the traveller to its end.
void AsiaJourneyManager::refresh() {
    if (!busy_) {
        shownPosition_ = position();
        shownFinal_ = buildingProgress(kFinalBuilding);
    }
    placeTraveller(shownPosition_);
    scrollTo(shownPosition_, 0);
    refreshBottom();
    refreshCells();
    showExtraCoinsCount();
}

void AsiaJourneyManager::scrollMapToStart() {
    // afterFinalPoints leaves busy_ alone when the final building is finished, which keeps the old
    // run on screen. Clearing it before refresh lets the saved new run appear.
    busy_ = false;
    if (mapView_)
        mapView_->jumpToPercentHorizontal(0);
    refresh();
}

void AsiaJourneyManager::placeTraveller(int position) {
    engine::Node* cell = cellNode(position);
    if (!traveller_ || !cell)
        return;
    traveller_->setPosition(cell->getPosition());
    // The traveller is hidden on the final cell but still placed there, so effects that use its
    // position start from the right spot.
    traveller_->setVisible(position != kFinalPosition);
}

// Turns a cell's x into a scroll percentage. With a view 600 wide and a map 2600 wide, half is 300
// and room is 2000, so a cell at 1300 gives (1300 + 20 - 300) / 2000 * 100 = 51. A cell at 250
// gives 0, and one at 2500 gives 111, clamped to 100.
void AsiaJourneyManager::scrollTo(int position, float seconds) {
    engine::Node* cell = cellNode(position);
    if (!mapView_ || !cell)
        return;
    const float half = mapView_->getContentSize().width / 2;
    // Zero or less when the map fits in the view. The test below then picks 0 percent and avoids
    // dividing by it.
    const float room = mapView_->getInnerContainerSize().width - mapView_->getContentSize().width;
    const float x = cell->getPositionX();
    const float percent =
        x < half || room <= 0 ? 0 : std::clamp((x + kScrollLead - half) / room * 100, 0.0f, 100.0f);
    if (seconds > 0)
        mapView_->scrollToPercentHorizontal(percent, seconds, true);
    else
        mapView_->jumpToPercentHorizontal(percent);
}

// Sets every cell's look from the shown position, not the saved one, so buildings change as the
// traveller is seen to pass them.
void AsiaJourneyManager::refreshCells() {
    const bool extra = extraCoinsSecondsLeft() > 0;
    for (int p = 0; p < kPositions; ++p) {
        engine::Timeline* timeline = cellTimeline(p);
        const int type = cellType(p);
        if (type == Plain) {
            if (timeline)
                timeline->gotoFrameAndPause(extra ? kCoinFrame : 0);
            // The visibility of this node also serves as a mark: flyCoinsToMap skips the cells
            // where it is already visible.
            showIf(cellNode(p) ? cellNode(p)->getChildByName(nameFromTable(kCoinLookSlot)) : nullptr, extra);
        } else if (isBuildingType(type) && timeline) {
            // Cells behind the traveller count as built without asking for their progress. The
            // cell under the traveller needs its points at the cap, and cells ahead stay at frame
            // 0.
            const bool built = p < shownPosition_ || (p == shownPosition_ &&
                                                      buildingProgress(type - FirstBuilding) >= kBuildingCap);
            timeline->gotoFrameAndPause(built ? kBuiltFrame : 0);
        }
    }
    refreshFinalCell(true);
}

// Draws the final building from shownFinal_, which may lag behind the saved points while dice
// points are still flying in. Pass tip as false for such partial updates, so that the bubble is
// left alone.
void AsiaJourneyManager::refreshFinalCell(bool tip) {
    engine::Node* cell = cellNode(kFinalPosition);
    if (!cell)
        return;
    const int d = shownFinal_;
    showIf(engine::findChild<engine::Node>(cell, nameFromTable(kFinishedSlot)), d == kFinalCap);
    if (auto* bar = engine::findChild<engine::ui::LoadingBar>(cell, nameFromTable(kBarSlot)))
        bar->setPercent(static_cast<float>(d));
    if (auto* text = engine::findChild<engine::ui::Text>(cell, "Text"))
        text->setString(std::to_string(d) + "/" + std::to_string(kFinalCap));
    if (!tip)
        return;
    engine::Node* bubble = engine::findChild<engine::Node>(cell, nameFromTable(kBubbleSlot));
    if (bubble)
        bubble->setScale(0);
    // The hint pops up when the traveller stands on the final cell and no point has been shown
    // there yet.
    if (shownPosition_ == kFinalPosition && d == 0)
        popBubble(bubble, 1.2f, 3);
}

void AsiaJourneyManager::showExtraCoinsCount() {
    // Whole thousands only: the integer division turns 2500 into "+2K" and 999 into "+0K".
    const std::string text = "+" + std::to_string(extraCoinsCount() / 1000) + "K";
    for (engine::ui::Text* label : extraCoinsTexts_)
        setLabelText(label, text);
}

// Starts the walk at the cell after move.from. A roll without steps goes straight to arrive, which
// still clears busy_ and gives input back.
void AsiaJourneyManager::startMove(const Roll& roll) {
    if (roll.move.steps <= 0)
        return arrive(roll);
    stepTo(roll, roll.move.from + 1, roll.move.steps);
}

// Walks one cell, then calls itself from the end of the action with the next cell and one step
// fewer, until arrive ends the chain. The callback holds its own copy of the roll because the
// reference may be gone by the time the action finishes.
void AsiaJourneyManager::stepTo(const Roll& roll, int cell, int stepsLeft) {
    engine::Node* target = cellNode(cell);
    // With no traveller or no target cell there is nothing to animate, but the chain must still
    // reach arrive, or busy_ would stay set and input would stay off.
    if (!traveller_ || !target) {
        shownPosition_ = roll.move.to;
        return arrive(roll);
    }
    // With 5 steps and 3 jumps, stepsLeft runs 5 to 1 and k runs 1 to 5: steps 1 to 3 jump, steps
    // 4 and 5 slide.
    const int k = roll.move.steps - stepsLeft + 1;  // this step, from 1
    const bool jump = k <= roll.move.jumps;
    engine::FiniteTimeAction* move = nullptr;
    if (jump) {
        playEffect("everyonebl_han_immediate");
        move = engine::JumpTo::create(kJumpSeconds, target->getPosition(), kJumpHeight, 1);
    } else {
        move = engine::MoveTo::create(roll.move.slideSeconds, target->getPosition());
    }
    // The slide sound starts along with the last jump and runs through all the slides, so its
    // handle is kept until the last step can stop it.
    if (k == roll.move.jumps && roll.move.slides > 0)
        slideSound_ = playEffect("everyonebl_bas_secretary");
    traveller_->runAction(
        engine::Sequence::create({move, engine::CallFunc::create([this, roll, cell, stepsLeft] {
                                      // The shown position must move on before anything redraws,
                                      // since a refresh during the walk places the traveller by
                                      // it.
                                      shownPosition_ = cell;
                                      scrollTo(cell, 0);
                                      if (stepsLeft > 1)
                                          return stepTo(roll, cell + 1, stepsLeft - 1);
                                      if (slideSound_ >= 0)
                                          engine::Audio::instance().stopEffect(slideSound_);
                                      // -1 stands for no slide sound playing, so a later walk does
                                      // not stop an old handle.
                                      slideSound_ = -1;
                                      arrive(roll);
                                  })}));
}

// Ends a walk: shows the saved state, then acts on the kind of cell reached. The kind, the coins
// and the chest come from the roll itself, not from a new look at the map.
void AsiaJourneyManager::arrive(const Roll& roll) {
    playEffect("everyonebl_sea_infrastructure");
    if (traveller_)
        playLayoutEffectOnce(traveller_->getParent(), nameFromTable(kArrivalSlot), traveller_->getPosition(),
                             95, 0.7222222f + 1.0f / 3 - 95.0f / 60);
    // Must come before refresh, which takes over the saved position and points only when busy_ is
    // false.
    busy_ = false;
    setHomeInput(true);
    refresh();
    engine::Node* parent = getParent();
    const int type = roll.arrivalType;
    if (roll.arrivalCoins > 0)
        showCoinWin(traveller_, roll.arrivalCoins);
    if (type == Chest) {
        openAsiaJourneyChest(parent, roll.chest);
    } else if (isBuildingType(type)) {
        // The board's create takes no building, so the static index has to be set before the popup
        // is made.
        LayerAsiaJourneyBoard::setBuildingIndex(type - FirstBuilding);
        // At this guide step the player is pointed to the building button instead of having the
        // board opened. The return also skips the offer for an empty dice count.
        if (guideStep() == 3) {
            engine::Node* cell = cellNode(roll.move.to);
            callAfterDelay(
                this,
                [this, cell] {
                    if (LayerGuide::instance)
                        LayerGuide::instance->showEventGuide(EventGuide::AsiaJourneyGuide3, guideCounter(),
                                                             buildingButton_, cell);
                },
                0.5f);
            return;
        }
        addNamedPopup(parent, nameFromTable(LayerAsiaJourneyBoard::kNameSlot),
                      [] { return LayerAsiaJourneyBoard::create(); });
    } else if (type == Final) {
        playEffect("everyonebl_ses_referential");
        // refresh has already popped the bubble if no points are shown. This call restarts it, and
        // pops it for a part-built final building too.
        popBubble(engine::findChild<engine::Node>(cellNode(kFinalPosition), nameFromTable(kBubbleSlot)), 1.2f,
                  3);
    }
    if (dice() < 1)
        openOutOfDiceOffer(parent);
}

void AsiaJourneyManager::showCoinWin(engine::Node* node, int coins) {
    showAsiaCoinWin(this, node, coins);
}

// Bumps the first extra coins label and changes the number at the peak of the bump. If that label
// is missing, the counts are updated at once without the effect.
void AsiaJourneyManager::showGiftCoins() {
    engine::ui::Text* text = extraCoinsTexts_[0];
    if (!text) {
        showExtraCoinsCount();
        return;
    }
    addParticle(text->getParent(), "honolulu/coff_launch.plist", text->getPosition() + engine::Vec2{49, 35},
                {0.5f, 0.5f}, 1);
    text->stopAllActions();
    text->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(1.0f / 6, 1.5f), engine::CallFunc::create([this] { showExtraCoinsCount(); }),
         engine::DelayTime::create(1.0f / 6), engine::ScaleTo::create(1.0f / 6, 1)}));
}

// Lays the coin look over the plain cells one after another. Only cells that still lack it take a
// number, so the wave has no gaps: the first starts at once, the third after 4/60 of a second.
void AsiaJourneyManager::flyCoinsToMap() {
    int k = 0;
    for (int p = 0; p < kPositions; ++p) {
        engine::Timeline* timeline = cellTimeline(p);
        engine::Node* look =
            cellNode(p) ? cellNode(p)->getChildByName(nameFromTable(kCoinLookSlot)) : nullptr;
        if (cellType(p) != Plain || !timeline || !look || look->isVisible())
            continue;
        // The delayed call shares ownership of the timeline, so it stays alive until it is played.
        engine::RefPtr<engine::Timeline> held(timeline);
        callAfterDelay(
            this,
            [held, look] {
                held->gotoFrameAndPlay(1, kCoinFrame, false);
                look->setVisible(true);
            },
            2.0f * static_cast<float>(k++) / 60);
    }
}

// Shows a balloon ride that is already saved: the icon flies to the traveller, the traveller
// shrinks away, the icon drifts while the map scrolls, and the traveller grows back at the target.
// If any needed piece is missing, refresh shows the saved state directly.
void AsiaJourneyManager::flyBalloon(engine::Vec2 startWorld, const Balloon& balloon) {
    if (!traveller_ || balloon.steps <= 0)
        return refresh();
    engine::Node* icon = RewardIcons::createItemIcon(static_cast<GameItem>(kBalloonItem), 1, 0, false);
    engine::Node* target = cellNode(balloon.from + balloon.steps);
    if (!icon || !target)
        return refresh();
    playEffect("everyonebl_fon_butter");
    busy_ = true;
    // The saved position is already the landing cell, so the picture is put back to the start of
    // the ride. busy_, set just above, stops a refresh from undoing this.
    shownPosition_ = balloon.from;
    const engine::Vec2 start = convertToNodeSpace(startWorld);
    icon->setPosition(start);
    icon->setScale(1.2f);
    addChild(icon, 100);
    engine::Node* traveller = traveller_;
    const auto landed = engine::CallFunc::create([this, balloon, traveller] {
        traveller->runAction(engine::ScaleTo::create(0.33f, 1));
        busy_ = false;
        refresh();
        if (balloon.coins > 0)
            showCoinWin(traveller, balloon.coins);
    });
    // The traveller is at scale 0 here, so moving it to the target is not seen. The icon keeps its
    // own x and takes only the target's height, because the horizontal scroll is still changing
    // where the target appears.
    const auto carried = engine::CallFunc::create([this, balloon, icon, target, start] {
        shownPosition_ = balloon.from + balloon.steps;
        placeTraveller(shownPosition_);
        scrollTo(shownPosition_, 1.5f);
        icon->runAction(engine::MoveTo::create(1.5f, {start.x, convertToNodeSpace(worldOf(target)).y}));
    });
    // The icon's sequence times the whole ride: carried runs at 0.5 + 0.33 + 0.33 = 1.16 seconds,
    // landed at 2.66 after the scroll, and the icon is removed at 3.32. TargetedAction lets this
    // one sequence shrink the traveller too.
    icon->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveTo::create(0.5f, convertToNodeSpace(worldOf(traveller))),
                                engine::ScaleTo::create(0.5f, 1)}),
         engine::TargetedAction::create(traveller, engine::ScaleTo::create(0.33f, 0)),
         engine::DelayTime::create(0.33f), carried, engine::DelayTime::create(1.5f), landed,
         engine::DelayTime::create(0.33f), engine::ScaleTo::create(0.33f, 0), engine::RemoveSelf::create()}));
}

void AsiaJourneyManager::showDicePoints(const Roll& roll) {
    engine::Node* progress =
        engine::findChild<engine::Node>(cellNode(kFinalPosition), nameFromTable(kBarSlot));
    const Build points = roll.points;
    flyAsiaDicePoints(this, die_, progress, roll.value, 80, [this, points](bool last) {
        // Each call adds one point but stops at the saved result. From 98 with points.after at
        // 100, a die of 5 shows 99, 100 and then stays at 100.
        shownFinal_ = std::min(shownFinal_ + 1, points.after);
        refreshFinalCell(false);
        if (last)
            afterFinalPoints(points);
    });
}

// Runs after the last die point has landed. An unfinished building goes back to normal play; a
// finished one plays its timeline and leads to the big win popup.
void AsiaJourneyManager::afterFinalPoints(const Build& points) {
    setHomeInput(true);
    flashAsiaNode(flash_);
    if (!points.finished) {
        busy_ = false;
        refresh();
        if (dice() < 1)
            openOutOfDiceOffer(getParent());
        return;
    }
    // The big win was paid and the next run saved with the roll; the screen stays on the finished
    // map until the restart popup.
    shownFinal_ = kFinalCap;
    refreshFinalCell(false);
    // Input was given back at the top, so it is taken away again until the big win popup is due.
    setHomeInput(false);
    playEffect("everyonebl_gen_search");
    if (engine::Timeline* timeline = cellTimeline(kFinalPosition))
        timeline->gotoFrameAndPlay(0, 101, false);
    const int coins = points.coins;
    // The delay matches the timeline above: 101 frames at 60 a second are 1.6833 seconds. The name
    // check inside keeps a second big win popup from being added.
    callAfterDelay(
        this,
        [this, coins] {
            setHomeInput(true);
            engine::Node* parent = getParent();
            if (parent && !parent->getChildByName(nameFromTable(kBigWinSlot)))
                openAsiaJourneyBigWin(parent, coins);
        },
        1.6833333f);
}
