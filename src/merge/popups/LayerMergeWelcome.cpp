/*
 * Gives a returning player chests and plays their handover. checkWelcomeBack compares the stored
 * entry time with the clock, grants at once and opens the popup. init listens for the guide's tap
 * and asks for the guide; the tap, or the lack of a guide, leads to onGuideTapped, which opens the
 * gift, flies it off and removes the popup.
 */
#include "merge/popups/LayerMergeWelcome.h"

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "flow/LayerGuide.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/popups/MergePopupFlights.h"

namespace {

constexpr int kLayoutSlot = 4825;
constexpr int kTitleRow = 50;
constexpr int kGiftOpenTo = 70;
constexpr float kBeforeFlight = 1.0f;
constexpr float kFlightDelay = 0.2f;
constexpr float kAfterFlight = 0.7f;

std::string panelChild(int slot) {
    return nameFromTable(3) + "/" + nameFromTable(slot);
}

}  // namespace

bool LayerMergeWelcome::checkWelcomeBack(engine::Node* mergeScreen) {
    const long long last = MergeConfigManager::get(EMergeConfig::LastBoardEntry);
    const int now = nowSeconds();
    // Stored before the test, so every entry restarts the absence, gift or not.
    MergeConfigManager::set(EMergeConfig::LastBoardEntry, now);
    // A stored time of 0 means no earlier visit and earns nothing. Exactly 172800 seconds away is
    // still too short; 172801 is enough.
    if (last <= 0 || now - last <= kAwaySeconds)
        return false;
    ItemMergeChest::addChests(kGiftChests, 0);
    addNamedPopup(mergeScreen, kName, [] { return create(); });
    return true;
}

bool LayerMergeWelcome::init() {
    if (!openLayout(kLayoutSlot, 0))
        return false;
    setLabelText(child<engine::Node>(panelChild(30)), LocalText::getCell("table_level_merge.csv", kTitleRow));
    engine::NotificationCenter::instance().addObserver(this, "guide_taped",
                                                       [this](engine::Ref*) { onGuideTapped(); });
    // Without the guide's bubble nothing would come to tap: the gift goes on by itself.
    LayerGuide* guide = LayerGuide::instance;
    if (!guide || !guide->showKeyGuide(KeyGuide::MergeWelcomeGuide, nullptr))
        onGuideTapped();
    return true;
}

LayerMergeWelcome::~LayerMergeWelcome() {
    // The observer's callback holds this object, so it must not outlive it.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

void LayerMergeWelcome::onGuideTapped() {
    // The notification may come again while the sequence runs; the flag keeps a second flight from
    // starting.
    if (tapped_)
        return;
    tapped_ = true;
    if (timeline())
        timeline()->gotoFrameAndPlay(0, kGiftOpenTo, false);
    // The reference keeps the gift alive through the one-second wait. Its flight then takes 0.2 +
    // 0.7 = 0.9 s, longer than the 0.7 s the popup stays, which works because the gift has moved
    // to the popup's parent.
    engine::RefPtr<engine::Node> gift(child<engine::Node>(panelChild(2707)));
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kBeforeFlight), engine::CallFunc::create([this, gift] {
             if (gift)
                 flyToChestButton(gift.get(), getParent(), gift->convertToWorldSpaceAR({0, 0}), kFlightDelay);
         }),
         engine::DelayTime::create(kAfterFlight), engine::RemoveSelf::create()}));
}
