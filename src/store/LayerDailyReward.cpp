/*
 * Works out the reward day from two saved settings, the day of the last claim and its index in the
 * cycle, and plays the show for a claim. A tap runs startClaim, which saves and grants first and
 * keeps the result in claim_; delayed calls then redraw the cells and let showRewards send out one
 * node per reward. The last node to hand over its reward closes the popup. closing_ guards the way
 * out, whether by the button or after a claim.
 */
#include "store/LayerDailyReward.h"

#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"
#include "play/RewardIcons.h"
#include "store/GrantedRewardFlight.h"

bool LayerDailyReward::hasShow = false;

namespace {
constexpr const char* kDayKey = "daily_time_day";
constexpr const char* kIndexKey = "daily_time_index";
constexpr const char* kLayout = "daily_reward.csb";

constexpr int kFirstCoins = 2000;
constexpr int kCoinsPerDay = 500;
// Day numbers count from 0: one booster comes from the fourth day on, a second one on the seventh.
constexpr int kFirstBoosterDay = 3;
constexpr int kTwoBoosterDay = 6;
constexpr int kAutoShowAboveLevel = 4;

constexpr int kOpenTo = 20;
constexpr int kClaimFrom = 120;
constexpr int kClaimTo = 247;
constexpr int kCloseFrom = 483;
constexpr int kCloseTo = 513;
constexpr float kCloseSeconds = 0.41666666f;
constexpr float kCloseButtonSeconds = 0.5f;
// Both delayed steps of a claim count from the tap: the cells are redrawn after 2.2 s, and the
// rewards fly out after 2.2 + 1.8333 = 4.0333 s.
constexpr float kSaveShownAfter = 2.2f;
// The growing time of each day's flower before its rewards fly out.
constexpr std::array<float, LayerDailyReward::kDays> kGrowTime = {1.8333f, 1.8333f, 1.8333f, 1.8333f,
                                                                  1.8333f, 1.8333f, 1.8333f};

constexpr unsigned char kCoverAlpha = 170;
constexpr float kWideShift = 80;
constexpr engine::Vec2 kRewardStart{390, 360};
constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 100;
constexpr float kHoldSeconds = 1.0f;
constexpr float kAfterHandOver = 0.3f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kBoosterAppearStep = 0.3f;

constexpr int kCloseTag = 0;

// The constant exists for its initializer, which registers the reset of hasShow at start-up;
// nothing reads its value.
[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { LayerDailyReward::hasShow = false; });

std::string dayCell(int day) {
    return "day" + std::to_string(day);
}

// The targets of the day's rewards: the coins first, then the boosters.
std::vector<engine::Vec2> rewardTargets(int boosters) {
    const float shift = isWideLayout() ? kWideShift : 0;
    std::vector<engine::Vec2> targets;
    // There has to be one target more than there are boosters, since showRewards reads index 0 for
    // the coins and i + 1 for booster i. The default case covers two boosters, the largest number
    // claim() draws.
    switch (boosters) {
        case 0:
            targets = {{640, 360}};
            break;
        case 1:
            targets = {{540, 360}, {740, 360}};
            break;
        default:
            targets = {{490, 360}, {640, 360}, {790, 360}};
            break;
    }
    for (auto& target : targets)
        target.x += shift;
    return targets;
}

GameItem drawBooster() {
    // The remainder is 0 or 1, so the draw gives Light or the item kind numbered one above it.
    return static_cast<GameItem>(engine::Random::next() % 2 + toInt(GameItem::Light));
}
}  // namespace

int LayerDailyReward::currentDayIndex() {
    const int today = localDayOfYear();
    const int day = getIntSetting(kDayKey, -1);
    const int index = getIntSetting(kIndexKey, -1);
    // A damaged index counts as a broken cycle.
    const bool indexValid = index >= -1 && index < kDays;
    // With day 41 and index 6 stored, day 42 gives (6 + 1) % 7 = 0 and the cycle starts over. A
    // stored index of -1 is accepted here and also leads to 0.
    if (day != -1 && indexValid && today == day + 1)
        return (index + 1) % kDays;
    if (day != -1 && indexValid && index >= 0 && today == day)
        return index;
    // Only the index is written, not the day, so asking for the current day does not make it count
    // as claimed.
    setIntSetting(kIndexKey, 0);
    return 0;
}

bool LayerDailyReward::isClaimedToday() {
    return localDayOfYear() == getIntSetting(kDayKey, -1);
}

