#include "arcade/run/LayerRunRevive.h"

bool LayerRunRevive::init() {
    return engine::Layer::init();
}
