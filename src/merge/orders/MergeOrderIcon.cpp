/*
 * Binds the order icon to its layout and turns an open and a marked flag into what the player
 * sees. bindIcon runs first; it finds the button's parts, then redraws at once and on each plate
 * change through refreshDisplay, while accepted taps end in tapped().
 */
#include "merge/orders/MergeOrderIcon.h"

#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"

namespace {
constexpr int kLayoutSlot = 5141;
constexpr int kButtonSlot = 95;
constexpr int kMarkSlot = 5143;
constexpr int kLockSlot = 953;
}  // namespace

void MergeOrderIcon::bindIcon(engine::Node* node, engine::Node* host, const std::string& name) {
    if (!attach(node, host, kLayoutSlot, name))
        return;
    host_ = host;
    button_ = child<engine::ui::Widget>(nameFromTable(kButtonSlot));
    listenTo(button_);
    mark_ = button_ ? engine::findChild<engine::Node>(button_, nameFromTable(kMarkSlot)) : nullptr;
    lock_ = button_ ? engine::findChild<engine::Node>(button_, nameFromTable(kLockSlot)) : nullptr;
    observe("merge_plate_data_change", [this] { refreshDisplay(); });
    refreshDisplay();
}

// The lock wins over the mark: a closed icon shows no mark even when marked is true.
void MergeOrderIcon::showState(bool open, bool marked) {
    if (button_)
        button_->setEnabled(open);
    setNodeVisible(lock_, !open);
    setNodeVisible(mark_, open && marked);
}

void MergeOrderIcon::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type) || !host_)
        return;
    playEffect(kSoundButton);
    tapped();
}
