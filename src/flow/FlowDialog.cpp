/*
 * Opens a dialog's layout over a blocking backdrop, sends its buttons to one handler and closes it
 * with a delayed last step. Two flags steer the end: leaving_ stops releasedButton from reporting
 * taps, and closed_ lets the closing run once.
 */
#include "flow/FlowDialog.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kBackdropSlot = 1;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
}  // namespace

bool FlowDialog::openDialog(const std::string& file, int openTo, Panel panel) {
    const PopupLayout layout = openPopupLayout(this, file, openTo);
    if (!layout.root)
        return false;
    root_ = layout.root;
    timeline_ = layout.timeline;
    addBlockingBackdrop(root_, nameFromTable(kBackdropSlot));
    // With Panel::Separate the panel stays null, so such a dialog must not rely on panel().
    if (panel == Panel::InLayout)
        panel_ = engine::findChild<engine::Node>(root_,
                                                 nameFromTable(kGroupSlot) + "/" + nameFromTable(kPanelSlot));
    return true;
}

engine::ui::Button* FlowDialog::wireButton(engine::Node* parent, const std::string& path, int tag) {
    auto* button = engine::findChild<engine::ui::Button>(parent, path);
    if (!button)
        return nullptr;
    button->setTag(tag);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
    return button;
}

engine::Node* FlowDialog::releasedButton(engine::Ref* sender, engine::ui::TouchEventType type) const {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The press style comes first so that a button still follows its touch while the dialog is
    // leaving; only the result is held back.
    return applyPressStyle(button, type) && !leaving_ ? button : nullptr;
}

void FlowDialog::closeDialog(int from, int to, std::function<void()> then) {
    leaving_ = true;
    // Tests closed_ and not leaving_, so a dialog that called leave() can still be closed. A
    // second call is dropped together with its step.
    if (closed_)
        return;
    closed_ = true;
    if (timeline_)
        timeline_->gotoFrameAndPlay(from, to, false);
    // The wait is fixed and does not follow the length of from..to, so closing frames that run
    // longer are cut off.
    runAction(engine::Sequence::create({engine::DelayTime::create(kPopupCloseSeconds),
                                        engine::CallFunc::create([this, then = std::move(then)] {
                                            // The step may replace the scene; the dialog stays
                                            // alive until it has been removed.
                                            engine::RefPtr<engine::Node> kept(this);
                                            if (then)
                                                then();
                                            removeFromParent();
                                        })}));
}

void setTextAt(engine::Node* parent, const std::string& path, int textId) {
    setLabelTextById(engine::findChild<engine::ui::Text>(parent, path), textId);
}

