/*
 * Shows how many checkpoint chests wait to be claimed and opens the collection on a tap.
 * bindWidget() attaches to an existing layout node and then redraws on each
 * "merge_chest_count_change", which LayerMergeCollection posts when an unlock mark changes or a
 * chest is claimed.
 */
#include "merge/storage/ItemSetIcon.h"

#include <string>

#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/ui/Text.h"
#include "merge/storage/LayerMergeCollection.h"

namespace {
constexpr int kLayoutSlot = 5499;
constexpr int kButtonSlot = 95;
constexpr int kBadgeSlot = 5143;
}  // namespace

void ItemSetIcon::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot, "ItemSetIcon"))
        return;
    parent_ = parent;
    auto* button = child<engine::ui::Widget>(nameFromTable(kButtonSlot));
    listenTo(button);
    badge_ = engine::findChild<engine::Node>(button, nameFromTable(kBadgeSlot));
    // Observed only after badge_ is set, because the callback works on it.
    observe("merge_chest_count_change", [this] { refreshDisplay(); });
    refreshDisplay();
}

void ItemSetIcon::refreshDisplay() {
    const int waiting = LayerMergeCollection::unclaimedChestCount();
    if (auto* label = engine::findChild<engine::ui::Text>(badge_, "Text"))
        label->setString(std::to_string(waiting));
    // At zero the badge is hidden, so the "0" just written is not seen.
    setNodeVisible(badge_, waiting > 0);
}

void ItemSetIcon::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type))
        return;
    playEffect("everyonebl_mut_iterative");
    addNamedPopup(parent_, "LayerMergeSet", []() -> engine::Node* { return LayerMergeCollection::create(); });
}
