/*
 * Runs the event's shop, its merry-moments offers, and the popups that show what was bought. A
 * purchase enters through an onPackBought handler, which grants the goods first, redraws the open
 * screens and then builds the matching popup. The claim button therefore pays nothing: it sends
 * coins and icons flying to the corner, waits for them, then closes the popup and refreshes the
 * ticket counts. The merry-moments pack number travels from handler to popup in the static
 * buyIndex, so it must be set before create(). Shop flags and the shop's reward table come from
 * DecorateHomeState.
 */
#include "decorate/DecorateHomeShop.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "decorate/DecorateHomeRules.h"
#include "decorate/DecorateHomeState.h"
#include "decorate/DecorateScreens.h"
#include "engine/Actions.h"
#include "engine/Skeleton.h"
#include "play/CoinCounter.h"
#include "store/GrantedRewardFlight.h"

namespace {
using State = DecorateHomeState;
namespace Rules = DecorateHomeRules;
using decorate::find;
using decorate::findSlot;
using decorate::named;

// The item id handled as a coin sum: its amount goes to a label of the sub panel instead of the
// icon, and it is paid out by the coin effect instead of an icon flight.
constexpr int kBigCoins = 21;

engine::Node* popupOf(engine::Node* root) {
    return find(root, nameFromTable(3) + "/" + nameFromTable(4));
}

// The reward, paid already, flies from the world point to the coin corner after the delay.
void flyLater(engine::Node* host, const ShownReward& reward, engine::Vec2 fromWorld, float delay,
              float scale) {
    // Empty table entries (None, 0) end here, so callers can loop over a whole reward row without
    // testing its padding.
    if (!host || reward.item == GameItem::None || reward.count <= 0)
        return;
    // The delay runs on the host, not on the popup that asked for it, and the lambda copies the
    // reward and start point because the caller's values are gone by then.
    callAfterDelay(
        host,
        [host, reward, fromWorld, scale] {
            flyGrantedReward(host, reward.item, reward.count, fromWorld,
                             host->convertToWorldSpace(kRewardTarget), scale);
        },
        delay);
}

// Neither index is checked, so the caller keeps i below maxIndex[pack]. For pack 0 and i = 2 this
// gives item 21 with a count of 30000.
ShownReward merryReward(int pack, int i) {
    using Complete = LayerDecorateHomeMerryMomentsComplete;
    return {static_cast<GameItem>(
                Complete::gameItem[static_cast<std::size_t>(pack)][static_cast<std::size_t>(i)]),
            Complete::rewardCount[static_cast<std::size_t>(pack)][static_cast<std::size_t>(i)]};
}
}  // namespace

// Shop ------------------------------------------------------------------------------------------------

engine::Node* LayerDecorateHomeShop::open(engine::Node* parent) {
    return addNamedPopup(parent, nameFromTable(kNameSlot), [] { return create(); });
}

bool LayerDecorateHomeShop::init() {
    if (!initShop(173, kProduct, kPriceCents))
        return false;
    decorate::setTableText(decorate::languageTitle(panel()), 94);
    // The cat is decoration: a layout without its holder still opens the shop.
    if (engine::Node* holder = findSlot(panel(), 185)) {
        auto* cat = engine::SkeletonAnimation::create("wor_corner/wor_town/cat.skel",
                                                      "wor_corner/wor_town/cat.atlas", 0.6f);
        cat->setScale(0.6f);
        holder->addChild(cat, 3, "box_scissor");
        cat->setAnimation(0, "idle", true);
    }
    refreshDisplay();
    return true;
}

// Pack 0, the paid one, reads slot 3, and the free packs 1 and 2 read slots 4 and 5.
bool LayerDecorateHomeShop::packDone(int pack) const {
    return State::slotIsSet(3 + pack);
}

// The rules decide whether the claim counts and whether the row starts again; this only hands
// their answer on in the base class's type.
LayerPackRowShop::Claim LayerDecorateHomeShop::claimPack(int pack) {
    const Rules::ShopClaim claimed = Rules::claimShopOffer(pack);
    return {claimed.claimed, claimed.restarted};
}

void LayerDecorateHomeShop::showClaimedGoods(int pack) {
    engine::Node* host = getParent();
    if (!host)
        return;
    // Entry 0 of a row is the coin sum and goes to the coin effect; the entries after it fly as
    // icons.
    const auto& rewards = State::shopRewardItems[static_cast<std::size_t>(pack)];
    const engine::Vec2 coinsFrom(488 + decorate::wideShift(), pack == 1 ? 327.79f : 196);
    CoinCounter::showPaidCoinsEffect(host, coinsFrom, kRewardTarget, rewards[0].count);
    // Reward i starts from the node numbered i + 1, since number 1 belongs to the coins. Reward 3
    // leaves node 4 after 0.6 seconds.
    for (std::size_t i = 1; i < rewards.size(); ++i)
        flyLater(host, rewards[i],
                 decorate::worldCentre(find(packPanel(pack), named(184, static_cast<int>(i) + 1))),
                 0.2f * static_cast<float>(i), 0.5f);
}

