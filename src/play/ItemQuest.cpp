/*
 * Runs a timed card quest: points gathered during play wait in tempCount and are counted into the
 * stored progress when the widget is next bound. bindWidget makes sure a quest exists, then
 * flyPoints sends icons whose first landing opens the popup and starts countUpStep, which
 * reschedules itself while points are pending. countUpStep hands finished quests to payQuest and
 * calls newQuest for the next one. Type, progress, target, end time and reward live in the
 * settings and outlast the widget; tempCount, willReward and longTimeReEnterIndex live only in
 * memory.
 */
#include "play/ItemQuest.h"

#include <algorithm>
#include <cstdint>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "play/GameConfigStore.h"
#include "play/HudLinks.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"
#include "play/RewardIcons.h"

// The slots form three tiers read by rewardSlotFor: 0..6 for targets up to 200, 7..9 up to 300 and
// 10..13 above. Adding or moving an entry means changing the offsets there. The first two slots
// also serve as the rewards after a long absence.
const std::array<ItemQuest::Reward, ItemQuest::kRewardSlots> ItemQuest::kRewards = {{
    {GameItem::UnlimitedRandomRadio, 10},
    {GameItem::UnlimitedLight, 15},
    {GameItem::Undo, 2},
    {GameItem::Coins, 2000},
    {GameItem::CoinBonus, 15},
    {GameItem::RandomRadio, 2},
    {GameItem::UnlimitedQualifier, 10},
    {GameItem::Coins, 4000},
    {GameItem::CoinBonus, 15},
    {GameItem::RandomRadio, 2},
    {GameItem::AddFive, 1},
    {GameItem::Coins, 6000},
    {GameItem::Coins, 4000},
    {GameItem::WildBooster, 1},
}};

int ItemQuest::tempCount = 0;
bool ItemQuest::willReward = false;
// -1 means no long absence seen yet, 0 and 1 name the reward slot of the next quest, and 2 means
// both have been used.
int ItemQuest::longTimeReEnterIndex = -1;

namespace {
constexpr const char* kTypeKey = "quest_type";
constexpr const char* kCurrentKey = "quest_current_count";
constexpr const char* kTargetKey = "quest_finish_count";
constexpr const char* kEndTimeKey = "quest_end_time";
constexpr const char* kNextTargetKey = "quest_next_finish_count";
constexpr const char* kRewardItemKey = "quest_reward_item";
constexpr const char* kRewardCountKey = "quest_reward_item_count";

constexpr int kLayoutSlot = 755;
constexpr int kNodeNameSlot = 1745;
constexpr int kButtonSlot = 95;
constexpr int kPopupSlot = 757;
constexpr int kRewardHolderSlot = 326;
constexpr int kTimeBoxSlot = 96;
constexpr int kPlusSlot = 760;
constexpr int kSuitGroupSlot = 761;
constexpr int kSuitItemSlot = 762;
constexpr int kSuitPopupSlot = 764;
constexpr int kProgressSlot = 769;
constexpr int kProgressBarSlot = 130;
constexpr int kArriveEffectSlot = 772;
constexpr int kFinishEffectSlot = 774;
constexpr int kPaneSlot = 776;

constexpr int kTypeTextFirst = 119;
constexpr int kRunLimit = 172800;
constexpr int kLongAbsence = 43200;
constexpr int kBonusTarget = 50;
constexpr int kFlyingIcons = 15;
constexpr engine::Vec2 kFlyFrom{120, 43};
constexpr engine::Vec2 kFlyTo{0, 20};
constexpr float kRewardIconScale = 0.39f;

// The time left of the quest, taken unsigned as the clock's 32-bit values wrap: an end in the past
// reads as a very long time.
std::uint32_t unsignedLeft() {
    return static_cast<std::uint32_t>(ItemQuest::endTime()) - static_cast<std::uint32_t>(nowSeconds());
}

// Also true for an end stored more than two days ahead (a clock set back).
bool noRunningQuest() {
    // Subtracting 1 first also catches 0 left, which wraps to the largest value. A quest thus runs
    // with 1..172799 seconds left.
    return unsignedLeft() - 1u > 172798u;
}

int randomDraw() {
    return engine::Random::next();
}

int positiveMod(int value, int m) {
    // A negative value keeps its sign under %, which would give a slot before the table; -1 with 7
    // becomes -1 + 7 = 6.
    return (value % m + m) % m;
}

int rewardSlotFor(int target) {
    const int s = nowSeconds();
    if (target <= 200)
        return positiveMod(s, 7);
    if (target <= 300)
        return positiveMod(s, 3) + 7;
    return positiveMod(s, 4) + 10;
}

std::int64_t secondsSinceLastWin() {
    const int last = GameConfigStore::get(EGameConfig::LastWinTime);
    return last == 0 ? 0 : std::int64_t{nowSeconds()} - last;
}

[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    ItemQuest::tempCount = 0;
    ItemQuest::willReward = false;
    ItemQuest::longTimeReEnterIndex = -1;
});
}  // namespace

