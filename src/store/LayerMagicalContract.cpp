/*
 * Keeps four saved numbers for the contract and plays the move of waiting stars on screen. The
 * static functions read the shared slots and save after each change. Opening the screen wires the
 * layout, shows the saved state and then records a pass, which is saved before any of it is
 * animated. The screen is then set back to the state before the pass, and a timed sequence plays
 * forward until a final refresh shows the saved numbers again.
 */
#include "store/LayerMagicalContract.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/ActivityRegistry.h"
#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/PurchaseRegistry.h"
#include "app/SavedSlots.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "play/HudItem.h"
#include "play/Saturating.h"
#include "store/SalesTexts.h"

namespace {
constexpr const char* kStateKey = "magical_sale_config";
// A saved text of fewer pieces than this is taken as all zeros.
constexpr size_t kMinimumPieces = 2;
// Indexed by reward step, so step 0 has no bonus and step 2 has 120 percent.
constexpr std::array<int, LayerMagicalContract::kStepCount> kBonus = {0, 60, 120, 150, 210};

constexpr int kLayoutSlot = 444;
constexpr int kOpenTo = 20;
constexpr int kCloseFrom = 160;
constexpr int kCloseTo = 180;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kTitlePictureSlot = 6;
constexpr int kCloseSlot = 12;
constexpr int kTitleTextSlot = 30;
constexpr int kBuySlot = 44;
constexpr int kBodySlot = 64;
// The numbers skip 457, so they are listed here and not counted up from a first slot as the notes
// are.
constexpr std::array<int, LayerMagicalContract::kStepCount> kStepSlots = {454, 455, 456, 458, 459};
constexpr int kStepLayoutSlot = 460;
constexpr int kStepMarkSlot = 461;
constexpr int kBonusMarkSlot = 462;
constexpr int kBonusMarkLayoutSlot = 463;
constexpr int kStarBarSlot = 464;
constexpr int kStarBarLabelSlot = 465;
constexpr int kBonusLabelSlot = 466;
constexpr int kCountdownSlot = 467;
constexpr int kBurstLayoutSlot = 481;
constexpr int kTitleRow = 20;
constexpr int kBodyRow = 21;
// The three notes, by slot 468 upwards.
constexpr std::array<int, 3> kNoteRows = {24, 23, 22};
constexpr int kFirstNoteSlot = 468;

// The frames of a step node's timeline: resting, and the pass that ends lit.
constexpr int kStepPassFrom = 110;
constexpr int kStepLitFrame = 336;
constexpr int kBonusMarkFrom = 50;
constexpr int kBonusMarkTo = 130;
constexpr int kBurstFrames = 93;
constexpr float kBurstScale = 1.3f;
constexpr float kBurstY = 200;
constexpr float kBurstX = 640;
constexpr float kWideBurstX = 720;

// The pass, in seconds after the one before.
constexpr float kFillDelay = 0.5f;
constexpr float kFillSeconds = 0.5f;
constexpr float kLightDelay = 0.5f;
constexpr float kBurstDelay = 3.3333333f;
constexpr float kBonusMarkDelay = 0.43333334f;
constexpr float kBonusDelay = 0.16666667f;
constexpr float kEndDelay = 0.5f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.3f;

constexpr const char* kSoundStep = "everyonebl_sna_relay";
constexpr const char* kSoundBonus = "everyonebl_dec_puntuation";
constexpr const char* kCountdownKey = "magical_countdown";

// Two stars on the bar of three give about 66.7 percent. The multiplication is done in float, so
// no fraction is lost.
float barPercent(int stars) {
    return static_cast<float>(stars) * 100.0f / LayerMagicalContract::kBarSize;
}

std::string barText(int stars) {
    return std::to_string(stars) + "/" + std::to_string(LayerMagicalContract::kBarSize);
}

// Gives SavedSlots a reader that fixes the number of slots and the shortest text accepted.
std::vector<int> readState(const std::string& key) {
    return getIntListSetting(key, LayerMagicalContract::kSlotCount, kMinimumPieces);
}

std::string bonusText(int step) {
    return std::to_string(LayerMagicalContract::bonusPercent(step)) + "%";
}
}  // namespace

SavedSlots LayerMagicalContract::configs{kStateKey, readState};

int LayerMagicalContract::secondsLeft() {
    return ActivityRegistry::genericSecondsLeft(EActivitiesType::MagicalContract);
}

void LayerMagicalContract::loadState() {
    configs.load();
}

void LayerMagicalContract::saveState() {
    configs.save();
}

void LayerMagicalContract::reset() {
    configs.values().assign(kSlotCount, 0);
    saveState();
}

// Unlike the step and the bar, this value is returned as saved, without limits, so callers have to
// cope with negative or very large counts.
int LayerMagicalContract::starCount() {
    return configs.values()[kStarSlot];
}

void LayerMagicalContract::setStarCount(int n) {
    configs.values()[kStarSlot] = n;
    saveState();
}

// Clamping on each read keeps a damaged save from giving an index outside the bonus table or the
// step nodes.
int LayerMagicalContract::rewardStep() {
    return std::clamp(configs.values()[kStepSlot], 0, kLastStep);
}

