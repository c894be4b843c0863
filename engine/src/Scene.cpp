#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

bool Scene::init() {
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

bool Layer::init() {
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

bool LayerColor::init(Color3B color, unsigned char opacity, Size size) {
    Layer::init();
    setColor(color);
    setOpacity(opacity);
    if (size.width > 0 || size.height > 0)
        setContentSize(size);
    return true;
}

}  // namespace engine
