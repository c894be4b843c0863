/*
 * Holds the one HudLinks table, made on first use, and adds the popups its entries make.
 */
#include "play/HudLinks.h"

#include "engine/Log.h"
#include "engine/Node.h"

HudLinks& hudLinks() {
    static HudLinks links;
    return links;
}

engine::Node* addLinkedPopup(engine::Node* parent, const std::function<engine::Node*()>& make,
                             const std::string& name) {
    // Without a parent the maker is not called, so no popup is made for nothing.
    engine::Node* popup = parent && make ? make() : nullptr;
    if (!popup) {
        engine::log("hud", "popup %s is not available", name.c_str());
        return nullptr;
    }
    parent->addChild(popup, 0, name);
    return popup;
}
