/*
 * Puts the settings button into its mail or plain look and opens the settings popup on a tap; the
 * look is chosen on binding and again on each "mail_changed" notification.
 */
#include "play/ItemSettingsButton.h"

#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "play/HudLinks.h"

namespace {
constexpr int kLayoutSlot = 687;
constexpr int kButtonSlot = 688;
constexpr int kHomeMode = 0;
}  // namespace

void ItemSettingsButton::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot))
        return;
    listenTo(child<engine::ui::Widget>(nameFromTable(kButtonSlot)));
    observe("mail_changed", [this] { refreshDisplay(); });
    refreshDisplay();
}

void ItemSettingsButton::refreshDisplay() {
    const auto& mails = hudLinks().unclaimedMails;
    // An unset link counts as no mail. The flag is stored so that showsMailMark() agrees with the
    // frames started below.
    mailMark_ = mails && mails() > 0;
    if (mailMark_)
        playFrames(1, 200, true);
    else
        playFrames(0, 0, false);
}

void ItemSettingsButton::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type))
        return;
    const auto& settings = hudLinks().settings;
    // Without a settings link the factory returns null instead of calling an empty function.
    addLinkedPopup(
        getParent(), [&settings]() -> engine::Node* { return settings ? settings(kHomeMode) : nullptr; },
        "LayerSetting");
}
