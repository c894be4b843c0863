#include "merge/screen/LayerMergeMain.h"

bool LayerMergeMain::init() {
    return engine::Layer::init();
}
