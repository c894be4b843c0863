/*
 * Shows the packs on two pages, turns button tags into page changes, closing or purchase requests,
 * and answers table and counter questions through static methods. init opens the layout, hooks one
 * touch handler to the buttons in the tree, then shows the first page and fills the rows. The
 * bought counters live in the settings store under one key per product, so they can be changed and
 * read with no store open. A press here only sends a request: it touches no counter and grants
 * nothing.
 */
#include "store/LayerCoinStore.h"

#include <cstdio>
#include <string>

#include "app/LabelText.h"
#include "app/NativeCallbacks.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/PurchaseRegistry.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Button.h"

namespace {
constexpr const char* kLayout = "coin_store.csb";
constexpr int kOpenTo = 20;
constexpr int kCloseTag = 0;
constexpr int kSecondPageTag = 15;
constexpr int kFirstPageTag = 16;

// What the pack rows show as prices; the Java side's store charges its own.
constexpr double kPackPrices[] = {0.99, 4.99, 9.99, 19.99, 49.99, 99.99, 1.99, 4.99, 9.99, 19.99, 49.99};

bool isPack(int product) {
    return product >= LayerCoinStore::kFirstCoinPack && product <= LayerCoinStore::kLastBundle;
}

// The product must be 1..11, as the price table has no entry for others; refreshDisplay loops over
// just that range. Product 7 reads entry 6, giving "1.99".
std::string priceText(int product) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", kPackPrices[product - LayerCoinStore::kFirstCoinPack]);
    return text;
}

std::string packPath(int product) {
    const char* page = LayerCoinStore::isBundle(product) ? "page_bundles" : "page_coins";
    return std::string("panel/") + page + "/pack_" + std::to_string(product);
}

// Walks the whole tree below the node, so a button added to the layout is heard without further
// code; its tag then decides what it does.
void listenToButtons(engine::Node* node, const engine::ui::Widget::TouchCallback& callback) {
    if (auto* button = dynamic_cast<engine::ui::Button*>(node))
        button->addTouchEventListener(callback);
    for (engine::Node* child : node->getChildren())
        listenToButtons(child, callback);
}
}  // namespace

int LayerCoinStore::packCoins(int product) {
    // Ids 12 and 13 have table entries but are not packs, so they take the 0 branch like ids
    // outside the table.
    return isPack(product) ? coinsCount[static_cast<size_t>(product - 1)] : 0;
}

LayerCoinStore::BundleCounts LayerCoinStore::bundleCounts(int product) {
    BundleCounts counts{};
    if (!isBundle(product))
        return counts;
    // The flat table is cut into rows of eight: bundle 9 starts at (9 - 7) * 8 = 16, and entries
    // 16..23 give 2, 2, 2, 6, 2, 2, 2, 2.
    const auto row = static_cast<size_t>(product - kFirstBundle) * kBundleItems;
    for (size_t k = 0; k < kBundleItems; ++k)
        counts[k] = boosterCounts[row + k];
    return counts;
}

// Both directions are single atomic steps on the stored counter, so a unit the Java side adds while
// the dispatcher takes one is never lost. A take that finds the counter emptied meanwhile gives its
// unit back; a value damaged below 0 is lifted to 0 by adding, which keeps units added meanwhile.
bool LayerCoinStore::changeBoughtCount(int product, bool add) {
    auto& store = engine::SettingsStore::instance();
    const std::string key = boughtCounterKey(product);
    if (add) {
        store.addIntAndCommit(key, 1);  // a delivery, saved before it returns
        return true;
    }
    const int count = store.getInt(key, 0);
    if (count < 0)
        store.addInt(key, -count);
    if (count < 1)
        return false;
    // The result of the step decides, not the count read before it. With one unit left and two
    // takers that both read 1, the first gets 0 and succeeds, the second gets -1 and puts its unit
    // back.
    if (store.addInt(key, -1) >= 0)
        return true;
    store.addInt(key, 1);
    return false;
}

bool LayerCoinStore::isPackBought(int product) {
    return engine::SettingsStore::instance().getInt(boughtCounterKey(product), 0) > 0;
}

LayerCoinStore* LayerCoinStore::showOn(engine::Node* scene) {
    // The child name marks an open store; a second call finds it and adds nothing.
    if (!scene || scene->getChildByName(kChildName))
        return nullptr;
    LayerCoinStore* store = create();
    if (store)
        scene->addChild(store, 1, kChildName);
    return store;
}

bool LayerCoinStore::init() {
    if (!engine::Layer::init())
        return false;
    const PopupLayout popup = openPopupLayout(this, kLayout, kOpenTo);
    if (!popup.root)
        return false;
    root_ = popup.root;
    timeline_ = popup.timeline;
    addBlockingBackdrop(root_, "backdrop");
    listenToButtons(root_,
                    [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    showSecondPage(false);
    refreshDisplay();
    return true;
}

void LayerCoinStore::refreshDisplay() {
    for (int product = kFirstCoinPack; product <= kLastBundle; ++product) {
        auto* row = engine::findChild<engine::ui::Button>(root_, packPath(product));
        if (!row)
            continue;
        setLabelText(engine::findChild<engine::ui::Text>(row, "coins"), std::to_string(packCoins(product)));
        setLabelText(engine::findChild<engine::ui::Text>(row, "price"), priceText(product));
        if (!isBundle(product))
            continue;
        const BundleCounts counts = bundleCounts(product);
        for (size_t k = 0; k < kBundleItems; ++k)
            setLabelText(engine::findChild<engine::ui::Text>(row, "count_" + std::to_string(k)),
                         "x" + std::to_string(counts[k]));
    }
}

void LayerCoinStore::showSecondPage(bool second) {
    auto show = [this](const std::string& path, bool visible) {
        if (auto* node = engine::findChild<engine::Node>(root_, path))
            node->setVisible(visible);
    };
    show("panel/page_coins", !second);
    show("panel/page_bundles", second);
    show("panel/tab_coins/label_selected", !second);
    show("panel/tab_coins/label_normal", second);
    show("panel/tab_bundles/label_selected", second);
    show("panel/tab_bundles/label_normal", !second);
}

void LayerCoinStore::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // closing_ drops presses that come while the closing animation runs, so the popup is not
    // closed twice and no purchase is requested from a closing store.
    if (!applyPressStyle(button, type) || closing_)
        return;
    const int tag = button->getTag();
    if (tag == kCloseTag) {
        closing_ = true;
        playEffect(kSoundPopupClose);
        closePopup(this, timeline_.get());
        return;
    }
    playEffect(kSoundButton);
    if (tag == kSecondPageTag || tag == kFirstPageTag)
        showSecondPage(tag == kSecondPageTag);
    else
        PurchaseRegistry::requestPurchase(tag);
}
