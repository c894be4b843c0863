#include "arcade/magic_pair/LayerMagicPairStart.h"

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
#include "arcade/StageMap.h"
#include "arcade/magic_pair/LayerMagicPairGame.h"
#include "arcade/magic_pair/MagicPairPopups.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"

namespace {
constexpr int kLayoutSlot = 4371;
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
constexpr int kTrackSlot = 933;
constexpr int kMarkerSlot = 1216;
constexpr int kMarkerLayoutSlot = 4389;
constexpr int kChestSlot = 3757;
constexpr int kSmallChestSlot = 3759;
constexpr int kBigChestSlot = 3758;
constexpr int kIconSlot = 4394;
constexpr const char* kTickKey = "magic_pair_start_tick";
constexpr const char* kCurtainSkeleton = "wor_corner/wor_framework/curtain_purple.skel";
constexpr const char* kCurtainAtlas = "wor_corner/wor_framework/curtain_purple.atlas";

enum Tag { kClose = 0, kPlay = 1, kHelp = 2, kShop = 3 };

constexpr int kOpenTo = 20;
constexpr int kIdleTo = 140;
constexpr int kPayTo = 300;
constexpr int kLeaveFrom = 80;
constexpr int kLeaveTo = 100;
constexpr int kCloseFrom = 340;
constexpr int kCloseTo = 360;
constexpr int kDoneFrame = 40;
constexpr float kLevelPercent[] = {5, 13, 30, 38, 55, 64, 80, 89};
constexpr float kChestPercent[] = {22, 48, 73, 100};
constexpr float kThird = 1.0f / 3;
constexpr float kBarSeconds = 0.5f;
constexpr float kChestWait = 5.35f;

float levelPercent(int level) {
    return kLevelPercent[static_cast<size_t>(std::clamp(level, 1, LayerMagicPairStart::kLevels) - 1)];
}

}  // namespace

bool LayerMagicPairStart::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    panel_ = child<engine::Node>(nameFromTable(kGroupSlot) + "/" + nameFromTable(kPanelSlot));
    for (size_t tag = 0; tag < buttons_.size(); ++tag)
        buttons_[tag] = wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kButtonSlots[tag])),
                             static_cast<int>(tag));
    setLabelTextById(engine::findChild<engine::ui::Text>(buttons_[kPlay], "Text"), 507);
    hint_ = engine::findChild<engine::Node>(panel_, nameFromTable(kHintSlot));
    setLabelTextByIdWrapped(hint_, 515, 3);
    const bool firstLanguage = currentLanguage() == 0;
    if (auto* title = showIf(engine::findChild<engine::ui::Text>(panel_, nameFromTable(kTitleTextSlot)),
                             !firstLanguage))
        setLabelTextById(title, 499);
    showIf(engine::findChild<engine::Node>(panel_, nameFromTable(kTitleImageSlot)), firstLanguage);
    tickets_ = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kTicketSlot) + "/Text");
    cost_ = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kCostSlot));
    countdown_ = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kCountdownSlot));
    if (auto* holder = engine::findChild<engine::Node>(panel_, nameFromTable(kCurtainHolderSlot))) {
        curtain_ = engine::SkeletonAnimation::create(kCurtainSkeleton, kCurtainAtlas, 1);
        holder->addChild(curtain_, 0, nameFromTable(kCurtainSlot));
        curtain_->setAnimation(0, "idle", true);
    }
    findTrack();

    refreshDisplay();
    schedule([this](float dt) { secondTick(dt); }, 1.0f, kTickKey);
    callAfterDelay(
        this,
        [this] {
            if (timeline())
                timeline()->gotoFrameAndPlay(kOpenTo, kIdleTo, true);
        },
        kThird);
    return true;
}

void LayerMagicPairStart::findTrack() {
    auto* track = engine::findChild<engine::Node>(panel_, nameFromTable(kTrackSlot));
    bar_ = engine::findChild<engine::ui::LoadingBar>(track, "bar");
    for (size_t i = 0; i < markers_.size(); ++i) {
        markerNodes_[i] =
            engine::findChild<engine::Node>(track, nameFromTable(kMarkerSlot) + std::to_string(i));
        markers_[i] = StageMap::holdTimeline(markerNodes_[i], kMarkerLayoutSlot);
    }
    for (size_t j = 0; j < chests_.size(); ++j)
        chests_[j] = StageMap::holdTimeline(
            engine::findChild<engine::Node>(track, nameFromTable(kChestSlot) + std::to_string(j)),
            j + 1 < chests_.size() ? kSmallChestSlot : kBigChestSlot);
}

LayerMagicPairStart::~LayerMagicPairStart() {
    unschedule(kTickKey);
}

void LayerMagicPairStart::secondTick(float) {
    // An ended event shows zero time, never a negative one.
    setLabelText(countdown_, formatClockShort(std::max(0, secondsLeft())));
    setLabelText(tickets_, std::to_string(ticketCount()));
    showIf(hint_, ticketCount() < levelTicketCost());
    setLabelText(cost_, localString(508) + " " + std::to_string(levelTicketCost()));
}

