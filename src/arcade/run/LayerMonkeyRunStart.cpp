#include "arcade/run/LayerMonkeyRunStart.h"

#include <algorithm>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayerChestReward2.h"
#include "app/LayerChestReward3.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "arcade/run/MonkeyRunPopups.h"
#include "arcade/run/RunSceneLinks.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Skeleton.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"

namespace {
constexpr int kLayoutSlot = 3737;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kButtonSlots[] = {12, 1043, 111, 122};
constexpr int kHintSlot = 3745;
constexpr int kTitleTextSlot = 30;
constexpr int kTitleImageSlot = 6;
constexpr int kTicketSlot = 3749;
constexpr int kCostSlot = 34;
constexpr int kCountdownSlot = 3760;
constexpr int kCurtainHolderSlot = 3751;
constexpr int kCurtainSlot = 3752;
constexpr int kMapSlot = 933;
constexpr int kMarkerSlot = 836;
constexpr int kStageSlot = 1216;
constexpr int kStageLayoutSlot = 3756;
constexpr int kChestSlot = 3757;
constexpr int kSmallChestSlot = 3759;
constexpr int kBigChestSlot = 3758;
constexpr int kIconSlot = 3761;
constexpr const char* kTickKey = "monkey_run_start_tick";
constexpr const char* kCurtainSkeleton = "wor_corner/wor_cry/curtain_red.skel";
constexpr const char* kCurtainAtlas = "wor_corner/wor_cry/curtain_red.atlas";
constexpr const char* kStageBurst = "difference/jit_unary.plist";

enum Tag { kClose = 0, kPlay = 1, kHelp = 2, kShop = 3 };

constexpr int kOpenTo = 20;
constexpr int kIdleTo = 140;
constexpr int kPayTo = 300;
constexpr int kLeaveFrom = 80;
constexpr int kLeaveTo = 100;
constexpr int kCloseFrom = 340;
constexpr int kCloseTo = 360;
constexpr int kDoneFrame = 40;
constexpr float kThird = 1.0f / 3;
constexpr float kMarkerSeconds = 0.5f;
constexpr float kChestWait = 5.35f;
constexpr float kFadeSeconds = 0.6f;
}  // namespace

bool LayerMonkeyRunStart::init() {
    markShown();
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    panel_ = child<engine::Node>(nameFromTable(kGroupSlot) + "/" + nameFromTable(kPanelSlot));
    for (size_t tag = 0; tag < buttons_.size(); ++tag)
        buttons_[tag] = wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kButtonSlots[tag])),
                             static_cast<int>(tag));
    setLabelTextById(engine::findChild<engine::ui::Text>(buttons_[kPlay], "Text"), 350);
    hint_ = engine::findChild<engine::Node>(panel_, nameFromTable(kHintSlot));
    setLabelTextByIdWrapped(hint_, 367, 3);
    const bool firstLanguage = currentLanguage() == 0;
    if (auto* title = showIf(engine::findChild<engine::ui::Text>(panel_, nameFromTable(kTitleTextSlot)),
                             !firstLanguage))
        setLabelTextById(title, 349);
    showIf(engine::findChild<engine::Node>(panel_, nameFromTable(kTitleImageSlot)), firstLanguage);
    tickets_ = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kTicketSlot) + "/Text");
    cost_ = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kCostSlot));
    countdown_ = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kCountdownSlot));
    if (auto* holder = engine::findChild<engine::Node>(panel_, nameFromTable(kCurtainHolderSlot))) {
        curtain_ = engine::SkeletonAnimation::create(kCurtainSkeleton, kCurtainAtlas, 1);
        holder->addChild(curtain_, 0, nameFromTable(kCurtainSlot));
        curtain_->setPosition({0, 10});
        curtain_->setAnimation(0, "idle", true);
    }
    findMap(engine::findChild<engine::Node>(panel_, nameFromTable(kMapSlot)));

    refreshDisplay();
    schedule([this](float dt) { secondTick(dt); }, 1.0f, kTickKey);
    callAfterDelay(
        this,
        [this] {
            if (timeline())
                timeline()->gotoFrameAndPlay(kOpenTo, kIdleTo, true);
        },
        kThird);
    isRestart = false;
    return true;
}

