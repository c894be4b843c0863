/*
 * Sells the journey's boosts and shows what was bought. A tap on a boost item opens an offer,
 * whose buttons request a purchase; onPackBought later grants the whole pack and opens the
 * complete popup, and closing that one opens the gift popup. The popups are created without
 * arguments, so the bought pack reaches the complete popup through its static buyIndex, which must
 * be set before it opens. The boost items refresh themselves every second from the manager's
 * timers.
 */
#include "dice/asiajourney/AsiaJourneyShop.h"

#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/ProcessState.h"
#include "app/UiUtilities.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/AsiaJourneyScreens.h"
#include "engine/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"

namespace {
using M = AsiaJourneyManager;

constexpr int kExtraOfferSlot = 1925;
constexpr int kSuperOfferSlot = 1940;
constexpr int kExtraCompleteSlot = 2048;
constexpr int kSuperCompleteSlot = 2058;
constexpr int kGiftSlot = 2068;
// Slots 0 to 2 serve packs of three rewards and 3 to 6 packs of four, which is what firstSlot
// selects.
constexpr int kRewardSlots = 7;
constexpr int kPictureSlot = 1830;
constexpr const char* kSuperDicePicture = "loop/moist/hometown/conf_progress.png";

// Casts without a check, so a number in the table below must be a valid GameItem.
constexpr GameItem item(int value) {
    return static_cast<GameItem>(value);
}

// Messages 90..95. Pack 95 shows and grants 5 of GameItem 3.
const std::array<AsiaJourneyPack, 6> kPacks = {{
    {{{item(2), 5}, {item(1), 3}, {GameItem::AsiaDice, 5}}, 0},
    {{{item(0), 4}, {item(3), 4}, {GameItem::AsiaDice, 9}}, 0},
    {{{item(0), 5}, {item(1), 5}, {item(6), 5}, {GameItem::AsiaDice, 15}}, 3},
    {{{item(4), 2}, {item(1), 2}, {GameItem::AsiaDice, 6}}, 0},
    {{{item(0), 3}, {item(3), 3}, {GameItem::AsiaDice, 12}}, 0},
    {{{item(0), 5}, {item(1), 4}, {item(3), 5}, {GameItem::AsiaDice, 20}}, 3},
}};

// The buyIndex values are static and outlive the popups, so a reset puts back the same defaults as
// in the header. The variable itself is never read; it exists so that its initializer registers
// the function at startup.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    LayerAsiaJourneyShopExtraCoinsComplete::buyIndex = 90;
    LayerAsiaJourneyShopSuperDiceComplete::buyIndex = 93;
});

std::string text(int row) {
    return LocalText::getCell(kAsiaJourneyTable, row);
}

template <typename T>
T* find(engine::Node* root, const std::string& name) {
    return engine::findChild<T>(root, name);
}

// Opens the popup on the parent under the name, once.
template <typename Popup>
void openOnce(engine::Node* parent, const std::string& name) {
    addNamedPopup(parent, name, [] { return Popup::create(); });
}
}  // namespace

// Messages are product numbers plus 50: 93 gives index 3, the first super dice pack. Any number
// outside 90 to 95 gives null. The pointer leads into the static table and is not the caller's to
// free.
const AsiaJourneyPack* AsiaJourneyShop::pack(int message) {
    const int k = message - (kFirstProduct + 50);
    return k >= 0 && k < static_cast<int>(kPacks.size()) ? &kPacks[static_cast<std::size_t>(k)] : nullptr;
}

void AsiaJourneyShop::onPackBought(engine::Node* scene, const Purchase& purchase) {
    const int message = purchase.product + 50;
    const AsiaJourneyPack* bought = pack(message);
    if (!bought)
        return;
    // Products 40 to 42 extend the extra coins, 43 to 45 the super dice.
    const bool extraCoins = purchase.product < kFirstSuperDiceProduct;
    // Everything the pack gives is granted here, with the purchase: the popups only show it.
    if (extraCoins)
        M::extendExtraCoins();
    else
        M::extendSuperDice();
    for (const ShownReward& reward : bought->rewards) {
        if (reward.item == GameItem::AsiaDice)
            M::addDice(reward.count);
        else
            InventoryManager::addItem(reward.item, reward.count);
    }
    // The gift comes on top of the pack's own dice: product 40 adds 5 and 5, 10 in all.
    M::addDice(kGiftDice);
    // This check must stay below the grants: a purchase that arrives without a scene is still paid
    // out in full and merely shows nothing.
    if (!scene)
        return;
    AsiaJourneyManager* main = M::openOn(scene);
    if (extraCoins) {
        // Set before the popup is opened, because its init reads the index to choose the rewards
        // it shows.
        LayerAsiaJourneyShopExtraCoinsComplete::buyIndex = message;
        openOnce<LayerAsiaJourneyShopExtraCoinsComplete>(scene,
                                                         LayerAsiaJourneyShopExtraCoinsComplete::kName);
        if (main)
            main->flyCoinsToMap();
        scene->removeChildByName(nameFromTable(LayerAsiaJourneyExtraDice::kNameSlot));
    } else {
        LayerAsiaJourneyShopSuperDiceComplete::buyIndex = message;
        openOnce<LayerAsiaJourneyShopSuperDiceComplete>(scene, LayerAsiaJourneyShopSuperDiceComplete::kName);
        if (main)
            main->refresh();
    }
}

