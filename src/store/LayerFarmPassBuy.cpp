/*
 * Fills a notice popup from a fixed layout slot with a message and one close button; init wires
 * that button, and a press that reaches onButton closes the popup without touching the pass's
 * saved state.
 */
#include "store/LayerFarmPassBuy.h"

#include "app/LabelText.h"
#include "app/Popup.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kLayoutSlot = 977;
constexpr int kOpenTo = 20;
constexpr int kCloseTag = 0;
constexpr int kPassUnlockedId = 726;
}  // namespace

bool LayerFarmPassBuy::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    wire(child<engine::ui::Widget>("panel/close_button"), kCloseTag);
    setLabelTextById(child<engine::ui::Text>("panel/message"), kPassUnlockedId);
    setLabelTextById(child<engine::ui::Text>("panel/close_button/Text"), 3);
    return true;
}

void LayerFarmPassBuy::onButton(engine::ui::Widget*, int) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}
