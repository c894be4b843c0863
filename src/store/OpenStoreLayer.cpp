/*
 * Looks in the running scene for a child of the given name before creating the layer, so repeated
 * taps on an icon get the popup already open.
 */
#include "store/OpenStoreLayer.h"

#include "engine/Director.h"
#include "engine/Scene.h"

engine::Node* openStoreLayer(ELayers layer, const std::string& childName) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene)
        return nullptr;
    if (engine::Node* open = scene->getChildByName(childName))
        return open;
    engine::Node* popup = LayerRegistry::create(layer);
    if (popup)
        scene->addChild(popup, 0, childName);
    return popup;
}
