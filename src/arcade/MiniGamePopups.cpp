/*
 * Builds the shop and help dialogs that the mini-games share, plus two helpers for opening a popup
 * next to another and for filling a label by path. The protected init methods open a layout, wire
 * its buttons to integer tags and pick an image or a text title by language. A press comes back
 * through onButton with its tag, which closes the dialog or, in the shop, starts a purchase for
 * the game stored at init.
 */
#include "arcade/MiniGamePopups.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PriceCaption.h"
#include "app/PurchaseRegistry.h"
#include "app/UiUtilities.h"
#include "arcade/LayerMiniGamePackReward.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kGroupSlot = 3;
constexpr int kCloseSlot = 12;
constexpr int kTitleTextSlot = 30;

engine::ui::Widget* widgetAt(engine::Node* panel, int slot) {
    return engine::findChild<engine::ui::Widget>(panel, nameFromTable(slot));
}
}  // namespace

engine::Node* addBeside(engine::Node* opener, const std::string& name,
                        const std::function<engine::Node*()>& make) {
    // Without an opener, or with one that has no parent, make is not called at all and the result
    // is null.
    engine::Node* parent = opener ? opener->getParent() : nullptr;
    if (!parent)
        return nullptr;
    const int z = opener->getLocalZOrder();
    if (!name.empty())
        return addNamedPopup(parent, name, make, z);
    engine::Node* popup = make();
    if (popup)
        parent->addChild(popup, z);
    return popup;
}

void setTextAt(engine::Node* parent, const std::string& path, int id, int lines) {
    auto* text = engine::findChild<engine::ui::Text>(parent, path);
    if (lines > 0)
        setLabelTextByIdWrapped(text, id, lines);
    else
        setLabelTextById(text, id);
}

bool MiniGameShop::initShop(int layoutSlot, int titleId, int game) {
    if (!openLayout(layoutSlot, 50))
        return false;
    game_ = game;
    engine::Node* panel = child<engine::Node>(nameFromTable(kGroupSlot));
    wire(widgetAt(panel, kCloseSlot), 0);
    // A shop with an image title shows it in the first language only, the text title otherwise. The
    // image is the panel's own child: a button's caption below it bears the same name.
    engine::Node* image = panel ? panel->getChildByName(nameFromTable(6)) : nullptr;
    const bool imageTitle = image && currentLanguage() == 0;
    showIf(image, imageTitle);
    setLabelTextById(
        showIf(engine::findChild<engine::ui::Text>(panel, nameFromTable(kTitleTextSlot)), !imageTitle),
        titleId);
    // k is node number, button tag and pack number at once, while the price array starts at 0:
    // pack 2 sits under Node2, shows kPackPrices[1], which is 399, and is sold as product 25 + 2 =
    // 27.
    for (int k = 1; k <= kPacks; ++k) {
        auto* buy =
            wire(engine::findChild<engine::ui::Widget>(
                     panel, nameFromTable(507) + "/Node" + std::to_string(k) + "/" + nameFromTable(44)),
                 k);
        setLabelText(engine::findChild<engine::ui::Text>(buy, "Text"),
                     priceCaption(kPackPrices[static_cast<size_t>(k - 1)]));
    }
    return true;
}

// The pack is paid and granted on the purchase road, which may complete after a relaunch: the
// request carries the mini-game as the pack's destination.
void MiniGameShop::onButton(engine::ui::Widget*, int tag) {
    // Tag 0 is the close button. Other tags outside 1..3 close the shop as well, so kProductBase +
    // tag below stays within 26..28.
    if (tag < 1 || tag > kPacks)
        return closeWith(163, 183, false);
    playEffect(kSoundButton);
    // The type is static, shared with the reward layer, so it is set before the request that may
    // lead to that layer.
    LayerMiniGamePackReward::type = game_;
    PurchaseRegistry::requestPurchase(kProductBase + tag, game_);
}

bool MiniGameHelp::initHelp(int layoutSlot) {
    if (!openLayout(layoutSlot, 108))
        return false;
    setBackdropOpacity(200);
    engine::Node* panel = child<engine::Node>(nameFromTable(kGroupSlot));
    wire(widgetAt(panel, kCloseSlot), 0);
    setTextAt(panel, nameFromTable(71), 504, 2);
    setTextAt(panel, nameFromTable(72), 505);
    setTextAt(panel, nameFromTable(73), 506);
    const bool firstLanguage = currentLanguage() == 0;
    setLabelTextById(showIf(widgetAt(panel, kTitleTextSlot), !firstLanguage), 503);
    showIf(engine::findChild<engine::Node>(panel, nameFromTable(75)), firstLanguage);
    return true;
}

// The close button is the one widget wired here, so the tag need not be looked at.
void MiniGameHelp::onButton(engine::ui::Widget*, int) {
    closeWith(120, 140, false);
}
