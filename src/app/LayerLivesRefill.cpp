/*
 * Offers two ways to pay for full lives, an item or coins, and sends both through refill().
 * Payment is taken only after refill() returns true, so a needless refill costs nothing. Too few
 * coins lead to a notification instead and leave the popup open.
 */
#include "app/LayerLivesRefill.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayerMessageBox.h"
#include "app/LivesManager.h"
#include "app/UiUtilities.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"

namespace {
constexpr const char* kLayout = "layer_lives_refill";
// The message that the lives are full again.
constexpr const char* kRefilledLayout = "everyonebl_comp_floor.csb";
constexpr int kTextRefilled = 8;
constexpr int kTextOk = 3;

bool needsLives() {
    return !LivesManager::isUnlimited() && LivesManager::getLives() < LivesManager::kMaxLives;
}
}  // namespace

bool LayerLivesRefill::init() {
    if (!initPopup(kLayout))
        return false;
    wireButton("btn_close", kClose);
    wireButton("btn_item", kUseItem);
    wireButton("btn_buy", kBuy);
    refreshDisplay();
    return true;
}

void LayerLivesRefill::refreshDisplay() {
    const int items = InventoryManager::itemCount(GameItem::LifeRefill);
    if (auto* useItem = child<engine::ui::Button>("btn_item"))
        useItem->setVisible(items > 0);
    setLabelText(child<engine::ui::Text>("panel/btn_item/count"), "X" + std::to_string(items));
    setLabelText(child<engine::ui::Text>("panel/btn_buy/price"), std::to_string(kPrice));
    if (auto* lives = child<engine::ui::Text>("lives"))
        lives->setString(std::to_string(LivesManager::getLives()));
}

void LayerLivesRefill::onButton(int action) {
    if (action == kClose) {
        close();
        return;
    }
    playEffect(kSoundButton);
    // refill() sets this on every call, whether it filled or not, so one popup fills the lives at
    // most once.
    if (refilled_)
        return;
    if (action == kUseItem && InventoryManager::itemCount(GameItem::LifeRefill) > 0) {
        if (refill())
            InventoryManager::addItem(GameItem::LifeRefill, -1);
    } else if (action == kBuy && CoinWallet::coins() >= kPrice) {
        // With 900 coins this leaves 0; with 899 the branch below runs, and buying can be tried
        // again later.
        if (refill())
            CoinWallet::addCoins(-kPrice);
    } else if (action == kBuy) {
        engine::NotificationCenter::instance().postNotification("show_coins_store");
    }
}

bool LayerLivesRefill::refill() {
    refilled_ = true;
    // Lives can come back while the popup is open, so the need is checked at the moment of paying.
    if (!needsLives()) {
        close();
        return false;
    }
    LivesManager::setLives(LivesManager::kMaxLives);
    // The message goes on the parent, one step above, because this popup is about to be removed
    // and would take a child with it.
    if (getParent())
        if (auto* message = LayerMessageBox::create(kRefilledLayout, kTextRefilled, 0, kTextOk, 1))
            getParent()->addChild(message, getLocalZOrder() + 1);
    close();
    return true;
}
