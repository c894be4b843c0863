/*
 * Holds the contents of the sale packs and of the magical contract, and registers their popups and
 * purchase grants. SalesManager::layerOf links a pack to its popup and LayerSaleOffer::productOf
 * to its product, so the kind is the key that joins them. A purchase runs grantSalePack or
 * grantContract, which credit the goods with or without a scene and show a completion popup only
 * with one. The contract is also registered as an activity, whose hooks pass on to
 * LayerMagicalContract and its icon.
 */
#include "store/SalesOffers.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/ActivityRegistry.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/PurchaseRegistry.h"
#include "engine/Node.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "store/LayerMagicalContract.h"
#include "store/LayerMagicalContractComplete.h"
#include "store/LayerSaleOffer.h"
#include "store/LayerSalesPurchaseComplete.h"
#include "store/MagicalContractIcon.h"
#include "store/SalesManager.h"

namespace {
using Goods = std::vector<std::pair<GameItem, int>>;

// What each kind's pack gives, and the name under which the home scene shows its offer popup.
struct SalePack {
    ESalesType type;
    // Slot in the name table; grantSalePack uses the name to find the open offer and remove it.
    int popupSlot;
    Goods items;  // in grant order
    int coins;
};

// Gives every listed item the same count and keeps the list's order: items 3, 5, 4, 6 with count 2
// become four entries of two. The numbers are GameItem values.
Goods eachTimes(std::initializer_list<int> items, int count) {
    Goods goods;
    for (int item : items)
        goods.emplace_back(static_cast<GameItem>(item), count);
    return goods;
}

const std::array<SalePack, kSalesTypeCount>& salePacks() {
    // Built on the first call and then kept until the program ends, so references to its elements
    // stay valid. The purchase grants made in registerSales depend on that.
    static const std::array<SalePack, kSalesTypeCount> packs = {{
        {ESalesType::Sales, 1054, eachTimes({1, 0, 2, 3, 5, 4, 6}, 2), 70000},
        {ESalesType::SaleOffer2, 1055, eachTimes({3, 5, 4, 6}, 2), 92000},
        {ESalesType::SaleOffer4, 1057, eachTimes({1, 0, 2, 3, 5, 4, 6}, 2), 12000},
        {ESalesType::SaleOffer1, 1058, eachTimes({0}, 11), 96000},
        {ESalesType::FirstPurchase, 1059, {}, 135000},
        {ESalesType::SaleOffer3,
         1056,
         {{GameItem::WildBooster, 1}, {GameItem::AddFive, 1}, {GameItem::Undo, 5}, {GameItem::LifeRefill, 1}},
         182000},
    }};
    return packs;
}

constexpr const char* kSaleCompleteName = "LayerPurchaseComplete";
constexpr const char* kContractCompleteName = "LayerMagicalSaleComplete";
constexpr int kContractScreenSlot = 1061;
// Five kinds of item, three of each, so 15 items in all.
const Goods kContractGoods = eachTimes({1, 0, 5, 4, 6}, 3);
constexpr int kContractCoins = 170000;

// An empty list is allowed: the FirstPurchase pack adds no items, only its 135000 coins.
void grantGoods(const Goods& items, int coins) {
    for (const auto& [item, count] : items)
        InventoryManager::addItem(item, count);
    CoinWallet::addCoins(coins);
}

// The pack is granted whole before anything is shown, so closing or losing the popups loses nothing.
void grantSalePack(engine::Node* scene, const SalePack& pack) {
    // With no scene both popup steps are skipped, but the goods are still granted.
    if (engine::Node* offer = scene ? scene->getChildByName(nameFromTable(pack.popupSlot)) : nullptr)
        offer->removeFromParent();
    grantGoods(pack.items, pack.coins);
    if (auto* popup = scene ? LayerSalesPurchaseComplete::create(pack.type) : nullptr)
        scene->addChild(popup, 0, kSaleCompleteName);
}

void grantContract(engine::Node* scene) {
    engine::Node* screen = scene ? scene->getChildByName(nameFromTable(kContractScreenSlot)) : nullptr;
    grantGoods(kContractGoods, kContractCoins);
    if (auto* popup = scene ? LayerMagicalContractComplete::create() : nullptr)
        scene->addChild(popup, 0, kContractCompleteName);
    // The reset comes before the redraw below, so a contract screen that is open shows the state
    // after it. With the screen closed the cast gives null and nothing is redrawn.
    LayerMagicalContract::reset();
    if (auto* contract = dynamic_cast<LayerMagicalContract*>(screen))
        contract->refreshDisplay();
}

void registerSales() {
    for (const SalePack& pack : salePacks()) {
        // The popup comes from SalesManager's own table, so the layer registered here is the one
        // openSalesLayer asks for.
        const std::optional<ELayers> layer = SalesManager::layerOf(static_cast<int>(pack.type));
        if (!layer)
            continue;
        // The popup factory runs long after this loop and keeps its own copy of the kind.
        const ESalesType type = pack.type;
        LayerRegistry::registerLayer(*layer, [type] { return LayerSaleOffer::create(type); });
        // The grant captures the pack by reference, which holds because pack names an element of
        // the static table and not a copy local to the loop.
        PurchaseRegistry::registerProduct(
            LayerSaleOffer::productOf(type),
            [&pack](engine::Node* scene, const Purchase&) { grantSalePack(scene, pack); });
    }
}

void registerContract() {
    LayerRegistry::registerLayer(ELayers::MagicalContract, [] { return LayerMagicalContract::create(); });
    PurchaseRegistry::registerProduct(LayerMagicalContract::kProduct,
                                      [](engine::Node* scene, const Purchase&) { grantContract(scene); });
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return LayerMagicalContract::secondsLeft(); };
    // Starting the activity uses the same reset as a completed purchase in grantContract.
    hooks.start = [] { LayerMagicalContract::reset(); };
    // Stars left over from an ended run do not open a contract that can no longer be signed.
    hooks.autoPopupDue = [] {
        return LayerMagicalContract::secondsLeft() > 0 && LayerMagicalContract::canAutoShow();
    };
    hooks.markAutoPopupShown = [] { LayerMagicalContract::markShown(); };
    hooks.createHomeIcon = []() -> engine::Node* { return MagicalContractIcon::create(); };
    ActivityRegistry::registerActivity(EActivitiesType::MagicalContract, std::move(hooks));
}
}  // namespace

// Needed before these products can be granted: SceneShopBase leaves a purchase waiting while its
// product is unregistered.
void registerSalesOffers() {
    registerSales();
    registerContract();
}
