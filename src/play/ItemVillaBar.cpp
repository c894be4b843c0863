/*
 * Shows a villa's placed count against its target and pays a gift when the target is met.
 * playCollectEffect() waits and calls refreshDisplay(true), which pays through
 * collectCompleteVilla() and passes the result on in giftToShow. showGift() then empties
 * giftToShow, refreshes the bar after a pause and opens the reward popup after another. giftToShow
 * is shared by all bars, so its villa number tells which bar may show it. refreshDisplay(false)
 * neither pays nor shows a gift.
 */
#include "play/ItemVillaBar.h"

#include <algorithm>
#include <vector>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "play/HudLinks.h"
#include "play/InventoryManager.h"

bool ItemVillaBar::bShowVillaGift = false;

namespace {
constexpr int kLayoutSlot = 791;
constexpr int kButtonSlot = 678;
constexpr int kBarSlot = 793;
// One row per villa, indexed by the gifts already collected. A target of 0 or less ends the
// collecting: villa 0 needs 24 for its first gift and then meets -1.
constexpr int kTargets[ItemVillaBar::kVillas][ItemVillaBar::kCollectSteps] = {
    {24, -1, 0, 0}, {29, -1, 0, 0}, {27, -1, 0, 0}, {26, -1, 0, 0}, {26, -1, 0, 0}};
constexpr int kGiftThresholds[] = {24, 29, 27, 26};
constexpr float kProgressSeconds = 0.3f;
constexpr float kCollectDelay = 1.3f;
constexpr float kRefreshDelay = 0.5f;
constexpr float kPlainWait = 1;
constexpr float kGiftWait = 2.4f;
constexpr int kBoosterMinutes = 30;

std::string placedKey(int villa) {
    return "furnitureIndex_" + std::to_string(villa);
}
std::string collectedKey(int villa) {
    return "villaCollectTimes_" + std::to_string(villa);
}

bool isVilla(int villa) {
    return villa >= 0 && villa < ItemVillaBar::kVillas;
}

// Coins come to 5000, 6000, 7000 or 8000, and the booster count to 1 or 2. Both items are picked
// by number, 0 or 1 and 7 to 10, so renumbering GameItem would change the gifts.
std::vector<ShownReward> drawGift() {
    const int coins = 5000 + (engine::Random::next() % 4) * 1000;
    const auto booster = static_cast<GameItem>(engine::Random::next() % 2);
    const int boosters = engine::Random::next() % 2 + 1;
    const auto unlimited = static_cast<GameItem>(engine::Random::next() % 4 + 7);
    return {{GameItem::Coins, coins}, {booster, boosters}, {unlimited, kBoosterMinutes}};
}

// A gift paid and not yet shown by its villa's bar.
struct GiftToShow {
    int villa = -1;
    int collected = 0;  // the collect count the gift was paid at
    bool withGift = false;
    std::vector<ShownReward> rewards;
};
GiftToShow giftToShow;

int collectedCount(int villa) {
    // A damaged count reads as the last step of the table, never past it.
    return std::clamp(getIntSetting(collectedKey(villa), 0), 0, ItemVillaBar::kCollectSteps - 1);
}

[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    ItemVillaBar::bShowVillaGift = false;
    giftToShow = {};
});
}  // namespace

int ItemVillaBar::target(int villa, int collected) {
    if (!isVilla(villa) || collected < 0 || collected >= kCollectSteps)
        return 0;
    return kTargets[villa][collected];
}

void ItemVillaBar::bindWidget(engine::Node* widget, int villa, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot))
        return;
    villa_ = villa;
    auto* button = child<engine::ui::Widget>(nameFromTable(kButtonSlot));
    listenTo(button);
    label_ = engine::findChild<engine::ui::Text>(button, "Text");
    bar_ = child<engine::ui::LoadingBar>(nameFromTable(kBarSlot));
    // Binding refreshes without animation, so a villa already at its target is not paid here.
    refreshDisplay(false);
}

