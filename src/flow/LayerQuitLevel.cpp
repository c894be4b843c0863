/*
 * Asks for confirmation before leaving a level and turns the answer into a notification. The
 * dialog changes no lives or counters itself: it picks between the lose screen and the direct way
 * home by whether a card has been played.
 */
#include "flow/LayerQuitLevel.h"

#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/NotificationCenter.h"
#include "flow/SceneHome.h"
#include "play/LayerGameTable.h"

namespace {
constexpr const char* kLayout = "quit_level.csb";
constexpr int kOpenTo = 20;
constexpr int kTitleSlot = 6;
constexpr int kCloseSlot = 12;
constexpr int kConfirmSlot = 13;
constexpr int kCloseTag = 0;
constexpr int kConfirmTag = 1;
constexpr int kTitleId = 740;
constexpr int kQuitId = 741;
}  // namespace

bool LayerQuitLevel::init() {
    if (!engine::Layer::init() || !openDialog(kLayout, kOpenTo))
        return false;
    wireButton(panel(), nameFromTable(kCloseSlot), kCloseTag);
    auto* confirm = wireButton(panel(), nameFromTable(kConfirmSlot), kConfirmTag);
    setTextAt(panel(), nameFromTable(kTitleSlot) + "/Text", kTitleId);
    setTextAt(confirm, "Text", kQuitId);
    playEffect(kSoundPopupOpen);
    return true;
}

void LayerQuitLevel::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    engine::Node* button = releasedButton(sender, type);
    if (!button)
        return;
    // Both buttons close the dialog. The close button ends there and the level goes on.
    closeDialog(kPopupCloseFrom, kPopupCloseTo);
    if (button->getTag() == kCloseTag) {
        playEffect(kSoundPopupClose);
        return;
    }
    auto& center = engine::NotificationCenter::instance();
    // After a play, the way out leads through "show_lose". Otherwise the lose screen is skipped,
    // and fromType has to be set here before the post.
    if (LayerGameTable::hasPlayed) {
        playEffect(kSoundButton);
        center.postNotification("show_lose");
    } else {
        SceneHome::fromType = EnterLevelFromType::LevelLeft;
        center.postNotification("go_to_level");
    }
}
