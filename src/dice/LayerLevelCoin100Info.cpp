/*
 * Builds the coin-bonus popup from its layout, sets its texts by id, and registers the creator
 * through which the level's top bar opens it.
 */
#include "dice/LayerLevelCoin100Info.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "play/HudItem.h"
#include "play/HudLinks.h"

namespace {
constexpr int kLayoutSlot = 2684;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kCloseSlot = 12;
constexpr int kSecondSlot = 13;
constexpr int kMessageSlot = 1014;
constexpr int kTitleSlot = 6;
constexpr int kMessageId = 42;
constexpr int kSecondId = 3;
constexpr int kTitleId = 41;
}  // namespace

bool LayerLevelCoin100Info::init() {
    // Without the layout there is nothing to look up, so init fails before any child is touched.
    if (!openLayout(kLayoutSlot, 20))
        return false;
    // The later lookups start from this panel, not from the layout's root.
    engine::Node* panel = child<engine::Node>(slotPath({kGroupSlot, kPanelSlot}));
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCloseSlot)), 0);
    auto* second = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kSecondSlot)), 1);
    // The label sits inside the second button, so it is searched from the widget that wire
    // returned.
    setLabelTextById(engine::findChild<engine::Node>(second, "Text"), kSecondId);
    setLabelTextByIdWrapped(engine::findChild<engine::Node>(panel, nameFromTable(kMessageSlot)), kMessageId,
                            2);
    setLabelTextById(engine::findChild<engine::Node>(panel, slotPath({kTitleSlot}) + "/Text"), kTitleId);
    return true;
}

// Both buttons only close.
void LayerLevelCoin100Info::onButton(engine::ui::Widget*, int) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

void registerLevelCoinBonusPopup() {
    // The hook returns a plain node, so its caller needs no knowledge of this class.
    hudLinks().coinBonusPopup = []() -> engine::Node* { return LayerLevelCoin100Info::create(); };
}
