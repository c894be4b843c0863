#pragma once

#include <functional>

namespace engine {
class Node;
}

// Products sold through the Java side's store: product N is bought with the message N + 50 and
// reported back through notifyItemBought(N).
inline constexpr int kFirstProduct = 1;
inline constexpr int kLastProduct = 149;
inline constexpr int kProductMessageOffset = 50;
inline constexpr int kNoPurchaseTarget = -1;

constexpr bool isProduct(int product) {
    return product >= kFirstProduct && product <= kLastProduct;
}

// One unit of a product that the purchase dispatcher has just taken from its counter, with the
// destination its seller stored when the buy message went out (kNoPurchaseTarget when none).
struct Purchase {
    int product = 0;
    int target = kNoPurchaseTarget;
};

// Where the subsystems that sell products tell the purchase dispatcher what a product gives. The
// dispatcher calls the handler in the step that takes one unit off the product's counter: the
// handler grants all the goods at once and may then build the purchase-complete popup on the
// scene, which only shows them. A product nobody registered stays counted until its seller is
// built. The entries are wiring, not saved state, so a relaunch keeps them.
class PurchaseRegistry {
  public:
    using Handler = std::function<void(engine::Node* scene, const Purchase& purchase)>;

    // Replaces what was registered before for the product; ids outside the product range are ignored.
    static void registerProduct(int product, Handler handler);
    static bool isRegistered(int product);
    // Runs the product's handler; false when it has none.
    static bool grant(engine::Node* scene, const Purchase& purchase);

    // Asks the Java side to sell the product. A target names where the goods go (for a pack that
    // several games sell); it is saved with the pending purchase, so a payment completed after a
    // restart still reaches it. The last request that names a target decides it.
    static void requestPurchase(int product, int target = kNoPurchaseTarget);
    // The target saved by the last request of the product; kNoPurchaseTarget when none was given.
    static int pendingTarget(int product);
};
