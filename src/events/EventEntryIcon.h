#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// What sets one event's home icon apart.
struct EntryIconSpec {
    // The icon's layout (a name-table slot); its timeline holds frame 0, or loops frames 0..110.
    int layoutSlot = 0;
    bool loopTimeline = false;
    // The event's seconds left (refreshing its cached end time); the icon shows while above 0.
    std::function<int()> secondsLeft;
    // The number on the badge, or below 0 to hide it. Unset: the icon has no badge.
    std::function<int()> badge;
    // Opens the event, on a tap.
    std::function<void()> open;
    // The icon's node name, by which a script finds it on the home scene; unset: its layout's name.
    std::string name = {};
};

// An event's entry icon on the home scene: the time the event has left, a badge with the plays the
// tickets buy, and a tap that opens the event. It redraws itself every second and hides once the
// event has ended.
class EventEntryIcon : public engine::Node {
  public:
    static EventEntryIcon* create(EntryIconSpec spec) {
        return engine::createRef<EventEntryIcon>(std::move(spec));
    }
    using engine::Node::init;
    bool init(EntryIconSpec spec);
    ~EventEntryIcon() override;

    // The home scene places the icon itself.
    void bindWidget(engine::Node* /*node*/, engine::Node* /*parent*/) {}
    virtual void refreshDisplay();
    void onButtonTouch(engine::ui::TouchEventType type);

    engine::Node* root() const { return root_; }
    engine::ui::Widget* button() const { return button_; }
    engine::Timeline* timeline() const { return timeline_.get(); }

  private:
    EntryIconSpec spec_;
    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Widget* button_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::ui::Text* badgeLabel_ = nullptr;
};
