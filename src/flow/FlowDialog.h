#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Node;
class Timeline;
}  // namespace engine

// What the level-flow dialogs share beyond the common popup plumbing: tagged buttons sent to the
// dialog's one handler, and a closing that runs a step of the dialog once its closing frames have
// played.

// Gives the button its tag and sends its touches to the handler; the button, or null without one.
engine::ui::Button* wireTaggedButton(engine::ui::Button* button, int tag,
                                     engine::ui::Widget::TouchCallback handler);

// Plays the frames from..to once, and 1/3 s later runs `then` (when given) and removes the dialog.
void closeDialogThen(engine::Node* dialog, engine::Timeline* timeline, int from, int to,
                     std::function<void()> then = nullptr);

// Makes the popup and adds it to the parent under the name, unless a child of that name is there
// already (then nothing is made: building some dialogs has effects). The child of that name, or null
// when none could be made.
engine::Node* addNamedPopup(engine::Node* parent, const std::string& name,
                            const std::function<engine::Node*()>& make, int z = 0);
