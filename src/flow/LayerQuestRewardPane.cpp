/*
 * Collects reward icons while hidden, lines them up in a row when shown, and sends them off when
 * the button is pressed. The calls come in the order addItem for each reward, show once, then the
 * button. rewards_ carries the icons through all three steps. The flights run on the parent node,
 * because the pane removes itself one second after the press.
 */
#include "flow/LayerQuestRewardPane.h"

#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Timeline.h"
#include "play/CoinCounter.h"
#include "play/ItemQuest.h"
#include "play/RewardIcons.h"
#include "play/Saturating.h"
#include "store/GrantedRewardFlight.h"

namespace {
constexpr int kLayoutSlot = 1250;
constexpr const char* kButtonName = "confirm_button";
constexpr int kIconZ = 2;
constexpr float kRowY = 410;
constexpr float kRowFlight = 1;
constexpr float kRowScale = 0.8f;
constexpr float kCloseSeconds = 1;
constexpr float kCoinsFromY = 360;
constexpr float kWideShift = 80;
constexpr const char* kSoundFly = "everyonebl_str_lifetime";
}  // namespace

bool LayerQuestRewardPane::init() {
    if (!initPopup(nameFromTable(kLayoutSlot)))
        return false;
    button_ = wireButton(kButtonName, 0);
    // The quest adds the rewards first and shows the pane once they are all in.
    setVisible(false);
    return true;
}

// Rows are centred on x = 640 with icons 150 apart, or 200 for a pair. Three icons stand at 490,
// 640 and 790. From four on, each further icon moves the start left by 75, so four stand at 415,
// 565, 715 and 865. A wide layout shifts the whole row by 80.
engine::Vec2 LayerQuestRewardPane::rewardPosition(int count, int index) {
    float x = 640;
    if (count == 2)
        x = index == 0 ? 540 : 740;
    else if (count == 3)
        x = 490 + 150 * static_cast<float>(index);
    else if (count >= 4)
        x = 490 + 150 * static_cast<float>(index) - 75 * static_cast<float>(count - 3);
    return {x + (isWideLayout() ? kWideShift : 0), kRowY};
}

void LayerQuestRewardPane::addItem(GameItem item, int count, engine::Vec2 worldFrom) {
    engine::Node* icon = RewardIcons::createItemIcon(item, count, 1, false);
    // A reward without an icon is left out of the list, so later code can use each entry's icon
    // unchecked.
    if (!icon)
        return;
    icon->setPosition(convertToNodeSpace(worldFrom));
    addChild(icon, kIconZ, kIconName);
    rewards_.push_back({icon, item, count});
}

void LayerQuestRewardPane::show() {
    setVisible(true);
    if (timeline())
        timeline()->gotoFrameAndPlay(0, kOpenTo, false);
    if (rewards_.empty())
        return;
    const int count = static_cast<int>(rewards_.size());
    for (int i = 0; i < count; ++i)
        rewards_[static_cast<size_t>(i)].icon->runAction(
            engine::Spawn::create({engine::MoveTo::create(kRowFlight, rewardPosition(count, i)),
                                   engine::ScaleTo::create(kRowFlight, kRowScale)}));
    playEffect(kSoundFly);
}

void LayerQuestRewardPane::onButton(int) {
    // The disabled button marks the pane as closing: a second press would start the flights and
    // the removal again.
    if (!button_ || !button_->isEnabled())
        return;
    button_->setEnabled(false);
    if (timeline())
        timeline()->gotoFrameAndPlay(kPopupCloseFrom, kPopupCloseTo, false);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kCloseSeconds), engine::CallFunc::create([this] {
             // Cleared before the notification goes out, so that its handlers no longer see a
             // reward pending.
             ItemQuest::willReward = false;
             // Removed first, so that the next popup finds the pane gone.
             engine::RefPtr<engine::Node> kept(this);
             removeFromParent();
             engine::NotificationCenter::instance().postNotification("check_show_layer");
         })}));
    playEffect(kSoundPopupClose);
    flyRewards();
}

// The rewards were granted with the quest: the flights only show them arriving.
void LayerQuestRewardPane::flyRewards() {
    engine::Node* host = getParent();
    if (!host)
        return;
    int coins = 0;
    for (const Reward& reward : rewards_) {
        // Hidden, not removed: its position is still needed as the start of the flight below.
        reward.icon->setVisible(false);
        // Coin rewards are pooled into one effect, so entries of 50 and 100 fly as 150.
        if (reward.item == GameItem::Coins) {
            coins = saturatingAdd(coins, reward.count);
            continue;
        }
        flyGrantedReward(host, reward.item, reward.count, reward.icon->convertToWorldSpaceAR(engine::Vec2()),
                         kRowScale);
    }
    if (coins > 0) {
        // The pooled coins start from the place of a single icon, x = 640 or 720 on a wide layout,
        // whatever the row looked like. The point is in the pane's space and goes through world
        // space into the host's.
        const engine::Vec2 from(rewardPosition(1, 0).x, kCoinsFromY);
        CoinCounter::showPaidCoinsEffect(host, host->convertToNodeSpace(convertToWorldSpace(from)),
                                         host->convertToNodeSpace(CoinCounter::endPos()), coins);
    }
}
