#include "arcade/run/LayerRunWin.h"

bool LayerRunWin::init() {
    return engine::Layer::init();
}