bool ItemQuest::isUnlocked() {
    return LevelDataManager::level() >= kUnlockLevel;
}
int ItemQuest::questType() {
    return getIntSetting(kTypeKey, -1);
}
int ItemQuest::current() {
    return getIntSetting(kCurrentKey, 0);
}
int ItemQuest::target() {
    return getIntSetting(kTargetKey, 0);
}
int ItemQuest::endTime() {
    return getIntSetting(kEndTimeKey, 0);
}
void ItemQuest::setCurrent(int points) {
    setIntSetting(kCurrentKey, points);
}
void ItemQuest::setTarget(int points) {
    setIntSetting(kTargetKey, points);
}

GameItem ItemQuest::rewardItem() {
    const int item = getIntSetting(kRewardItemKey, 0);
    return item < 0 ? GameItem::UnlimitedRandomRadio : static_cast<GameItem>(item);
}

int ItemQuest::rewardCount() {
    const int count = getIntSetting(kRewardCountKey, 0);
    return count < 1 ? 10 : count;
}

bool ItemQuest::addProgress(int cardType, int cardNumber) {
    if (cardType != questType() || !isUnlocked())
        return false;
    // Number 0 is worth 1 point and number 5 is worth 6; from number 9 up a card gives 10.
    tempCount += std::min(cardNumber + 1, 10);
    return true;
}

// Draws the following target once and keeps it in the settings, so countUpStep can look ahead with
// reset false and newQuest later takes that same value with reset true, which clears it. A running
// quest of 50 leads to 100 and one of 100 to 150; above 100 the draw gives 100, 150 or 200, or
// less often 200 to 600 in steps of 100.
int ItemQuest::nextTarget(bool reset) {
    engine::Random::seed(static_cast<unsigned>(engine::Clock::clockTicks()));
    int next = getIntSetting(kNextTargetKey, 0);
    if (next == 0) {
        const int stored = target();
        if (noRunningQuest())
            next = stored == 0 ? kBonusTarget : (randomDraw() % 2 == 1 ? 100 : 80);
        else if (stored > 100)
            next = randomDraw() % 100 > 64 ? (randomDraw() % 5) * 100 + 200 : (randomDraw() % 3) * 50 + 100;
        else
            next = stored + 50;
        setIntSetting(kNextTargetKey, next);
    }
    if (reset)
        setIntSetting(kNextTargetKey, 0);
    return next;
}

void ItemQuest::newQuest() {
    // A quest finished in time keeps the end time and type; only its target, reward and progress
    // change.
    if (noRunningQuest()) {
        // The run lasts 24 hours plus up to 4, well below the two-day limit of noRunningQuest. It
        // must be set before nextTarget, which then sees a running quest: on first use the stored
        // target 0 gives 0 + 50 = 50.
        setIntSetting(kEndTimeKey, nowSeconds() + (randomDraw() % 5) * 3600 + 86400);
        setIntSetting(kTypeKey, questType() == -1 ? 0 : randomDraw() % 4);
    }
    int next = nextTarget(true);
    setTarget(next);
    int slot = rewardSlotFor(next);
    // The first two quests after a long absence override the drawn target and slot: both have
    // target 50, with slot 0 and then slot 1.
    if (longTimeReEnterIndex == 0 || longTimeReEnterIndex == 1) {
        next = kBonusTarget;
        setTarget(next);
        slot = longTimeReEnterIndex;
        ++longTimeReEnterIndex;
    }
    setIntSetting(kRewardItemKey, toInt(kRewards[slot].item));
    setIntSetting(kRewardCountKey, kRewards[slot].count);
    setCurrent(0);
    // Removing the old icon is what makes refreshDisplay build the new reward's icon, as it only
    // adds one when none is there.
    if (rewardHolder_)
        rewardHolder_->removeChildByName("item");
}

