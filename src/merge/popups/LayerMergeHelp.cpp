/*
 * Runs a help popup with a title, three body texts and one close button. init chooses the layout
 * for the season variant and hands a Form to initWithForm, which derived helps can call with their
 * own. A touch on the close button goes to onButtonTouch, which plays the closing frames and,
 * after the closing time, lets the board check its guide and removes the popup.
 */
#include "merge/popups/LayerMergeHelp.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/ui/Widget.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/screen/LayerMergeBoard.h"
#include "play/HudItem.h"

namespace {
constexpr int kBackdropSlot = 1;
constexpr int kPanelSlot = 3;
constexpr int kTitleTextSlot = 30;
constexpr int kTitlePictureSlot = 6;
// Paired by index with the texts and line counts of the Form, so all three need the same length.
constexpr int kBodySlots[] = {71, 72, 73};
constexpr int kCloseSlot = 12;
constexpr int kTitleText = 409;
constexpr int kCloseFrom = 120;
constexpr int kCloseTo = 140;
constexpr const char* kSound = "everyonebl_exp_ancient";
}  // namespace

bool LayerMergeHelp::init() {
    const bool variant1 = MergeConfigManager::seasonVariant() == 1;
    return initWithForm(
        {variant1 ? 5172 : 5170, 108, {localString(410), localString(411), localString(412)}, {3, 3, 4}});
}

bool LayerMergeHelp::initWithForm(const Form& form) {
    if (!engine::Layer::init())
        return false;
    playEffect(kSound);
    const PopupLayout layout = openPopupLayout(this, nameFromTable(form.layoutSlot), form.openTo);
    root_ = layout.root;
    timeline_ = layout.timeline;
    if (!root_)
        return true;
    addBlockingBackdrop(root_, nameFromTable(kBackdropSlot));
    engine::Node* panel = root_->getChildByName(nameFromTable(kPanelSlot));
    engine::Node* title = engine::findChild<engine::Node>(panel, nameFromTable(kTitleTextSlot));
    setLabelTextById(title, kTitleText);
    // Language 0 shows the title picture, any other language the text.
    const bool picture = currentLanguage() == 0;
    setNodeVisible(engine::findChild<engine::Node>(panel, nameFromTable(kTitlePictureSlot)), picture);
    setNodeVisible(title, !picture);
    for (size_t i = 0; i < form.texts.size(); ++i)
        setLabelTextWrapped(engine::findChild<engine::Node>(panel, nameFromTable(kBodySlots[i])),
                            form.texts[i], form.lines[i]);
    if (auto* close = engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCloseSlot))) {
        close->setTag(0);
        close->setTouchEnabled(true);
        close->addTouchEventListener(
            [this, close](engine::Ref*, engine::ui::TouchEventType type) { onButtonTouch(close, type); });
    }
    return true;
}

void LayerMergeHelp::onButtonTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    // The press style comes first in the test so that it sees each touch event, even once closing
    // has begun; closing_ then keeps a second release from starting the closing again.
    if (!applyPressStyle(button, type) || button->getTag() != 0 || closing_)
        return;
    closing_ = true;
    if (timeline_)
        timeline_->gotoFrameAndPlay(kCloseFrom, kCloseTo, false);
    callAfterDelay(
        this,
        [this] {
            // The board may be absent; it is asked before the removal, which may destroy this
            // popup.
            if (LayerMergeBoard::instance)
                LayerMergeBoard::instance->checkGuide();
            removeFromParent();
        },
        kPopupCloseSeconds);
    playEffect(kSound);
}
