/*
 * Fills the shared HUD links with functions that build the foundation's popups, so the screens
 * using them need not know the popup classes. Nothing is created until a link is called, and the
 * caller receives the popup as a plain node.
 */
#include "app/FoundationPopups.h"

#include "app/LayerChestOpen.h"
#include "app/LayerChestReward3.h"
#include "app/LayerLives.h"
#include "app/LayerLivesRefill.h"
#include "app/LayerSettings.h"
#include "play/HudLinks.h"

void registerFoundationPopups() {
    HudLinks& links = hudLinks();
    links.settings = [](int mode) -> engine::Node* {
        // Set before create, so the popup can read it while being built; any unknown mode counts
        // as opened from home.
        LayerSettings::type =
            mode == LayerSettings::kFromLevel ? LayerSettings::kFromLevel : LayerSettings::kFromHome;
        return LayerSettings::create();
    };
    links.lives = []() -> engine::Node* { return LayerLives::create(); };
    links.livesRefill = []() -> engine::Node* { return LayerLivesRefill::create(); };
    links.chestOpen = [](int type) -> engine::Node* {
        LayerChestOpen* popup = LayerChestOpen::create();
        if (popup)
            popup->setType(type);
        return popup;
    };
    links.chestReward3 = [](const std::vector<ShownReward>& rewards) -> engine::Node* {
        LayerChestReward3* popup = LayerChestReward3::create();
        if (!popup)
            return nullptr;
        // An empty list still yields a popup, just without rewards.
        for (const ShownReward& reward : rewards)
            popup->addGrantedReward(reward.item, reward.count);
        return popup;
    };
}
