/*
 * Keeps one factory per popup value and passes a single open request to whoever listens for
 * "show_layer". requestOpen() stores the value and posts; the listener calls takeRequest(), then
 * reportOpened() if the popup is up. The answer is read right after the post, so it must be given
 * before the notification call returns.
 */
#include "app/LayerRegistry.h"

#include <array>

#include "app/ProcessState.h"
#include "engine/NotificationCenter.h"

namespace {
std::array<LayerRegistry::Factory, kLayerCount>& factories() {
    // Built on first use, so static initialisers in other files can already register.
    static std::array<LayerRegistry::Factory, kLayerCount> table;
    return table;
}

int indexOf(ELayers layer) {
    return static_cast<int>(layer);
}

std::optional<ELayers> requested;
bool opened = false;
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    requested.reset();
    opened = false;
});
}  // namespace

void LayerRegistry::registerLayer(ELayers layer, Factory factory) {
    if (isLayerValue(indexOf(layer)))
        factories()[static_cast<size_t>(indexOf(layer))] = std::move(factory);
}

bool LayerRegistry::isRegistered(ELayers layer) {
    return isLayerValue(indexOf(layer)) && factories()[static_cast<size_t>(indexOf(layer))] != nullptr;
}

engine::Node* LayerRegistry::create(ELayers layer) {
    return isRegistered(layer) ? factories()[static_cast<size_t>(indexOf(layer))]() : nullptr;
}

bool LayerRegistry::requestOpen(ELayers layer) {
    if (!isLayerValue(indexOf(layer)))
        return false;
    requested = layer;
    // Clears the answer to the previous request, which would otherwise be returned when nobody
    // responds.
    opened = false;
    engine::NotificationCenter::instance().postNotification("show_layer");
    return opened;
}

void LayerRegistry::reportOpened() {
    opened = true;
}

std::optional<ELayers> LayerRegistry::takeRequest() {
    const std::optional<ELayers> layer = requested;
    requested.reset();
    return layer;
}
