/*
 * Offers extra cards for watching a video, in a variant with five cards or one with three, and
 * leads on to the quit question when the player declines. The two canOffer checks decide whether
 * an offer is open, and init then prefers five over three. The five-card offer is limited by a
 * stored day, the three-card offer by a flag in memory.
 */
#include "flow/LayerWatchVideoExtraCards.h"

#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "app/VideoAdManager.h"
#include "engine/LayoutLoader.h"
#include "flow/LayerConfirmQuitLevel.h"
#include "play/LevelDataManager.h"

bool LayerWatchVideoExtraCards::hasShowAdd3 = false;

namespace {
constexpr int kLayoutSlot = 1008;
constexpr int kOpenTo = 20;
constexpr int kTitleSlot = 6;
constexpr int kCloseSlot = 12;
constexpr int kWatchSlot = 13;
constexpr int kNoteSlot = 1018;
constexpr int kCloseTag = 0;
constexpr int kWatchTag = 1;
constexpr int kNoteId = 113;
constexpr int kFiveTitleId = 114;
constexpr int kThreeTitleId = 115;

// The initializer runs for its side effect, registering the reset of the static flag. The constant
// itself is never read.
[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { LayerWatchVideoExtraCards::hasShowAdd3 = false; });

bool offerBasics() {
    return VideoAdManager::isReady && LevelDataManager::level() >= LayerWatchVideoExtraCards::kOfferLevel;
}
}  // namespace

bool LayerWatchVideoExtraCards::canOfferFive() {
    // The default of -1 matches no day of the year, so a player with no stored use can get the
    // offer.
    return getIntSetting(kFiveUsedKey, -1) != localDayOfYear() && offerBasics();
}

bool LayerWatchVideoExtraCards::canOfferThree() {
    return !hasShowAdd3 && offerBasics();
}

bool LayerWatchVideoExtraCards::init() {
    if (!engine::Layer::init())
        return false;
    playEffect(kSoundPopupOpen);
    if (!openDialog(nameFromTable(kLayoutSlot), kOpenTo))
        return false;
    wireButton(panel(), nameFromTable(kCloseSlot), kCloseTag);
    wireButton(root(), nameFromTable(kWatchSlot), kWatchTag);
    // Kept for the life of the dialog, so that the watch button requests the same variant the
    // panels and the title show. Three is the fallback and canOfferThree isn't asked here, so
    // callers need to check it before opening.
    offersFive_ = canOfferFive();
    if (auto* five = engine::findChild<engine::Node>(root(), "five_cards_panel"))
        five->setVisible(offersFive_);
    if (auto* three = engine::findChild<engine::Node>(root(), "three_cards_panel"))
        three->setVisible(!offersFive_);
    // Shown once an attempt: from now on the quit button goes straight to the quit questions.
    if (!offersFive_)
        hasShowAdd3 = true;
    setTextAt(panel(), nameFromTable(kTitleSlot) + "/Text", offersFive_ ? kFiveTitleId : kThreeTitleId);
    setTextAt(root(), nameFromTable(kNoteSlot), kNoteId);
    return true;
}

void LayerWatchVideoExtraCards::close() {
    closeDialog(kPopupCloseFrom, kPopupCloseTo);
}

void LayerWatchVideoExtraCards::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    engine::Node* button = releasedButton(sender, type);
    if (!button)
        return;
    if (button->getTag() == kWatchTag) {
        playEffect(kSoundButton);
        // The dialog stays open while the request is made.
        VideoAdManager::request(offersFive_ ? kVideoExtraCardsFive : kVideoExtraCardsThree);
        return;
    }
    close();
    playEffect(kSoundPopupClose);
    // Declining doesn't return to the level directly: the quit question takes this dialog's place
    // in the same parent.
    addNamedPopup(getParent(), LayerConfirmQuitLevel::kChildName,
                  [] { return LayerConfirmQuitLevel::create(); });
}
