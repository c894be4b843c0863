/*
 * Sets up the wonder deals' icon on the shared sale icon base, hangs a looping light animation in
 * its layout, and takes its countdown from LayerWonderDeals.
 */
#include "store/WonderDealsIcon.h"

#include "engine/LayoutLoader.h"
#include "engine/Skeleton.h"
#include "store/LayerWonderDeals.h"

namespace {
constexpr int kLayerNameSlot = 1065;
constexpr const char* kLightSkeleton = "wor_corner/wor_uneasy/wonder_deals_light.skel";
constexpr const char* kLightAtlas = "wor_corner/wor_uneasy/wonder_deals_light.atlas";
}  // namespace

bool WonderDealsIcon::init() {
    if (!initIcon("wonder_deals_icon.csb", ELayers::WonderDeals, kLayerNameSlot))
        return false;
    auto* light = engine::SkeletonAnimation::create(kLightSkeleton, kLightAtlas);
    // The light is optional: if the skeleton or its holder is missing, the icon still initialises
    // without it.
    if (auto* holder = engine::findChild<engine::Node>(layoutRoot(), "light_holder"); light && holder) {
        holder->addChild(light);
        light->setAnimation(0, "animation", true);
    }
    return true;
}

int WonderDealsIcon::secondsLeft() const {
    return LayerWonderDeals::secondsLeft();
}