void ItemQuest::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot, nameFromTable(kNodeNameSlot)))
        return;
    widget->setVisible(LevelDataManager::level() > kUnlockLevel - 1);
    listenTo(child<engine::ui::Widget>(nameFromTable(kButtonSlot)));
    popup_ = child<engine::Node>(nameFromTable(kPopupSlot));
    rewardHolder_ = engine::findChild<engine::Node>(popup_, nameFromTable(kRewardHolderSlot));
    typeLabel_ = engine::findChild<engine::ui::Text>(popup_, "Text");
    timeLabel_ = child<engine::ui::Text>(nameFromTable(kTimeBoxSlot) + "/Text");
    plusLabel_ = child<engine::ui::Text>(nameFromTable(kPlusSlot));
    const std::string suits = nameFromTable(kSuitGroupSlot) + "/";
    suitPictures_ = {child<engine::Sprite>(suits + nameFromTable(kSuitItemSlot)),
                     child<engine::Sprite>(suits + nameFromTable(kSuitPopupSlot)),
                     engine::findChild<engine::Sprite>(popup_, suits + nameFromTable(kSuitItemSlot)),
                     engine::findChild<engine::Sprite>(popup_, suits + nameFromTable(kSuitPopupSlot))};
    progressBar_ = child<engine::ui::LoadingBar>(slotPath({kProgressSlot, kProgressBarSlot}));
    progressLabel_ = child<engine::ui::Text>(nameFromTable(kProgressSlot) + "/Text");
    popupShown_ = false;
    if (plusLabel_) {
        setLabelText(plusLabel_, std::to_string(tempCount));
        plusLabel_->setVisible(false);
    }

    if (target() == 0)
        newQuest();
    // The index leaves -1 here, so binding again later does not restart the quest for the same
    // absence.
    if (secondsSinceLastWin() > kLongAbsence && longTimeReEnterIndex == -1) {
        longTimeReEnterIndex = 0;
        newQuest();
    }
    refreshDisplay();
    refreshEverySecond();

    // Worked out after refreshDisplay, which may have replaced an expired quest. With 40 of 50 and
    // 10 points pending it becomes true.
    willReward = false;
    if (tempCount >= 1) {
        willReward = current() + tempCount >= target() && LevelDataManager::level() > kUnlockLevel - 1;
        showPendingPoints();
        flyPoints();
    }
}

void ItemQuest::refreshDisplay() {
    if (target() == 0)
        return;
    // An expired quest loses its progress here, while points in tempCount are kept for the new
    // one. At exactly 0 seconds left the old quest is still shown; a second later the value wraps
    // and it is replaced.
    if (unsignedLeft() > static_cast<std::uint32_t>(kRunLimit))
        newQuest();
    const int left = static_cast<int>(unsignedLeft());
    const int type = questType();
    setLabelTextByIdWrapped(typeLabel_, kTypeTextFirst + type, 2);
    setLabelText(timeLabel_, formatCountdownLong(left));
    refreshProgress();
    for (engine::Sprite* suit : suitPictures_)
        if (suit)
            suit->setSpriteFrame("many_to_many/poker_front" + std::to_string(type) + ".png");
    if (rewardHolder_ && !rewardHolder_->getChildByName("item")) {
        if (engine::Node* icon = RewardIcons::createItemIcon(rewardItem(), rewardCount(), 5, true)) {
            icon->setScale(kRewardIconScale);
            rewardHolder_->addChild(icon, 0, "item");
        }
    }
}

void ItemQuest::refreshProgress() {
    const int c = current();
    const int t = target();
    setLabelText(progressLabel_, std::to_string(c) + "/" + std::to_string(t));
    if (progressBar_ && t != 0)
        progressBar_->setPercent(static_cast<float>(static_cast<int>(static_cast<double>(c) / t * 100)));
}

void ItemQuest::showPendingPoints() {
    if (!plusLabel_)
        return;
    setLabelText(plusLabel_, "+" + std::to_string(tempCount));
    plusLabel_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::Show::create(),
         engine::Spawn::create(
             {engine::EaseCubicOut::create(engine::MoveBy::create(2, {0, 50})),
              engine::Sequence::create({engine::DelayTime::create(1.5f), engine::FadeOut::create(0.5f)})}),
         engine::Hide::create()}));
}

void ItemQuest::flyPoints() {
    engine::Node* widget = getWidget();
    const std::string frame = "many_to_many/match" + std::to_string(questType()) + ".png";
    const engine::BezierConfig curve{curveControlPoint(kFlyFrom, kFlyTo, 0.3f, 1.0f),
                                     curveControlPoint(kFlyFrom, kFlyTo, 0.7f, 1.0f), kFlyTo};
    for (int k = 0; k < kFlyingIcons; ++k) {
        auto* icon = engine::Sprite::createWithSpriteFrameName(frame);
        if (!icon)
            continue;
        icon->setVisible(false);
        icon->setPosition(kFlyFrom);
        // Opacity goes from 25 to 249, which still fits a byte. The delay below runs the other
        // way, so the brightest icon leaves first, after 0.043 seconds, and the faintest last,
        // after 0.645.
        icon->setOpacity(static_cast<unsigned char>(25 + 16 * k));
        widget->addChild(icon);
        icon->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(kFlyingIcons - k) * 0.043f), engine::Show::create(),
             engine::BezierTo::create(1, curve), engine::CallFunc::create([this, k] { arrive(k); }),
             engine::RemoveSelf::create()}));
    }
}

