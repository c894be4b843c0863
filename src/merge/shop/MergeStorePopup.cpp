/*
 * Runs the behaviour shared by the merge stores: it wires the buttons a store describes, sells
 * chests for coins, passes pack purchases on, and keeps the discount offer in step with the clock.
 * initStore records each button under its tag, and onButton looks the tag up again to choose the
 * action. refresh redraws the chest count and the offer from stored state, and runs at opening,
 * every second, after a chest is bought and when its flight ends.
 */
#include "merge/shop/MergeStorePopup.h"

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/screen/MergeWidgets.h"
#include "play/CoinWallet.h"
#include "play/HudItem.h"

namespace {
constexpr const char* kStoreSound = "everyonebl_exp_ancient";
constexpr const char* kChestSound = "everyonebl_str_lifetime";
constexpr const char* kArrivalEffect = "blow/sche_give.csb";
constexpr int kArrivalFrames = 30;
constexpr int kTipSlot = 4859;
constexpr int kFlyChestSlot = 4858;
constexpr engine::Vec2 kTipPosition{0, 175};
constexpr float kFlyScale = 0.5f;
constexpr float kFirstShrink = 0.4f;
constexpr float kFirstShrinkSeconds = 0.8f;
constexpr float kLastShrink = 0.1f;
constexpr float kTickSeconds = 1.0f;

// The paths every store layout shares, below its root.
std::string offerPath(int slot) {
    return slotPath({3, 4836, slot});
}
}  // namespace

// Only the window's end is stored, and the pause is worked out from it. With an end of 200,000,
// the time 190,000 gives 10,000 seconds left and 250,000 gives 0. At 286,400 a full day has passed
// since the end, so a new window is stored and 86,400 returned. Asking can therefore write the
// setting.
int MergeStorePopup::discountSecondsLeft() {
    const long long end = getIntSetting(kWindowKey, 0);
    const long long now = nowSeconds();
    // An end of 0 means no window was stored yet. An end more than a day ahead passes this test
    // but neither return below, and so also leads to a new window.
    if (end != 0 && now - end <= kWindowSeconds - 1) {
        const long long left = end - now;
        if (left <= 0)
            return 0;
        if (left <= kWindowSeconds)
            return static_cast<int>(left);
    }
    setIntSetting(kWindowKey, static_cast<int>(now + kWindowSeconds));
    return kWindowSeconds;
}

bool MergeStorePopup::initStore(const Spec& spec) {
    if (!openLayout(spec.layoutSlot, spec.openTo, kStoreSound))
        return false;
    setCloseSound(kStoreSound);
    flight_ = spec.flight;
    chestLabel_ = child<engine::Node>(slotPath({4835, 4847, 10}));
    countdown_ = child<engine::Node>(offerPath(4846) + "/Text");
    discountOnly_ = child<engine::Node>(offerPath(4852));
    afterDiscount_ = child<engine::Node>(offerPath(4853));
    discountButton_ = child<engine::Node>(offerPath(44));
    // Only buttons that wire accepts are recorded; onButton ignores a tag that is not in the map.
    for (const Button& what : spec.buttons)
        if (wire(child<engine::ui::Widget>(what.path), what.tag))
            buttons_[what.tag] = what;
    // Needs the nodes looked up above; it fills them at once, so the player does not wait a second
    // for the first tick.
    refresh();
    schedule([this](float dt) { tick(dt); }, kTickSeconds, "merge_store_tick");
    return true;
}

void MergeStorePopup::refresh() {
    setLabelText(chestLabel_, "x" + std::to_string(ItemMergeChest::count(0)));
    // Because this call may start a new window, an open store brings the offer back by itself when
    // the pause runs out.
    const int left = discountSecondsLeft();
    setLabelText(countdown_, formatCountdownLong(left));
    for (engine::Node* node : {discountOnly_, discountButton_})
        if (node)
            node->setVisible(left > 0);
    if (afterDiscount_)
        afterDiscount_->setVisible(left == 0);
}

void MergeStorePopup::tick(float /*dt*/) {
    refresh();
}

void MergeStorePopup::onButton(engine::ui::Widget* button, int tag) {
    const auto found = buttons_.find(tag);
    if (found == buttons_.end())
        return;
    const Button& what = found->second;
    // Closing leaves before the button sound below, as the popup has a close sound of its own.
    if (what.action == Action::Close) {
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
        return;
    }
    playEffect(kSoundButton);
    switch (what.action) {
        case Action::Chest:
            buyChest();
            break;
        case Action::Product:
            PurchaseRegistry::requestPurchase(what.value);
            break;
        case Action::Tip:
            showTip(button, what.value);
            break;
        case Action::Close:
            break;
    }
}

// The chest is the player's as soon as it is paid; the flight to the counter only shows it.
void MergeStorePopup::buyChest() {
    // Exactly 4000 coins are enough; with 3999 nothing is taken and the coin store is asked for
    // instead.
    if (CoinWallet::coins() < kChestPrice) {
        engine::NotificationCenter::instance().postNotification("show_coins_store");
        return;
    }
    playEffect(kChestSound);
    CoinWallet::addCoins(-kChestPrice);
    ItemMergeChest::addChests(1, 0);
    refresh();
    flyChest();
}

void MergeStorePopup::flyChest() {
    auto* holder = child<engine::Node>(flight_.holderPath);
    engine::Node* chest =
        holder ? engine::LayoutLoader::instance().createNode(nameFromTable(kFlyChestSlot)) : nullptr;
    // The chest is already paid and counted, so a missing node costs only the animation.
    if (!chest || !chestLabel_)
        return;
    holder->addChild(chest);
    chest->setScale(kFlyScale);
    // The label and the holder have different parents, so the point goes through world space to
    // become a position the chest can jump to inside the holder.
    const engine::Vec2 target =
        holder->convertToNodeSpace(chestLabel_->convertToWorldSpace(flight_.targetOnLabel));
    const bool effect = flight_.arrivalEffect;
    // Jump and shrinking run side by side, and the arrival step waits for the longer. For
    // LayerMergeStore that is 0.8 + 0.2 = 1.0 second against a jump of 0.9; for
    // LayerMergeStoreDiscount both take 1.25. RemoveSelf stands last so that the arrival step runs
    // before the chest is gone.
    chest->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::JumpTo::create(flight_.seconds, target, flight_.height, 1),
              engine::Sequence::create({engine::ScaleTo::create(kFirstShrinkSeconds, kFirstShrink),
                                        engine::ScaleTo::create(flight_.lastShrinkSeconds, kLastShrink)})}),
         engine::CallFunc::create([this, holder, target, effect] {
             refresh();
             if (effect)
                 playLayoutEffectOnce(holder, kArrivalEffect, target, kArrivalFrames, 0);
         }),
         engine::RemoveSelf::create()}));
}

// A second tap on the same button shows its text again in the tip already there.
void MergeStorePopup::showTip(engine::ui::Widget* button, int textId) {
    engine::Node* parent = button->getParent();
    if (!parent)
        return;
    // The cast gives null when no tip could be made or the child of that name is of another type;
    // then no text is shown.
    auto* tip = dynamic_cast<ItemMergeTips*>(addNamedPopup(
        parent, nameFromTable(kTipSlot),
        [] {
            ItemMergeTips* made = ItemMergeTips::create();
            if (made)
                made->setPosition(kTipPosition);
            return made;
        },
        1));
    if (tip)
        tip->show(localString(textId));
}