// onPackBought removes the offer by this same name, so the two must change together.
void openAsiaJourneyExtraDice(engine::Node* parent) {
    openOnce<LayerAsiaJourneyExtraDice>(parent, nameFromTable(LayerAsiaJourneyExtraDice::kNameSlot));
}

void openAsiaJourneySuperDiceShop(engine::Node* parent) {
    openOnce<LayerAsiaJourneyShopSuperDice>(parent, LayerAsiaJourneyShopSuperDice::kName);
}

// Shared by both offers, which differ in layout, note text and first product. The three pack
// buttons get tags 1 to 3 and the close button tag 0, and onButton relies on that.
bool LayerAsiaJourneyOffer::initOffer(int layoutSlot, int textRow, int firstProduct) {
    if (!openLayout(layoutSlot, 20))
        return false;
    firstProduct_ = firstProduct;
    engine::Node* group = find<engine::Node>(root(), nameFromTable(3));
    // Language 0 shows one node as the title and every other language the text node, so exactly
    // one of the two conditions holds.
    showIf(find<engine::Node>(group, nameFromTable(6)), currentLanguage() == 0);
    engine::ui::Text* title =
        showIf(find<engine::ui::Text>(group, nameFromTable(30)), currentLanguage() != 0);
    setLabelText(title, text(0));
    setLabelTextWrapped(find<engine::ui::Text>(group, "first_note"), text(textRow), 2);
    setLabelText(find<engine::ui::Text>(group, "second_note"), text(6));
    for (int k = 1; k <= 3; ++k) {
        // Tags count from 1, but the layout's offer nodes count from 0.
        engine::Node* offer = find<engine::Node>(group, nameFromTable(508) + std::to_string(k - 1));
        setLabelText(find<engine::ui::Text>(offer, "Text"), text(45));
        wire(find<engine::ui::Widget>(offer, nameFromTable(44)), k);
    }
    wire(find<engine::ui::Widget>(group, nameFromTable(12)), 0);
    return true;
}

void LayerAsiaJourneyOffer::onButton(engine::ui::Widget* widget, int tag) {
    if (tag == 0) {
        // Disabled first, so that a second tap cannot start the closing again.
        widget->setEnabled(false);
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
        return;
    }
    playEffect(kSoundButton);
    // Tag 2 in the super dice offer asks for product 43 + 2 - 1 = 44. Nothing is granted here;
    // that waits for onPackBought.
    PurchaseRegistry::requestPurchase(firstProduct_ + tag - 1);
}

bool LayerAsiaJourneyExtraDice::init() {
    return initOffer(kExtraOfferSlot, 5, AsiaJourneyShop::kFirstProduct);
}

bool LayerAsiaJourneyShopSuperDice::init() {
    return initOffer(kSuperOfferSlot, 7, AsiaJourneyShop::kFirstSuperDiceProduct);
}

