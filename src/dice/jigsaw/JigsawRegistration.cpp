/*
 * Makes the jigsaw board known to the app by registering its event hooks, its layer and its
 * products. Everything is handed over as callbacks, so registering creates no icon, panel or
 * board, and the state is read or reset only when a hook is called. registerJigsawBoard has to run
 * before the registries are asked for any of these.
 */
#include "dice/jigsaw/JigsawRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/LayerRegistry.h"
#include "app/PurchaseRegistry.h"
#include "dice/jigsaw/JigsawPopups.h"
#include "dice/jigsaw/JigsawState.h"
#include "dice/jigsaw/LayerJigsawBoard.h"
#include "events/EventEntryIcon.h"
#include "flow/LayerGuide.h"

namespace {
using State = JigsawState;
constexpr int kIconSlot = 2812;

engine::Node* createIcon() {
    return EventEntryIcon::create({kIconSlot, false, [] { return State::secondsLeft(); },
                                   [] {
                                       // The dice ahead of the conversion: 2 for each 10 tickets.
                                       const int dice = State::diceAhead();
                                       // Zero dice are passed to the icon as -1, not as 0.
                                       return dice > 0 ? dice : -1;
                                   },
                                   [] { LayerRegistry::requestOpen(ELayers::JigsawBoard); },
                                   "ItemJigsawIcon"});
}
}  // namespace

void registerJigsawBoard() {
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    hooks.createHomeIcon = createIcon;
    hooks.createWinPanel = []() -> engine::Node* { return LayerJigsawWin::create(); };
    // Gives false when there is no guide or no icon; otherwise the result is what showEventGuide
    // returns.
    hooks.showGuideStep = [](engine::Node* icon) {
        return LayerGuide::instance && icon &&
               LayerGuide::instance->showEventGuide(EventGuide::JigsawIconGuide,
                                                    LayerJigsawBoard::guideCounter(), icon);
    };
    // The hooks are moved away here, so each one has to be set above this call.
    ActivityRegistry::registerActivity(EActivitiesType::JigsawBoard, std::move(hooks));
    LayerRegistry::registerLayer(ELayers::JigsawBoard, [] { return LayerJigsawBoard::create(); });
    // Products 37 to 39 share one handler, which tells the packs apart by the product number in
    // the purchase.
    for (int pack = 0; pack < LayerJigsawComplete::kPacks; ++pack)
        PurchaseRegistry::registerProduct(LayerJigsawComplete::kFirstProduct + pack,
                                          LayerJigsawComplete::onPackBought);
}
