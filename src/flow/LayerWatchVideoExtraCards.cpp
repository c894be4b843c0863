#include "flow/LayerWatchVideoExtraCards.h"

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "app/VideoAdManager.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/FlowDialog.h"
#include "flow/LayerConfirmQuitLevel.h"
#include "play/LevelDataManager.h"

bool LayerWatchVideoExtraCards::hasShowAdd3 = false;

namespace {
constexpr int kLayoutSlot = 1008;
constexpr int kOpenTo = 20;
constexpr int kBackdropSlot = 1;
constexpr int kPanelPath[] = {3, 4};
constexpr int kTitleSlot = 6;
constexpr int kCloseSlot = 12;
constexpr int kWatchSlot = 13;
constexpr int kNoteSlot = 1018;
constexpr int kCloseTag = 0;
constexpr int kWatchTag = 1;
constexpr int kNoteId = 113;
constexpr int kFiveTitleId = 114;
constexpr int kThreeTitleId = 115;

[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { LayerWatchVideoExtraCards::hasShowAdd3 = false; });

bool offerBasics() {
    return VideoAdManager::isReady && LevelDataManager::level() >= LayerWatchVideoExtraCards::kOfferLevel;
}
}  // namespace

bool LayerWatchVideoExtraCards::canOfferFive() {
    return getIntSetting(kFiveUsedKey, -1) != localDayOfYear() && offerBasics();
}

bool LayerWatchVideoExtraCards::canOfferThree() {
    return !hasShowAdd3 && offerBasics();
}

bool LayerWatchVideoExtraCards::init() {
    if (!engine::Layer::init())
        return false;
    playEffect(kSoundPopupOpen);
    const PopupLayout layout = openPopupLayout(this, nameFromTable(kLayoutSlot), kOpenTo);
    if (!layout.root)
        return false;
    timeline_ = layout.timeline;
    if (auto* backdrop = engine::findChild<engine::ui::Widget>(layout.root, nameFromTable(kBackdropSlot))) {
        addPopupBackdrop(backdrop);
        backdrop->setTouchEnabled(true);
    }
    engine::Node* panel = engine::findChild<engine::Node>(
        layout.root, nameFromTable(kPanelPath[0]) + "/" + nameFromTable(kPanelPath[1]));
    const auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) {
        onButtonTouch(sender, type);
    };
    wireTaggedButton(engine::findChild<engine::ui::Button>(panel, nameFromTable(kCloseSlot)), kCloseTag,
                     handler);
    wireTaggedButton(engine::findChild<engine::ui::Button>(layout.root, nameFromTable(kWatchSlot)), kWatchTag,
                     handler);
    offersFive_ = canOfferFive();
    if (auto* five = engine::findChild<engine::Node>(layout.root, "five_cards_panel"))
        five->setVisible(offersFive_);
    if (auto* three = engine::findChild<engine::Node>(layout.root, "three_cards_panel"))
        three->setVisible(!offersFive_);
    // Shown once an attempt: from now on the quit button goes straight to the quit questions.
    if (!offersFive_)
        hasShowAdd3 = true;
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(kTitleSlot) + "/Text"),
                     offersFive_ ? kFiveTitleId : kThreeTitleId);
    setLabelTextById(engine::findChild<engine::ui::Text>(layout.root, nameFromTable(kNoteSlot)), kNoteId);
    return true;
}

void LayerWatchVideoExtraCards::close() {
    if (closing_)
        return;
    closing_ = true;
    closeDialogThen(this, timeline_.get(), kPopupCloseFrom, kPopupCloseTo);
}

void LayerWatchVideoExtraCards::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!applyPressStyle(button, type) || closing_)
        return;
    if (button->getTag() == kWatchTag) {
        playEffect(kSoundButton);
        VideoAdManager::request(offersFive_ ? kVideoExtraCardsFive : kVideoExtraCardsThree);
        return;
    }
    close();
    playEffect(kSoundPopupClose);
    addNamedPopup(getParent(), LayerConfirmQuitLevel::kChildName,
                  [] { return LayerConfirmQuitLevel::create(); });
}
