/*
 * Fills a small popup with a title and a close caption, and its only action is to close. It reads
 * and changes no purchase state, so it relies on being opened after the purchase is done.
 */
#include "store/LayerMagicalContractComplete.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "engine/ui/Text.h"
#include "play/HudItem.h"
#include "store/SalesTexts.h"

namespace {
constexpr int kLayoutSlot = 483;
constexpr int kOpenTo = 20;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kCloseSlot = 13;
constexpr int kTitleTextSlot = 30;
constexpr int kCaptionRow = 3;
constexpr int kTitleRow = 4;
}  // namespace

bool LayerMagicalContractComplete::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    engine::Node* panel = child<engine::Node>(slotPath({kGroupSlot, kPanelSlot}));
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCloseSlot)), kCloseTag);
    // The caption is a child of the close button, so its path is the button's own name with
    // "/Text" added.
    setLabelText(engine::findChild<engine::ui::Text>(panel, nameFromTable(kCloseSlot) + "/Text"),
                 salesText(kCaptionRow));
    setLabelText(engine::findChild<engine::ui::Text>(panel, nameFromTable(kTitleTextSlot)),
                 salesText(kTitleRow));
    return true;
}

void LayerMagicalContractComplete::onButton(engine::ui::Widget*, int tag) {
    // Tags other than the close tag are ignored.
    if (tag == kCloseTag)
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}
