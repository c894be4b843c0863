#include "panda/maze/PandaMazeRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/PurchaseRegistry.h"
#include "app/RewardRegistry.h"
#include "panda/maze/PandaMazeRewards.h"
#include "panda/maze/PandaMazeState.h"

namespace {
using S = PandaMazeState;

void registerOwners() {
    const struct {
        int item;
        void (*add)(int);
        int (*count)();
    } owners[] = {{56, S::addTickets, S::tickets},
                  {57, S::addLives, S::lives},
                  {58, S::addPumpkins, S::pumpkins},
                  {60, S::addBuildPoints, S::buildPoints}};
    for (const auto& owner : owners)
        RewardRegistry::registerOwner(
            owner.item, [add = owner.add](int, int n) { add(n); },
            [count = owner.count](int) { return count(); });
}

void onPackBought(engine::Node* /*scene*/, const Purchase& purchase) {
    PandaMazeRewards::grant(PandaMazeRewards::pack(purchase.product - PandaMazeRewards::kFirstPackProduct));
}

void onStashBought(engine::Node* /*scene*/, const Purchase& /*purchase*/) {
    PandaMazeRewards::grant(PandaMazeRewards::stashContents());
    S::addStashCount(-1);
}
}  // namespace

void registerPandaMaze() {
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return S::secondsLeft(); };
    hooks.start = [] { S::reset(); };
    hooks.cacheEndTime = [](int end) { S::cacheEndTime(end); };
    ActivityRegistry::registerActivity(EActivitiesType::PandaMaze, hooks);
    registerOwners();
    for (int p = 0; p < PandaMazeRewards::kPacks; ++p)
        PurchaseRegistry::registerProduct(PandaMazeRewards::kFirstPackProduct + p, onPackBought);
    for (int p = 0; p < 2; ++p)
        PurchaseRegistry::registerProduct(PandaMazeRewards::kFirstStashProduct + p, onStashBought);
}
