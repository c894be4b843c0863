/*
 * An event icon that opens the merge screen and counts down the time left. init hands the layout,
 * the countdown source and the tap action to the base class, then finds the label that
 * refreshDisplay writes to.
 */
#include "merge/screen/ItemMergeEntry.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/screen/MergeEntryHooks.h"

namespace {
constexpr int kLayoutSlots[] = {5457, 5458};
constexpr int kCountdownSlot = 96;
constexpr int kDaysWord = 438;
constexpr int kDay = 86400;
}  // namespace

ItemMergeEntry* ItemMergeEntry::create() {
    return engine::createRef<ItemMergeEntry>();
}

bool ItemMergeEntry::init() {
    // Only variant 1 takes the second layout; any other value falls back to the first, keeping the
    // index in range.
    const bool opened = EventEntryIcon::init({kLayoutSlots[MergeConfigManager::seasonVariant() == 1 ? 1 : 0],
                                              true, [] { return LayerMergeMain::secondsLeft(); }, nullptr,
                                              [] {
                                                  playEffect("everyonebl_mut_iterative");
                                                  openMergeScreen(SceneHome::instance);
                                              },
                                              "ItemMergeEntry"});
    if (!opened)
        return false;
    countdown_ = engine::findChild<engine::ui::Text>(button(), nameFromTable(kCountdownSlot) + "/Text");
    refreshDisplay();
    return true;
}

void ItemMergeEntry::refreshDisplay() {
    // The base runs first so that the days text replaces whatever it wrote. With a day or less
    // left, its text stays.
    EventEntryIcon::refreshDisplay();
    const int left = LayerMergeMain::secondsLeft();
    // Started days count as whole ones: 100000 seconds gives 1 + 1 = 2 days.
    if (left > kDay)
        setLabelText(countdown_, std::to_string(left / kDay + 1) + " " + localString(kDaysWord));
}
