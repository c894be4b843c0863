/*
 * Hands out bought products on every scene derived from this base. Once a second purchaseTick
 * walks the product groups in order; for a bought product, handle makes sure something can grant
 * it, takes one unit and then runs the group's own grant or the one in PurchaseRegistry. Units
 * that nothing can grant stay in the bought count and are logged once. The scene also holds the
 * video ad node and opens the coin store on a notification.
 */
#include "store/SceneShopBase.h"

#include <bitset>
#include <set>
#include <string>
#include <vector>

#include "app/LabelText.h"
#include "app/LayerMessageBox.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/PurchaseRegistry.h"
#include "app/VideoAdManager.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"
#include "store/LayerCoinStore.h"
#include "store/LayerCoinsPurchaseComplete.h"

namespace {
constexpr const char* kTickKey = "purchase_tick";
constexpr float kTickSeconds = 1.0f;
constexpr int kCompletePopupZ = 10;
constexpr const char* kCoinPackBoxLayout = "everyonebl_comp_hungry.csb";
constexpr int kCoinPackTitleId = 17;
constexpr int kCoinPackMessageId = 0;
constexpr int kCoinPackButtonId = 3;
constexpr int kMessageSlot = 1014;

// FirstOnly serves one bought product of the group per pass, Each serves one unit of every bought
// product. With products 1 and 3 both waiting, the coin packs serve 1 on each tick until it runs
// out, and only then 3.
enum class Pick { FirstOnly, Each };
// Grants a taken unit of one of the road's own products; null for products that their sellers
// register with PurchaseRegistry.
using Grant = void (*)(engine::Node* scene, const Purchase& purchase);

struct ProductGroup {
    const char* seller;
    Pick pick;
    std::vector<int> products;
    Grant grant = nullptr;
};

// The coin packs' message box. Packs granted while it is open add to the amount it shows: many
// purchases at once make one box, not a pile of them.
class CoinPackBox : public LayerMessageBox {
  public:
    static CoinPackBox* create() {
        return engine::createRef<CoinPackBox>(kCoinPackBoxLayout, kCoinPackTitleId, kCoinPackMessageId,
                                              kCoinPackButtonId, 1);
    }
    void addCoins(int coins) {
        // The sum starts at 0 for a new box: grants of 1000 and then 5000 show 1000 and then 6000.
        // It saturates, so many packs cannot wrap the amount to a negative one.
        coins_ = saturatingAdd(coins_, coins);
        setLabelText(findChild(nameFromTable(kMessageSlot)), std::to_string(coins_));
    }