void ItemQuest::arrive(int k) {
    playEffect("everyonebl_fax_data_bound");
    playLayoutEffectOnce(getWidget(), nameFromTable(kArriveEffectSlot), engine::Vec2(), 12, 0);
    // The last index has the shortest delay, so this is the first icon to land. The test also
    // makes the count-up start once and not once per icon.
    if (k != kFlyingIcons - 1)
        return;
    playLayoutEffectOnce(getWidget(), nameFromTable(kFinishEffectSlot), engine::Vec2(), 26, 0);
    if (popup_)
        popup_->setVisible(true);
    playFrames(0, 15, false);
    popupShown_ = true;
    callAfterDelay(
        getWidget(), [this] { countUpStep(); }, 0.2667f);
}

void ItemQuest::continueCountUp(float delay) {
    callAfterDelay(
        getWidget(), [this] { countUpStep(); }, delay);
}

void ItemQuest::payQuest(Reward reward, bool showPane) {
    // The reward is the player's the moment the quest completes; the pane only shows it.
    InventoryManager::grantReward(reward.item, reward.count);
    engine::Node* parent = getParent();
    const std::string name = nameFromTable(kPaneSlot);
    // A pane already on the parent is reused, so several rewards of one count-up gather in it.
    // With showPane false the item is added without calling show.
    engine::Node* pane = parent ? parent->getChildByName(name) : nullptr;
    if (!pane && parent && hudLinks().questRewardPane) {
        pane = hudLinks().questRewardPane();
        if (pane)
            parent->addChild(pane, 1, name);
    }
    auto* link = dynamic_cast<QuestRewardPaneLink*>(pane);
    if (!link) {
        // No pane will show the reward and clear the flag when it closes.
        willReward = false;
        return;
    }
    const engine::Vec2 from =
        rewardHolder_ ? rewardHolder_->convertToWorldSpaceAR(engine::Vec2()) : engine::Vec2();
    link->addItem(reward.item, reward.count, from);
    if (showPane)
        link->show();
}

void ItemQuest::countUpStep() {
    const int c = current();
    const int t = target();
    const int p = tempCount;
    if (p < 1) {
        callAfterDelay(
            getWidget(), [this] { closePopupFrames(); }, 2.9f);
        return;
    }
    // Read first, since newQuest overwrites the stored reward, and refreshDisplay may call it too.
    const Reward finished{rewardItem(), rewardCount()};
    // The pending points cover this quest and the next with some left over, so this one is
    // finished in a single jump. At 40 of 50 with 200 pending and a next target of 100, 240
    // exceeds 150, and 190 points stay pending. The 64-bit sums cannot overflow.
    if (std::int64_t{c} + p > std::int64_t{t} + nextTarget(false)) {
        tempCount = c + p - t;
        setCurrent(t);
        refreshDisplay();
        newQuest();
        refreshDisplay();
        payQuest(finished, false);
        continueCountUp(0.01f);
    } else if (c < t) {
        // About one percent a step and at least 1: a target of 600 moves by 6, but at 595 that
        // would pass 600, so it goes on by 1.
        int step = std::max(1, t / 100);
        if (c + step > t)
            step = 1;
        // Never count more points than are pending.
        step = std::min(step, p);
        setCurrent(c + step);
        tempCount -= step;
        refreshProgress();
        continueCountUp(0.02f);
    } else {
        payQuest(finished, true);
        refreshDisplay();
        newQuest();
        refreshDisplay();
        if (tempCount >= 1)
            continueCountUp(0.02f);
    }
}

void ItemQuest::closePopupFrames() {
    // Lets the delayed hide, a tap and the end of the count-up all call this without playing the
    // closing frames twice.
    if (!popupShown_)
        return;
    playFrames(35, 50, false);
    if (popup_)
        popup_->setVisible(false);
    popupShown_ = false;
}

void ItemQuest::showPopup() {
    playFrames(0, 15, false);
    popupShown_ = true;
    if (!popup_)
        return;
    popup_->setVisible(true);
    // Stops a hide left from an earlier opening, which would close the popup too soon.
    popup_->stopAllActions();
    popup_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(3), engine::CallFunc::create([this] { hidePopup(); })}));
}

void ItemQuest::hidePopup() {
    closePopupFrames();
}

void ItemQuest::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    if (!popupShown_) {
        showPopup();
        return;
    }
    if (popup_)
        popup_->stopAllActions();
    closePopupFrames();
}
