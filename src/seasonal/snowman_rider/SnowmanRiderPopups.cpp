/*
 * Draws the popups that stand around the ride and carries a bought pack from purchase to
 * inventory. The offer popup shows the current pack and has SnowmanRiderState request it. When the
 * purchase comes back, onPackBought takes the kept pack and grants it first, and only then touches
 * the scene to swap the offer for the completion popup. The completion popup merely animates
 * rewards already paid, so closing it early loses nothing. The win-dialog panel feeds tickets into
 * the same saved state.
 */
#include "seasonal/snowman_rider/SnowmanRiderPopups.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/PriceCaption.h"
#include "app/PurchaseRegistry.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "play/CoinCounter.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"
#include "seasonal/snowman_rider/LayerSnowmanRider.h"
#include "store/GrantedRewardFlight.h"

namespace {
using S = SnowmanRiderState;
constexpr float kIconScale = 0.8f;
constexpr float kFlightScale = 0.6f;

std::string name(int slot) {
    return nameFromTable(slot);
}
// With the default of -1 the text is set unwrapped; a value of 0 or more goes to the wrapping
// setter.
void setText(engine::Node* root, int slot, int id, int lines = -1) {
    engine::Node* label = engine::findChild<engine::Node>(root, name(slot));
    if (lines < 0)
        setLabelTextById(label, id);
    else
        setLabelTextByIdWrapped(label, id, lines);
}
}  // namespace

// An entry of the result stays null when the frame is missing, the kind is negative or no icon was
// made, so test an entry before using it. The icons become children of their frames, and a second
// call on the same panel would add new icons on top of the old ones.
std::array<engine::Node*, RiderPack::kRewards> showRiderPack(engine::Node* panel, const RiderPack& pack) {
    std::array<engine::Node*, RiderPack::kRewards> icons{};
    for (size_t i = 0; i < RiderPack::kRewards; ++i) {
        auto* frame = engine::findChild<engine::Node>(panel, name(40) + std::to_string(i));
        const int kind = pack.kinds[i];
        engine::Node* icon = frame && kind >= 0 ? RewardIcons::createItemIcon(static_cast<GameItem>(kind),
                                                                              pack.counts[i], 0, false)
                                                : nullptr;
        if (!icon)
            continue;
        icon->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        icon->setScale(kIconScale);
        frame->addChild(icon);
        icons[i] = icon;
    }
    return icons;
}

bool LayerSnowmanRiderHelp::init() {
    if (!openLayout(4074, 108))
        return false;
    setText(root(), 71, 611, 3);
    setText(root(), 72, 612, 2);
    setText(root(), 73, 613, 3);
    wire(child<engine::ui::Widget>(name(12)), 0);
    return true;
}

void LayerSnowmanRiderHelp::onButton(engine::ui::Widget* /*widget*/, int /*tag*/) {
    closeWith(120, 140, false);
}

bool LayerSnowmanRiderPopup::init() {
    if (!openLayout(4052, 50))
        return false;
    setText(root(), 30, 609);
    setText(root(), 64, 610, 3);
    showRiderPack(root(), S::currentPack());
    wire(child<engine::ui::Widget>(name(12)), 0);
    auto* offer = wire(child<engine::ui::Widget>(name(44)), 1);
    setLabelText(engine::findChild<engine::Node>(offer, "Text"), priceCaption(S::kPriceCents));
    // Reopening the popup while a purchase is on its way, or after the stage's pack was bought,
    // shows the offer disabled.
    if (offer)
        offer->setEnabled(!S::isBought() && !S::requestOnItsWay());
    return true;
}

void LayerSnowmanRiderPopup::onButton(engine::ui::Widget* widget, int tag) {
    if (tag == 0) {
        closeWith(80, 100, false);
        return;
    }
    playEffect(kSoundButton);
    // One request for the offer, refused while one is on its way; the purchase that comes back pays
    // the pack kept with it.
    widget->setEnabled(false);
    S::requestPack();
}

bool LayerSnowmanRiderComplete::init(const RiderPack& pack) {
    if (!openLayout(4062, 20))
        return false;
    pack_ = pack;
    icons_ = showRiderPack(root(), pack_);
    auto* claim = wire(child<engine::ui::Widget>(name(13)), 0);
    setLabelTextById(engine::findChild<engine::Node>(claim, "Text"), 3);
    // Language 0 shows the node of slot 6 in place of the text title; other languages show the
    // text.
    const bool western = currentLanguage() == 0;
    auto* title = child<engine::Node>(name(30));
    setLabelTextById(title, 17);
    showIf(title, !western);
    showIf(child<engine::Node>(name(6)), western);
    return true;
}

// Nothing is granted here. The button is disabled first so that a second tap cannot replay the
// flights. They run on the parent scene, not on this popup, and the start positions are read while
// the icons are still in place, before the popup closes.
void LayerSnowmanRiderComplete::onButton(engine::ui::Widget* widget, int /*tag*/) {
    widget->setEnabled(false);
    engine::Node* scene = getParent();
    for (size_t i = 0; i < RiderPack::kRewards; ++i) {
        if (!icons_[i])
            continue;
        const engine::Vec2 from = icons_[i]->convertToWorldSpace({});
        const auto item = static_cast<GameItem>(pack_.kinds[i]);
        if (item == GameItem::Coins)
            CoinCounter::showPaidCoinsEffect(scene, scene->convertToNodeSpace(from),
                                             scene->convertToNodeSpace(CoinCounter::endPos()),
                                             pack_.counts[i]);
        else
            flyGrantedReward(scene, item, pack_.counts[i], from, kFlightScale);
    }
    closeWith(80, 100, false);
}

// The grant comes before the check for a scene, so a purchase that completes with no scene is
// still paid and only its display is skipped.
void LayerSnowmanRiderComplete::onPackBought(engine::Node* scene, const Purchase& /*purchase*/) {
    const RiderPack pack = S::takeOfferedPack();
    if (pack.empty()) {
        engine::log("snowman_rider", "a pack was bought with nothing on offer");
        return;
    }
    S::grantPack(pack);
    // A purchase can complete late. A pack kept at stage 3 that arrives at stage 4 is granted but
    // leaves stage 4 unbought, so that stage's own pack can still be sold.
    if (pack.stage == S::stage() && S::rideOver())
        S::setBought();
    if (!scene)
        return;
    if (LayerSnowmanRider* rider = LayerSnowmanRider::find(scene))
        rider->refreshDisplay();
    // Removing a completion popup left from an earlier unit keeps a single one under this name.
    scene->removeChildByName(kChildName);
    if (auto* popup = create(pack))
        scene->addChild(popup, 0, kChildName);
    scene->removeChildByName(name(LayerSnowmanRider::kPopupNameSlot));
}

bool LayerSnowmanRiderIntro::init() {
    const auto under = [](std::initializer_list<int> slots) { return name(153) + "/" + slotPath(slots); };
    if (!initPanel(name(4034), 275, {under({88}), under({84}), under({86}), under({91, 92})},
                   {.badgeAtWrap = true}))
        return false;
    setLabelTextById(engine::findChild<engine::Node>(root(), under({82})), 609);
    // Progress is passed as a callback, so the ticket count is read when it is called and not when
    // this line runs.
    creditAndShow(NodeSnowmanRiderTicket::takeCount(), S::addTickets, [] {
        return PanelProgress{S::ticketProgress(), S::hasEnoughTickets()};
    });
    return true;
}
