/*
 * Lets the player pick an item for a single slot of a pack. init fixes the pack and slot, opens
 * the layout and connects the buttons to onTouch, which stores the tapped entry through
 * LayerFlowerSale and closes the popup. The close button leaves the stored choice as it was.
 */
#include "store/LayerFlowerSaleSelect.h"

#include <string>

#include "app/LabelText.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/RewardIcons.h"
#include "store/LayerFlowerSale.h"
#include "store/SalesTexts.h"

namespace {
constexpr const char* kLayout = "flower_sale_select.csb";
constexpr int kOpenTo = 20;
constexpr int kTagClose = -1;
constexpr float kIconScale = 0.7f;
constexpr int kTitleRow = 44;

std::string entryPath(int choice) {
    return "panel/choice" + std::to_string(choice);
}
}  // namespace

bool LayerFlowerSaleSelect::init(int pack, int slot) {
    // The pair is checked before the layout opens, so a rejected pack or slot leaves nothing on
    // screen and the later table lookups work with indexes inside the sale.
    if (!engine::Layer::init() || pack < 0 || pack >= LayerFlowerSale::kPacks || slot < 0 ||
        slot >= LayerFlowerSale::kItemSlots)
        return false;
    const PopupLayout layout = openPopupLayout(this, kLayout, kOpenTo);
    if (!layout.root)
        return false;
    // These members are set ahead of the loop below because showEntry reads the root, pack and
    // slot.
    pack_ = pack;
    slot_ = slot;
    root_ = layout.root;
    timeline_ = layout.timeline;
    playEffect(kSoundPopupOpen);
    addBlockingBackdrop(root_, "mask");
    setLabelText(engine::findChild<engine::ui::Text>(root_, "panel/title"), salesText(kTitleRow));
    const auto listen = [this](engine::ui::Widget* button, int tag) {
        if (!button)
            return;
        button->setTag(tag);
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    };
    listen(engine::findChild<engine::ui::Button>(root_, "panel/close_button"), kTagClose);
    for (int choice = 0; choice < LayerFlowerSale::kChoices; ++choice) {
        listen(engine::findChild<engine::ui::Button>(root_, entryPath(choice)), choice);
        showEntry(choice);
    }
    return true;
}

void LayerFlowerSaleSelect::showEntry(int choice) {
    auto* cell = engine::findChild<engine::Node>(root_, entryPath(choice));
    if (!cell)
        return;
    const ShownReward entry = LayerFlowerSale::selectEntry(pack_, slot_, choice);
    // Lists of three entries leave the fourth empty.
    cell->setVisible(entry.item != GameItem::None);
    // With no choice stored the value is -1, which matches none of the entries 0..3, so no mark
    // shows.
    if (auto* mark = engine::findChild<engine::Node>(cell, "chosen"))
        mark->setVisible(LayerFlowerSale::choice(pack_, slot_) == choice);
    auto* holder = engine::findChild<engine::Node>(cell, "icon");
    if (!holder || entry.item == GameItem::None)
        return;
    if (engine::Node* icon = RewardIcons::createItemIcon(entry.item, entry.count, 0, false)) {
        icon->setScale(kIconScale);
        RewardIcons::placeOnHolder(icon, holder);
    }
}

void LayerFlowerSaleSelect::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    // Once a tap has been accepted, closing_ turns away further ones, so a second tap while the
    // popup closes cannot replace the choice.
    if (!applyPressStyle(button, type) || closing_)
        return;
    const int tag = button->getTag();
    // The close tag has to be sorted out before anything is stored: -1 is also a value setChoice
    // accepts, and passing it on would erase the slot's choice.
    if (tag == kTagClose) {
        playEffect(kSoundPopupClose);
    } else {
        playEffect(kSoundButton);
        LayerFlowerSale::setChoice(pack_, slot_, tag);
    }
    closing_ = true;
    closePopup(this, timeline_.get());
}
