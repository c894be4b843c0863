/*
 * Shows, hides and captions the level's quit button and turns a tap into one of three popups. A
 * tap must pass the HUD's input lock and the press style; then two optional questions from
 * hudLinks() are asked in turn, and the first yes picks the popup. The bound widget's visibility
 * is the only record of being shown, so show() and hide() do nothing until bindWidget() has
 * attached one.
 */
#include "play/ItemQuitLevelButton.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/ui/Text.h"
#include "play/HudLinks.h"
#include "play/LayerGameHud.h"

namespace {
constexpr int kLayoutSlot = 707;
constexpr int kGroupSlot = 3;
constexpr int kButtonSlot = 709;
constexpr int kCaptionId = 16;
constexpr int kCaptionLines = 2;
constexpr int kExtraCardsNameSlot = 14;
constexpr int kShowTo = 30;
constexpr int kHideFrom = 50;
constexpr int kHideTo = 65;

// A link that is not set counts as a no; calling an empty std::function would throw.
bool answer(const std::function<bool()>& question) {
    return question && question();
}
}  // namespace

void ItemQuitLevelButton::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot))
        return;
    auto* button = child<engine::ui::Widget>(slotPath({kGroupSlot, kButtonSlot}));
    listenTo(button);
    caption_ = engine::findChild<engine::ui::Text>(button, "Text");
    refreshDisplay();
}

void ItemQuitLevelButton::refreshDisplay() {
    setLabelTextByIdWrapped(caption_, kCaptionId, kCaptionLines);
}

bool ItemQuitLevelButton::isShown() const {
    return getWidget() && getWidget()->isVisible();
}

void ItemQuitLevelButton::show() {
    // Returning when already visible keeps a repeated call from restarting the opening frames.
    if (!getWidget() || isShown())
        return;
    refreshDisplay();
    getWidget()->setVisible(true);
    playFrames(0, kShowTo, false);
}

void ItemQuitLevelButton::hide() {
    if (!isShown())
        return;
    playFrames(kHideFrom, kHideTo, false);
    getWidget()->setVisible(false);
}

void ItemQuitLevelButton::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    auto* hud = dynamic_cast<LayerGameHud*>(getParent());
    // The input lock is asked before applyPressStyle(), so a locked HUD never gets as far as
    // styling the press.
    if (!hud || hud->isInputForbidden() || !applyPressStyle(button, type))
        return;
    const HudLinks& links = hudLinks();
    if (answer(links.canOfferExtraCards)) {
        addLinkedPopup(hud, links.watchVideoExtraCards, nameFromTable(kExtraCardsNameSlot));
    } else if (answer(links.hasItemsAtStake)) {
        addLinkedPopup(hud, links.confirmQuitLevel, "LayerConfirmQuitLevel");
    } else {
        playEffect(kSoundButton);
        addLinkedPopup(hud, links.quitLevel, "LayerQuitLevel");
    }
}