void LayerMonkeyRunStart::findMap(engine::Node* map) {
    marker_ = engine::findChild<engine::Node>(map, nameFromTable(kMarkerSlot));
    for (size_t i = 0; i < stages_.size(); ++i) {
        stages_[i] = engine::findChild<engine::Node>(map, nameFromTable(kStageSlot) + std::to_string(i));
        stageTimelines_[i] = StageMap::holdTimeline(stages_[i], kStageLayoutSlot);
    }
    for (size_t j = 0; j < chests_.size(); ++j) {
        chests_[j] = engine::findChild<engine::Node>(map, nameFromTable(kChestSlot) + std::to_string(j));
        chestTimelines_[j] =
            StageMap::holdTimeline(chests_[j], j + 1 < chests_.size() ? kSmallChestSlot : kBigChestSlot);
    }
}

LayerMonkeyRunStart::~LayerMonkeyRunStart() {
    unschedule(kTickKey);
}

void LayerMonkeyRunStart::secondTick(float) {
    // An ended event shows zero time, never a negative one.
    setLabelText(countdown_, formatClockShort(std::max(0, secondsLeft())));
    const bool playEnabled = buttons_[kPlay] && buttons_[kPlay]->isEnabled();
    showIf(hint_, ticketCount() < levelTicketCost() && playEnabled);
    setLabelText(tickets_, std::to_string(ticketCount()));
    setLabelText(cost_, localString(351) + " " + std::to_string(levelTicketCost()));
}

void LayerMonkeyRunStart::refreshDisplay() {
    const int stage = level();
    const size_t current = static_cast<size_t>(stage - 1);
    for (size_t i = 0; i < stages_.size(); ++i)
        if (auto& timeline = stageTimelines_[i])
            timeline->gotoFrameAndPause(i < current ? kDoneFrame : 0);
    if (marker_ && stages_[current])
        marker_->setPositionX(stages_[current]->getPositionX());
    for (int c = 1; c <= 4; ++c)
        if (auto& timeline = chestTimelines_[static_cast<size_t>(c - 1)])
            timeline->gotoFrameAndPause(c < stage / 2 || (c == stage / 2 && stage % 2 != 0) ? kDoneFrame : 0);
    if (isLevelFinished() && !completing_)
        runStageComplete(stage);
    secondTick(0);
}

void LayerMonkeyRunStart::setPlayEnabled(bool enabled) {
    if (buttons_[kPlay])
        buttons_[kPlay]->setEnabled(enabled);
}

engine::FiniteTimeAction* LayerMonkeyRunStart::enablePlayAction() {
    return engine::CallFunc::create([this] {
        completing_ = false;
        setPlayEnabled(true);
    });
}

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
    setPlayEnabled(false);
    const StageMap::Completion done = completeLevel();
    const size_t index = static_cast<size_t>(stage - 1);
    if (auto& timeline = stageTimelines_[index])
        timeline->gotoFrameAndPlay(0, kDoneFrame, false);
    engine::Node* stageNode = stages_[index];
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
                if (done.chest < 0)
                    return moveMarkerTo(next, enablePlayAction());
                moveMarkerTo(chests_[static_cast<size_t>(done.chest)],
                             engine::Sequence::create({
                                 engine::DelayTime::create(kMarkerSeconds),
                                 engine::CallFunc::create([this, done] { showChest(done); }),
                                 engine::DelayTime::create(kChestWait),
                                 engine::CallFunc::create([this, next, done] {
                                     if (done.level < kStages)
                                         return moveMarkerTo(next, enablePlayAction());
                                     addBeside(this, "", [] { return LayerMonkeyRunRestart::create(); });
                                     runAction(enablePlayAction());
                                 }),
                             }));
            }),
        }));
}

