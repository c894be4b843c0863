/*
 * Shows the lives and their countdown, refreshed once on binding and then every second, and picks
 * the popup for a tap. refreshDisplay reads everything afresh from the lives manager and the
 * inventory, so the icon keeps no count of its own. It can also start the refill clock by storing
 * a setting, so a refresh does more than draw.
 */
#include "play/ItemLivesIcon.h"

#include <algorithm>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LivesManager.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/ui/Text.h"
#include "play/HudLinks.h"
#include "play/InventoryManager.h"

namespace {
constexpr int kLayoutSlot = 681;
constexpr int kButtonSlot = 678;
constexpr int kTimeSlot = 7;
constexpr int kCountSlot = 10;
constexpr int kPerkGroupSlot = 683;
constexpr int kPerkSlot = 11;
constexpr int kFullTextId = 9;
}  // namespace

void ItemLivesIcon::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot))
        return;
    listenTo(child<engine::ui::Widget>(nameFromTable(kButtonSlot)));
    timeLabel_ = child<engine::ui::Text>(nameFromTable(kTimeSlot));
    countLabel_ = child<engine::ui::Text>(nameFromTable(kCountSlot));
    perkMarker_ = child<engine::Node>(slotPath({kPerkGroupSlot, kPerkSlot}));
    refreshDisplay();
    refreshEverySecond();
}

void ItemLivesIcon::refreshDisplay() {
    if (LivesManager::isUnlimited()) {
        setLabelText(timeLabel_, formatClockShort(LivesManager::unlimitedSecondsLeft()));
        // An 8 on its side: the infinity sign.
        setLabelText(countLabel_, "8");
        if (countLabel_)
            countLabel_->setRotation(90);
    } else {
        const int lives = LivesManager::getLives();
        setLabelText(countLabel_, std::to_string(lives));
        // The same label is turned by 90 degrees for unlimited lives, so it must be turned back
        // for a number.
        if (countLabel_)
            countLabel_->setRotation(0);
        if (lives >= LivesManager::kMaxLives) {
            setLabelTextById(timeLabel_, kFullTextId);
        } else {
            int next = LivesManager::secondsToNextLife();
            if (next < 0) {
                // Lives are short but no refill clock runs: start it now.
                setIntSetting("lose_lives_time", nowSeconds());
                next = LivesManager::secondsToNextLife();
            }
            // A wait that is still negative after the restart shows as zero.
            setLabelText(timeLabel_, formatClockShort(std::max(0, next)));
        }
    }
    // Set in both modes, as the perk does not depend on the lives.
    setNodeVisible(perkMarker_, InventoryManager::itemCount(GameItem::PerkLifeRefill) > 0);
}

void ItemLivesIcon::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyColorPress(button, type))
        return;
    // Unlimited lives open the normal popup even when the stored count is 0.
    if (LivesManager::isUnlimited() || LivesManager::getLives() >= 1)
        addLinkedPopup(getParent(), hudLinks().lives, "LayerLives");
    else
        addLinkedPopup(getParent(), hudLinks().livesRefill, "LayerLivesRefill");
}
