/*
 * Adds the rubies of a bought pack to the player's stock and shows how many came. onPackBought
 * turns the product number into an amount, pays it, and only then builds the popup, so the payment
 * does not depend on the popup being created. init prepares the label with 0, and setCount puts in
 * the real amount afterwards.
 */
#include "merge/shop/LayerMergeRubyPackComplete.h"

#include <array>
#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/shop/MergeStorePopup.h"
#include "play/HudItem.h"

namespace {
constexpr const char* kTable = "table_level_merge.csv";
constexpr int kLayoutSlot = 5162;
constexpr int kOpenTo = 20;
constexpr int kTitleRow = 39;
constexpr int kButtonRow = 67;
// Indexed by the product's distance from kMergeRubyPackProduct, so the order must follow the
// product numbers.
constexpr std::array<int, kMergeRubyPacks> kPackRubies = {30, 65, 160};
}  // namespace

bool LayerMergeRubyPackComplete::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    auto* ok = wire(child<engine::ui::Widget>(slotPath({3, 4, 13})), 0);
    auto* title = child<engine::Node>(slotPath({3, 4, 30}));
    setLabelText(title, LocalText::getCell(kTable, kTitleRow));
    const bool picture = currentLanguage() == 0;
    showIf(title, !picture);
    showIf(child<engine::Node>(slotPath({3, 4}) + "/tile"), picture);
    setLabelText(engine::findChild<engine::Node>(ok, "Text"), LocalText::getCell(kTable, kButtonRow));
    countLabel_ = child<engine::Node>(slotPath({3, 4, 10}));
    setCount(0);
    return true;
}

void LayerMergeRubyPackComplete::setCount(int n) {
    count_ = n;
    setLabelText(countLabel_, std::to_string(n));
}

void LayerMergeRubyPackComplete::onButton(engine::ui::Widget* /*widget*/, int /*tag*/) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

int LayerMergeRubyPackComplete::packRubies(int product) {
    // Product 98 gives pack 1 and so 65 rubies. A product below 97 or above 99 falls outside the
    // array and yields 0 instead of being used as an index.
    const int pack = product - kMergeRubyPackProduct;
    return pack >= 0 && pack < kMergeRubyPacks ? kPackRubies[static_cast<size_t>(pack)] : 0;
}

void LayerMergeRubyPackComplete::onPackBought(engine::Node* scene, const Purchase& purchase) {
    const int rubies = packRubies(purchase.product);
    MergeConfigManager::addRubies(rubies);
    if (!scene)
        return;
    scene->removeChildByName(kChildName);
    if (auto* popup = create()) {
        scene->addChild(popup, kPopupZ, kChildName);
        // Must follow create, because init resets the count to 0.
        popup->setCount(rubies);
    }
}
