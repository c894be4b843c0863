/*
 * Holds rewards in a list, grants the pending ones when the popup enters the scene and draws an
 * icon in each used slot. Granting and drawing are separate passes over rewards_: a reward carries
 * its granted mark and a filled slot its child named "icon", so both passes can be repeated.
 * Collecting only moves pictures and closes; the inventory was changed earlier.
 */
#include "app/LayerRewardPopup.h"

#include "app/LabelText.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ui/Text.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"

namespace {
constexpr float kFlyInSeconds = 0.5f;
constexpr float kFlyOutSeconds = 1.0f;
constexpr float kTargetBelowTop = 40;
constexpr int kTextCollect = 3;

// Slots count from 1 in the layout: index 0 is "reward_1", index 2 is "reward_3".
std::string slotName(size_t index) {
    return "reward_" + std::to_string(index + 1);
}

engine::Vec2 centreOf(const engine::Node* slot) {
    const engine::Size size = slot->getContentSize();
    return {size.width / 2, size.height / 2};
}

engine::Node* makeIcon(const LayerRewardPopup::Reward& reward) {
    return RewardIcons::createItemIcon(reward.item, reward.count, 0, false);
}
}  // namespace

void LayerRewardPopup::addReward(GameItem item, int count, engine::Vec2 from) {
    add({item, count, from});
}

void LayerRewardPopup::addGrantedReward(GameItem item, int count, engine::Vec2 from) {
    add({item, count, from, true});
}

void LayerRewardPopup::add(Reward reward) {
    if (rewards_.size() >= kMaxRewards || reward.item == GameItem::None || reward.count < 1)
        return;
    rewards_.push_back(reward);
    if (shown_) {
        grantPending();
        refreshDisplay();
    }
}

void LayerRewardPopup::onEnter() {
    LayerPopup::onEnter();
    if (shown_)
        return;
    // Set before onShown(), so a reward added there is granted and drawn by add() itself;
    // grantPending() below then skips it by its mark.
    shown_ = true;
    onShown();
    grantPending();
    refreshDisplay();
}

void LayerRewardPopup::grantPending() {
    for (Reward& reward : rewards_) {
        if (reward.granted)
            continue;
        reward.granted = true;
        InventoryManager::grantReward(reward.item, reward.count);
    }
}

void LayerRewardPopup::refreshDisplay() {
    for (size_t i = 0; i < kMaxRewards; ++i) {
        engine::Node* slot = child<engine::Node>(slotName(i));
        if (!slot)
            continue;
        slot->setVisible(i < rewards_.size());
        // A slot that has its icon is left alone, so a reward added later does not restart the
        // flight of an earlier one.
        if (i >= rewards_.size() || slot->getChildByName("icon"))
            continue;
        engine::Node* icon = makeIcon(rewards_[i]);
        if (!icon)
            continue;
        slot->addChild(icon, 0, "icon");
        icon->setPosition(centreOf(slot));
        if (rewards_[i].from == kOwnPosition)
            continue;
        // The start is a world point but the icon is the slot's child, so it is converted before
        // the move back to the centre.
        icon->setPosition(slot->convertToNodeSpace(rewards_[i].from));
        icon->runAction(engine::MoveTo::create(kFlyInSeconds, centreOf(slot)));
    }
}

void LayerRewardPopup::wireCollectButton() {
    wireButton("btn_collect", 0);
    setLabelTextById(child<engine::ui::Text>("panel/btn_collect/Text"), kTextCollect);
}

void LayerRewardPopup::collect() {
    if (auto* button = child<engine::ui::Button>("btn_collect"))
        button->setEnabled(false);
    playEffect(kSoundButton);
    flyIconsToTarget();
    close();
}

void LayerRewardPopup::flyIconsToTarget() {
    engine::Node* parent = getParent();
    if (!parent)
        return;
    engine::Vec2 target = target_;
    // (-1, -1) stands for no target set; a visible size of 720 by 1280 then gives (360, 1240).
    if (target == engine::Vec2(-1, -1)) {
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        target = {visible.width / 2, visible.height - kTargetBelowTop};
    }
    for (size_t i = 0; i < rewards_.size(); ++i) {
        engine::Node* slot = child<engine::Node>(slotName(i));
        engine::Node* icon = slot ? makeIcon(rewards_[i]) : nullptr;
        if (!icon)
            continue;
        // The copies belong to the parent because their flight takes 1 s, while close() removes
        // the popup after 1/3 s. RemoveSelf takes each copy away at the end.
        icon->setPosition(parent->convertToNodeSpace(slot->convertToWorldSpace(centreOf(slot))));
        parent->addChild(icon, getLocalZOrder() + 1);
        icon->runAction(engine::Sequence::create(
            {engine::MoveTo::create(kFlyOutSeconds, parent->convertToNodeSpace(target)),
             engine::RemoveSelf::create()}));
    }
}
