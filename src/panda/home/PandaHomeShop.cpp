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
constexpr float kClaimWait = 1.4f;
constexpr float kRestartWait = 2.1167f;

// The flag of each pack: bought (pack 1), claimed (packs 2 and 3).
int flagSlot(int pack) {
    return kBoughtSlot + pack - 1;
}

const std::array<ShownReward, 3>& packItems(int pack) {
    return State::shopRewardItems[static_cast<std::size_t>(pack - 1)];
}

engine::Node* popupOf(engine::Node* root) {
    return find(root, slotPath({3, 4}));
}

// Flies a pack's goods, granted already: its coins from the point, the rest from their holders.
void showPackFlights(engine::Node* host, engine::Node* packNode, int pack, engine::Vec2 coinsFrom,
                     const std::string& holderSlotName, int firstHolder) {
    std::vector<RewardFlight> flights;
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
    if (auto* board = childOf<LayerPandaHome>(parent, LayerPandaHome::kNameSlot))
        board->refreshDisplay();
    if (auto* chapters = childOf<LayerPandaHomeChapters>(parent, LayerPandaHomeChapters::kNameSlot))
        chapters->refreshTicketCount();
}

// Ticket shop ----------------------------------------------------------------------------------------

engine::Node* LayerPandaHomeTicketShop::pack(int pack) const {
    return find(popupOf(root()), named(181, pack));
}

engine::ui::Widget* LayerPandaHomeTicketShop::packButton(int pack) const {
    return engine::findChild<engine::ui::Widget>(this->pack(pack), nameFromTable(44));
}

bool LayerPandaHomeTicketShop::init() {
    if (!openLayout(kShopSlot, 50))
        return false;
    engine::Node* popup = popupOf(root());
    close_ = wire(engine::findChild<engine::ui::Widget>(popup, nameFromTable(12)), 0);
    engine::Node* title = find(popup, nameFromTable(30));
    setLabelTextById(title, 653);
    showTitleByLanguage(find(popup, nameFromTable(6)), title);
    for (int k = 1; k <= 3; ++k) {
        engine::ui::Widget* button = wire(packButton(k), k);
        for (const std::string& mark : {std::string("lock"), std::string("btn"), nameFromTable(183)})
            showIf(find(button, mark), false);
        if (k > 1)
            setLabelTextById(find(button, "Text"), 322);
        const auto& items = packItems(k);
        for (std::size_t j = 0; j < items.size(); ++j) {
            engine::Node* icon =
                addIcon(find(pack(k), named(184, static_cast<int>(j) + 1)), items[j], 18, false, 0.6f);
            if (engine::Node* text = find(icon, "Text"))
                text->setScale(1.2f);
        }
    }
    refreshDisplay();
    return true;
}

void LayerPandaHomeTicketShop::refreshDisplay() {
    const bool bought = State::slotDone(kBoughtSlot);
    for (int k = 1; k <= 3; ++k) {
        const bool done = State::slotDone(flagSlot(k));
        engine::ui::Widget* button = packButton(k);
        if (button)
            button->setEnabled(!done);
        showIf(find(button, "btn"), !done);
        showIf(find(button, nameFromTable(183)), done);
        if (k > 1)
            showIf(find(button, "lock"), !bought);
    }
}

void LayerPandaHomeTicketShop::playUnlock() {
    refreshDisplay();
    if (timeline())
        timeline()->gotoFrameAndPlay(110, 129, false);
}

void LayerPandaHomeTicketShop::onButton(engine::ui::Widget* widget, int tag) {
    if (tag == 0) {
        widget->setEnabled(false);
        closeWith(230, 250, false);
        return;
    }
    if (tag == 1) {
        playEffect(kSoundButton);
        PurchaseRegistry::requestPurchase(kProduct);
        return;
    }
    if (!State::slotDone(kBoughtSlot)) {
        shakeLock(tag);
        return;
    }
    claim(tag);
}