  private:
    int coins_ = 0;
};

// The scene's popup of that kind that is not closing, or a new one added at the popups' z; null when
// none can be made.
template <typename Popup>
Popup* openOrAddPopup(engine::Node* scene) {
    // A popup that is already closing is passed over, because an amount added to it would
    // disappear with it.
    for (engine::Node* child : scene->getChildren())
        if (auto* popup = dynamic_cast<Popup*>(child); popup && !popup->isClosing())
            return popup;
    Popup* popup = Popup::create();
    if (popup)
        scene->addChild(popup, kCompletePopupZ);
    return popup;
}

void grantCoinPack(engine::Node* scene, const Purchase& purchase) {
    const int coins = LayerCoinStore::packCoins(purchase.product);
    // Credited before any popup is looked for, so the coins arrive even when no box can be made.
    // The box only reports them.
    CoinWallet::addCoins(coins);
    if (auto* box = openOrAddPopup<CoinPackBox>(scene)) {
        box->setScale(1.0f);
        box->addCoins(coins);
    }
}

void grantBundle(engine::Node* scene, const Purchase& purchase) {
    const int coins = LayerCoinStore::packCoins(purchase.product);
    const LayerCoinStore::BundleCounts counts = LayerCoinStore::bundleCounts(purchase.product);
    CoinWallet::addCoins(coins);
    // The two arrays run in parallel: counts[k] is the number of items of kind boostetType[k].
    for (size_t k = 0; k < counts.size(); ++k)
        InventoryManager::addItem(static_cast<GameItem>(LayerCoinStore::boostetType[k]), counts[k]);
    if (auto* popup = openOrAddPopup<LayerCoinsPurchaseComplete>(scene))
        popup->addPackContents(coins, counts);
}

// The groups in the order the dispatcher serves them.
const std::vector<ProductGroup>& productGroups() {
    // The coin packs must stay first, because creditCoinPacks serves the front group. Each product
    // stands in one group only; listed twice, it could be served twice in a pass. A group without
    // a grant function depends on its seller having registered the product.
    static const std::vector<ProductGroup> groups = {
        {"coin packs", Pick::FirstOnly, {1, 2, 3, 4, 5, 6}, grantCoinPack},
        {"bundles", Pick::FirstOnly, {7, 8, 9, 10, 11}, grantBundle},
        {"arcade packs", Pick::FirstOnly, {26, 27, 28}},
        {"merge store packs", Pick::FirstOnly, {23, 24, 25}},
        {"farm pass VIP track", Pick::Each, {29}},
        {"monthly VIP pass", Pick::Each, {19}},
        {"piggy bank", Pick::Each, {18}},
        {"sales offers", Pick::Each, {17, 16, 15, 14, 13}},
        {"treasure-wheel sale", Pick::Each, {12}},
        {"treasure express", Pick::Each, {32, 33}},
        {"wish wheel", Pick::Each, {31}},
        {"magical contract", Pick::Each, {30}},
        {"dream-dash packs", Pick::Each, {20, 21, 22}},
        {"flower sale packs", Pick::Each, {34, 35, 36}},
        {"jigsaw packs", Pick::Each, {37, 38, 39}},
        {"asia-journey coin packs", Pick::Each, {40, 41, 42}},
        {"asia-journey dice packs", Pick::Each, {43, 44, 45}},
        {"wonder deals", Pick::Each, {46}},
        {"paid super roulette", Pick::Each, {47}},
        {"sales offer type 5", Pick::Each, {48}},
        {"snowman rider", Pick::Each, {60}},
        {"panda home", Pick::Each, {61}},
        {"egg smash", Pick::Each, {62, 63, 64, 65}},
        {"panda-maze goods", Pick::Each, {66, 67, 68, 69}},
        {"panda-maze stash", Pick::Each, {70, 71}},
        {"jolly santa", Pick::Each, {72}},
        {"decorate-home shop", Pick::Each, {73}},
        {"merry-moments packs", Pick::Each, {74, 75, 76, 77}},
        {"panda-bingo shop packs", Pick::Each, {78, 79, 80}},
        {"panda-bingo sale", Pick::Each, {81}},
        {"merge boss VIP", Pick::Each, {96}},
        {"ruby packs", Pick::FirstOnly, {97, 98, 99}},
    };
    return groups;
}

const std::bitset<kLastProduct + 1>& groupedProducts() {
    // Built once from the groups, with the product number as the index, hence the size of
    // kLastProduct + 1. A group product above kLastProduct would make set throw std::out_of_range.
    static const std::bitset<kLastProduct + 1> grouped = [] {
        std::bitset<kLastProduct + 1> set;
        for (const ProductGroup& group : productGroups())
            for (int product : group.products)
                set.set(static_cast<size_t>(product));
        return set;
    }();
    return grouped;
}

// Products already reported as kept, so that a waiting unit is logged once, not every second.
std::set<int> reportedProducts;
// The variable exists so that the registration runs during static initialization. After a process
// reset the set is empty and waiting products are logged again.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] { reportedProducts.clear(); });

void reportKept(int product, const char* seller) {
    // insert reports false for a product already in the set, so later ticks stay silent about it.
    if (reportedProducts.insert(product).second)
        engine::log("purchase", "product %d (%s) has nothing to grant it yet: kept", product, seller);
}

void handle(engine::Node* scene, const ProductGroup& group, int product) {
    // Tested before a unit is taken. Otherwise the unit would leave the bought count with nothing
    // given for it; this way it waits until its seller registers.
    if (!group.grant && !PurchaseRegistry::isRegistered(product))
        return reportKept(product, group.seller);
    // The unit is taken before the grant, and if that fails nothing is granted, so one unit cannot
    // be handed out twice. Each call takes a single unit: three units of one product need three
    // passes.
    if (!LayerCoinStore::changeBoughtCount(product, false))
        return;
    const Purchase purchase{product, PurchaseRegistry::pendingTarget(product)};
    if (group.grant)
        group.grant(scene, purchase);
    else
        PurchaseRegistry::grant(scene, purchase);
}

void dispatchGroup(engine::Node* scene, const ProductGroup& group) {
    for (int product : group.products) {
        if (!LayerCoinStore::isPackBought(product))
            continue;
        handle(scene, group, product);
        // Ends the group's turn after its first bought product, whether handle granted it or kept
        // it.
        if (group.pick == Pick::FirstOnly)
            return;
    }
}

void reportUngroupedPurchases() {
    // Covers numbers within the range that no group lists, such as 49 or 82. A purchase of one is
    // logged and left in the count.
    for (int product = kFirstProduct; product <= kLastProduct; ++product)
        if (!groupedProducts().test(static_cast<size_t>(product)) && LayerCoinStore::isPackBought(product))
            reportKept(product, "in no product group");
}
}  // namespace

bool SceneShopBase::init() {
    if (!engine::Scene::init())
        return false;
    if (auto* video = VideoAdManager::create())
        addChild(video);
    // Registered with this scene as the target, which is what lets the destructor remove it again.
    engine::NotificationCenter::instance().addObserver(
        this, "show_coins_store", [this](engine::Ref* sender) { onShowCoinStore(sender); });
    schedule([this](float dt) { purchaseTick(dt); }, kTickSeconds, kTickKey);
    return true;
}

SceneShopBase::~SceneShopBase() {
    // The observer and the tick both capture this, so both are removed here; otherwise either
    // could call into a destroyed scene.
    engine::NotificationCenter::instance().removeAllObservers(this);
    unschedule(kTickKey);
}

void SceneShopBase::onShowCoinStore(engine::Ref*) {
    LayerCoinStore::showOn(this);
}

void SceneShopBase::purchaseTick(float) {
    dispatchPurchaseComplete();
}

void SceneShopBase::dispatchPurchaseComplete() {
    // Grants may add popups to this scene while the pass runs. The group list itself is constant,
    // so that does not disturb the loop.
    for (const ProductGroup& group : productGroups())
        dispatchGroup(this, group);
    reportUngroupedPurchases();
}

void SceneShopBase::creditCoinPacks(engine::Node* scene) {
    // The front group is the coin packs with FirstOnly, so one call credits at most one pack, and
    // a caller with several waiting has to call again. The scene is needed because grantCoinPack
    // searches its children.
    if (scene)
        dispatchGroup(scene, productGroups().front());
}
