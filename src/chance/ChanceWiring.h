#pragma once

#include "app/NameTable.h"
#include "app/Popup.h"
#include "flow/SceneHome.h"

// What the chance events' registrations share.
namespace chance {

// Opens the event's main screen on the home scene under the slot's name, once.
template <typename Screen>
void openOnHome(int nameSlot) {
    addNamedPopup(SceneHome::instance, nameFromTable(nameSlot), [] { return Screen::create(); });
}

}  // namespace chance
