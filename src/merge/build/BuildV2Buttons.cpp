/*
 * Shared helpers for the build map's nodes: one makes a layout node act as a button, one finds a
 * child by name slot, one opens an item's chain popup.
 */
#include "merge/build/BuildV2Buttons.h"

#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "merge/popups/LayerMergeItemChain.h"
#include "merge/screen/LayerMergeBoard.h"

engine::ui::Widget* wireBuildV2Button(engine::Node* button, int tag, std::function<void(int)> act) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(button);
    if (!widget)
        return nullptr;
    widget->setTag(tag);
    widget->setTouchEnabled(true);
    // The callback is moved into the listener and lives as long as it does. The tag is read at the
    // tap, so changing it later changes what act receives.
    widget->addTouchEventListener(
        [widget, act = std::move(act)](engine::Ref*, engine::ui::TouchEventType type) {
            if (!applyPressStyle(widget, type, PressFeel::GreyOnly))
                return;
            playEffect("everyonebl_mut_iterative");
            act(widget->getTag());
        });
    return widget;
}

engine::Node* buildV2Child(engine::Node* parent, int slot) {
    return parent ? parent->findChild(nameFromTable(slot)) : nullptr;
}

void openBuildItemChain(MergeItemType type, int level) {
    LayerMergeBoard* board = LayerMergeBoard::instance;
    engine::Node* host = board ? board->host() : nullptr;
    auto* chain = dynamic_cast<LayerMergeItemChain*>(
        addNamedPopup(host, "LayerMergeInfomation", [] { return LayerMergeItemChain::create(); }));
    // The chain is filled in just when the call gave back a popup of this type.
    if (chain)
        chain->showChain(type, level);
}
