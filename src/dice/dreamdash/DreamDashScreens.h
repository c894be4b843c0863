#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Geometry.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Widget.h"

// What the dream dash screens share: names by name-table slot, the press of their buttons (grey to
// 180 without shrinking), the wide layout's shift and the event's sounds.
namespace dreamdash {

inline constexpr const char* kSoundOpen = "everyonebl_seq_mirror";
inline constexpr const char* kSoundDigital = "everyonebl_cil_digital";
inline constexpr const char* kSoundFlight = "everyonebl_str_lifetime";
inline constexpr const char* kSoundTick = "everyonebl_adu_subscript";
inline constexpr const char* kSoundFanfare = "everyonebl_pri_fridge";

std::string named(int slot);
// The name of a slot followed by a number ("tree_" and 3).
std::string numbered(const std::string& prefix, int n);
// A child by the path of slots below root.
template <typename T = engine::Node>
T* slotChild(engine::Node* root, std::initializer_list<int> slots);

// x on the narrow layout, or the wide layout's own value.
float wide(float narrow, float wideValue);
float wideShift();

// Wires the button to `action` with the board's press: grey on touch begin, white again on cancel and
// end, the action on end.
void wireGreyButton(engine::ui::Widget* button, int tag,
                    std::function<void(engine::ui::Widget*, int)> action);

// Counts a label towards `target` every 0.04 s: by a sixth of the gap while it is 7 or more, by half
// while 3 to 6, then straight to the target, with a tick at most every 0.06 s; then `done`.
void countUpLabel(engine::Node* owner, engine::Node* label, int from, int target, std::function<void()> done);

}  // namespace dreamdash

template <typename T>
T* dreamdash::slotChild(engine::Node* root, std::initializer_list<int> slots) {
    std::string path;
    for (int slot : slots)
        path += (path.empty() ? "" : "/") + named(slot);
    return engine::findChild<T>(root, path);
}
