/*
 * Creates named entry icons and opens popups on the home scene; a null icon is returned as it is,
 * without a name.
 */
#include "chance/ChanceWiring.h"

#include "app/NameTable.h"
#include "app/Popup.h"
#include "flow/SceneHome.h"

namespace chance {

engine::Node* namedIcon(EntryIconSpec spec, const char* name) {
    EventEntryIcon* icon = EventEntryIcon::create(std::move(spec));
    if (icon)
        icon->setName(name);
    return icon;
}

void openOnHome(int nameSlot, const std::function<engine::Node*()>& make) {
    addNamedPopup(SceneHome::instance, nameFromTable(nameSlot), make);
}

}  // namespace chance