bool LayerDailyReward::canAutoShow() {
    // The first level that passes is 5.
    return !hasShow && !isClaimedToday() && LevelDataManager::level() > kAutoShowAboveLevel;
}

void LayerDailyReward::saveClaim() {
    // The index has to be written before the day. currentDayIndex compares the stored day with
    // today, so with the day written first it would return yesterday's index and the cycle would
    // not move on. With index 2 from yesterday this order stores 3; a second call on the same day
    // stores 3 again.
    setIntSetting(kIndexKey, currentDayIndex());
    setIntSetting(kDayKey, localDayOfYear());
}

int LayerDailyReward::dayCoins(int day) {
    return kFirstCoins + kCoinsPerDay * day;
}

DailyRewardClaim LayerDailyReward::claim() {
    DailyRewardClaim claimed;
    // The claim returned for a day already taken has 0 coins and no boosters, and neither the
    // settings nor the inventory is touched.
    if (isClaimedToday())
        return claimed;
    claimed.day = currentDayIndex();
    claimed.coins = dayCoins(claimed.day);
    if (claimed.day >= kFirstBoosterDay)
        claimed.boosters.push_back(drawBooster());
    // Comes on top of the booster above and is drawn separately, so both can be of the same kind.
    // Day 6 gives 2000 + 500 * 6 = 5000 coins and two boosters.
    if (claimed.day == kTwoBoosterDay)
        claimed.boosters.push_back(drawBooster());
    saveClaim();
    InventoryManager::addItem(GameItem::Coins, claimed.coins);
    for (GameItem booster : claimed.boosters)
        InventoryManager::addItem(booster, 1);
    return claimed;
}

bool LayerDailyReward::init() {
    if (!engine::Layer::init())
        return false;
    const PopupLayout layout = openPopupLayout(this, kLayout, kOpenTo);
    if (!layout.root)
        return false;
    // Set only once the layout is open, so a failed init does not use up the automatic show of
    // this run.
    hasShow = true;
    playEffect(kSoundPopupOpen);
    root_ = layout.root;
    timeline_ = layout.timeline;
    addBlockingBackdrop(root_, "backdrop");
    panel_ = engine::findChild<engine::Node>(root_, "panel");
    claimButton_ = engine::findChild<engine::ui::Button>(panel_, "claim_button");
    closeButton_ = engine::findChild<engine::ui::Button>(panel_, "close_button");
    for (auto* button : {claimButton_, closeButton_}) {
        if (button)
            button->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    }
    refreshDisplay();
    return true;
}

void LayerDailyReward::refreshDisplay() {
    const int today = currentDayIndex();
    const bool claimed = isClaimedToday();
    for (int day = 0; day < kDays; ++day) {
        const std::string cell = dayCell(day);
        // Days before the current one count as done, the current one only after its claim. On day
        // 3 unclaimed, cells 0..2 are marked; after the claim, 0..3.
        const bool done = day < today || (day == today && claimed);
        if (auto* mark = engine::findChild<engine::Node>(panel_, cell + "/claimed"))
            mark->setVisible(done);
        if (auto* frame = engine::findChild<engine::Node>(panel_, cell + "/today"))
            frame->setVisible(day == today);
        setLabelText(engine::findChild<engine::ui::Text>(panel_, cell + "/coins"),
                     LocalText::formatThousands(dayCoins(day)));
    }
    // The close button is not enabled again here, so the redraw during a claim show leaves it off
    // and the show ends by itself.
    if (claimButton_)
        claimButton_->setEnabled(!claimed && !closing_);
}

void LayerDailyReward::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (!applyPressStyle(button, type) || closing_)
        return;
    // Any tag other than 0 acts as the claim button. The claimed check is repeated here because
    // the day's state is read from settings at the moment of the tap.
    if (button->getTag() == kCloseTag)
        closeAfter(kCloseButtonSeconds);
    else if (!isClaimedToday())
        startClaim();
}

void LayerDailyReward::startClaim() {
    playEffect(kSoundButton);
    // Both buttons go at once: a second tap could claim twice, a close could cut the show short.
    for (auto* button : {claimButton_, closeButton_}) {
        if (button)
            button->setEnabled(false);
    }
    // From here on the reward is in the inventory; the animation and the delayed calls read claim_
    // and change nothing the player owns.
    claim_ = claim();
    playClaimAnimation(claim_.day);
    callAfterDelay(
        this, [this] { refreshDisplay(); }, kSaveShownAfter);
    callAfterDelay(
        this, [this] { showRewards(); }, kSaveShownAfter + kGrowTime[claim_.day]);
}

