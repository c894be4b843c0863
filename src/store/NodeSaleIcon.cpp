/*
 * Builds a sale icon from a layout file and updates its countdown once a second. A subclass calls
 * initIcon and supplies secondsLeft; a tap passes the stored layer and its name slot to
 * openStoreLayer.
 */
#include "store/NodeSaleIcon.h"

#include <algorithm>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "store/OpenStoreLayer.h"

bool NodeSaleIcon::initIcon(const std::string& layoutFile, ELayers layer, int layerNameSlot) {
    root_ = engine::LayoutLoader::instance().createNode(layoutFile);
    if (!root_)
        return false;
    layer_ = layer;
    layerNameSlot_ = layerNameSlot;
    addChild(root_);
    setContentSize(root_->getContentSize());
    if (auto* button = engine::findChild<engine::ui::Button>(root_, "icon_button"))
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    timeLabel_ = engine::findChild<engine::ui::Text>(root_, "time_label");
    // This first draw already calls the subclass's secondsLeft, so whatever that reads must be set
    // before initIcon is called.
    refreshDisplay();
    schedule([this](float) { refreshDisplay(); }, 1.0f, "refresh_display");
    return true;
}

void NodeSaleIcon::refreshDisplay() {
    const int left = secondsLeft();
    // At 0 the icon is still shown; a negative time hides it, and the clamp below keeps negative
    // numbers from the formatter.
    setVisible(left >= 0);
    setLabelText(timeLabel_, formatCountdownLong(std::max(left, 0)));
}

void NodeSaleIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (!applyPressStyle(dynamic_cast<engine::Node*>(sender), type))
        return;
    playEffect(kSoundButton);
    openStoreLayer(layer_, nameFromTable(layerNameSlot_));
}
