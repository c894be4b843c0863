/*
 * Shows how many free-coin watches are left, or a countdown once none are, and opens the
 * LayerFreeCoins popup on a tap. Binding looks up the labels and the badge before the first
 * refresh, which uses them, and then refreshes every second to keep the countdown and the ad's
 * readiness current. The count and the time window belong to LayerFreeCoins.
 */
#include "store/NodeFreeCoinsIcon.h"

#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/VideoAdManager.h"
#include "engine/ui/Text.h"
#include "play/LevelDataManager.h"
#include "store/LayerFreeCoins.h"

namespace {
constexpr int kLayoutSlot = 3074;
constexpr int kButtonSlot = 95;
constexpr int kStatusSlot = 96;
constexpr int kBadgeSlot = 88;
constexpr int kPopupNameSlot = 1070;
constexpr int kStringFree = 22;
constexpr int kShownAboveLevel = 30;
constexpr int kLoopTo = 110;
}  // namespace

void NodeFreeCoinsIcon::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot, "NodeFreeCoinsIcon"))
        return;
    // Decided at binding and not touched by refreshDisplay. The comparison is strict, so level 30
    // hides the icon and level 31 shows it.
    widget->setVisible(LevelDataManager::level() > kShownAboveLevel);
    playFrames(0, kLoopTo, true);
    listenTo(child<engine::ui::Widget>(nameFromTable(kButtonSlot)));
    statusLabel_ = child<engine::ui::Text>(nameFromTable(kStatusSlot) + "/Text");
    badge_ = child<engine::Node>(nameFromTable(kBadgeSlot));
    countLabel_ = child<engine::ui::Text>(nameFromTable(kBadgeSlot) + "/Text");
    refreshDisplay();
    refreshEverySecond();
}

void NodeFreeCoinsIcon::refreshDisplay() {
    // Comes before the count is read, so that a refill due now shows in this draw.
    LayerFreeCoins::refillWatches();
    const int left = LayerFreeCoins::watchesLeft();
    setLabelText(countLabel_, std::to_string(left));
    if (left > 0) {
        setLabelTextById(statusLabel_, kStringFree);
        if (badge_)
            badge_->setVisible(VideoAdManager::isReady);
        return;
    }
    // A window begun 200 s ago has kRefillSeconds - 200 left. Zero is still drawn, while a
    // negative result keeps the label's last text.
    const int remaining = LayerFreeCoins::windowStart() + LayerFreeCoins::kRefillSeconds - nowSeconds();
    if (remaining >= 0)
        setLabelText(statusLabel_, formatClockShort(remaining));
    if (badge_)
        badge_->setVisible(false);
}

void NodeFreeCoinsIcon::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    // The popup is added beside this item, so a parent is needed. The press style is applied first
    // and so runs even without one.
    engine::Node* parent = getParent();
    if (!applyPressStyle(button, type) || !parent)
        return;
    // The home scene finds the popup by its name, so there is only ever one.
    const std::string name = nameFromTable(kPopupNameSlot);
    if (parent->getChildByName(name))
        return;
    if (auto* popup = LayerFreeCoins::create())
        parent->addChild(popup, 0, name);
}
