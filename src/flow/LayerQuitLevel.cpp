#include "flow/LayerQuitLevel.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/FlowDialog.h"
#include "flow/SceneHome.h"
#include "play/LayerGameTable.h"

namespace {
constexpr const char* kLayout = "quit_level.csb";
constexpr int kOpenTo = 20;
constexpr int kBackdropSlot = 1;
constexpr int kPanelPath[] = {3, 4};
constexpr int kTitleSlot = 6;
constexpr int kCloseSlot = 12;
constexpr int kConfirmSlot = 13;
constexpr int kCloseTag = 0;
constexpr int kConfirmTag = 1;
constexpr int kTitleId = 740;
constexpr int kQuitId = 741;
}  // namespace

bool LayerQuitLevel::init() {
    if (!engine::Layer::init())
        return false;
    const PopupLayout layout = openPopupLayout(this, kLayout, kOpenTo);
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
    auto* confirm = wireTaggedButton(
        engine::findChild<engine::ui::Button>(panel, nameFromTable(kConfirmSlot)), kConfirmTag, handler);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(kTitleSlot) + "/Text"),
                     kTitleId);
    setLabelTextById(engine::findChild<engine::ui::Text>(confirm, "Text"), kQuitId);
    playEffect(kSoundPopupOpen);
    return true;
}

void LayerQuitLevel::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!applyPressStyle(button, type) || closing_)
        return;
    closing_ = true;
    closeDialogThen(this, timeline_.get(), kPopupCloseFrom, kPopupCloseTo);
    if (button->getTag() == kCloseTag) {
        playEffect(kSoundPopupClose);
        return;
    }
    auto& center = engine::NotificationCenter::instance();
    if (LayerGameTable::hasPlayed) {
        playEffect(kSoundButton);
        center.postNotification("show_lose");
    } else {
        SceneHome::fromType = EnterLevelFromType::LevelLeft;
        center.postNotification("go_to_level");
    }
}
