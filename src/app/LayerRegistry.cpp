#include "app/LayerRegistry.h"

#include <array>

namespace {
std::array<LayerRegistry::Factory, kLayerCount>& factories() {
    static std::array<LayerRegistry::Factory, kLayerCount> table;
    return table;
}

int indexOf(ELayers layer) {
    return static_cast<int>(layer);
}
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
