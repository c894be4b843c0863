/*
 * Finds the named area as a widget, puts the popup backdrop on it and turns its touch on.
 */
#include "store/BlockingBackdrop.h"

#include "app/Popup.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Widget.h"

void addBlockingBackdrop(engine::Node* root, const std::string& areaName) {
    auto* area = engine::findChild<engine::ui::Widget>(root, areaName);
    if (!area)
        return;
    addPopupBackdrop(area);
    area->setTouchEnabled(true);
}