void LayerDecorateHomeShop::refreshScreens(engine::Node* parent) {
    decorate::refreshTicketScreens(parent);
}

// Shop complete ---------------------------------------------------------------------------------------

bool LayerDecorateHomeShopComplete::init() {
    if (!openLayout(188, 20))
        return false;
    panel_ = popupOf(root());
    auto* claim = wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(13)), 0);
    setLabelTextById(find(claim, "Text"), 3);
    setLabelTextById(find(panel_, "Text"), 17);
    const auto& rewards = State::shopRewardItems[0];
    setLabelText(findSlot(panel_, 194), LocalText::formatThousands(rewards[0].count));
    // Here the coins have no numbered node, so reward i sits in the node numbered i. The fourth
    // entry of this row is empty and is not reached.
    for (int i = 1; i <= 2; ++i) {
        engine::Node* icon = decorate::addRewardIcon(find(panel_, named(40, i)),
                                                     rewards[static_cast<std::size_t>(i)], 5, true, 0.75f, 1);
        if (engine::Node* count = findSlot(icon, 194))
            count->setScale(1.3f);
    }
    return true;
}

void LayerDecorateHomeShopComplete::onButton(engine::ui::Widget* widget, int) {
    playEffect(kSoundButton);
    // The popup stays up for another 1.6 seconds; a second tap in that time would play the flights
    // again.
    widget->setEnabled(false);
    engine::Node* host = getParent();
    const auto& rewards = State::shopRewardItems[0];
    if (host) {
        CoinCounter::showPaidCoinsEffect(host, {640 + decorate::wideShift(), 295}, kRewardTarget,
                                         rewards[0].count);
        for (int i = 1; i <= 2; ++i)
            flyLater(host, rewards[static_cast<std::size_t>(i)],
                     decorate::worldCentre(find(panel_, named(40, i))), 0.2f * static_cast<float>(i), 0.6f);
    }
    // The last icon leaves after 0.4 seconds, so this wait gives it 1.2 seconds of flight before
    // the screens are redrawn and the popup closes.
    callAfterDelay(
        this,
        [this] {
            // The parent is read before closeWith, while the popup is still attached to it.
            engine::Node* parent = getParent();
            decorate::refreshTicketScreens(parent);
            closeWith(80, 100, false, 0.5f);
            // This second wait belongs to the parent, because the popup is closing and cannot be
            // relied on to run it.
            if (parent)
                callAfterDelay(
                    parent,
                    [parent] {
                        // The shop is looked up only when the wait ends, as the player may have
                        // closed it meanwhile; then no unlock is played.
                        if (auto* shop = decorate::childOf<LayerDecorateHomeShop>(
                                parent, LayerDecorateHomeShop::kNameSlot))
                            shop->playUnlock();
                    },
                    0.5f);
        },
        1.6f);
}

void LayerDecorateHomeShopComplete::onPackBought(engine::Node* scene, const Purchase&) {
    // Granting comes first and does not depend on the scene, so the goods are given even when
    // there is no scene to show a popup on.
    Rules::grantShopPack();
    decorate::refreshTicketScreens(scene);
    if (scene)
        if (auto* popup = create())
            scene->addChild(popup, 3, kName);
}

// Merry moments ---------------------------------------------------------------------------------------

engine::Node* LayerDecorateHomeMerryMomentsOffer::open(engine::Node* parent) {
    return addNamedPopup(parent, nameFromTable(kNameSlot), [] { return create(); });
}

bool LayerDecorateHomeMerryMomentsOffer::init() {
    if (!openLayout(200, 75))
        return false;
    callAfterDelay(
        this,
        [this] {
            // Once the opening has had its 1.25 seconds, frames 20 to 75 repeat for as long as the
            // popup is open.
            if (timeline())
                timeline()->gotoFrameAndPlay(20, 75, true);
        },
        1.25f);
    engine::Node* panel = popupOf(root());
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(12)), 0);
    // The tag given here picks the product in onButton: 1 to 3 for the numbered panels, 4 for the
    // separate one below, while 0 is kept for closing.
    for (int t = 1; t <= 3; ++t)
        wire(engine::findChild<engine::ui::Widget>(find(panel, named(40, t)), nameFromTable(44)), t);
    wire(engine::findChild<engine::ui::Widget>(findSlot(panel, 208), nameFromTable(44)), 4);
    return true;
}

void LayerDecorateHomeMerryMomentsOffer::onButton(engine::ui::Widget* widget, int tag) {
    if (tag == 0) {
        widget->setEnabled(false);
        closeWith(80, 100, false);
        return;
    }
    playEffect(kSoundButton);
    // Tag 1 asks for product 74 and tag 4 for 77; onPackBought subtracts the same base to get back
    // to packs 0 to 3.
    PurchaseRegistry::requestPurchase(LayerDecorateHomeMerryMomentsComplete::kFirstProduct + tag - 1);
}

