/*
 * Runs the entry screen of an eight-stage map, its restart popup and its home icon. init hands the
 * shared screen base a Spec with layout slots, texts and functions that read the event's state,
 * then finds the map's stages, chests and marker. refreshDisplay sets the map from the saved stage
 * and, if that stage was won, starts the completion sequence. That sequence saves the result first
 * and then moves the marker to the next stage, by way of a chest after an even one. Entering a
 * stage pays for it and replaces the scene.
 */
#include "arcade/run/LayerMonkeyRunStart.h"

#include <algorithm>
#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "arcade/run/MonkeyRunPopups.h"
#include "arcade/run/RunSceneLinks.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "flow/SceneHome.h"

namespace {
constexpr int kLayoutSlot = 3737;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kMapSlot = 933;
constexpr int kMarkerSlot = 836;
constexpr int kStageSlot = 1216;
constexpr int kStageLayoutSlot = 3756;
constexpr int kChestSlot = 3757;
constexpr int kSmallChestSlot = 3759;
constexpr int kBigChestSlot = 3758;
constexpr int kIconSlot = 3761;
constexpr const char* kStageBurst = "difference/jit_unary.plist";
constexpr float kMarkerSeconds = 0.5f;
constexpr float kFadeSeconds = 0.6f;
}  // namespace

bool LayerMonkeyRunStart::init() {
    // Recorded before the layout is loaded, so the showing counts even if the rest of init fails.
    markShown();
    Spec spec;
    spec.layoutSlot = kLayoutSlot;
    spec.tickKey = "monkey_run_start_tick";
    spec.curtainSkeleton = "wor_corner/wor_cry/curtain_red.skel";
    spec.curtainAtlas = "wor_corner/wor_cry/curtain_red.atlas";
    spec.curtainOffset = {0, 10};
    spec.playText = 350;
    spec.hintText = 367;
    spec.titleText = 349;
    spec.costText = 351;
    spec.hintNeedsPlay = true;
    spec.secondsLeft = &secondsLeft;
    spec.ticketCount = &ticketCount;
    spec.ticketCost = &levelTicketCost;
    spec.hasTickets = &hasTicketsForLevel;
    spec.restartDue = &LayerMonkeyRunRestart::restartDue;
    spec.makeRestart = []() -> engine::Node* { return LayerMonkeyRunRestart::create(); };
    spec.restartName = LayerMonkeyRunRestart::kChildName;
    if (!initScreen(spec))
        return false;
    findMap(engine::findChild<engine::Node>(panel(), nameFromTable(kMapSlot)));
    start();
    // Cleared only when the screen has been set up; after a failed initScreen the flag keeps its
    // value.
    isRestart = false;
    return true;
}

void LayerMonkeyRunStart::findMap(engine::Node* map) {
    marker_ = engine::findChild<engine::Node>(map, nameFromTable(kMarkerSlot));
    for (size_t i = 0; i < stages_.size(); ++i) {
        stages_[i] = engine::findChild<engine::Node>(map, nameFromTable(kStageSlot) + std::to_string(i));
        stageTimelines_[i] = StageMap::holdTimeline(stages_[i], kStageLayoutSlot);
    }
    // Chest nodes are numbered from 0; the first three use the small chest's layout and the last,
    // j = 3, the big one's.
    for (size_t j = 0; j < chests_.size(); ++j) {
        chests_[j] = engine::findChild<engine::Node>(map, nameFromTable(kChestSlot) + std::to_string(j));
        chestTimelines_[j] =
            StageMap::holdTimeline(chests_[j], j + 1 < chests_.size() ? kSmallChestSlot : kBigChestSlot);
    }
}

void LayerMonkeyRunStart::refreshDisplay() {
    const int stage = level();
    // Stages count from 1 and the arrays from 0. At stage 5 the indexes 0 to 3 rest on the done
    // frame and 4 to 7 on frame 0.
    const size_t current = static_cast<size_t>(stage - 1);
    for (size_t i = 0; i < stages_.size(); ++i)
        if (auto& timeline = stageTimelines_[i])
            timeline->gotoFrameAndPause(i < current ? kDoneFrame : 0);
    if (marker_ && stages_[current])
        marker_->setPositionX(stages_[current]->getPositionX());
    // Chest c belongs to stage 2c and is shown open only once the current stage lies beyond it. At
    // stage 5 chests 1 and 2 are open; at stage 4 only chest 1 is. The stage never passes 8, so
    // chest 4 is drawn closed here.
    for (int c = 1; c <= 4; ++c)
        if (auto& timeline = chestTimelines_[static_cast<size_t>(c - 1)])
            timeline->gotoFrameAndPause(c < stage / 2 || (c == stage / 2 && stage % 2 != 0) ? kDoneFrame : 0);
    // completing_ keeps a refresh that arrives during the sequence from starting a second one.
    if (isLevelFinished() && !completing_)
        runStageComplete(stage);
    else
        offerDueRestart();
    secondTick(0);
}

// Slides the marker horizontally to the target and then runs the follow-up, which must not be
// null. Without a marker or a target the follow-up runs at once on this layer, so steps chained
// behind the move, such as enabling play again, are not lost.
void LayerMonkeyRunStart::moveMarkerTo(engine::Node* target, engine::FiniteTimeAction* then) {
    if (!marker_ || !target) {
        runAction(then);
        return;
    }
    marker_->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kMarkerSeconds, {target->getPositionX(), marker_->getPositionY()}), then}));
}