void ItemVillaBar::collectCompleteVilla(int villa) {
    if (!isVilla(villa))
        return;
    const int placed = getIntSetting(placedKey(villa), 0);
    const int collected = collectedCount(villa);
    const int goal = target(villa, collected);
    if (goal <= 0 || placed < goal)
        return;
    // Recorded and paid in one step, so the gift is neither lost nor paid twice.
    setIntSetting(collectedKey(villa), collected + 1);
    // The list drawn here is both granted below and shown later, so the popup matches what was
    // paid. The villa <= 3 test keeps villa 4 from indexing past the four thresholds; its gift is
    // still paid, only without the flag.
    giftToShow = {villa, collected, villa <= 3 && placed >= kGiftThresholds[villa], drawGift()};
    for (const ShownReward& reward : giftToShow.rewards)
        InventoryManager::grantReward(reward.item, reward.count);
}

void ItemVillaBar::refreshDisplay(bool animate) {
    // A gift already waiting for this villa is shown first rather than overwritten by a new one.
    if (animate && giftToShow.villa != villa_)
        collectCompleteVilla(villa_);
    const bool showsGift = animate && giftToShow.villa == villa_;
    const int placed = getIntSetting(placedKey(villa_), 0);
    // A paid gift is shown filling the bar to the target it met.
    const int collected = showsGift ? giftToShow.collected : collectedCount(villa_);
    // For a gift just paid, the stored count has already moved on: villa 0 would read -1 and hide
    // its bar, while the kept count of 0 gives the target 24.
    const int goal = target(villa_, collected);
    setLabelText(label_, std::to_string(placed) + "/" + std::to_string(goal));
    // A collected villa (goal -1, or 0 past the foreseen collections) has nothing left to fill or pay.
    if (goal <= 0) {
        setNodeVisible(getWidget(), false);
        return;
    }
    const float percent = static_cast<float>(placed) * 100 / static_cast<float>(goal);
    if (bar_ && animate) {
        bar_->stopAllActions();
        bar_->runAction(engine::ProgressTo::create(kProgressSeconds, percent));
    } else if (bar_) {
        bar_->setPercent(percent);
    }
    if (showsGift)
        showGift();
}

void ItemVillaBar::showGift() {
    const std::vector<ShownReward> gift = std::move(giftToShow.rewards);
    const bool withGift = giftToShow.withGift;
    // Emptied before the delays, so another animated refresh in the meantime does not show this
    // gift twice; the callbacks carry their own copy of the list.
    giftToShow = {};
    if (withGift)
        bShowVillaGift = true;
    callAfterDelay(
        this,
        [this, gift, withGift] {
            // This refresh reads the advanced count, so a villa with no further target hides its
            // bar before the popup opens.
            refreshDisplay(false);
            callAfterDelay(
                this,
                [this, gift] {
                    const auto& show = hudLinks().chestReward3;
                    addLinkedPopup(
                        getParent(),
                        [&show, &gift]() -> engine::Node* { return show ? show(gift) : nullptr; },
                        "LayerChestReward3");
                },
                withGift ? kGiftWait : kPlainWait);
        },
        kRefreshDelay);
}

void ItemVillaBar::playCollectEffect(engine::Vec2) {
    // The delay runs on a node of its own, so stopping the bar's actions does not cancel it;
    // RemoveSelf takes the node away afterwards.
    auto* timer = engine::Node::create();
    timer->setVisible(false);
    addChild(timer);
    timer->runAction(engine::Sequence::create({engine::DelayTime::create(kCollectDelay),
                                               engine::CallFunc::create([this] { refreshDisplay(true); }),
                                               engine::RemoveSelf::create()}));
}

void ItemVillaBar::onTouch(engine::ui::Widget*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended)
        return;
    playEffect(kSoundButton);
    engine::NotificationCenter::instance().postNotification("show_villa_view");
}
