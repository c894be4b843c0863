/*
 * Fills two labels and wires one widget that closes the popup; no purchase state is read or
 * written here.
 */
#include "store/LayerMonthlyVipBuy.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "engine/ui/Text.h"
#include "play/HudItem.h"

namespace {
constexpr int kLayoutSlot = 3027;
constexpr int kOpenTo = 20;
constexpr int kPassUnlockedId = 726;
}  // namespace

bool LayerMonthlyVipBuy::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    auto* close = wire(child<engine::ui::Widget>(slotPath({3, 4, 13})), 0);
    setLabelTextById(engine::findChild<engine::ui::Text>(close, "Text"), 3);
    setLabelTextById(child<engine::ui::Text>(slotPath({3, 4, 30})), kPassUnlockedId);
    return true;
}

// A single widget is wired, so neither the widget nor its tag has to be told apart.
void LayerMonthlyVipBuy::onButton(engine::ui::Widget*, int) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}
