#include "merge/popups/LayerMergeBossHelp.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "merge/popups/MergePopupTexts.h"

namespace {
constexpr int kLayoutSlot = 5233;
constexpr int kOpenTo = 120;
constexpr int kCloseFrom = 120;
constexpr int kCloseTo = 140;
constexpr int kTitleTextId = 409;
constexpr int kBodyLines = 2;
constexpr const char* kHelpSound = "everyonebl_exp_ancient";
}  // namespace

bool LayerMergeBossHelp::init() {
    if (!openLayout(kLayoutSlot, kOpenTo, kHelpSound))
        return false;
    auto* panel = child<engine::Node>(nameFromTable(3));
    if (!panel)
        return false;
    showMergeTitle(panel->getChildByName(nameFromTable(6)), panel->getChildByName(nameFromTable(30)),
                   localString(kTitleTextId));
    const struct { int slot, row; } bodies[] = {{71, 76}, {72, 77}, {73, 78}};
    for (const auto& body : bodies)
        setLabelTextWrapped(panel->getChildByName(nameFromTable(body.slot)), mergeText(body.row), kBodyLines);
    wire(panel->getChildByName<engine::ui::Widget>(nameFromTable(12)), 0);
    return true;
}

void LayerMergeBossHelp::onButton(engine::ui::Widget*, int tag) {
    if (tag == 0)
        closeWith(kCloseFrom, kCloseTo, false);
}
