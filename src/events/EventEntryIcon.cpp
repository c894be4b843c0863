/*
 * Builds an event's icon from a layout and keeps it current by polling the callbacks in its spec.
 * init finds the widgets and draws once; a one-second schedule then repeats refreshDisplay, while
 * touches go through the press style to the open callback.
 */
#include "events/EventEntryIcon.h"

#include <filesystem>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kButtonSlot = 95;
constexpr int kCountdownSlot = 96;
constexpr int kBadgeSlot = 88;
constexpr int kLoopTo = 110;
}  // namespace

bool EventEntryIcon::init(EntryIconSpec spec) {
    // secondsLeft is required because refreshDisplay calls it unchecked; badge and open may be
    // unset.
    if (!engine::Node::init() || !spec.secondsLeft)
        return false;
    spec_ = std::move(spec);
    const std::string file = nameFromTable(spec_.layoutSlot);
    root_ = engine::LayoutLoader::instance().createNode(file);
    if (!root_)
        return false;
    addChild(root_);
    // With no name given, a layout path such as "ui/icon.json" yields the node name "icon".
    setName(spec_.name.empty() ? std::filesystem::path(file).stem().string() : spec_.name);
    timeline_ = playLayoutTimeline(root_, file, 0, spec_.loopTimeline ? kLoopTo : 0, spec_.loopTimeline);
    button_ = engine::findChild<engine::ui::Widget>(root_, nameFromTable(kButtonSlot));
    if (button_) {
        button_->setTouchEnabled(true);
        button_->addTouchEventListener(
            [this](engine::Ref*, engine::ui::TouchEventType type) { onButtonTouch(type); });
    }
    countdown_ = engine::findChild<engine::ui::Text>(button_, nameFromTable(kCountdownSlot) + "/Text");
    if (spec_.badge) {
        badge_ = engine::findChild<engine::Node>(button_, nameFromTable(kBadgeSlot));
        badgeLabel_ = engine::findChild<engine::ui::Text>(badge_, "Text");
    }
    refreshDisplay();
    schedule([this](float) { refreshDisplay(); }, 1.0f, "tick_second");
    return true;
}

EventEntryIcon::~EventEntryIcon() {
    // The listener captures a bare this, so it must not stay on a button that outlives the icon.
    if (button_)
        button_->addTouchEventListener(nullptr);
}

void EventEntryIcon::refreshDisplay() {
    const int left = spec_.secondsLeft();
    // Hides root_ rather than this node, and leaves the schedule in place, so a later tick can
    // show the icon again.
    root_->setVisible(left > 0);
    if (left > 0)
        setLabelText(countdown_, formatCountdownLong(left));
    if (!badge_)
        return;
    const int number = spec_.badge();
    badge_->setVisible(number >= 0);
    if (number >= 0 && badgeLabel_)
        badgeLabel_->setString(std::to_string(number));
}

void EventEntryIcon::onButtonTouch(engine::ui::TouchEventType type) {
    if (applyPressStyle(button_, type) && spec_.open)
        spec_.open();
}
