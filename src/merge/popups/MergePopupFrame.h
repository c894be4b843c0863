#pragma once

#include <string>

namespace engine {
class Node;
class Timeline;
}  // namespace engine

// What the merge popups share around their content: the layout with its opening, the dark backdrop,
// the close button and the title, a picture for language 0 and a text for every other language.
struct MergePopupFrame {
    engine::Node* root = nullptr;
    engine::Node* panel = nullptr;  // the layout's child 3/4
    engine::Timeline* timeline = nullptr;
};

// Plays the opening sound, adds the layout (frames 0..20) with its backdrop and shows the title. The
// panel's close button (tag 0) plays the closing frames, removes the popup 1/3 s later and plays
// the closing sound. All null when the layout cannot be made.
MergePopupFrame openMergePopup(engine::Node* popup, const std::string& layoutFile, int titleText);