void LayerMagicPairStart::refreshDisplay() {
    secondTick(0);
    const int d = level();
    const int f = d - 1;
    for (int i = 0; i < kLevels; ++i)
        if (auto& marker = markers_[static_cast<size_t>(i)])
            marker->gotoFrameAndPause(i < f ? kDoneFrame : 0);
    if (bar_)
        bar_->setPercent(levelPercent(d));
    for (int j = 0; j < 4; ++j)
        if (auto& chest = chests_[static_cast<size_t>(j)])
            chest->gotoFrameAndPause(d >= 2 * j + 3 ? kDoneFrame : 0);
    if (isLevelFinished() && !completing_)
        runLevelComplete(f);
}

void LayerMagicPairStart::setPlayEnabled(bool enabled) {
    if (buttons_[kPlay])
        buttons_[kPlay]->setEnabled(enabled);
}

// The marker lights, then the level is completed in one step (flag, level and chest saved together);
// what follows only shows it. Closing the screen before that step leaves the flag set, so the next
// entry screen completes the level instead.
void LayerMagicPairStart::runLevelComplete(int f) {
    completing_ = true;
    setPlayEnabled(false);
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
                if (isLevelFinished())
                    showCompletion(completeLevel());
            }),
        }));
}

engine::FiniteTimeAction* LayerMagicPairStart::enablePlayAction() {
    return engine::CallFunc::create([this] {
        completing_ = false;
        setPlayEnabled(true);
    });
}

void LayerMagicPairStart::showCompletion(const Completion& done) {
    const int d = done.level;
    if (done.chest < 0) {
        if (bar_)
            bar_->setPercent(levelPercent(d));
        return barTo(levelPercent(d + 1), kBarSeconds, enablePlayAction());
    }
    barTo(kChestPercent[done.chest], kBarSeconds,
          engine::Sequence::create({
              engine::DelayTime::create(kBarSeconds),
              engine::CallFunc::create([this, done] {
                  if (auto& timeline = chests_[static_cast<size_t>(done.chest)])
                      timeline->gotoFrameAndPlay(0, kDoneFrame, false);
                  showChest(done);
              }),
              engine::DelayTime::create(kChestWait),
              engine::CallFunc::create([this, d] {
                  if (d < kLevels)
                      return barTo(levelPercent(d + 1), kBarSeconds, enablePlayAction());
                  addBeside(this, "", [] { return LayerMagicPairRestart::create(); });
                  runAction(enablePlayAction());
              }),
          }));
}

void LayerMagicPairStart::showChest(const Completion& done) {
    addBeside(this, "", [&done]() -> engine::Node* {
        if (done.chest == 3) {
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

void LayerMagicPairStart::barTo(float percent, float seconds, engine::FiniteTimeAction* then) {
    engine::Node* host = bar_ ? static_cast<engine::Node*>(bar_) : this;
    engine::FiniteTimeAction* run =
        bar_ ? static_cast<engine::FiniteTimeAction*>(engine::ProgressTo::create(seconds, percent))
             : engine::DelayTime::create(seconds);
    host->runAction(then ? engine::Sequence::create({run, then}) : run);
}

void LayerMagicPairStart::onButton(engine::ui::Widget*, int tag) {
    switch (tag) {
        case kClose:
            return closeWith(kCloseFrom, kCloseTo, true);
        case kPlay:
            return play();
        case kHelp:
            addBeside(this, LayerMagicPairHelp::kChildName, [] { return LayerMagicPairHelp::create(); });
            return;
        case kShop:
            addBeside(this, LayerMagicPairShop::kChildName, [] { return LayerMagicPairShop::create(); });
            return;
        default:
            return;
    }
}

void LayerMagicPairStart::play() {
    if (!hasTicketsForLevel()) {
        addBeside(this, LayerMagicPairShop::kChildName, [] { return LayerMagicPairShop::create(); });
        return;
    }
    if (timeline())
        timeline()->gotoFrameAndPlay(kIdleTo, kPayTo, false);
    for (Tag tag : {kClose, kPlay})
        if (buttons_[tag])
            buttons_[tag]->setEnabled(false);
    playEffect("everyonebl_rom_candidate");
    runAction(engine::Sequence::create({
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
        engine::CallFunc::create([this] { openBoard(); }),
    }));
}

// The board is paid in the step that opens it: a play that never reaches a board costs nothing.
void LayerMagicPairStart::openBoard() {
    engine::Node* parent = getParent();
    LayerMagicPairGame* board = parent && hasTicketsForLevel() ? LayerMagicPairGame::create() : nullptr;
    if (!board) {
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
    parent->addChild(board, getLocalZOrder(), nameFromTable(LayerMagicPairGame::kNameSlot));
    removeFromParentAndCleanup(true);
}

bool ItemMagicPairIcon::init() {
    EntryIconSpec spec;
    spec.layoutSlot = kIconSlot;
    spec.loopTimeline = true;
    spec.name = "ItemMagicPairIcon";
    spec.secondsLeft = [] { return LayerMagicPairStart::secondsLeft(); };
    spec.badge = [] {
        return LayerMagicPairStart::hasTicketsForLevel() ? LayerMagicPairStart::playableLevels().plays : -1;
    };
    spec.open = [] {
        addNamedPopup(SceneHome::instance, nameFromTable(LayerMagicPairStart::kNameSlot),
                      [] { return LayerMagicPairStart::create(); });
    };
    return EventEntryIcon::init(std::move(spec));
}
