/*
 * Small helpers for finding, decorating and scaling nodes, and for showing rewards that fly to
 * their place. Most of them accept a null node and then do nothing or return null, so that screens
 * can chain lookups in a layout without testing each result. Granting and showing are separate:
 * grantAll() changes the inventory, while showGrantedRewards() is for rewards that have been paid
 * already, so a caller must not count on the flight to pay.
 */
#include "panda/PandaScreens.h"

#include <algorithm>

#include "app/FramedPopup.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "flow/LayerGuide.h"
#include "play/CoinCounter.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"
#include "store/GrantedRewardFlight.h"

namespace {
constexpr float kDesignWidth = 1386;
constexpr float kDesignHeight = 768;
}  // namespace

std::string named(int slot, int k) {
    return nameFromTable(slot) + std::to_string(k);
}

engine::Node* find(engine::Node* root, const std::string& path) {
    return engine::findChild<engine::Node>(root, path);
}

engine::Node* addIcon(engine::Node* holder, const ShownReward& reward, int style, bool bitmap, float scale) {
    engine::Node* icon =
        holder ? RewardIcons::createItemIcon(reward.item, reward.count, style, bitmap) : nullptr;
    if (icon) {
        icon->setScale(scale);
        holder->addChild(icon);
    }
    return icon;
}

void showTitleByLanguage(engine::Node* picture, engine::Node* label) {
    showIf(picture, currentLanguage() == 0);
    showIf(label, currentLanguage() != 0);
}

void grantAll(const std::vector<ShownReward>& rewards) {
    for (const ShownReward& reward : rewards)
        InventoryManager::grantReward(reward.item, reward.count);
}

void bindCoinCounter(engine::Node* owner, engine::Node* widget) {
    if (!owner || !widget)
        return;
    // The RefPtr keeps the new counter from being freed while bindWidget() runs.
    engine::RefPtr<CoinCounter> counter(CoinCounter::create());
    counter->bindWidget(widget, owner);
}

void scaleBackgroundToScreen(engine::Node* root) {
    auto* background = engine::findChild<engine::Node>(root, nameFromTable(3) + "/" + nameFromTable(1023));
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // The larger ratio wins, so neither side leaves a gap: 1600 x 900 gives 1.154 and 1.172, and
    // the scale becomes 1.172. A screen within 1386 x 768 keeps the layout's own scale.
    if (background && (visible.width > kDesignWidth || visible.height > kDesignHeight))
        background->setScale(std::max(visible.width / kDesignWidth, visible.height / kDesignHeight));
}

bool showPandaGuide(EventGuide guide, const GuideStepCounter& counter, engine::Node* target) {
    return LayerGuide::instance && target && LayerGuide::instance->showEventGuide(guide, counter, target);
}

void showGrantedRewards(engine::Node* host, const std::vector<RewardFlight>& flights, float firstDelay,
                        float step, float scale) {
    if (!host)
        return;
    int k = 0;
    for (const RewardFlight& flight : flights) {
        // A copy, because the delayed callback runs after the caller's list may be gone.
        const ShownReward reward = flight.reward;
        if (reward.item == GameItem::None || reward.count == 0)
            continue;
        if (reward.item == GameItem::Coins) {
            CoinCounter::showPaidCoinsEffect(host, host->convertToNodeSpace(flight.fromWorld),
                                             host->convertToNodeSpace(CoinCounter::endPos()), reward.count);
            continue;
        }
        const engine::Vec2 from = flight.fromWorld;
        // The counter k moves on here alone, so coins and empty rewards leave no pause in the row.
        // With a first delay of 0.2 and a step of 0.2, the list coins, A, B shows coins now, A at
        // 0.2 s and B at 0.4 s.
        callAfterDelay(
            host,
            [host, reward, from, scale] { flyGrantedReward(host, reward.item, reward.count, from, scale); },
            firstDelay + step * static_cast<float>(k++));
    }
}

engine::Vec2 worldCentre(engine::Node* node) {
    if (!node) {
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        return {visible.width / 2, visible.height / 2};
    }
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}