int LayerMagicalContract::barStars() {
    return std::clamp(configs.values()[kBarSlot], 0, kBarSize);
}

void LayerMagicalContract::setRewardStep(int n) {
    configs.values()[kStepSlot] = n;
    saveState();
}

int LayerMagicalContract::bonusPercent(int step) {
    return step >= 0 && step < kStepCount ? kBonus[static_cast<size_t>(step)] : 0;
}

bool LayerMagicalContract::canAutoShow() {
    // The star count has no upper limit, so the sum is made in 64 bits, where it cannot overflow.
    // Bar 0 with three stars passes the test; bar 0 with two does not.
    return std::int64_t{barStars()} + starCount() > kBarSize - 1 &&
           configs.values()[kShownSlot] == rewardStep();
}

void LayerMagicalContract::markShown() {
    // With step 0 and count 0 the screen may open by itself. Marking it makes the count 1, which
    // blocks another opening until a pass raises the step to 1 and the two match again. The
    // addition saturates, so the count cannot wrap round.
    configs.values()[kShownSlot] = saturatingAdd(configs.values()[kShownSlot], 1);
    saveState();
}

// Reads the old values into locals before it overwrites the slots, since the returned pass
// describes the state before the move. When there is nothing to move it returns without writing.
std::optional<LayerMagicalContract::Pass> LayerMagicalContract::recordPass() {
    const int stars = starCount();
    const int step = rewardStep();
    if (stars < 1 || step >= kLastStep)
        return std::nullopt;
    const int bar = barStars();
    // A full bar takes no stars: they wait for the next pass.
    const bool takesStars = bar < kBarSize;
    // With bar 1 and four stars the sum 5 is capped at 3. One star is enough for a pass; the bar
    // need not become full.
    const int filled =
        takesStars ? static_cast<int>(std::min<std::int64_t>(std::int64_t{bar} + stars, kBarSize)) : bar;
    std::vector<int>& slots = configs.values();
    // All waiting stars are used up, including those beyond the cap, unless the bar was full
    // already.
    slots[kStarSlot] = takesStars ? 0 : stars;
    slots[kStepSlot] = step + 1;
    // The saved bar goes back to 0; the filled amount lives on only in the returned pass, for the
    // animation.
    slots[kBarSlot] = 0;
    saveState();
    // The early return for the last step leaves stepBefore within 0 to 3, so it can index the step
    // arrays, and the step after it is valid too.
    return Pass{bar, filled, step};
}

bool LayerMagicalContract::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    panel_ = child<engine::Node>(slotPath({kGroupSlot, kPanelSlot}));
    auto text = [this](int slot) { return engine::findChild<engine::ui::Text>(panel_, nameFromTable(slot)); };
    setLabelText(text(kBodySlot), salesText(kBodyRow));
    showLanguageTitle(engine::findChild<engine::Node>(panel_, nameFromTable(kTitlePictureSlot)),
                      text(kTitleTextSlot), salesText(kTitleRow));
    wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kCloseSlot)), kCloseTag);
    wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kBuySlot)), kBuyTag);
    for (size_t i = 0; i < kNoteRows.size(); ++i)
        setLabelText(text(kFirstNoteSlot + static_cast<int>(i)), salesText(kNoteRows[i]));

    auto& loader = engine::LayoutLoader::instance();
    for (size_t i = 0; i < kStepSlots.size(); ++i) {
        steps_[i] = engine::findChild<engine::Node>(panel_, nameFromTable(kStepSlots[i]));
        // The condition both stores the timeline and tests it. A step whose node is not found gets
        // no timeline, so later code only has to test the timeline before playing it. Running it
        // on the node is what lets the later frame jumps move that node.
        if (steps_[i] && (stepTimelines_[i] = loader.createTimeline(nameFromTable(kStepLayoutSlot))))
            steps_[i]->runAction(stepTimelines_[i].get());
    }
    bar_ = engine::findChild<engine::ui::LoadingBar>(panel_, nameFromTable(kStarBarSlot));
    barLabel_ = text(kStarBarLabelSlot);
    bonusLabel_ = text(kBonusLabelSlot);
    countdown_ = text(kCountdownSlot);
    bonusMark_ = engine::findChild<engine::Node>(panel_, nameFromTable(kBonusMarkSlot));
    if (bonusMark_ && (bonusMarkTimeline_ = loader.createTimeline(nameFromTable(kBonusMarkLayoutSlot))))
        bonusMark_->runAction(bonusMarkTimeline_.get());

    // This is the final picture when no pass follows; otherwise showProgress() sets it back and
    // animates.
    refreshDisplay();
    // Called once directly, because the scheduled call first comes a second later.
    showCountdown();
    schedule([this](float) { showCountdown(); }, 1.0f, kCountdownKey);
    showProgress();
    return true;
}

void LayerMagicalContract::refreshDisplay() {
    showState(rewardStep(), barStars());
}

