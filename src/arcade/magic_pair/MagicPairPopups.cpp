#include "arcade/magic_pair/MagicPairPopups.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "app/UiUtilities.h"
#include "arcade/LayerMiniGamePackReward.h"
#include "arcade/magic_pair/LayerMagicPairGame.h"
#include "arcade/magic_pair/LayerMagicPairStart.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"

namespace {
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kCloseSlot = 12;
constexpr int kTitleTextSlot = 30;
constexpr int kShopSlot = 4409;
constexpr int kHelpSlot = 4444;
constexpr int kQuitSlot = 3785;
constexpr int kRestartSlot = 3766;
constexpr int kWinSlot = 4369;
constexpr int kLevelWinSlot = 4431;

std::string slotPath(int parent, int child) {
    return nameFromTable(parent) + "/" + nameFromTable(child);
}

engine::ui::Widget* widgetAt(engine::Node* panel, int slot) {
    return engine::findChild<engine::ui::Widget>(panel, nameFromTable(slot));
}

void setTextAt(engine::Node* parent, const std::string& path, int id, int lines = 0) {
    auto* text = engine::findChild<engine::ui::Text>(parent, path);
    if (lines > 0)
        setLabelTextByIdWrapped(text, id, lines);
    else
        setLabelTextById(text, id);
}
}  // namespace

engine::Node* addBeside(engine::Node* opener, const std::string& name,
                        const std::function<engine::Node*()>& make) {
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

bool LayerMagicPairShop::init() {
    if (!openLayout(kShopSlot, 50))
        return false;
    engine::Node* panel = child<engine::Node>(nameFromTable(kGroupSlot));
    wire(widgetAt(panel, kCloseSlot), 0);
    setTextAt(panel, nameFromTable(kTitleTextSlot), 499);
    for (int k = 1; k <= kPacks; ++k)
        wire(engine::findChild<engine::ui::Widget>(
                 panel, nameFromTable(507) + "/Node" + std::to_string(k) + "/" + nameFromTable(44)),
             k);
    return true;
}

// The pack is paid and granted on the purchase road, which may complete after a relaunch: the
// request carries magic pair as the pack's destination.
void LayerMagicPairShop::onButton(engine::ui::Widget*, int tag) {
    if (tag < 1 || tag > kPacks)
        return closeWith(163, 183, false);
    playEffect(kSoundButton);
    LayerMiniGamePackReward::type = LayerMiniGamePackReward::kMagicPair;
    PurchaseRegistry::requestPurchase(kProductBase + tag, LayerMiniGamePackReward::type);
}

bool LayerMagicPairHelp::init() {
    if (!openLayout(kHelpSlot, 108))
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

void LayerMagicPairHelp::onButton(engine::ui::Widget*, int) {
    closeWith(120, 140, false);
}

bool LayerMagicPairQuit::init() {
    if (!openLayout(kQuitSlot, 20))
        return false;
    engine::Node* panel = child<engine::Node>(slotPath(kGroupSlot, kPanelSlot));
    wire(widgetAt(panel, kCloseSlot), 0);
    setTextAt(wire(widgetAt(panel, 2946), 0), "Text", 514);
    setTextAt(wire(widgetAt(panel, 1005), 1), "Text", 513);
    setTextAt(panel, nameFromTable(8), 512, 2);
    setTextAt(panel, nameFromTable(6) + "/Text", 511);
    return true;
}

// Leaving refunds nothing and keeps the level: the board goes at once, a new entry screen follows
// as the popup goes.
void LayerMagicPairQuit::onButton(engine::ui::Widget*, int tag) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    engine::Node* parent = getParent();
    if (tag != 1 || !parent)
        return;
    if (engine::Node* board = parent->getChildByName(nameFromTable(LayerMagicPairGame::kNameSlot)))
        board->removeFromParentAndCleanup(true);
    const int z = getLocalZOrder();
    callAfterDelay(
        parent,
        [parent, z] {
            addNamedPopup(
                parent, nameFromTable(LayerMagicPairStart::kNameSlot),
                [] { return LayerMagicPairStart::create(); }, z);
        },
        kPopupCloseSeconds);
}

bool LayerMagicPairRestart::init() {
    if (!openLayout(kRestartSlot, 20))
        return false;
    engine::Node* panel = child<engine::Node>(slotPath(kGroupSlot, kPanelSlot));
    wire(widgetAt(panel, kCloseSlot), 0);
    setTextAt(wire(widgetAt(panel, 13), 1), "Text", 510);
    setTextAt(panel, nameFromTable(1014), 509, 3);
    setTextAt(panel, nameFromTable(6) + "/Text", 499);
    return true;
}

void LayerMagicPairRestart::onButton(engine::ui::Widget*, int) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    LayerMagicPairStart::resetData();
    if (engine::Node* parent = getParent())
        if (auto* start = dynamic_cast<LayerMagicPairStart*>(
                parent->getChildByName(nameFromTable(LayerMagicPairStart::kNameSlot))))
            start->refreshDisplay();
}

bool LayerMagicPairWin::init() {
    if (!engine::Layer::init() || !openPopupLayout(this, nameFromTable(kWinSlot), 180).root)
        return false;
    playEffect("everyonebl_add_north");
    removeNodeAfter(this, 3);
    return true;
}

bool LayerMagicPairLevelWin::init() {
    const std::string group = nameFromTable(153) + "/";
    if (!initPanel(nameFromTable(kLevelWinSlot), 275,
                   {group + nameFromTable(88), group + nameFromTable(84), group + nameFromTable(86),
                    group + slotPath(91, 92)}))
        return false;
    setTextAt(root(), group + nameFromTable(82), 499);
    creditAndShow(
        NodeMagicPairTicket::takeCount(), [](int tickets) { LayerMagicPairStart::addTickets(tickets); },
        [] {
            return PanelProgress{LayerMagicPairStart::playableLevels(),
                                 LayerMagicPairStart::hasTicketsForLevel()};
        });
    return true;
}
