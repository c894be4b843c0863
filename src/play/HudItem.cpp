/*
 * Ties an item to its layout widget: attach starts the timeline and adds the item to the parent,
 * listenTo and observe route touches and notifications to it, and the destructor undoes both
 * routes. The callbacks hold a bare this, so that last step is what keeps them from reaching a
 * destroyed item.
 */
#include "play/HudItem.h"

#include "app/NameTable.h"
#include "engine/NotificationCenter.h"

namespace {
constexpr engine::Color3B kPressedGrey{180, 180, 180};
}  // namespace

std::string slotPath(std::initializer_list<int> slots) {
    std::string path;
    for (int slot : slots) {
        if (!path.empty())
            path += '/';
        path += nameFromTable(slot);
    }
    return path;
}

void setNodeVisible(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

HudItem::~HudItem() {
    engine::NotificationCenter::instance().removeAllObservers(this);
    // The buttons may stay on screen after the item, so their listeners are emptied as well.
    for (auto& button : buttons_)
        button->addTouchEventListener(nullptr);
}

bool HudItem::attach(engine::Node* widget, engine::Node* parent, int layoutSlot, const std::string& name,
                     int frame) {
    if (!widget || !parent)
        return false;
    widget_ = widget;
    timeline_ = engine::LayoutLoader::instance().createTimeline(nameFromTable(layoutSlot));
    widget->runAction(timeline_.get());
    // The same first and last frame, without a loop, holds the layout still.
    timeline_->gotoFrameAndPlay(frame, frame, false);
    if (name.empty())
        parent->addChild(this);
    else
        parent->addChild(this, 0, name);
    return true;
}

void HudItem::playFrames(int from, int to, bool loop) {
    if (timeline_)
        timeline_->gotoFrameAndPlay(from, to, loop);
}

void HudItem::listenTo(engine::ui::Widget* button) {
    if (!button)
        return;
    // The reference kept here lets the destructor reach the button even if the layout has dropped
    // it.
    buttons_.emplace_back(button);
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        [this, button](engine::Ref*, engine::ui::TouchEventType type) { onTouch(button, type); });
}

void HudItem::observe(const std::string& notification, std::function<void()> callback) {
    engine::NotificationCenter::instance().addObserver(
        this, notification, [callback = std::move(callback)](engine::Ref*) { callback(); });
}

void HudItem::refreshEverySecond() {
    schedule([this](float) { refreshDisplay(); }, 1.0f, "refresh_display");
}

bool HudItem::applyColorPress(engine::Node* button, engine::ui::TouchEventType type) {
    using Type = engine::ui::TouchEventType;
    // A move keeps the grey from touch begin.
    if (!button || type == Type::Moved)
        return false;
    button->setColor(type == Type::Began ? kPressedGrey : engine::Color3B::white());
    return type == Type::Ended;
}
