/*
 * Runs the popup that stands between the quit button and the lose screen. Opening it fills the
 * title, message and button texts and reveals a counter for each stake above zero. Either button
 * closes the popup, and the give-up button also adds the lose screen to the popup's parent. The
 * check for anything at stake and the counters shown use the same count function, so they agree on
 * what would be lost.
 */
#include "flow/LayerConfirmQuitLevel.h"

#include <optional>
#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "flow/LayerLose.h"
#include "flow/SceneLevel.h"
#include "play/HudLinks.h"
#include "play/ItemQuest.h"
#include "play/NodePokerCard.h"

namespace {
constexpr const char* kLayout = "confirm_quit_level.csb";
constexpr int kOpenTo = 20;
constexpr int kCloseFrom = 215;
constexpr int kCloseTo = 235;
constexpr int kTitleSlot = 6;
constexpr int kKeepPlayingSlot = 13;
constexpr int kHighlightSlot = 3990;
constexpr float kHighlightDelay = 0.7667f;
constexpr int kGiveUpTag = 0;
constexpr int kKeepPlayingTag = 1;
constexpr int kTitleId = 740;
constexpr int kMessageId = 744;
constexpr int kKeepPlayingId = 742;
constexpr int kGiveUpId = 743;
// Must stay the index of the empty entry in kStakeTickets, because the quest's count comes from
// ItemQuest and not from a ticket counter.
constexpr int kQuestStake = 2;
// The events whose tickets the popup shows, in its order; the quest's slot has none.
constexpr std::optional<EventTicket> kStakeTickets[LayerConfirmQuitLevel::kStakes] = {
    EventTicket::Merge, EventTicket::MagicPair, std::nullopt, EventTicket::TreasureExpress,
    EventTicket::WishWheel};
}  // namespace

int LayerConfirmQuitLevel::stakeCount(int stake) {
    if (stake == kQuestStake)
        return ItemQuest::tempCount;
    // The range test comes first, so the array is never read out of bounds: stake 5 or -1 gives 0,
    // while stake 3 goes on to the treasure express counter.
    if (stake < 0 || stake >= kStakes || !kStakeTickets[stake])
        return 0;
    const auto& count = hudLinks().ticketStakes[static_cast<size_t>(*kStakeTickets[stake])];
    // A counter that was never hooked up is an empty function, and calling it would throw, so it
    // counts as 0.
    return count ? count() : 0;
}

bool LayerConfirmQuitLevel::hasItemsAtStake() {
    for (int stake = 0; stake < kStakes; ++stake)
        if (stakeCount(stake) > 0)
            return true;
    return false;
}

bool LayerConfirmQuitLevel::init() {
    // Everything below works on the dialog's panel, so a layout that fails to open ends init here.
    if (!engine::Layer::init() || !openDialog(kLayout, kOpenTo))
        return false;
    auto* giveUp = wireButton(panel(), "give_up_button", kGiveUpTag);
    auto* keep = wireButton(panel(), nameFromTable(kKeepPlayingSlot), kKeepPlayingTag);
    setTextAt(panel(), nameFromTable(kTitleSlot) + "/Text", kTitleId);
    setTextAt(panel(), "message", kMessageId);
    setTextAt(giveUp, "Text", kGiveUpId);
    setTextAt(keep, "Text", kKeepPlayingId);
    showStakes();
    playEffect(kSoundPopupOpen);
    return true;
}

void LayerConfirmQuitLevel::showStakes() {
    for (int stake = 0; stake < kStakes; ++stake) {
        auto* item = engine::findChild<engine::Node>(panel(), "stakes/stake" + std::to_string(stake));
        const int count = stakeCount(stake);
        // A stake without a layout item, or with nothing collected, is left as the layout has it;
        // this loop only ever turns items on.
        if (!item || count <= 0)
            continue;
        item->setVisible(true);
        setLabelText(engine::findChild<engine::ui::Text>(item, "count"), std::to_string(count));
        auto* icon = engine::findChild<engine::Node>(item, "icon");
        if (!icon)
            continue;
        // The glow is created when the delay ends, not before. The callback holds the icon as a
        // raw pointer, so the icon must still exist by then.
        callAfterDelay(
            this,
            [icon] {
                if (engine::Node* glow =
                        engine::LayoutLoader::instance().createNode(nameFromTable(kHighlightSlot))) {
                    const engine::Size size = icon->getContentSize();
                    // Centres the glow in the icon's own space: an icon of 80 by 60 puts it at
                    // (40, 30).
                    glow->setPosition({size.width / 2, size.height / 2});
                    icon->addChild(glow);
                }
            },
            kHighlightDelay);
    }
}

void LayerConfirmQuitLevel::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    engine::Node* button = releasedButton(sender, type);
    if (!button)
        return;
    closeDialog(kCloseFrom, kCloseTo);
    playEffect(kSoundPopupClose);
    // The lose screen goes beside the popup, not inside it, so the popup must still have its
    // parent after closeDialog() has been called.
    if (button->getTag() == kGiveUpTag)
        addNamedPopup(getParent(), SceneLevel::kLoseName, [] { return LayerLose::create(); });
}
