/*
 * Connects the maze to the app's registries. registerPandaMaze() fills one set of hooks with state
 * functions and factories for the home icon and win panel, then registers item owners and purchase
 * callbacks. The helpers above it run later, when a registry or the icon calls them.
 */
#include "panda/maze/PandaMazeRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "app/RewardRegistry.h"
#include "events/EventEntryIcon.h"
#include "flow/SceneHome.h"
#include "panda/maze/LayerPandaMaze.h"
#include "panda/maze/LayerPandaMazeShops.h"
#include "panda/maze/LayerPandaMazeWin.h"
#include "panda/maze/PandaMazeRewards.h"
#include "panda/maze/PandaMazeState.h"

namespace {
using S = PandaMazeState;
constexpr int kIconSlot = 3231;

void registerOwners() {
    const struct {
        int item;
        void (*add)(int);
        int (*count)();
    } owners[] = {{56, S::addTickets, S::tickets},
                  {57, S::addLives, S::lives},
                  {58, S::addPumpkins, S::pumpkins},
                  {60, S::addBuildPoints, S::buildPoints}};
    // The captures copy the function pointers, so the callbacks outlive this local table. Each
    // entry owns a single item, so the item argument is ignored.
    for (const auto& owner : owners)
        RewardRegistry::registerOwner(
            owner.item, [add = owner.add](int, int n) { add(n); },
            [count = owner.count](int) { return count(); });
}

void openMaze() {
    // Without a home scene there is nothing to hold the popup, and the call does nothing.
    if (SceneHome* home = SceneHome::instance)
        addNamedPopup(home, nameFromTable(LayerPandaMaze::kNameSlot),
                      [] { return LayerPandaMaze::create(); });
}

engine::Node* createIcon() {
    // Named as its kind, so that a path from the home scene reaches it among the other icons.
    return EventEntryIcon::create({kIconSlot, true, S::secondsLeft,
                                   [] { return S::hasTicketsForRun() ? S::playsAffordable().plays : -1; },
                                   openMaze, "ItemPandaMazeIcon"});
}

bool showIconGuide(engine::Node* icon) {
    return LayerPandaMaze::showGuide(EventGuide::PandaMazeIconGuide, icon);
}
}  // namespace

void registerPandaMaze() {
    ActivityHooks hooks;
    hooks.secondsLeft = S::secondsLeft;
    hooks.start = S::reset;
    hooks.cacheEndTime = S::cacheEndTime;
    hooks.createHomeIcon = createIcon;
    hooks.createWinPanel = []() -> engine::Node* { return LayerPandaMazeWin::create(); };
    hooks.showGuideStep = showIconGuide;
    ActivityRegistry::registerActivity(EActivitiesType::PandaMaze, hooks);
    registerOwners();
    // Packs have consecutive product numbers from the first one, and all share one callback.
    for (int p = 0; p < PandaMazeRewards::kPacks; ++p)
        PurchaseRegistry::registerProduct(PandaMazeRewards::kFirstPackProduct + p,
                                          LayerPandaMazeGhostlyGoodsComplete::onPackBought);
    // The two stashes are the first stash product and the number after it.
    for (int p = 0; p < 2; ++p)
        PurchaseRegistry::registerProduct(PandaMazeRewards::kFirstStashProduct + p,
                                          LayerPandaMazePumpkinStashComplete::onStashBought);
}
