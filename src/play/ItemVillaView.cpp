/*
 * Turns a tap into the notification show_villa_view, so the button needs no pointer to whatever
 * opens the view. bindWidget() tags the button, and onTouch() posts for that tag alone, once
 * applyColorPress() has let the event through.
 */
#include "play/ItemVillaView.h"

#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/NotificationCenter.h"

namespace {
constexpr int kLayoutSlot = 794;
constexpr int kButtonSlot = 678;
constexpr int kOpenTag = 0;
}  // namespace

void ItemVillaView::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot))
        return;
    auto* button = child<engine::ui::Widget>(nameFromTable(kButtonSlot));
    if (button)
        button->setTag(kOpenTag);
    listenTo(button);
}

void ItemVillaView::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyColorPress(button, type))
        return;
    playEffect(kSoundButton);
    if (button->getTag() == kOpenTag)
        engine::NotificationCenter::instance().postNotification("show_villa_view");
}
