/*
 * Carries the shared life of a popup: initPopup() loads the layout, wireButton() turns touches
 * into onButton() calls, and close() plays the end and schedules the removal. initPopup() has to
 * come first, since child(), and so wireButton(), searches below root_. closing_ is the gate that
 * both the wired buttons and close() check.
 */
#include "app/LayerPopup.h"

#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Layout.h"

bool LayerPopup::initPopup(const std::string& layoutFile) {
    if (!engine::Layer::init())
        return false;
    const PopupLayout layout = openPopupLayout(this, layoutFile, kOpenTo);
    if (!layout.root)
        return false;
    // Set before the backdrop is added, because child() starts its search here.
    root_ = layout.root;
    timeline_ = layout.timeline;
    addBlockingBackdrop(child<engine::ui::Layout>("mask"));
    playEffect(kSoundPopupOpen);
    return true;
}

engine::ui::Button* LayerPopup::wireButton(std::string_view name, int action) {
    auto* button = child<engine::ui::Button>(name);
    if (button)
        button->addTouchEventListener([this, action](engine::Ref* sender, engine::ui::TouchEventType type) {
            if (!closing_ && applyPressStyle(dynamic_cast<engine::Node*>(sender), type))
                onButton(action);
        });
    return button;
}

void LayerPopup::close() {
    if (closing_)
        return;
    // Set at once, not at removal, so a second call during the delay cannot queue another removal
    // and another "check_show_layer".
    closing_ = true;
    playEffect(kSoundPopupClose);
    if (timeline_)
        timeline_->gotoFrameAndPlay(kPopupCloseFrom, kPopupCloseTo, false);
    // Posted once the popup is gone, so that whoever opens the next one finds this one removed. The
    // removal may end the popup: nothing of it is used after.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kPopupCloseSeconds), engine::CallFunc::create([this] {
             removeFromParentAndCleanup(true);
             engine::NotificationCenter::instance().postNotification("check_show_layer");
         })}));
}