void LayerPandaHomeTicketShop::shakeLock(int pack) {
    playEffect("everyonebl_mot_cascading");
    bool& shaking = shaking_[static_cast<std::size_t>(pack - 2)];
    engine::Node* lock = find(packButton(pack), "lock");
    if (shaking || !lock)
        return;
    shaking = true;
    const bool second = pack == 2;
    lock->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.3f), engine::RotateTo::create(0.1333f, second ? -20.0f : -16.0f),
         engine::RotateTo::create(0.2f, second ? 16.0f : 12.0f),
         engine::RotateTo::create(0.1667f, second ? -10.0f : -6.0f),
         engine::RotateTo::create(0.1f, second ? 5.0f : 3.0f), engine::RotateTo::create(0.0667f, 0),
         engine::CallFunc::create([&shaking] { shaking = false; })}));
}

void LayerPandaHomeTicketShop::claim(int pack) {
    if (State::slotDone(flagSlot(pack)))
        return;
    playEffect(kSoundButton);
    if (close_)
        close_->setEnabled(false);
    engine::ui::Widget* button = packButton(pack);
    // Decided and saved in the tap: the claim, its goods, and the packs starting again after both.
    State::markSlotDone(flagSlot(pack));
    for (const ShownReward& reward : packItems(pack))
        Rules::grant(reward);
    const bool restart = State::slotDone(4) && State::slotDone(5);
    if (restart)
        State::resetShopPacks();
    if (button)
        button->setEnabled(false);
    showIf(find(button, "btn"), false);
    showIf(find(button, nameFromTable(183)), true);
    const float wide = isWideLayout() ? 80 : 0;
    const engine::Vec2 coinsFrom =
        pack == 2 ? engine::Vec2(542.53f + wide, 324.81f) : engine::Vec2(657.8f + wide, 200);
    showPackFlights(getParent(), this->pack(pack), pack, coinsFrom, nameFromTable(184), 1);
    if (restart) {
        callAfterDelay(
            this, [this] { timeline()->gotoFrameAndPlay(150, 173, false); }, kClaimWait);
        callAfterDelay(
            this,
            [this] {
                refreshDisplay();
                timeline()->gotoFrameAndPlay(173, 196, false);
            },
            kClaimWait + 0.3833f);
    }
    callAfterDelay(
        this,
        [this] {
            if (close_)
                close_->setEnabled(true);
            refreshPandaHomeScreens(getParent());
        },
        restart ? kRestartWait : kClaimWait);
}

// Purchase complete ------------------------------------------------------------------------------------

bool LayerPandaHomeShopComplete::init() {
    if (!openLayout(kCompleteSlot, 20))
        return false;
    engine::Node* popup = popupOf(root());
    auto* collect = wire(engine::findChild<engine::ui::Widget>(popup, nameFromTable(13)), 0);
    setLabelTextById(find(collect, "Text"), 3);
    setLabelTextById(find(popup, nameFromTable(6) + "/Text"), 17);
    const auto& items = packItems(1);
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
    widget->setEnabled(false);
    const float wide = isWideLayout() ? 80 : 0;
    showPackFlights(getParent(), popupOf(root()), 1, {640 + wide, 310}, nameFromTable(40), 0);
    callAfterDelay(
        this,
        [this] {
            engine::Node* parent = getParent();
            refreshPandaHomeScreens(parent);
            closeWith(80, 100, false, 0.5f);
            callAfterDelay(
                parent,
                [parent] {
                    if (auto* shop =
                            childOf<LayerPandaHomeTicketShop>(parent, LayerPandaHomeTicketShop::kNameSlot))
                        shop->playUnlock();
                },
                0.5f);
        },
        1.6f);
}

void LayerPandaHomeShopComplete::onPackBought(engine::Node* scene, const Purchase&) {
    for (const ShownReward& reward : packItems(1))
        Rules::grant(reward);
    State::markSlotDone(kBoughtSlot);
    refreshPandaHomeScreens(scene);
    if (scene)
        scene->addChild(create(), 0, kName);
}
