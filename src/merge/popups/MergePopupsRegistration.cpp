#include "merge/popups/MergePopupsRegistration.h"

#include "app/HomeFeatureRegistry.h"
#include "app/LayerRegistry.h"
#include "merge/model/MergeConfigManager.h"

void registerMergePopups() {
    // The season's welcome is its intro, opened by its value; the intro is shown once a season.
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::MergeWelcome,
                                           {[] { return MergeConfigManager::shouldShowWelcome(); },
                                            [](engine::Node*) {
                                                if (!LayerRegistry::requestOpen(ELayers::MergeEntry))
                                                    return false;
                                                MergeConfigManager::set(EMergeConfig::WelcomeShown, 1);
                                                return true;
                                            }});
}