// The number of rewards in each pack, not the last index. The item tables need it because id 0 is
// also a real reward, as in the second pack, so a zero does not mark the end.
const std::array<int, 4> LayerDecorateHomeMerryMomentsComplete::maxIndex = {3, 4, 4, 5};
const std::array<std::array<int, 5>, 4> LayerDecorateHomeMerryMomentsComplete::gameItem = {{
    {1, 62, 21, 0, 0},
    {3, 0, 62, 21, 0},
    {0, 1, 62, 21, 0},
    {1, 3, 0, 62, 21},
}};
// Read side by side with gameItem: the same pack and position give the count of that item. A
// change to one table needs the same change in the other and in maxIndex.
const std::array<std::array<int, 5>, 4> LayerDecorateHomeMerryMomentsComplete::rewardCount = {{
    {2, 5, 30000, 0, 0},
    {2, 1, 6, 50000, 0},
    {1, 2, 10, 80000, 0},
    {4, 2, 2, 21, 160000},
}};

bool LayerDecorateHomeMerryMomentsComplete::init() {
    // The pack is copied into the popup, so a later purchase that changes buyIndex leaves an open
    // popup as it is. An index outside the table shows pack 0.
    pack_ = buyIndex >= 0 && buyIndex < kPacks ? buyIndex : 0;
    if (!openLayout(210, 20))
        return false;
    engine::Node* panel = popupOf(root());
    auto* claim = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(13)), 0);
    setLabelTextById(find(claim, "Text"), 3);
    setLabelTextById(find(panel, "Text"), 17);
    // The layout holds a sub panel for each pack, numbered from 1, so pack 2 shows number 3 and
    // hides the others.
    for (int k = 1; k <= kPacks; ++k)
        showIf(find(panel, named(40, k)), k == pack_ + 1);
    subPanel_ = find(panel, named(40, pack_ + 1));
    for (int i = 0; i < maxIndex[static_cast<std::size_t>(pack_)]; ++i) {
        const ShownReward reward = merryReward(pack_, i);
        engine::Node* icon =
            decorate::addRewardIcon(find(subPanel_, named(116, i + 1)), reward, 15, true, 1, 1);
        engine::Node* count = findSlot(icon, 194);
        if (count)
            count->setScale(1.1f);
        // Three ways to show an amount: item 21 hides the icon's count and writes 30000 to the sub
        // panel's label, plain coins are written with thousands on the icon, and other items read
        // like "X5".
        if (toInt(reward.item) == kBigCoins) {
            showIf(count, false);
            if (icon)
                icon->setScale(0.55f);
            setLabelText(findSlot(subPanel_, 194), LocalText::formatThousands(reward.count));
        } else if (reward.item == GameItem::Coins) {
            setLabelText(count, LocalText::formatThousands(reward.count));
        } else {
            setLabelText(count, "X" + std::to_string(reward.count));
        }
    }
    return true;
}

void LayerDecorateHomeMerryMomentsComplete::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    engine::Node* host = getParent();
    const int rewards = maxIndex[static_cast<std::size_t>(pack_)];
    // Without a host there is nowhere to fly to, so the loop is skipped, but the popup still
    // closes below.
    for (int i = 0; host && i < rewards; ++i) {
        const ShownReward reward = merryReward(pack_, i);
        const engine::Vec2 from = decorate::worldCentre(find(subPanel_, named(116, i + 1)));
        if (toInt(reward.item) == kBigCoins || reward.item == GameItem::Coins) {
            const engine::Vec2 shift =
                toInt(reward.item) == kBigCoins ? engine::Vec2(145, 0) : engine::Vec2();
            // The coin effect takes its start in the host's own space, whereas flyLater takes a
            // world point, so only this branch converts it.
            CoinCounter::showPaidCoinsEffect(host, host->convertToNodeSpace(from) + shift, kRewardTarget,
                                             reward.count);
            continue;
        }
        // The delay follows the position in the pack, coins included: the reward at i = 2 leaves
        // after 0.9 seconds.
        flyLater(host, reward, from, 0.2f * static_cast<float>(i) + 0.5f, 0.5f);
    }
    // The wait grows with the pack: 2.1 seconds for three rewards and 2.5 for five, which is later
    // than the start of the last flight.
    callAfterDelay(
        this,
        [this] {
            engine::Node* parent = getParent();
            closeWith(80, 100, false, 0.41666666f);
            if (parent)
                callAfterDelay(
                    parent, [parent] { decorate::refreshTicketScreens(parent); }, 0.41666666f);
        },
        0.2f * static_cast<float>(rewards) + 1.5f);
}

void LayerDecorateHomeMerryMomentsComplete::onPackBought(engine::Node* scene, const Purchase& purchase) {
    buyIndex = purchase.product - kFirstProduct;
    // Must stay ahead of the loop, because buyIndex goes unchecked into the tables. Product 75
    // gives 1, and a product outside 74 to 77 grants nothing.
    if (buyIndex < 0 || buyIndex >= kPacks)
        return;
    for (int i = 0; i < maxIndex[static_cast<std::size_t>(buyIndex)]; ++i)
        Rules::grant(merryReward(buyIndex, i));
    decorate::refreshTicketScreens(scene);
    if (scene)
        if (auto* popup = create())
            scene->addChild(popup, 3, kName);
}
