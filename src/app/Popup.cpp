#include "app/Popup.h"

#include "app/LayoutGeometry.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

namespace {
constexpr float kWideShift = 80;
constexpr unsigned char kBackdropAlpha = 150;
}  // namespace

PopupLayout openPopupLayout(engine::Node* popup, const std::string& file, int openTo) {
    auto& loader = engine::LayoutLoader::instance();
    engine::Node* root = popup ? loader.createNode(file) : nullptr;
    if (!root)
        return {};
    root->setPositionX(isWideLayout() ? kWideShift : 0);
    popup->addChild(root);
    engine::Timeline* timeline = loader.createTimeline(file);
    if (timeline) {
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, openTo, false);
    }
    return {root, timeline};
}

void addPopupBackdrop(engine::Node* area) {
    if (area)
        area->addChild(engine::LayerColor::create({0, 0, 0}, kBackdropAlpha, area->getContentSize()), -1);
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
    removeNodeAfter(popup, kPopupCloseSeconds);
}

engine::Node* addNamedPopup(engine::Node* parent, const std::string& name,
                            const std::function<engine::Node*()>& make, int z) {
    if (!parent)
        return nullptr;
    if (engine::Node* open = parent->getChildByName(name))
        return open;
    engine::Node* popup = make();
    if (popup)
        parent->addChild(popup, z, name);
    return popup;
}
