#include "dice/jigsaw/JigsawRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/PurchaseRegistry.h"
#include "dice/jigsaw/JigsawState.h"
#include "play/InventoryManager.h"

namespace {
using State = JigsawState;
constexpr int kFirstPack = 37;

// The packs are granted whole as the purchase is dispatched, whether or not the board is open.
void grantPack(engine::Node*, const Purchase& purchase) {
    switch (purchase.product) {
        case kFirstPack:
            InventoryManager::addItem(GameItem::Coins, 20000);
            InventoryManager::addItem(GameItem::AddFive, 2);
            State::addDice(3);
            break;
        case kFirstPack + 1:
            InventoryManager::addItem(GameItem::Coins, 40000);
            InventoryManager::addItem(GameItem::WildBooster, 5);
            State::addDice(6);
            break;
        case kFirstPack + 2:
            InventoryManager::addItem(GameItem::Coins, 80000);
            InventoryManager::addItem(GameItem::WildBooster, 5);
            InventoryManager::addItem(GameItem::Undo, 10);
            State::addDice(10);
            break;
        default:
            break;
    }
}
}  // namespace

void registerJigsawBoard() {
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    ActivityRegistry::registerActivity(EActivitiesType::JigsawBoard, std::move(hooks));
    for (int product = kFirstPack; product < kFirstPack + 3; ++product)
        PurchaseRegistry::registerProduct(product, grantPack);
}
