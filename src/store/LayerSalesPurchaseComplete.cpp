/*
 * Opens a per-type thank-you layout, fills its title and button caption, and closes on the button.
 * layoutSlotOf maps the sales type to a layout, and init gives up when that yields 0. No purchase
 * data is read here, only the type.
 */
#include "store/LayerSalesPurchaseComplete.h"

#include <array>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "engine/ui/Text.h"
#include "play/HudItem.h"
#include "store/SalesTexts.h"

namespace {
constexpr int kOpenTo = 20;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kTitlePictureSlot = 6;
constexpr int kCloseSlot = 13;
constexpr int kTitleTextSlot = 30;
constexpr int kCloseCaptionId = 3;
constexpr int kTitleTextId = 17;

// By ESalesType.
constexpr std::array<int, kSalesTypeCount> kLayoutSlots = {408, 410, 414, 416, 418, 412};
}  // namespace

bool LayerSalesPurchaseComplete::init(ESalesType type) {
    const int layoutSlot = layoutSlotOf(static_cast<int>(type));
    // The 0 test comes first, so openLayout is not tried with a slot that stands for no layout.
    if (layoutSlot == 0 || !openLayout(layoutSlot, kOpenTo))
        return false;
    engine::Node* panel = child<engine::Node>(slotPath({kGroupSlot, kPanelSlot}));
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCloseSlot)), kCloseTag);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(kCloseSlot) + "/Text"),
                     kCloseCaptionId);
    showLanguageTitle(engine::findChild<engine::Node>(panel, nameFromTable(kTitlePictureSlot)),
                      engine::findChild<engine::ui::Text>(panel, nameFromTable(kTitleTextSlot)),
                      localString(kTitleTextId));
    return true;
}

// Takes a plain int, so a raw value can be checked before it becomes an index; type 4 gives 418,
// type 6 gives 0.
int LayerSalesPurchaseComplete::layoutSlotOf(int type) {
    return isSalesType(type) ? kLayoutSlots[static_cast<size_t>(type)] : 0;
}

void LayerSalesPurchaseComplete::onButton(engine::ui::Widget*, int tag) {
    if (tag == kCloseTag)
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}