void LayerMonkeyRunStart::showChest(const StageMap::Completion& done) {
    if (auto& timeline = chestTimelines_[static_cast<size_t>(done.chest)])
        timeline->gotoFrameAndPlay(0, kDoneFrame, false);
    addBeside(this, "", [&done]() -> engine::Node* {
        if (done.level == kStages) {
            LayerChestReward3* popup = LayerChestReward3::create();
            for (const ShownReward& reward : done.rewards)
                if (popup)
                    popup->addGrantedReward(reward.item, reward.count, LayerRewardPopup::kOwnPosition);
            return popup;
        }
        LayerChestReward2* popup = LayerChestReward2::create();
        for (const ShownReward& reward : done.rewards)
            if (popup)
                popup->addGrantedReward(reward.item, reward.count);
        return popup;
    });
}

void LayerMonkeyRunStart::onButton(engine::ui::Widget*, int tag) {
    switch (tag) {
        case kClose:
            return closeWith(kCloseFrom, kCloseTo, true);
        case kPlay:
            return play();
        case kHelp:
            addBeside(this, LayerMonkeyRunHelp::kChildName, [] { return LayerMonkeyRunHelp::create(); });
            return;
        case kShop:
            return openShop();
        default:
            return;
    }
}

void LayerMonkeyRunStart::openShop() {
    addBeside(this, LayerMonkeyRunPopup::kChildName, [] { return LayerMonkeyRunPopup::create(); });
}

void LayerMonkeyRunStart::play() {
    if (!hasTicketsForLevel())
        return openShop();
    if (timeline())
        timeline()->gotoFrameAndPlay(kIdleTo, kPayTo, false);
    for (Tag tag : {kClose, kPlay})
        if (buttons_[tag])
            buttons_[tag]->setEnabled(false);
    playEffect("everyonebl_rom_candidate");
    engine::Node* host = buttons_[kPlay] ? static_cast<engine::Node*>(buttons_[kPlay]) : this;
    host->runAction(engine::Sequence::create({
        engine::DelayTime::create(2),
        engine::CallFunc::create([this] {
            if (curtain_)
                curtain_->setAnimation(0, "open", false);
            playEffect("everyonebl_und_jumper");
        }),
        engine::DelayTime::create(1),
        engine::CallFunc::create([this] {
            if (timeline())
                timeline()->gotoFrameAndPlay(kLeaveFrom, kLeaveTo, false);
        }),
        engine::DelayTime::create(kThird),
        engine::CallFunc::create([this] { startRun(); }),
    }));
}

// The stage is paid in the step that hands over to the run: a play that never reaches a run costs
// nothing, and the screen stays as it was.
void LayerMonkeyRunStart::startRun() {
    const auto& make = RunSceneLinks::get().createRunScene;
    engine::Scene* run = make && hasTicketsForLevel() ? make() : nullptr;
    if (!run) {
        for (auto* button : buttons_)
            if (button)
                button->setEnabled(true);
        if (curtain_)
            curtain_->setAnimation(0, "idle", true);
        if (timeline())
            timeline()->gotoFrameAndPlay(kOpenTo, kIdleTo, true);
        return;
    }
    payLevel();
    engine::Director::instance().replaceSceneWithFade(run, kFadeSeconds);
    removeFromParentAndCleanup(true);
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
    spec.badge = [] {
        return LayerMonkeyRunStart::hasTicketsForLevel() ? LayerMonkeyRunStart::playableLevels().plays : -1;
    };
    spec.open = [] {
        addNamedPopup(SceneHome::instance, nameFromTable(LayerMonkeyRunStart::kNameSlot),
                      [] { return LayerMonkeyRunStart::create(); });
    };
    return EventEntryIcon::init(std::move(spec));
}
