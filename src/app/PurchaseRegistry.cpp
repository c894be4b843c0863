/*
 * Keeps one handler per product in a table indexed by product number, and each product's target in
 * the settings. requestPurchase saves the target before it sends the message, and pendingTarget
 * reads it back.
 */
#include "app/PurchaseRegistry.h"

#include <array>
#include <string>

#include "app/JavaCalls.h"
#include "app/Settings.h"

namespace {
std::array<PurchaseRegistry::Handler, kLastProduct + 1>& handlers() {
    // Sized so that product 149 is a direct index; slot 0 stays unused.
    static std::array<PurchaseRegistry::Handler, kLastProduct + 1> table;
    return table;
}

std::string targetKey(int product) {
    return "item_target" + std::to_string(product);
}
}  // namespace

void PurchaseRegistry::registerProduct(int product, Handler handler) {
    if (isProduct(product))
        handlers()[static_cast<size_t>(product)] = std::move(handler);
}

bool PurchaseRegistry::isRegistered(int product) {
    // The range test comes first because it guards the index.
    return isProduct(product) && handlers()[static_cast<size_t>(product)] != nullptr;
}

bool PurchaseRegistry::grant(engine::Node* scene, const Purchase& purchase) {
    if (!isRegistered(purchase.product))
        return false;
    handlers()[static_cast<size_t>(purchase.product)](scene, purchase);
    return true;
}

void PurchaseRegistry::requestPurchase(int product, int target) {
    if (!isProduct(product))
        return;
    // A request without a target leaves an earlier stored one in place.
    if (target != kNoPurchaseTarget)
        setIntSetting(targetKey(product), target);
    // Product 7 goes out as message 57.
    sendMessageToJava(product + kProductMessageOffset);
}

int PurchaseRegistry::pendingTarget(int product) {
    return isProduct(product) ? getIntSetting(targetKey(product), kNoPurchaseTarget) : kNoPurchaseTarget;
}
