#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
class Timeline;
}  // namespace engine
namespace engine::ui {
class Widget;
}  // namespace engine::ui

// The plumbing every popup repeats: its layout with the opening frames, the dark backdrop, and the
// closing frames followed by the popup's removal.
inline constexpr int kPopupCloseFrom = 80;
inline constexpr int kPopupCloseTo = 100;
inline constexpr float kPopupCloseSeconds = 1.0f / 3;

struct PopupLayout {
    engine::Node* root = nullptr;
    engine::Timeline* timeline = nullptr;
};

// Adds the layout to the popup (at x = 80 on wide layouts, else 0), runs its timeline on it and
// plays frames 0..openTo once. Both parts are null when the layout cannot be made.
PopupLayout openPopupLayout(engine::Node* popup, const std::string& file, int openTo);
inline constexpr unsigned char kPopupBackdropAlpha = 150;
// A black backdrop over the area and the whole screen, behind the area's own children.
void addPopupBackdrop(engine::Node* area, unsigned char alpha = kPopupBackdropAlpha);
// Scales a backdrop picture drawn for the narrow screen about its middle until it covers the whole
// screen (the wide one); what it holds scales with it.
void coverScreen(engine::Node* backdrop);
// The backdrop on an area (a panel) that also takes the taps beside the popup, so that nothing below
// it reacts; nothing without an area. The second form finds the area by name below the layout root.
void addBlockingBackdrop(engine::ui::Widget* area);
void addBlockingBackdrop(engine::Node* root, const std::string& areaName);
// Plays the closing frames and removes the popup 1/3 s later.
void closePopup(engine::Node* popup, engine::Timeline* timeline);

// Makes the popup and adds it to the parent under the name, unless a child of that name is there
// already (then nothing is made: building some dialogs has effects). The child of that name, or null
// when none could be made.
engine::Node* addNamedPopup(engine::Node* parent, const std::string& name,
                            const std::function<engine::Node*()>& make, int z = 0);
