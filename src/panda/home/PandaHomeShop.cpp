/*
 * Runs the shop's three reward packs: pack 0 is bought, packs 1 and 2 are claimed. Goods are
 * granted and flags set before any animation, so the flights only show what the player already
 * owns. A purchase goes through onPackBought, which pays and adds the completion popup; that
 * popup's button flies the goods, refreshes the open screens, closes and lets the shop play its
 * unlock. A claim is decided in claimPack and shown by showClaimedGoods, and claiming both packs
 * resets the shop.
 */
#include "panda/home/PandaHomeShop.h"

#include <string>
#include <vector>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "panda/PandaScreens.h"
#include "panda/home/LayerPandaHome.h"
#include "panda/home/PandaHomeChapters.h"
#include "panda/home/PandaHomeRules.h"
#include "panda/home/PandaHomeState.h"
#include "play/CoinCounter.h"

namespace {
using State = PandaHomeState;
namespace Rules = PandaHomeRules;

constexpr int kShopSlot = 2367;
constexpr int kCompleteSlot = 2381;
constexpr int kBoughtSlot = 3;

// The flag of each pack: bought (pack 0), claimed (packs 1 and 2).
int flagSlot(int pack) {
    // Packs 0, 1 and 2 use flags 3, 4 and 5.
    return kBoughtSlot + pack;
}

const std::array<ShownReward, 3>& packItems(int pack) {
    return State::shopRewardItems[static_cast<std::size_t>(pack)];
}

engine::Node* popupOf(engine::Node* root) {
    return find(root, slotPath({3, 4}));
}

// Flies a pack's goods, granted already: its coins from the point, the rest from their holders.
void showPackFlights(engine::Node* host, engine::Node* packNode, int pack, engine::Vec2 coinsFrom,
                     const std::string& holderSlotName, int firstHolder) {
    std::vector<RewardFlight> flights;
    // Holders are matched to goods by position: the shop numbers them from 1 and the completion
    // popup from 0, so the item at index 2 flies from holder 3 or holder 2. A change in the order
    // of the pack's items moves the start points too.
    const auto& items = packItems(pack);
    for (std::size_t j = 0; j < items.size(); ++j) {
        const engine::Vec2 from =
            items[j].item == GameItem::Coins
                ? coinsFrom
                : worldCentre(
                      find(packNode, holderSlotName + std::to_string(static_cast<int>(j) + firstHolder)));
        flights.push_back({items[j], from});
    }
    showGrantedRewards(host, flights, 0, 0.2f, 0.6f);
}
}  // namespace

void openPandaHomeTicketShop(engine::Node* parent) {
    addNamedPopup(parent, nameFromTable(LayerPandaHomeTicketShop::kNameSlot),
                  [] { return LayerPandaHomeTicketShop::create(); });
}

void refreshPandaHomeScreens(engine::Node* parent) {
    // Either screen may be absent; only those found under the parent are updated.
    if (auto* board = childOf<LayerPandaHome>(parent, LayerPandaHome::kNameSlot))
        board->refreshDisplay();
    if (auto* chapters = childOf<LayerPandaHomeChapters>(parent, LayerPandaHomeChapters::kNameSlot))
        chapters->refreshTicketCount();
}

// Ticket shop ----------------------------------------------------------------------------------------

bool LayerPandaHomeTicketShop::init() {
    if (!initShop(kShopSlot, kProduct, kPriceCents))
        return false;
    engine::Node* title = find(panel(), nameFromTable(30));
    setLabelTextById(title, 653);
    showTitleByLanguage(find(panel(), nameFromTable(6)), title);
    for (int pack = 0; pack < 3; ++pack) {
        const auto& items = packItems(pack);
        for (std::size_t j = 0; j < items.size(); ++j) {
            engine::Node* icon = addIcon(find(packPanel(pack), named(184, static_cast<int>(j) + 1)), items[j],
                                         18, false, 0.6f);
            if (engine::Node* text = find(icon, "Text"))
                text->setScale(1.2f);
        }
    }
    refreshDisplay();
    return true;
}

bool LayerPandaHomeTicketShop::packDone(int pack) const {
    return State::slotDone(flagSlot(pack));
}

