/*
 * Connects the villa to the home scene through two registry entries, one that builds the view and
 * one that offers the purchase guide. Both are callbacks, so the villa state is read when the
 * registry calls them and not at registration.
 */
#include "decorate/villa/VillaRegistration.h"

#include "app/HomeFeatureRegistry.h"
#include "app/Popup.h"
#include "decorate/villa/GameVillaView.h"
#include "decorate/villa/LayerVillaGuide.h"

void registerVilla() {
    HomeFeatureRegistry::registerVilla({[]() -> engine::Node* {
                                            // Has to run before isShow is read; a null result
                                            // means there is no villa view to show.
                                            GameVillaView::loadState();
                                            if (!GameVillaView::isShow)
                                                return nullptr;
                                            GameVillaView* view = GameVillaView::create();
                                            if (view)
                                                view->show();
                                            return view;
                                        },
                                        [] { return GameVillaView::m_petIndex; }});
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::VillaFirstClearGuide,
        {[] { return GameVillaView::needsFirstClearGuide(); },
         [](engine::Node* home) {
             auto* guide = dynamic_cast<LayerVillaGuide*>(
                 addNamedPopup(home, "LayerVillaGuide", [] { return LayerVillaGuide::create(); }));
             if (guide)
                 guide->show(1);
             // Reports whether the guide really opened. show(1) has by then saved the flag that
             // marks it as shown.
             return guide != nullptr;
         }});
}