// Only displays the pack, since its rewards were granted with the purchase. It returns false when
// the layout does not open.
bool LayerAsiaJourneyPackComplete::initComplete(int layoutSlot, int textRow, int buyIndex) {
    if (!openLayout(layoutSlot, 20))
        return false;
    engine::Node* group = find<engine::Node>(root(), nameFromTable(3));
    setLabelText(find<engine::ui::Text>(group, nameFromTable(6)), text(62));
    setLabelText(find<engine::ui::Text>(group, "first_note"), text(textRow));
    engine::ui::Widget* button = wire(find<engine::ui::Widget>(group, nameFromTable(13)), 0);
    setLabelTextById(find<engine::ui::Text>(button, "Text"), 48);
    std::array<engine::Node*, kRewardSlots> slots{};
    for (int i = 0; i < kRewardSlots; ++i) {
        slots[static_cast<std::size_t>(i)] =
            find<engine::Node>(group, nameFromTable(2057) + std::to_string(i));
        // Every slot found is scaled, including those this pack leaves empty.
        if (engine::Node* slot = slots[static_cast<std::size_t>(i)])
            slot->setScale(0.6f);
    }
    const AsiaJourneyPack* shown = AsiaJourneyShop::pack(buyIndex);
    // An index without a pack still opens the popup, with its texts and button but no rewards.
    if (!shown)
        return true;
    // For message 92 this starts at 3 and its four rewards fill slots 3 to 6. A reward beyond the
    // last slot, or one whose slot is not in the layout, is left out.
    int i = shown->firstSlot;
    for (const ShownReward& reward : shown->rewards) {
        engine::Node* slot = i < kRewardSlots ? slots[static_cast<std::size_t>(i++)] : nullptr;
        if (engine::Node* node =
                slot ? RewardIcons::createRewardNode(reward.item, reward.count, 1, true, false, 1) : nullptr)
            slot->addChild(node);
    }
    return true;
}

void LayerAsiaJourneyPackComplete::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    // The delay runs on the parent and the function captures the parent alone, so the next popup
    // does not depend on this one, which is closing meanwhile.
    engine::Node* parent = getParent();
    callAfterDelay(
        parent,
        [parent] {
            openOnce<LayerAsiaJourneyShopCompleteDice>(parent, LayerAsiaJourneyShopCompleteDice::kName);
        },
        kPopupCloseSeconds);
}

bool LayerAsiaJourneyShopExtraCoinsComplete::init() {
    return initComplete(kExtraCompleteSlot, 20, buyIndex);
}

bool LayerAsiaJourneyShopSuperDiceComplete::init() {
    return initComplete(kSuperCompleteSlot, 21, buyIndex);
}

// Shows the gift dice after either kind of pack; they were added in onPackBought, so closing this
// popup grants nothing.
bool LayerAsiaJourneyShopCompleteDice::init() {
    if (!openLayout(kGiftSlot, 20))
        return false;
    engine::Node* group = find<engine::Node>(root(), nameFromTable(3));
    setLabelText(find<engine::ui::Text>(group, nameFromTable(6)), text(62));
    setLabelText(find<engine::ui::Text>(group, "first_note"), text(32));
    engine::ui::Widget* button = wire(find<engine::ui::Widget>(group, nameFromTable(13)), 0);
    setLabelTextById(find<engine::ui::Text>(button, "Text"), 48);
    // The tags 0 and 1 make no difference, as onButton ignores them and closes for both.
    wire(find<engine::ui::Widget>(group, nameFromTable(12)), 1);
    // The picture depends on the running boost and not on the pack, so an extra coins pack shows
    // the super dice too while that boost lasts.
    if (M::superDiceSecondsLeft() > 0)
        if (auto* picture = find<engine::ui::ImageView>(group, nameFromTable(kPictureSlot)))
            picture->loadTexture(kSuperDicePicture);
    return true;
}

void LayerAsiaJourneyShopCompleteDice::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

// The listener captures this item, while the button belongs to the layout and can outlive it, so
// the listener must go first. node_ still holds the layout node at this point, as members are
// released after the destructor's body.
ItemAsiaJourneyBoost::~ItemAsiaJourneyBoost() {
    if (button_)
        button_->addTouchEventListener(nullptr);
}

// Ties the item to a layout node it did not create. The item becomes a child of the parent, which
// keeps it alive, and it holds its own reference to the node. Neither argument may be null; the
// bind functions below check that.
void ItemAsiaJourneyBoost::bindWidget(engine::Node* node, engine::Node* parent) {
    node_ = node;
    holder_ = parent;
    timeline_ = playLayoutTimeline(node, nameFromTable(kind_.timelineSlot), 0, 0, false);
    parent->addChild(this, 0, kind_.name);
    button_ = find<engine::ui::Widget>(node, nameFromTable(95));
    if (button_) {
        button_->setTouchEnabled(true);
        button_->addTouchEventListener(
            [this](engine::Ref*, engine::ui::TouchEventType type) { onTouch(type); });
    }
    offerLook_ = find<engine::Node>(node, "offer_look");
    setLabelText(find<engine::ui::Text>(offerLook_, "Text"), text(29));
    timerLook_ = find<engine::Node>(node, "timer_look");
    time_ = find<engine::ui::Text>(timerLook_, "Text");
    tip_ = find<engine::Node>(node, nameFromTable(1854));
    // Scaled to nothing, the tip stays hidden until onTouch grows it.
    if (tip_)
        tip_->setScale(0);
    setLabelTextWrapped(find<engine::ui::Text>(tip_, "Text"), text(kind_.tipRow), 2);
    // Called at once, as the scheduled refresh first comes a second later.
    refresh();
    schedule([this](float) { refresh(); }, 1.0f, "tick_second");
}

