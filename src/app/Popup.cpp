/*
 * Builds, shades and removes popups by working on the nodes its callers pass in. openPopupLayout
 * returns the layout root and its timeline, and the caller hands that timeline to closePopup
 * later. The backdrop calls are layered: the form with a name finds the widget, the widget form
 * turns on touch, and addPopupBackdrop makes the shade.
 */
#include "app/Popup.h"

#include <algorithm>

#include "app/LayoutGeometry.h"
#include "app/UiUtilities.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

namespace {
constexpr float kWideShift = 80;
constexpr float kNarrowWidth = 1280;
constexpr float kDesignHeight = 720;
}  // namespace

PopupLayout openPopupLayout(engine::Node* popup, const std::string& file, int openTo) {
    auto& loader = engine::LayoutLoader::instance();
    engine::Node* root = popup ? loader.createNode(file) : nullptr;
    if (!root)
        return {};
    root->setPositionX(isWideLayout() ? kWideShift : 0);
    popup->addChild(root);
    engine::Timeline* timeline = loader.createTimeline(file);
    // A layout without a timeline is still shown; the caller then gets a root with a null
    // timeline, which closePopup accepts.
    if (timeline) {
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, openTo, false);
    }
    return {root, timeline};
}

void addPopupBackdrop(engine::Node* area, unsigned char alpha) {
    if (!area)
        return;
    // An area as large as the screen is laid out for the narrow one and shifted on the wide one, and
    // some popups move it again: its backdrop reaches one area beyond each edge, so that nothing
    // below shows at the screen's edges whatever the shift.
    const engine::Size size = area->getContentSize();
    const bool screenArea = size.width >= kNarrowWidth && size.height >= kDesignHeight;
    // A 1280 x 720 area gets a 3840 x 2160 shade starting at (-1280, -720); a smaller panel gets a
    // shade of exactly its own size.
    const engine::Vec2 reach = screenArea ? engine::Vec2{size.width, size.height} : engine::Vec2{};
    engine::LayerColor* shade =
        engine::LayerColor::create({0, 0, 0}, alpha, {size.width + 2 * reach.x, size.height + 2 * reach.y});
    shade->setPosition({-reach.x, -reach.y});
    area->addChild(shade, -1);
}

void coverScreen(engine::Node* backdrop) {
    const engine::Rect box = backdrop ? backdrop->getWorldBoundingBox() : engine::Rect{};
    // Also keeps the divisions below from dividing by zero.
    if (box.size.width <= 0 || box.size.height <= 0)
        return;
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    // The farther screen edge decides, since the picture grows evenly about its middle. On a
    // screen 1440 wide, a box 1280 wide with its middle at 640 needs a half width of 800, so it
    // grows by 1600 / 1280 = 1.25.
    const float halfWidth = std::max(box.midX(), screen.width - box.midX());
    const float halfHeight = std::max(box.midY(), screen.height - box.midY());
    // One factor for both axes keeps the proportions, and the 1 stops a picture that is already
    // large enough from shrinking.
    const float grow = std::max({1.0f, 2 * halfWidth / box.size.width, 2 * halfHeight / box.size.height});
    const engine::Rect before = backdrop->getBoundingBox();
    backdrop->setScale(backdrop->getScaleX() * grow, backdrop->getScaleY() * grow);
    const engine::Rect after = backdrop->getBoundingBox();
    // Scaling can move the middle when the node's anchor lies elsewhere; the difference between
    // the two boxes moves it back.
    backdrop->setPosition(backdrop->getPosition() +
                          engine::Vec2{before.midX() - after.midX(), before.midY() - after.midY()});
}

void addBlockingBackdrop(engine::ui::Widget* area) {
    if (!area)
        return;
    addPopupBackdrop(area);
    area->setTouchEnabled(true);
}

void addBlockingBackdrop(engine::Node* root, const std::string& areaName) {
    addBlockingBackdrop(engine::findChild<engine::ui::Widget>(root, areaName));
}

void closePopup(engine::Node* popup, engine::Timeline* timeline) {
    if (!popup)
        return;
    if (timeline)
        timeline->gotoFrameAndPlay(kPopupCloseFrom, kPopupCloseTo, false);
    // Does not depend on the timeline: a popup without one goes after the same delay.
    removeNodeAfter(popup, kPopupCloseSeconds);
}

engine::Node* addNamedPopup(engine::Node* parent, const std::string& name,
                            const std::function<engine::Node*()>& make, int z) {
    if (!parent)
        return nullptr;
    if (engine::Node* open = parent->getChildByName(name))
        return open;
    engine::Node* popup = make();
    // The name given here is what the lookup above finds on the next call.
    if (popup)
        parent->addChild(popup, z, name);
    return popup;
}
