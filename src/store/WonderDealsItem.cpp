/*
 * Builds one cell of the deals chain and carries a tap through to a free grant or a purchase
 * request. init() fills the cell from its layout and ends in refreshDisplay(), which compares
 * deal_ with the chain's current index to set the lock and the button. onTouch() then sends a deal
 * priced 0 to take() and a paid one to PurchaseRegistry with its index. The timeline, button, lock
 * and item holders may be missing from the layout, so they are checked for null before use.
 */
#include "store/WonderDealsItem.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/PressStyle.h"
#include "app/PurchaseRegistry.h"
#include "app/UiUtilities.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Scene.h"
#include "play/RewardIcons.h"
#include "store/GrantedRewardFlight.h"
#include "store/LayerWonderDeals.h"

namespace {
constexpr const char* kLayout = "wonder_deals_item.csb";
constexpr const char* kTextTable = "table_level_treasure_wheel.csv";
constexpr int kFreeRow = 40;
constexpr const char* kSoundUnlock = "wonder_deal_unlock";
constexpr int kUnlockFrom = 58;
constexpr int kUnlockTo = 137;
constexpr float kIconScale = 0.6f;
constexpr float kFlightScale = 0.6f;
}  // namespace

bool WonderDealsItem::init(int deal) {
    auto& loader = engine::LayoutLoader::instance();
    engine::Node* root = loader.createNode(kLayout);
    if (!root)
        return false;
    deal_ = deal;
    addChild(root);
    setContentSize(root->getContentSize());
    timeline_ = loader.createTimeline(kLayout);
    if (timeline_) {
        root->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
    button_ = engine::findChild<engine::ui::Button>(root, "take_button");
    if (button_)
        button_->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    const bool free = LayerWonderDeals::dealPrice(deal) == 0;
    setLabelText(engine::findChild<engine::ui::Text>(root, "take_button/Text"),
                 free ? LocalText::getCell(kTextTable, kFreeRow) : LayerWonderDeals::priceText(deal));
    lock_ = engine::findChild<engine::Node>(root, "lock");
    const auto items = LayerWonderDeals::dealRewards(deal);
    // The cell has four places, item0 to item3. With two rewards, item0 and item1 get icons and
    // the other two are hidden; a fifth reward would have no place.
    for (size_t i = 0; i < holders_.size(); ++i) {
        holders_[i] = engine::findChild<engine::Node>(root, "items/item" + std::to_string(i));
        if (!holders_[i])
            continue;
        holders_[i]->setVisible(i < items.size());
        engine::Node* icon =
            i < items.size() ? RewardIcons::createItemIcon(items[i].item, items[i].count, 0, false) : nullptr;
        if (icon) {
            icon->setScale(kIconScale);
            RewardIcons::placeOnHolder(icon, holders_[i]);
        }
    }
    refreshDisplay();
    return true;
}

void WonderDealsItem::refreshDisplay() {
    // Only an exact match opens the cell, so deals already passed are locked just like those still
    // to come.
    const bool next = deal_ == LayerWonderDeals::dealIndex();
    if (lock_)
        lock_->setVisible(!next);
    if (button_)
        button_->setEnabled(next && !taken_);
}

void WonderDealsItem::playUnlock() {
    playEffect(kSoundUnlock);
    if (timeline_)
        timeline_->gotoFrameAndPlay(kUnlockFrom, kUnlockTo, false);
}

void WonderDealsItem::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    // applyPressStyle() stands first in the test, so it runs for each touch event, even after the
    // deal is taken.
    if (!applyPressStyle(dynamic_cast<engine::Node*>(sender), type) || taken_)
        return;
    playEffect(kSoundButton);
    if (LayerWonderDeals::dealPrice(deal_) == 0)
        take();
    else
        PurchaseRegistry::requestPurchase(LayerWonderDeals::kProduct, deal_);
}

void WonderDealsItem::take() {
    const auto rewards = LayerWonderDeals::takeFreeDeal(deal_);
    if (rewards.empty())
        return;
    // Set only after a non-empty grant, so a take that yields nothing leaves the button as it was;
    // once set, refreshDisplay() disables the button whatever the chain's index is.
    taken_ = true;
    refreshDisplay();
    // The flights live on the scene: the chain's cells are rebuilt now that it has moved on.
    engine::Node* host = engine::Director::instance().getRunningScene();
    for (size_t i = 0; i < rewards.size() && i < holders_.size(); ++i) {
        if (holders_[i])
            flyGrantedReward(host, rewards[i].item, rewards[i].count, holders_[i]->convertToWorldSpaceAR({}),
                             kFlightScale);
    }
}