// Nodes below the step are lit, so step 2 lights nodes 0 and 1 and rests the others on frame 0.
void LayerMagicalContract::showState(int step, int stars) {
    showBar(stars);
    setLabelText(bonusLabel_, bonusText(step));
    for (size_t i = 0; i < steps_.size(); ++i) {
        const bool lit = static_cast<int>(i) < step;
        if (auto* mark = engine::findChild<engine::Node>(steps_[i], nameFromTable(kStepMarkSlot)))
            mark->setVisible(lit);
        if (stepTimelines_[i])
            stepTimelines_[i]->gotoFrameAndPause(lit ? kStepLitFrame : 0);
    }
    if (bonusMark_)
        bonusMark_->setVisible(step > 0);
}

void LayerMagicalContract::showBar(int stars) {
    if (bar_) {
        // A fill still running would go on moving the bar after the new percentage is set.
        bar_->stopAllActions();
        bar_->setPercent(barPercent(stars));
    }
    setLabelText(barLabel_, barText(stars));
}

void LayerMagicalContract::showCountdown() {
    // secondsLeft() is -1 outside the run, which is shown as zero time left.
    setLabelText(countdown_, formatCountdownLong(std::max(secondsLeft(), 0)));
}

void LayerMagicalContract::showProgress() {
    const std::optional<Pass> pass = recordPass();
    if (!pass)
        return;
    // The pass is saved already; the screen starts from where it stood before and plays it.
    showState(pass->stepBefore, pass->barBefore);
    playPass(*pass);
}

// The callbacks run long after showProgress() has returned, so they capture the pass by value; a
// reference to its local would be dangling by then.
void LayerMagicalContract::playPass(const Pass& pass) {
    // A bar that was full before the pass has nothing to fill, so the fill is skipped and the
    // delay after it drops to 0.
    const bool fills = pass.barBefore < kBarSize;
    auto fill = [this, pass, fills] {
        if (fills && bar_)
            bar_->runAction(engine::ProgressTo::create(kFillSeconds, barPercent(pass.barFilled)));
    };
    // Runs when the fill has ended, as its delay equals the fill time, so the label changes
    // together with the finished bar.
    auto light = [this, pass] {
        setLabelText(barLabel_, barText(pass.barFilled));
        playEffect(kSoundStep);
        const auto index = static_cast<size_t>(pass.stepBefore);
        if (stepTimelines_[index])
            stepTimelines_[index]->gotoFrameAndPlay(kStepPassFrom, kStepLitFrame, false);
        if (auto* mark = engine::findChild<engine::Node>(steps_[index], nameFromTable(kStepMarkSlot))) {
            mark->setVisible(true);
            mark->runAction(engine::Sequence::create({engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                                      engine::ScaleTo::create(kPulseSeconds, 1.0f)}));
        }
    };
    auto burst = [this] {
        engine::Node* effect = engine::LayoutLoader::instance().createNode(nameFromTable(kBurstLayoutSlot));
        if (!effect)
            return;
        effect->setPosition(isWideLayout() ? kWideBurstX : kBurstX, kBurstY);
        effect->setScale(kBurstScale);
        addChild(effect);
        playLayoutTimeline(effect, nameFromTable(kBurstLayoutSlot), 0, kBurstFrames, false);
        // The burst is a one-time node, removed after its 93 frames have played. The cast keeps
        // the division from cutting the seconds to a whole number.
        removeNodeAfter(effect, static_cast<float>(kBurstFrames) / engine::Timeline::kFramesPerSecond);
    };
    auto mark = [this] {
        if (!bonusMark_)
            return;
        bonusMark_->setVisible(true);
        if (bonusMarkTimeline_)
            bonusMarkTimeline_->gotoFrameAndPlay(kBonusMarkFrom, kBonusMarkTo, false);
    };
    auto bonus = [this, pass] {
        // stepBefore + 1 is the step already saved, so the final refresh shows the same bonus.
        setLabelText(bonusLabel_, bonusText(pass.stepBefore + 1));
        playEffect(kSoundBonus);
    };
    using engine::CallFunc;
    using engine::DelayTime;
    // The steps add up to about 5.43 seconds, or 4.93 when the bar was full. The closing refresh
    // returns everything to the saved state: two stars on an empty bar fill it to 2/3, and the
    // refresh then shows 0/3.
    runAction(engine::Sequence::create({
        DelayTime::create(kFillDelay),
        CallFunc::create(fill),
        DelayTime::create(fills ? kLightDelay : 0),
        CallFunc::create(light),
        DelayTime::create(kBurstDelay),
        CallFunc::create(burst),
        DelayTime::create(kBonusMarkDelay),
        CallFunc::create(mark),
        DelayTime::create(kBonusDelay),
        CallFunc::create(bonus),
        DelayTime::create(kEndDelay),
        CallFunc::create([this] { refreshDisplay(); }),
    }));
}

// Buying only sends the request; the screen stays open and changes no state of its own.
void LayerMagicalContract::onButton(engine::ui::Widget*, int tag) {
    if (tag == kBuyTag) {
        playEffect(kSoundButton);
        PurchaseRegistry::requestPurchase(kProduct);
    } else if (tag == kCloseTag) {
        closeWith(kCloseFrom, kCloseTo, true);
    }
}
