#pragma once

#include <functional>

#include "events/EventEntryIcon.h"

// What the chance events' registrations share.
namespace chance {

// The event's home icon under its class name, so that a script can tap it.
engine::Node* namedIcon(EntryIconSpec spec, const char* name);

// Opens the event's main screen on the home scene under the slot's name, once.
void openOnHome(int nameSlot, const std::function<engine::Node*()>& make);

}  // namespace chance
