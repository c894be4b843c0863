/*
 * Builds the common frame of a merge popup: opening sound, layout, backdrop, close button and
 * title. The caller gets back the root, panel and timeline to fill in its own content, and must
 * check root, which is null when the layout failed.
 */
#include "merge/popups/MergePopupFrame.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Widget.h"
#include "play/HudItem.h"

namespace {
constexpr const char* kSound = "everyonebl_exp_ancient";
constexpr int kOpenTo = 20;
constexpr int kBackdropSlot = 1;
constexpr int kCloseSlot = 12;
constexpr int kTitlePictureSlot = 6;
constexpr int kTitleTextSlot = 30;
}  // namespace

MergePopupFrame openMergePopup(engine::Node* popup, const std::string& layoutFile, int titleText) {
    playEffect(kSound);
    const PopupLayout layout = openPopupLayout(popup, layoutFile, kOpenTo);
    if (!layout.root)
        return {};
    addPopupBackdrop(engine::findChild<engine::Node>(layout.root, nameFromTable(kBackdropSlot)));
    engine::Node* panel = engine::findChild<engine::Node>(layout.root, slotPath({3, 4}));
    if (auto* close = engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCloseSlot))) {
        close->setTag(0);
        close->setTouchEnabled(true);
        // Copied to a local because the listener runs long after this function has returned and
        // layout is gone.
        engine::Timeline* timeline = layout.timeline;
        close->addTouchEventListener([popup, timeline](engine::Ref* sender, engine::ui::TouchEventType type) {
            // The popup closes only on a touch event for which applyPressStyle returns true; other
            // events end here.
            if (!applyPressStyle(dynamic_cast<engine::Node*>(sender), type))
                return;
            closePopup(popup, timeline);
            playEffect(kSound);
        });
    }
    const bool pictureTitle = currentLanguage() == 0;
    engine::Node* text = engine::findChild<engine::Node>(panel, nameFromTable(kTitleTextSlot));
    // The text is set even when the picture title is shown; the two visibility calls then leave
    // just one of them on.
    setLabelTextById(text, titleText);
    setNodeVisible(text, !pictureTitle);
    setNodeVisible(engine::findChild<engine::Node>(panel, nameFromTable(kTitlePictureSlot)), pictureTitle);
    return {layout.root, panel, layout.timeline};
}
