/*
 * Draws the piggy bank's remaining time on the home HUD, hides the widget when the time is up or
 * the bank is bought, and asks for the bank to be opened on a tap. Binding attaches the widget, on
 * which the child lookups depend, then refreshes at once and every second.
 */
#include "store/PiggyBankIcon.h"

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/ui/Text.h"
#include "store/LayerPiggyBank.h"

namespace {
constexpr int kTimelineSlot = 2286;
constexpr int kButtonSlot = 95;
constexpr int kFullFrom = 0;
constexpr int kFullTo = 200;
}  // namespace

void PiggyBankIcon::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kTimelineSlot, kChildName))
        return;
    // Decided at binding only; refreshDisplay neither starts nor stops this loop.
    if (LayerPiggyBank::coins() >= LayerPiggyBank::fullCoinsCount)
        playFrames(kFullFrom, kFullTo, true);
    listenTo(child<engine::ui::Widget>(nameFromTable(kButtonSlot)));
    setLabelTextById(child<engine::ui::Text>(slotPath({kButtonSlot, 507, 2289, 853}) + "/Text"), 583);
    refreshDisplay();
    refreshEverySecond();
}

void PiggyBankIcon::refreshDisplay() {
    const int left = LayerPiggyBank::secondsLeft();
    getWidget()->setVisible(left >= 1 && !LayerPiggyBank::isBought());
    // This also holds for 0 and below, but the whole widget is hidden then.
    if (auto* mark = child<engine::Node>(slotPath({kButtonSlot, 507, 2289, 853})))
        mark->setVisible(left <= LayerPiggyBank::kLastDaySeconds);
    if (left >= 0)
        setLabelText(child<engine::ui::Text>(slotPath({kButtonSlot, 96}) + "/Text"),
                     formatCountdownLong(left));
}

void PiggyBankIcon::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    LayerRegistry::requestOpen(ELayers::PiggyBank);
}