int ItemAsiaJourneyBoost::secondsLeft() const {
    return kind_.extraCoins ? M::extraCoinsSecondsLeft() : M::superDiceSecondsLeft();
}

int ItemAsiaJourneyBoost::otherSecondsLeft() const {
    return kind_.extraCoins ? M::superDiceSecondsLeft() : M::extraCoinsSecondsLeft();
}

// A running boost always shows its time. An idle one hides while the other runs, and when both are
// idle the local minute decides: minute 23 ends in 3 and shows extra coins, minute 37 ends in 7
// and shows super dice.
void ItemAsiaJourneyBoost::refresh() {
    if (!node_)
        return;
    const int left = secondsLeft();
    showIf(offerLook_, left == 0);
    showIf(timerLook_, left > 0);
    if (left > 0)
        setLabelText(time_, formatClockShort(left));
    bool shown = true;
    if (left == 0) {
        const bool firstHalf = localMinute() % 10 <= 4;
        shown = otherSecondsLeft() == 0 && (kind_.extraCoins ? firstHalf : !firstHalf);
    }
    node_->setVisible(shown);
}

bool ItemAsiaJourneyBoost::isShown() const {
    return node_ && node_->isVisible();
}

// With the boost running and dice left, a tap shows only the tip. It opens the offer when the
// boost is idle, and also when it runs but the dice are used up, since the packs bring dice.
void ItemAsiaJourneyBoost::onTouch(engine::ui::TouchEventType type) {
    if (!applyPressStyle(button_, type))
        return;
    playEffect(kSoundButton);
    if (secondsLeft() > 0 && M::dice() > 0) {
        if (tip_) {
            // A repeated tap stops the earlier animation, so the tip's 0.2 seconds of growing, 2
            // of waiting and 0.2 of shrinking start over.
            tip_->stopAllActions();
            tip_->runAction(
                engine::Sequence::create({engine::ScaleTo::create(0.2f, 1), engine::DelayTime::create(2),
                                          engine::ScaleTo::create(0.2f, 0)}));
        }
        return;
    }
    // The offer is added beside the screen that holds the item, not inside it.
    engine::Node* parent = holder_ ? holder_->getParent() : nullptr;
    if (kind_.extraCoins)
        openAsiaJourneyExtraDice(parent);
    else
        openAsiaJourneySuperDiceShop(parent);
}

namespace {
// The items keep a reference to their Kind, not a copy, so these must live as long as the program;
// a temporary would leave the reference dangling.
constexpr ItemAsiaJourneyBoost::Kind kExtraCoins{"AsiaJourneyExtraCoins", 1905, 31, true};
constexpr ItemAsiaJourneyBoost::Kind kSuperDice{"AsiaJourneySuperDice", 1915, 44, false};
}  // namespace

ItemAsiaJourneyExtraCoins::ItemAsiaJourneyExtraCoins() : ItemAsiaJourneyBoost(kExtraCoins) {}
ItemAsiaJourneySuperDice::ItemAsiaJourneySuperDice() : ItemAsiaJourneyBoost(kSuperDice) {}

// Gives null when either node is missing. Otherwise the parent owns the item, and the returned
// pointer is good only while the item stays there.
ItemAsiaJourneyExtraCoins* bindAsiaJourneyExtraCoins(engine::Node* node, engine::Node* parent) {
    if (!node || !parent)
        return nullptr;
    ItemAsiaJourneyExtraCoins* item = ItemAsiaJourneyExtraCoins::create();
    item->bindWidget(node, parent);
    return item;
}

ItemAsiaJourneySuperDice* bindAsiaJourneySuperDice(engine::Node* node, engine::Node* parent) {
    if (!node || !parent)
        return nullptr;
    ItemAsiaJourneySuperDice* item = ItemAsiaJourneySuperDice::create();
    item->bindWidget(node, parent);
    return item;
}

// Accepts the null that bindAsiaJourneyExtraCoins may return and answers false for it.
bool asiaJourneyItemShown(const ItemAsiaJourneyExtraCoins* item) {
    return item && item->isShown();
}