void LayerDailyReward::playClaimAnimation(int day) {
    const std::string cell = dayCell(day);
    // Flower and glow are gone at the same moment: 0.5 s of shrinking for one, 0.3 s of waiting
    // and 0.2 s of shrinking for the other.
    if (auto* flower = engine::findChild<engine::Node>(panel_, cell + "/flower"))
        flower->runAction(engine::ScaleTo::create(0.5f, 0));
    if (auto* glow = engine::findChild<engine::Node>(panel_, cell + "/glow"))
        glow->runAction(
            engine::Sequence::create({engine::DelayTime::create(0.3f), engine::ScaleTo::create(0.2f, 0)}));
    if (timeline_)
        timeline_->gotoFrameAndPlay(kClaimFrom, kClaimTo, false);
    if (auto* rain = engine::findChild<engine::SkeletonAnimation>(root_, "rain"))
        rain->setVisible(true);
}

void LayerDailyReward::showRewards() {
    if (panel_) {
        auto* cover = engine::LayerColor::create({0, 0, 0}, kCoverAlpha, panel_->getContentSize());
        cover->setPosition(panel_->getPosition());
        root_->addChild(cover, 1);
    }
    const auto targets = rewardTargets(static_cast<int>(claim_.boosters.size()));
    const bool noBoosters = claim_.boosters.empty();
    // Exactly one node must be the last, as that one closes the popup: the coins when there are no
    // boosters, otherwise the final booster. Boosters appear 0.3 s apart, at 0.3 and 0.6 s.
    flyOut(RewardIcons::createItemCountNode(GameItem::Coins, claim_.coins, 0, true), GameItem::Coins,
           claim_.coins, targets[0], 0, noBoosters);
    for (size_t i = 0; i < claim_.boosters.size(); ++i) {
        const GameItem booster = claim_.boosters[i];
        flyOut(RewardIcons::createItemCountNode(booster, 1, 0, true), booster, 1, targets[i + 1],
               kBoosterAppearStep * static_cast<float>(i + 1), i + 1 == claim_.boosters.size());
    }
}

void LayerDailyReward::flyOut(engine::Node* node, GameItem item, int count, engine::Vec2 target, float appear,
                              bool last) {
    // A last reward without a node still has to close the popup, and does so when its hand-over
    // would have come: for the second booster 0.6 + 1 + 1 = 2.6 s.
    if (!node) {
        if (last)
            callAfterDelay(
                this, [this] { close(); }, appear + kJumpSeconds + kHoldSeconds);
        return;
    }
    node->setPosition({kRewardStart.x + (isWideLayout() ? kWideShift : 0), kRewardStart.y});
    // A node that starts late stays hidden until the Show step of its sequence.
    node->setVisible(appear <= 0);
    addChild(node, 2);
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(appear), engine::Show::create(),
         engine::JumpTo::create(kJumpSeconds, target, kJumpHeight, 1),
         engine::DelayTime::create(kHoldSeconds), engine::CallFunc::create([this, node, item, count, last] {
             // The flight is hosted by the popup's parent, not the popup, so it can go on after
             // the popup is removed. The start point is taken when the hold ends, from where the
             // node then is.
             flyGrantedReward(getParent(), item, count, node->convertToWorldSpaceAR({}), 1.0f);
             if (last)
                 close();
         }),
         engine::DelayTime::create(kAfterHandOver), engine::ScaleTo::create(kShrinkSeconds, 0)}));
}

void LayerDailyReward::close() {
    closeAfter(kCloseSeconds);
}

void LayerDailyReward::closeAfter(float seconds) {
    // The first call wins; a later one neither restarts the closing frames nor posts the
    // notification again.
    if (closing_)
        return;
    closing_ = true;
    playEffect(kSoundPopupClose);
    if (timeline_)
        timeline_->gotoFrameAndPlay(kCloseFrom, kCloseTo, false);
    // Removing may end the popup: nothing of it is used after.
    auto remove = engine::CallFunc::create([this] {
        // Posted before the removal, so listeners run while the popup is still attached to its
        // parent.
        engine::NotificationCenter::instance().postNotification("check_show_layer");
        removeFromParentAndCleanup(true);
    });
    runAction(engine::Sequence::create({engine::DelayTime::create(seconds), remove}));
}
