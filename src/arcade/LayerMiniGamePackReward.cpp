/*
 * Credits a bought mini-game pack and then shows what was in it. grantPack looks the pack up by
 * product number, adds the booster, coins and tickets, and afterwards builds the popup if it was
 * given a scene. The popup holds just the three counts and their icons, so closing it, or failing
 * to create it, changes nothing in what the player received.
 */
#include "arcade/LayerMiniGamePackReward.h"

#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/ProcessState.h"
#include "app/PurchaseRegistry.h"
#include "app/RewardRegistry.h"
#include "arcade/magic_pair/LayerMagicPairStart.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "play/CoinWallet.h"
#include "play/EventTickets.h"
#include "play/InventoryManager.h"
#include "play/NodePokerCard.h"
#include "play/RewardIcons.h"

namespace {
constexpr int kLayoutSlot = 3821;
constexpr int kOpenTo = 35;
constexpr int kItemsSlot = 526;
constexpr int kItemSlots[] = {1659, 3833, 3834};
constexpr int kPopupZ = 10;

struct Pack {
    GameItem booster;
    int boosters;
    int coins;
    int tickets;
};
// Indexed by product minus kFirstProduct, so the order must follow the product numbers and there
// must be one entry for each. Product 27 reads the second entry: 4 wild boosters, 30000 coins and
// 150 tickets.
constexpr Pack kPacks[] = {
    {GameItem::AddFive, 3, 20000, 75},
    {GameItem::WildBooster, 4, 30000, 150},
    {GameItem::WildBooster, 6, 40000, 240},
};

[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { LayerMiniGamePackReward::type = LayerMiniGamePackReward::kMagicPair; });

engine::Node* panelOf(engine::Node* root) {
    return engine::findChild<engine::Node>(root, nameFromTable(3) + "/" + nameFromTable(4));
}
}  // namespace

int LayerMiniGamePackReward::type = LayerMiniGamePackReward::kMagicPair;

bool LayerMiniGamePackReward::init() {
    if (!openLayout(kLayoutSlot, kOpenTo, nullptr))
        return false;
    engine::Node* panel = panelOf(root());
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(12)), 0);
    auto* collect = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(13)), 0);
    setLabelTextById(engine::findChild<engine::ui::Text>(collect, "Text"), 3);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(6) + "/Text"), 17);
    return true;
}

void LayerMiniGamePackReward::setCounts(int first, int second, int third) {
    counts_ = {first, second, third};
}

// Reads the counts that setCounts stored, so setCounts has to run first; until then all three are
// 0. A holder missing from the layout skips its own item and leaves the others.
void LayerMiniGamePackReward::showItems(GameItem first, GameItem second, GameItem third) {
    auto* items = engine::findChild<engine::Node>(panelOf(root()), nameFromTable(kItemsSlot));
    const GameItem shown[] = {first, second, third};
    for (size_t i = 0; i < counts_.size(); ++i) {
        auto* holder = engine::findChild<engine::Node>(items, nameFromTable(kItemSlots[i]));
        if (engine::Node* icon =
                holder ? RewardIcons::createItemCountNode(shown[i], counts_[i], 0, true) : nullptr)
            holder->addChild(icon);
    }
}

void LayerMiniGamePackReward::onButton(engine::ui::Widget*, int) {
    // Both wired widgets carry tag 0 and do the same thing, so neither argument is looked at.
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

void LayerMiniGamePackReward::grantPack(engine::Node* scene, const Purchase& purchase) {
    // Guards the table lookup below: product 29 would give index 3, one past the last pack.
    if (purchase.product < kFirstProduct || purchase.product > kLastProduct)
        return;
    const Pack& pack = kPacks[purchase.product - kFirstProduct];
    // The purchase's own target wins, and the static type is the fallback. Any result other than
    // kMonkeyRun sends the tickets to magic pair.
    const int game = purchase.target == kNoPurchaseTarget ? type : purchase.target;
    const bool monkeyRun = game == kMonkeyRun;
    InventoryManager::addItem(pack.booster, pack.boosters);
    CoinWallet::addCoins(pack.coins);
    if (monkeyRun)
        RewardRegistry::forward(eventTicketItem(EventTicket::MonkeyRun), pack.tickets);
    else
        LayerMagicPairStart::addTickets(pack.tickets);
    // Everything has been credited by now, so a purchase that arrives without a scene loses the
    // popup and nothing else.
    if (!scene)
        return;
    LayerMiniGamePackReward* popup = create();
    if (!popup)
        return;
    scene->addChild(popup, kPopupZ);
    popup->setCounts(pack.boosters, pack.coins, pack.tickets);
    popup->showItems(pack.booster, GameItem::Coins,
                     monkeyRun ? GameItem::MonkeyRunTickets : GameItem::MagicPairTickets);
}
