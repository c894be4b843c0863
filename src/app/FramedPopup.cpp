/*
 * Carries a popup from opening to removal: openLayout builds the layout and must succeed before
 * the other helpers are of use, wire connects the buttons, and closeWith ends it. The closing
 * flag, once set, silences the buttons and blocks a second closing during the delay before
 * removal.
 */
#include "app/FramedPopup.h"

#include "app/NameTable.h"
#include "app/Popup.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"

namespace {
constexpr int kBackdropSlot = 1;
}  // namespace

bool FramedPopup::openLayout(int layoutSlot, int openTo, const char* sound) {
    if (!engine::Layer::init())
        return false;
    const PopupLayout layout = openPopupLayout(this, nameFromTable(layoutSlot), openTo);
    if (!layout.root)
        return false;
    root_ = layout.root;
    timeline_ = layout.timeline;
    addBlockingBackdrop(root_, nameFromTable(kBackdropSlot));
    if (sound)
        playEffect(sound);
    return true;
}

void FramedPopup::setBackdropOpacity(unsigned char opacity) {
    if (auto* backdrop = child<engine::Node>(nameFromTable(kBackdropSlot)))
        for (engine::Node* shade : backdrop->getChildren())
            if (dynamic_cast<engine::LayerColor*>(shade))
                shade->setOpacity(opacity);
}

engine::ui::Widget* FramedPopup::wire(engine::ui::Widget* widget, int tag, PressFeel feel) {
    if (!widget)
        return nullptr;
    widget->setTag(tag);
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([this, widget, feel](engine::Ref*, engine::ui::TouchEventType type) {
        // The tag is read at the touch, so a tag changed after wiring is the one reported.
        if (!closing_ && applyPressStyle(widget, type, feel))
            onButton(widget, widget->getTag());
    });
    return widget;
}

void FramedPopup::closeWith(int from, int to, bool postCheck, float seconds) {
    std::function<void()> then;
    if (postCheck)
        then = [] { engine::NotificationCenter::instance().postNotification("check_show_layer"); };
    closeWith(from, to, seconds, std::move(then));
}

void FramedPopup::closeWith(int from, int to, float seconds, std::function<void()> then) {
    // A repeated call also drops its own follow-up, which never runs.
    if (closing_)
        return;
    closing_ = true;
    playEffect(closeSound_);
    if (timeline_)
        timeline_->gotoFrameAndPlay(from, to, false);
    // The removal may end the popup: nothing of it is used after.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create([this, then = std::move(then)] {
             // Copied to a local first, because the removal can destroy this lambda together with
             // its captures.
             const std::function<void()> next = then;
             removeFromParentAndCleanup(true);
             if (next)
                 next();
         })}));
}
