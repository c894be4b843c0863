#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/LayoutLoader.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

// The path of children named by name-table slots, "a/b/c".
std::string slotPath(std::initializer_list<int> slots);
// Shows or hides a node that a layout may lack.
void setNodeVisible(engine::Node* node, bool visible);

// The shape every item of the level HUD and the home scene shares: an invisible node added to the
// screen beside the layout widget it drives. It runs the item layout's timeline on the widget, finds
// the widget's children, sends its buttons' touches to one handler and redraws from the saved values.
// It keeps its widget, timeline and buttons alive, and leaves no handler or observer behind when it
// goes.
class HudItem : public engine::Node {
  public:
    ~HudItem() override;

    // Redraws everything from the saved values.
    virtual void refreshDisplay() {}

    engine::Node* getWidget() const { return widget_.get(); }
    engine::Timeline* getTimeline() const { return timeline_.get(); }

  protected:
    // The first steps of every bindWidget: the timeline of the layout in the name-table slot runs
    // on the widget, still at frame `frame`; the item joins the parent (under `name` when given).
    // False, and nothing done, without a widget or a parent.
    bool attach(engine::Node* widget, engine::Node* parent, int layoutSlot, const std::string& name = {},
                int frame = 0);
    void playFrames(int from, int to, bool loop);

    // A child of the widget by path or name (see engine::findChild).
    template <typename T>
    T* child(const std::string& pathOrName) const {
        return engine::findChild<T>(widget_.get(), pathOrName);
    }

    // Sends the button's touches to onTouch.
    void listenTo(engine::ui::Widget* button);
    virtual void onTouch(engine::ui::Widget* /*button*/, engine::ui::TouchEventType /*type*/) {}
    void observe(const std::string& notification, std::function<void()> callback);
    // Redraws once a second while the item is on screen.
    void refreshEverySecond();

    // The press style of items that only grey: grey 180 on touch begin, white on cancel and end.
    // True on touch end.
    static bool applyColorPress(engine::Node* button, engine::ui::TouchEventType type);

  private:
    engine::RefPtr<engine::Node> widget_;
    engine::RefPtr<engine::Timeline> timeline_;
    std::vector<engine::RefPtr<engine::ui::Widget>> buttons_;
};