// The won stage is completed at once (flag, stage and chest saved together); the sequence only
// shows it, so closing the screen meanwhile loses nothing and pays nothing twice.
void LayerMonkeyRunStart::runStageComplete(int stage) {
    completing_ = true;
    // Play stays off while the map is animated, so the next stage cannot be entered halfway
    // through; enablePlayAction() ends each path below.
    setPlayEnabled(false);
    // From here on level() may already give the next stage, so the rest works from the stage
    // argument and from done.
    const StageMap::Completion done = completeLevel();
    const size_t index = static_cast<size_t>(stage - 1);
    if (auto& timeline = stageTimelines_[index])
        timeline->gotoFrameAndPlay(0, kDoneFrame, false);
    engine::Node* stageNode = stages_[index];
    // Stage 8 has no successor, and index 8 would lie past the end of the array.
    engine::Node* next = stage < kStages ? stages_[index + 1] : nullptr;
    (stageNode ? stageNode : this)
        ->runAction(engine::Sequence::create({
            engine::DelayTime::create(2 * kThird),
            engine::CallFunc::create([this, stageNode, next, done] {
                if (stageNode) {
                    auto* burst = engine::ParticleSystem::create(kStageBurst);
                    burst->setAnchorPoint({0.5f, 0.5f});
                    burst->setPosition({-5, -5});
                    burst->setAutoRemoveOnFinish(true);
                    stageNode->addChild(burst, 100);
                }
                playEffect("everyonebl_ini_nepal");
                // A negative chest index means an odd stage: the marker goes straight to the next
                // stage and play is enabled on arrival.
                if (done.chest < 0)
                    return moveMarkerTo(next, enablePlayAction());
                // After an even stage the marker stops at the chest first. The nested sequence is
                // the move's follow-up, so its delays count from the arrival: a pause, the chest
                // opening, a wait, and then the move onward.
                moveMarkerTo(chests_[static_cast<size_t>(done.chest)],
                             engine::Sequence::create({
                                 engine::DelayTime::create(kMarkerSeconds),
                                 engine::CallFunc::create([this, done] { showChest(done); }),
                                 engine::DelayTime::create(kChestWait),
                                 engine::CallFunc::create([this, next, done] {
                                     // Stages 2, 4 and 6 lead on to the next stage. After stage 8
                                     // the restart is offered instead and play is enabled without
                                     // a move.
                                     if (done.level < kStages)
                                         return moveMarkerTo(next, enablePlayAction());
                                     offerRestart();
                                     runAction(enablePlayAction());
                                 }),
                             }));
            }),
        }));
}

// Needs a chest index from 0 to 3; a negative one, cast to size_t, would reach far outside the
// array, so the caller sorts out odd stages first. A missing timeline skips the opening but still
// shows the reward.
void LayerMonkeyRunStart::showChest(const StageMap::Completion& done) {
    if (auto& timeline = chestTimelines_[static_cast<size_t>(done.chest)])
        timeline->gotoFrameAndPlay(0, kDoneFrame, false);
    showChestReward(done);
}

void LayerMonkeyRunStart::openHelp() {
    addBeside(this, LayerMonkeyRunHelp::kChildName, [] { return LayerMonkeyRunHelp::create(); });
}

void LayerMonkeyRunStart::openShop() {
    addBeside(this, LayerMonkeyRunPopup::kChildName, [] { return LayerMonkeyRunPopup::create(); });
}

bool LayerMonkeyRunStart::enterStage() {
    const auto& make = RunSceneLinks::get().createRunScene;
    // The scene is made before the payment, so a missing factory or a failed creation costs no
    // tickets.
    engine::Scene* run = make ? make() : nullptr;
    if (!run)
        return false;
    payLevel();
    engine::Director::instance().replaceSceneWithFade(run, kFadeSeconds);
    // This may release the last reference to the layer, so no member may be used after it.
    removeFromParentAndCleanup(true);
    return true;
}

bool LayerMonkeyRunRestart::init() {
    if (!openLayout(3766, 20))
        return false;
    engine::Node* panel = child<engine::Node>(nameFromTable(kGroupSlot) + "/" + nameFromTable(kPanelSlot));
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(12)), 0);
    setTextAt(wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(13)), 1), "Text", 353);
    setTextAt(panel, nameFromTable(1014), 352, 3);
    setTextAt(panel, nameFromTable(6) + "/Text", 349);
    return true;
}

void LayerMonkeyRunRestart::onButton(engine::ui::Widget*, int) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    // The restart comes before the refresh because refreshDisplay() draws the map from the saved
    // stage. It takes effect even when no entry screen is found.
    restart();
    if (engine::Node* parent = getParent())
        if (auto* start = dynamic_cast<LayerMonkeyRunStart*>(
                parent->getChildByName(nameFromTable(LayerMonkeyRunStart::kNameSlot))))
            start->refreshDisplay();
}

bool ItemMonkeyRunIcon::init() {
    EntryIconSpec spec;
    spec.layoutSlot = kIconSlot;
    spec.loopTimeline = true;
    spec.name = "ItemMonkeyRunIcon";
    spec.secondsLeft = [] { return LayerMonkeyRunStart::secondsLeft(); };
    // Gives -1 in place of a count while the tickets do not cover the current stage.
    spec.badge = [] {
        return LayerMonkeyRunStart::hasTicketsForLevel() ? LayerMonkeyRunStart::playableLevels().plays : -1;
    };
    spec.open = [] {
        // The home scene is looked up at the tap, not when the icon is built.
        addNamedPopup(SceneHome::instance, nameFromTable(LayerMonkeyRunStart::kNameSlot),
                      [] { return LayerMonkeyRunStart::create(); });
    };
    return EventEntryIcon::init(std::move(spec));
}
