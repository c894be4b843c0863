/*
 * Shows the season's intro and starts the merge game from its main button. init marks the intro as
 * shown, opens the layout and wires two buttons through wirePlain; onButton closes the popup for
 * both of them and, for the play button, adds the merge screen to the same parent.
 */
#include "merge/popups/LayerMergeEntry.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/popups/MergePopupTexts.h"
#include "merge/screen/LayerMergeMain.h"
#include "play/HudItem.h"

namespace {
constexpr int kLayoutSlot = 4770;
constexpr int kOpenTo = 20;
constexpr int kTitleRow = 79;
constexpr int kPlayRow = 80;
constexpr int kBodyRow = 81;
constexpr int kBodyLines = 3;
enum Tag { kCloseTag = 0, kPlayTag = 1 };

engine::Node* childOf(engine::Node* node, int slot) {
    return node ? node->getChildByName(nameFromTable(slot)) : nullptr;
}
}  // namespace

bool LayerMergeEntry::init() {
    // Marked before the layout opens, so an opening that fails also counts as shown.
    MergeConfigManager::set(EMergeConfig::WelcomeShown, 1);
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    if (!panel)
        return false;
    wirePlain(dynamic_cast<engine::ui::Widget*>(childOf(panel, 12)), kCloseTag);
    showMergeTitle(childOf(panel, 6), childOf(panel, 30), mergeText(kTitleRow));
    setLabelTextWrapped(childOf(panel, 243), mergeText(kBodyRow), kBodyLines);
    auto* play = dynamic_cast<engine::ui::Widget*>(childOf(panel, 4779));
    wirePlain(play, kPlayTag);
    if (play)
        setLabelText(play->getChildByName("Text"), mergeText(kPlayRow));
    return true;
}

void LayerMergeEntry::wirePlain(engine::ui::Widget* widget, int tag) {
    if (!widget)
        return;
    widget->setTag(tag);
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([this, widget](engine::Ref*, engine::ui::TouchEventType type) {
        // A release during the closing is ignored, so a double tap cannot add the merge screen
        // twice.
        if (type == engine::ui::TouchEventType::Ended && !isClosing())
            onButton(widget, widget->getTag());
    });
}

void LayerMergeEntry::onButton(engine::ui::Widget*, int tag) {
    // Read before closing starts, so the merge screen has its parent whatever closeWith does to
    // this popup.
    engine::Node* home = getParent();
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    if (tag != kPlayTag)
        return;
    playEffect(kSoundButton);
    addNamedPopup(home, kMergeScreenName, [] { return LayerMergeMain::create(); });
}
