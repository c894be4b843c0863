/*
 * Opens the help layout of the current season variant, fills in the title and text lines, and
 * plays the closing frames when its button is tapped.
 */
#include "merge/build/LayerMergeNotice.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "merge/model/MergeConfigManager.h"

namespace {

constexpr int kLayoutSlots[] = {4860, 4862};
constexpr int kOpenTo = 108;
constexpr int kCloseFrom = 120;
constexpr int kCloseTo = 140;
constexpr const char* kSound = "everyonebl_exp_ancient";
constexpr int kTagClose = 0;
constexpr int kLines = 3;

std::string panelChild(int slot) {
    return nameFromTable(3) + "/" + nameFromTable(slot);
}

}  // namespace

bool LayerMergeNotice::init() {
    setCloseSound(kSound);
    // The layout has to be open before the child look-ups below can find anything.
    if (!openLayout(kLayoutSlots[MergeConfigManager::seasonVariant() == 1 ? 1 : 0], kOpenTo, kSound))
        return false;
    const bool pictureTitle = currentLanguage() == 0;
    // Language 0 has its title as a picture, other languages as a text label; the opposite
    // conditions keep one of the two hidden.
    setLabelTextById(showIf(child<engine::Node>(panelChild(30)), !pictureTitle), 409);
    showIf(child<engine::Node>(panelChild(6)), pictureTitle);
    // The third line repeats the second.
    for (auto [slot, id] : {std::pair{71, 430}, {72, 431}, {73, 431}})
        setLabelTextByIdWrapped(child<engine::Node>(panelChild(slot)), id, kLines);
    wire(child<engine::ui::Widget>(panelChild(12)), kTagClose);
    return true;
}

void LayerMergeNotice::onButton(engine::ui::Widget*, int tag) {
    if (tag == kTagClose)
        closeWith(kCloseFrom, kCloseTo, false);
}
