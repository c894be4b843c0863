/*
 * Shows the level track of the pairs game and moves it on when a level has been finished.
 * refreshDisplay draws the saved progress and, when the finished flag is set, starts
 * runLevelComplete, which saves the completion and hands its result to showCompletion for the bar
 * and chest steps. Play is disabled from the start of that run until its last step. enterStage
 * swaps this screen for the board, and the icon at the end opens the screen from home.
 */
#include "arcade/magic_pair/LayerMagicPairStart.h"

#include <algorithm>
#include <string>

#include "app/NameTable.h"
#include "app/Popup.h"
#include "arcade/StageMap.h"
#include "arcade/magic_pair/LayerMagicPairGame.h"
#include "arcade/magic_pair/MagicPairPopups.h"
#include "engine/Actions.h"
#include "engine/ui/LoadingBar.h"
#include "flow/SceneHome.h"

namespace {
constexpr int kLayoutSlot = 4371;
constexpr int kTrackSlot = 933;
constexpr int kMarkerSlot = 1216;
constexpr int kMarkerLayoutSlot = 4389;
constexpr int kChestSlot = 3757;
constexpr int kSmallChestSlot = 3759;
constexpr int kBigChestSlot = 3758;
constexpr int kIconSlot = 4394;
// Level and chest points alternate on one bar: level 2 stands at 13, the first chest at 22, level
// 3 at 30. The last chest, at 100, follows level 8 at 89.
constexpr float kLevelPercent[] = {5, 13, 30, 38, 55, 64, 80, 89};
constexpr float kChestPercent[] = {22, 48, 73, 100};
constexpr float kBarSeconds = 0.5f;

float levelPercent(int level) {
    // Clamped because callers also ask for the level after the last: 9 gives the 89 of level 8.
    return kLevelPercent[static_cast<size_t>(std::clamp(level, 1, LayerMagicPairStart::kLevels) - 1)];
}

}  // namespace

bool LayerMagicPairStart::init() {
    Spec spec;
    spec.layoutSlot = kLayoutSlot;
    spec.tickKey = "magic_pair_start_tick";
    spec.curtainSkeleton = "wor_corner/wor_framework/curtain_purple.skel";
    spec.curtainAtlas = "wor_corner/wor_framework/curtain_purple.atlas";
    spec.playText = 507;
    spec.hintText = 515;
    spec.titleText = 499;
    spec.costText = 508;
    spec.secondsLeft = &secondsLeft;
    spec.ticketCount = &ticketCount;
    spec.ticketCost = &levelTicketCost;
    spec.hasTickets = &hasTicketsForLevel;
    spec.restartDue = &restartDue;
    spec.makeRestart = []() -> engine::Node* { return LayerMagicPairRestart::create(); };
    spec.restartName = LayerMagicPairRestart::kChildName;
    if (!initScreen(spec))
        return false;
    // Comes after initScreen, as it searches below panel(), and before start(), so the track's
    // parts are already known.
    findTrack();
    start();
    return true;
}

// Markers and chests are named by a shared name plus an index from 0. A part that is not found
// stays null, and the code that uses it tests for that.
void LayerMagicPairStart::findTrack() {
    auto* track = engine::findChild<engine::Node>(panel(), nameFromTable(kTrackSlot));
    bar_ = engine::findChild<engine::ui::LoadingBar>(track, "bar");
    for (size_t i = 0; i < markers_.size(); ++i) {
        markerNodes_[i] =
            engine::findChild<engine::Node>(track, nameFromTable(kMarkerSlot) + std::to_string(i));
        markers_[i] = StageMap::holdTimeline(markerNodes_[i], kMarkerLayoutSlot);
    }
    // Chests 0 to 2 use the small layout and the last one the big layout.
    for (size_t j = 0; j < chests_.size(); ++j)
        chests_[j] = StageMap::holdTimeline(
            engine::findChild<engine::Node>(track, nameFromTable(kChestSlot) + std::to_string(j)),
            j + 1 < chests_.size() ? kSmallChestSlot : kBigChestSlot);
}

void LayerMagicPairStart::refreshDisplay() {
    secondTick(0);
    const int d = level();
    const int f = d - 1;
    // Markers below the current level are lit: at level 4 those are 0, 1 and 2.
    for (int i = 0; i < kLevels; ++i)
        if (auto& marker = markers_[static_cast<size_t>(i)])
            marker->gotoFrameAndPause(i < f ? kDoneFrame : 0);
    if (bar_)
        bar_->setPercent(levelPercent(d));
    // Chest j opens with level 2j + 2, so it shows open from level 2j + 3: chest 0 from level 3,
    // chest 1 from level 5.
    for (int j = 0; j < 4; ++j)
        if (auto& chest = chests_[static_cast<size_t>(j)])
            chest->gotoFrameAndPause(d >= 2 * j + 3 ? kDoneFrame : 0);
    // completing_ keeps another refresh from starting the run a second time while the flag is
    // still set.
    if (isLevelFinished() && !completing_)
        runLevelComplete(f);
    else
        offerDueRestart();
}

