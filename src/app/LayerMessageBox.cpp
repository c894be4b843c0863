/*
 * Opens a layout, fills its title, message and caption from string ids, and wires two buttons to
 * one closing routine. Nodes are found by the names that nameFromTable() gives for fixed slots, so
 * the layout and the table must agree. Nothing tells the creator which button was pressed;
 * isClosing() only says that closing has begun.
 */
#include "app/LayerMessageBox.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kOpenTo = 35;
constexpr int kBackdropSlot = 1;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kTitleSlot = 6;
constexpr int kCloseSlot = 12;
constexpr int kConfirmSlot = 13;
constexpr int kMessageSlot = 1014;
}  // namespace

bool LayerMessageBox::init(const std::string& layoutFile, int titleId, int messageId, int buttonId,
                           int lines) {
    if (!engine::Layer::init())
        return false;
    const PopupLayout popup = openPopupLayout(this, layoutFile, kOpenTo);
    // Without a root, init fails before any sound, backdrop or listener is set up.
    if (!popup.root)
        return false;
    playEffect(kSoundPopupOpen);
    timeline_ = popup.timeline;
    addPopupBackdrop(engine::findChild<engine::Node>(popup.root, nameFromTable(kBackdropSlot)));

    const std::string panelPath = nameFromTable(kGroupSlot) + "/" + nameFromTable(kPanelSlot);
    engine::Node* panel = engine::findChild<engine::Node>(popup.root, panelPath);
    for (int slot : {kCloseSlot, kConfirmSlot}) {
        if (auto* button = engine::findChild<engine::ui::Button>(panel, nameFromTable(slot)))
            button->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    }
    // The confirm slot serves twice: alone it names the button, and with "/Text" its label.
    auto* caption = engine::findChild<engine::ui::Text>(panel, nameFromTable(kConfirmSlot) + "/Text");
    auto* title = engine::findChild<engine::ui::Text>(panel, nameFromTable(kTitleSlot) + "/Text");
    auto* message = engine::findChild<engine::ui::Text>(panel, nameFromTable(kMessageSlot));

    setLabelTextById(title, titleId);
    setLabelTextById(caption, buttonId);
    // A count of 0 or less also takes the unwrapped path.
    if (lines < 2)
        setLabelTextById(message, messageId);
    else
        setLabelTextByIdWrapped(message, messageId, lines);
    return true;
}

void LayerMessageBox::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    // applyPressStyle runs before closing_ is read, so a button still passes through it during
    // closing, but closePopup() is called once.
    if (!applyPressStyle(dynamic_cast<engine::Node*>(sender), type) || closing_)
        return;
    closing_ = true;
    playEffect(kSoundPopupClose);
    closePopup(this, timeline_.get());
}
