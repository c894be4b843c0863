/*
 * Builds a looping home-scene icon from a layout and keeps its countdown label, visibility and
 * glow up to date. init makes the widget, which the rest relies on, and then schedules follow
 * about 60 times a second; follow calls refreshDisplay first and copies the result to the glow. A
 * tap that applyPressStyle accepts asks the layer registry to open the contract.
 */
#include "store/MagicalContractIcon.h"

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "store/LayerMagicalContract.h"

namespace {
constexpr int kLayoutSlot = 490;
constexpr int kLoopTo = 180;
constexpr int kButtonSlot = 95;
constexpr int kLabelBoxSlot = 96;
constexpr const char* kGlowFile = "honolulu/coff_or.plist";
constexpr const char* kFollowKey = "magical_icon_follow";
constexpr float kFollowSeconds = 1.0f / 60;
}  // namespace

bool MagicalContractIcon::init() {
    if (!engine::Node::init())
        return false;
    auto& loader = engine::LayoutLoader::instance();
    widget_ = loader.createNode(nameFromTable(kLayoutSlot));
    if (!widget_)
        return false;
    addChild(widget_.get());
    if ((timeline_ = loader.createTimeline(nameFromTable(kLayoutSlot)))) {
        widget_->runAction(timeline_.get());
        timeline_->gotoFrameAndPlay(0, kLoopTo, true);
    }
    if ((button_ = engine::findChild<engine::ui::Widget>(widget_.get(), nameFromTable(kButtonSlot)))) {
        button_->setTouchEnabled(true);
        button_->addTouchEventListener(
            [this](engine::Ref*, engine::ui::TouchEventType type) { onTouch(button_.get(), type); });
    }
    label_ = engine::findChild<engine::ui::Text>(widget_.get(), nameFromTable(kLabelBoxSlot) + "/Text");
    glow_ = engine::ParticleSystem::create(kGlowFile);
    glow_->setDuration(engine::ParticleSystem::kDurationInfinity);
    addChild(glow_.get());
    schedule([this](float) { follow(); }, kFollowSeconds, kFollowKey);
    // Run once now, so the icon does not wait for the first tick with an unset label or a
    // misplaced glow.
    follow();
    return true;
}

MagicalContractIcon::~MagicalContractIcon() {
    // The listener holds this, and button_ is reference counted and may live on after the icon.
    if (button_)
        button_->addTouchEventListener(nullptr);
}

void MagicalContractIcon::refreshDisplay() {
    const int left = LayerMagicalContract::secondsLeft();
    // 0 and negative values both hide the icon; the label then keeps its last text.
    widget_->setVisible(left >= 1);
    if (left >= 1)
        setLabelText(label_, formatClockShort(left));
}

void MagicalContractIcon::follow() {
    refreshDisplay();
    // The glow is a sibling of the widget, not its child, so it inherits neither position nor
    // visibility.
    glow_->setPosition(widget_->getPosition());
    glow_->setVisible(widget_->isVisible());
}

void MagicalContractIcon::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    LayerRegistry::requestOpen(ELayers::MagicalContract);
}