// The marker lights, then the level is completed in one step (flag, level and chest saved together);
// what follows only shows it. Closing the screen before that step leaves the flag set, so the next
// entry screen completes the level instead.
void LayerMagicPairStart::runLevelComplete(int f) {
    completing_ = true;
    setPlayEnabled(false);
    // Without a marker the screen itself runs the sequence, so the level is completed all the
    // same.
    engine::Node* marker = markerNodes_[static_cast<size_t>(f)];
    (marker ? marker : this)
        ->runAction(engine::Sequence::create({
            engine::DelayTime::create(kThird),
            engine::CallFunc::create([this, f] {
                if (auto& timeline = markers_[static_cast<size_t>(f)])
                    timeline->gotoFrameAndPlay(0, kDoneFrame, false);
                playEffect("everyonebl_ini_nepal");
            }),
            engine::DelayTime::create(2 * kThird),
            engine::CallFunc::create([this] {
                // Read again after the delays, so completeLevel() runs only if a finished level is
                // still waiting.
                if (isLevelFinished())
                    showCompletion(completeLevel());
            }),
        }));
}

// done.level is the level just completed. Without a chest the bar runs straight to the next level,
// as from 30 to 38 after level 3. With one it stops at the chest first: after level 2 it goes from
// 13 to 22, opens chest 0, waits, then goes on to 30.
void LayerMagicPairStart::showCompletion(const Completion& done) {
    const int d = done.level;
    if (done.chest < 0) {
        if (bar_)
            bar_->setPercent(levelPercent(d));
        return barTo(levelPercent(d + 1), kBarSeconds, enablePlayAction());
    }
    // The inner delay starts when the bar arrives, so the chest opens 1 s after the bar sets off.
    barTo(kChestPercent[done.chest], kBarSeconds,
          engine::Sequence::create({
              engine::DelayTime::create(kBarSeconds),
              engine::CallFunc::create([this, done] {
                  if (auto& timeline = chests_[static_cast<size_t>(done.chest)])
                      timeline->gotoFrameAndPlay(0, kDoneFrame, false);
                  showChestReward(done);
              }),
              engine::DelayTime::create(kChestWait),
              engine::CallFunc::create([this, d] {
                  if (d < kLevels)
                      return barTo(levelPercent(d + 1), kBarSeconds, enablePlayAction());
                  // After level 8 there is no next point, so a restart is offered and play is
                  // enabled at once.
                  offerRestart();
                  runAction(enablePlayAction());
              }),
          }));
}

// Without a bar a plain delay of the same length takes its place, so the steps in then still come,
// and on time. then may be null.
void LayerMagicPairStart::barTo(float percent, float seconds, engine::FiniteTimeAction* then) {
    engine::Node* host = bar_ ? static_cast<engine::Node*>(bar_) : this;
    engine::FiniteTimeAction* run =
        bar_ ? static_cast<engine::FiniteTimeAction*>(engine::ProgressTo::create(seconds, percent))
             : engine::DelayTime::create(seconds);
    host->runAction(then ? engine::Sequence::create({run, then}) : run);
}

void LayerMagicPairStart::openHelp() {
    addBeside(this, LayerMagicPairHelp::kChildName, [] { return LayerMagicPairHelp::create(); });
}

void LayerMagicPairStart::openShop() {
    addBeside(this, LayerMagicPairShop::kChildName, [] { return LayerMagicPairShop::create(); });
}

bool LayerMagicPairStart::enterStage() {
    engine::Node* parent = getParent();
    // The board is made before anything is paid: a level layout it refuses returns false here,
    // with the tickets kept and this screen still open.
    LayerMagicPairGame* board = parent ? LayerMagicPairGame::create() : nullptr;
    if (!board)
        return false;
    payLevel();
    parent->addChild(board, getLocalZOrder(), nameFromTable(LayerMagicPairGame::kNameSlot));
    // Comes last, because the screen may be destroyed once its parent lets go of it.
    removeFromParentAndCleanup(true);
    return true;
}

bool ItemMagicPairIcon::init() {
    EntryIconSpec spec;
    spec.layoutSlot = kIconSlot;
    spec.loopTimeline = true;
    spec.name = "ItemMagicPairIcon";
    spec.secondsLeft = [] { return LayerMagicPairStart::secondsLeft(); };
    // Gives the number of plays only when the tickets cover the level, otherwise -1.
    spec.badge = [] {
        return LayerMagicPairStart::hasTicketsForLevel() ? LayerMagicPairStart::playableLevels().plays : -1;
    };
    spec.open = [] {
        addNamedPopup(SceneHome::instance, nameFromTable(LayerMagicPairStart::kNameSlot),
                      [] { return LayerMagicPairStart::create(); });
    };
    return EventEntryIcon::init(std::move(spec));
}
