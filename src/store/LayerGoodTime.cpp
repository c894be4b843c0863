/*
 * Shows a prompt with fixed texts and three buttons, and limits how often it appears. canAutoShow
 * combines the level list, the saved answer count and the in-memory hasShow flag; init sets that
 * flag and onButton raises the count. Every button closes the prompt, but only the one tagged
 * kRateTag is counted and passed on to Java.
 */
#include "store/LayerGoodTime.h"

#include <algorithm>
#include <utility>

#include "app/JavaCalls.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "engine/ui/Text.h"
#include "play/HudItem.h"
#include "play/LevelDataManager.h"
#include "play/Saturating.h"

namespace {
constexpr const char* kAnswersKey = "good_time";
constexpr int kLayoutSlot = 433;
constexpr int kOpenTo = 20;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kTitleSlot = 6;
constexpr int kMessageSlot = 243;
constexpr int kNoteSlot = 440;
constexpr int kCloseSlot = 12;
constexpr int kRateSlot = 442;
constexpr int kLaterSlot = 443;
constexpr int kTitleId = 90;
constexpr int kMessageId = 91;
constexpr int kMessageLines = 2;
constexpr int kNoteId = 92;
constexpr int kCaptionId = 93;
}  // namespace

bool LayerGoodTime::hasShow = false;
// Not saved: a new run of the app may show the prompt again.
const bool LayerGoodTime::registeredReset = ProcessState::registerReset([] { hasShow = false; });

bool LayerGoodTime::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    engine::Node* panel = child<engine::Node>(slotPath({kGroupSlot, kPanelSlot}));
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(kTitleSlot) + "/Text"),
                     kTitleId);
    setLabelTextByIdWrapped(engine::findChild<engine::ui::Text>(panel, nameFromTable(kMessageSlot)),
                            kMessageId, kMessageLines);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(kNoteSlot)), kNoteId);
    // All three buttons get the same caption id; only their tags tell them apart in onButton.
    for (auto [slot, tag] :
         {std::pair{kCloseSlot, kCloseTag}, {kRateSlot, kRateTag}, {kLaterSlot, kLaterTag}}) {
        wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(slot)), tag);
        setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(slot) + "/Text"),
                         kCaptionId);
    }
    // Set only after the layout opened, so a failed attempt does not use up this run's showing.
    hasShow = true;
    return true;
}

bool LayerGoodTime::canAutoShow() {
    // The level must match an entry exactly: 20 passes, 21 does not.
    const bool promptLevel =
        std::find(kLevels.begin(), kLevels.end(), LevelDataManager::level()) != kLevels.end();
    return promptLevel && getIntSetting(kAnswersKey, 0) <= kMaxAnswers && !hasShow;
}

void LayerGoodTime::onButton(engine::ui::Widget*, int tag) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, true);
    if (tag != kRateTag)
        return;
    // The answer is stored before the message goes to Java; saturatingAdd keeps a huge saved count
    // from overflowing.
    setIntSetting(kAnswersKey, saturatingAdd(getIntSetting(kAnswersKey, 0), 1));
    sendMessageToJava(kMessageGoodTime);
}
