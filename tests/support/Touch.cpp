#include "support/Touch.h"

#include "engine/Tap.h"

bool tapWidget(engine::Node* root, const std::string& name) {
    return engine::tapNamedWidget(root, name);
}

void tapAt(engine::Vec2 worldPoint) {
    engine::tapWorldPoint(worldPoint);
}