// Decided and saved in the tap: the claim, its goods, and the packs starting again after both.
LayerPackRowShop::Claim LayerPandaHomeTicketShop::claimPack(int pack) {
    // A pack already claimed returns an empty claim here, so a repeated tap does not pay twice.
    if (State::slotDone(flagSlot(pack)))
        return {};
    State::markSlotDone(flagSlot(pack));
    for (const ShownReward& reward : packItems(pack))
        Rules::grant(reward);
    // Read after this claim's own flag is set, so the second of the two claims triggers the
    // restart: with flag 4 set, claiming pack 2 sets flag 5 and both are done. The flag of pack 0
    // plays no part.
    const bool restart = State::slotDone(flagSlot(1)) && State::slotDone(flagSlot(2));
    if (restart)
        State::resetShopPacks();
    return {true, restart};
}

void LayerPandaHomeTicketShop::showClaimedGoods(int pack) {
    const float wide = isWideLayout() ? 80 : 0;
    // Coins start from a fixed point for each pack, moved 80 to the right on wide layouts: pack 1
    // from x 542.53, or 622.53 when wide.
    const engine::Vec2 coinsFrom =
        pack == 1 ? engine::Vec2(542.53f + wide, 324.81f) : engine::Vec2(657.8f + wide, 200);
    showPackFlights(getParent(), packPanel(pack), pack, coinsFrom, nameFromTable(184), 1);
}

void LayerPandaHomeTicketShop::refreshScreens(engine::Node* parent) {
    refreshPandaHomeScreens(parent);
}

// Purchase complete ------------------------------------------------------------------------------------

bool LayerPandaHomeShopComplete::init() {
    if (!openLayout(kCompleteSlot, 20))
        return false;
    engine::Node* popup = popupOf(root());
    auto* collect = wire(engine::findChild<engine::ui::Widget>(popup, nameFromTable(13)), 0);
    setLabelTextById(find(collect, "Text"), 3);
    setLabelTextById(find(popup, nameFromTable(6) + "/Text"), 17);
    const auto& items = packItems(0);
    // The first item appears only as an amount in its own label, so the icon loop below starts at
    // 1.
    setLabelText(find(popup, nameFromTable(194)), LocalText::formatThousands(items[0].count));
    for (std::size_t j = 1; j < items.size(); ++j) {
        engine::Node* icon = addIcon(find(popup, named(40, static_cast<int>(j))), items[j], 5, true, 0.75f);
        if (engine::Node* count = find(icon, nameFromTable(194)))
            count->setScale(1.3f);
    }
    return true;
}

void LayerPandaHomeShopComplete::onButton(engine::ui::Widget* widget, int) {
    playEffect(kSoundButton);
    // Disabled at once, since a second tap during the delay would start the flights and the
    // closing again.
    widget->setEnabled(false);
    const float wide = isWideLayout() ? 80 : 0;
    showPackFlights(getParent(), popupOf(root()), 0, {640 + wide, 310}, nameFromTable(40), 0);
    // The popup stays open for 1.6 seconds while the goods fly, and only then are the counts on
    // the other screens refreshed.
    callAfterDelay(
        this,
        [this] {
            engine::Node* parent = getParent();
            refreshPandaHomeScreens(parent);
            closeWith(80, 100, false, 0.5f);
            // This delay runs on the parent because the popup itself is closing; the lambda
            // captures the parent and not this popup.
            callAfterDelay(
                parent,
                [parent] {
                    // Looked up again when the delay ends, as the shop may have been closed in the
                    // meantime.
                    if (auto* shop =
                            childOf<LayerPandaHomeTicketShop>(parent, LayerPandaHomeTicketShop::kNameSlot))
                        shop->playUnlock();
                },
                0.5f);
        },
        1.6f);
}

// Static, so it needs no open popup: the goods are granted and the pack is flagged even when there
// is no scene, and only the completion popup is left out then.
void LayerPandaHomeShopComplete::onPackBought(engine::Node* scene, const Purchase&) {
    for (const ShownReward& reward : packItems(0))
        Rules::grant(reward);
    State::markSlotDone(kBoughtSlot);
    refreshPandaHomeScreens(scene);
    if (scene)
        scene->addChild(create(), 0, kName);
}
