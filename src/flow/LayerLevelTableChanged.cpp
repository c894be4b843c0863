/*
 * Shows a title, a text and two buttons, and turns a tap into either closing or a
 * "table_level_changed" message, told apart by the button's tag.
 */
#include "flow/LayerLevelTableChanged.h"

#include <utility>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kConfirmTag = 0;
constexpr int kCloseTag = 1;
constexpr int kTitleSlot = 6;
constexpr int kBodySlot = 64;
constexpr int kCloseSlot = 12;
constexpr int kConfirmSlot = 13;
constexpr int kTitleId = 747;
constexpr int kBodyId = 748;
}  // namespace

bool LayerLevelTableChanged::init() {
    if (!initPopup(kLayout))
        return false;
    // Each slot names a box; the label itself is the box's child called "Text".
    for (auto [slot, id] : {std::pair{kTitleSlot, kTitleId}, {kBodySlot, kBodyId}})
        setLabelTextById(
            engine::findChild<engine::ui::Text>(child<engine::Node>(nameFromTable(slot)), "Text"), id);
    if (auto* close = wireButton(nameFromTable(kCloseSlot), kCloseTag))
        close->setTag(kCloseTag);
    if (auto* confirm = wireButton(nameFromTable(kConfirmSlot), kConfirmTag))
        confirm->setTag(kConfirmTag);
    return true;
}

void LayerLevelTableChanged::onButton(int tag) {
    // Closing returns early, so it posts nothing. The other tag only plays the sound and posts:
    // that branch does not close the popup.
    if (tag == kCloseTag) {
        close();
        return;
    }
    playEffect(kSoundButton);
    engine::NotificationCenter::instance().postNotification("table_level_changed");
}
