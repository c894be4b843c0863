/*
 * Grants a bought chest-and-coin pack and then confirms it in a popup. onPackBought hands out the
 * goods first and leaves the pack number in the static type, which init reads to pick the picture
 * and the coin figure. That is why type has to be set before create runs. A tap on either wired
 * button only closes the popup.
 */
#include "merge/shop/LayerMergeComplete.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/shop/MergeStorePopup.h"
#include "play/CoinWallet.h"
#include "play/HudItem.h"

namespace {
constexpr int kLayoutSlot = 5151;
constexpr int kOpenTo = 20;
constexpr int kSmallPackCoins = 20000;
constexpr int kBigPackCoins = 50000;
constexpr int kTitleText = 444;
constexpr int kButtonText = 445;
}  // namespace

int LayerMergeComplete::type = 1;

bool LayerMergeComplete::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    wire(child<engine::ui::Widget>(slotPath({3, 4, 12})), 0);
    auto* ok = wire(child<engine::ui::Widget>(slotPath({3, 4, 13})), 0);
    setLabelTextById(child<engine::Node>(slotPath({3, 4, 6}) + "/Text"), kTitleText);
    setLabelTextById(engine::findChild<engine::Node>(ok, "Text"), kButtonText);
    showIf(child<engine::Node>(slotPath({3, 4, 5159})), type == 1);
    showIf(child<engine::Node>(slotPath({3, 4, 5160})), type == 2);
    setLabelText(child<engine::Node>(slotPath({3, 4, 2300})),
                 LocalText::formatThousands(type == 1 ? kSmallPackCoins : kBigPackCoins));
    return true;
}

void LayerMergeComplete::onButton(engine::ui::Widget* /*widget*/, int /*tag*/) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

void LayerMergeComplete::onPackBought(engine::Node* scene, const Purchase& purchase) {
    // Product 23 gives pack 1: one chest of kind 1 and 20,000 coins. Products 24 and 25 both give
    // pack 2, with 50,000 coins.
    const int pack = purchase.product == kMergePackProduct ? 1 : 2;
    ItemMergeChest::addChests(1, pack);
    CoinWallet::addCoins(pack == 1 ? kSmallPackCoins : kBigPackCoins);
    type = pack;
    if (!scene)
        return;
    // A popup left from an earlier purchase would still show that pack, so it goes before the new
    // one takes its name.
    scene->removeChildByName(kChildName);
    if (auto* popup = create())
        scene->addChild(popup, kPopupZ, kChildName);
}
