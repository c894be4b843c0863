/*
 * Connects the merge game to the registries of the level flow and the home scene.
 * registerMergeEntry stores callbacks only, so widgets and screens are created when a registry
 * calls them, and the automatic popup goes through openMergeScreen.
 */
#include "merge/screen/MergeEntryHooks.h"

#include "app/HomeFeatureRegistry.h"
#include "app/RewardRegistry.h"
#include "events/EventTicketCounter.h"
#include "merge/screen/ItemMergeEntry.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/screen/LayerMergeWinTickets.h"
#include "play/EventTickets.h"

namespace {
constexpr const char* kScreenName = "SceneMerge";
}  // namespace

bool openMergeScreen(engine::Node* parent) {
    if (!parent)
        return false;
    LayerMergeMain* screen = LayerMergeMain::create();
    if (!screen)
        return false;
    // The name equals LayerMergeMain::kChildName, so a lookup by that constant finds the screen.
    parent->addChild(screen, 0, kScreenName);
    return true;
}

void registerMergeEntry() {
    // Asking for the time is not a pure read: secondsLeft may start a new season and reset the
    // merge records.
    EventTicketLinks::mergeSecondsLeft = [] { return LayerMergeMain::secondsLeft(); };
    // Tickets given as a reward join the level's stake, which only the level-won row banks.
    RewardRegistry::registerOwner(
        eventTicketItem(EventTicket::Merge), [](int, int count) { ItemMergeTicket::count += count; },
        [](int) { return ItemMergeTicket::count; });
    HomeFeatureRegistry::registerMerge({[]() -> engine::Node* { return ItemMergeEntry::create(); },
                                        []() -> engine::Node* { return LayerMergeWinTickets::create(); }});
    // The first callback decides whether to open, and the second reports whether a screen was
    // really added.
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::MergeMain,
                                           {[] { return LayerMergeMain::shouldAutoShow(); },
                                            [](engine::Node* home) { return openMergeScreen(home); }});
}
