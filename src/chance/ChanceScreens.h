#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/ActionBase.h"
#include "engine/LayoutLoader.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "play/HudItem.h"

// What the chance events' screens share.
namespace chance {

// The node at the path of name-table slots below the root.
template <typename T = engine::Node>
T* slotChild(engine::Node* root, std::initializer_list<int> slots) {
    return engine::findChild<T>(root, slotPath(slots));
}
// The name of slot `slot` followed by the number: the numbered children of a layout ("egg_3").
std::string numberedName(int slot, int number);

// The title shown twice: a picture in the first language, a label in the others.
void showTitleByLanguage(engine::Node* picture, engine::Node* label);

// The layout timeline of the slot run on the node, standing at `frame`. Null without a node.
engine::Timeline* standTimeline(engine::Node* node, int layoutSlot, int frame);
void standAt(engine::Timeline* timeline, int frame);
void playFrames(engine::Timeline* timeline, int from, int to, bool loop = false);

// Gives the button the tag and runs `onRelease` with it on a touch end, in the common press style.
engine::ui::Widget* wirePressButton(engine::ui::Widget* button, int tag,
                                    std::function<void(int tag)> onRelease);
void enable(engine::ui::Widget* button, bool enabled);

// A coin counter on the screen's widget; nothing without the widget.
void bindCoinCounter(engine::Node* owner, engine::Node* widget);

// The turn of the wheels: by the degrees in the time, slowing to a stop (a sine ease-out, eased
// once more).
engine::ActionInterval* wheelTurn(float seconds, float degrees);

// Every light under the holder loops frames 0..60 of the timeline of `slot`, or of `otherSlot` for
// the lights whose name begins with `otherPrefix`.
void runLights(engine::Node* holder, int slot, int otherSlot, const std::string& otherPrefix);

// Pops the bubble in to `scale`; it closes again after a stay of 1.5 s unless `stays`.
void popBubble(engine::Node* bubble, float scale, bool stays);

}  // namespace chance
