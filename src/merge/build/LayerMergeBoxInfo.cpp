/*
 * Lists, level by level, the items a box can produce. open adds the popup to the merge screen and
 * hands it a box and a level; showBox stores them after checking the level, and refresh redraws
 * title, tabs and rows from the kBoxes table. The tabs stand for the levels, so a tab tap comes
 * back through onButton into showBox with the same box. A box without a table leaves the title
 * text empty and shows no tabs or rows.
 */
#include "merge/build/LayerMergeBoxInfo.h"

#include <span>
#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/MergePopupFlights.h"

namespace {

constexpr int kLayoutSlot = 4927;
constexpr int kOpenTo = 20;
constexpr const char* kOpenSound = "everyonebl_exp_ancient";
constexpr int kTagClose = 0;
constexpr float kSelectedScale = 0.75f;
constexpr float kOtherScale = 0.65f;
constexpr float kThreeTabsX = 100;

// What each level of a box produces.
struct BoxLevels {
    MergeItemType box;
    const char* titlePicture;
    int titleRow;
    // How many of the lists below are in use; the rest stay empty, and showBox keeps level_ from
    // reaching them.
    int levels;
    std::span<const MergeItemData> items[LayerMergeBoxInfo::kTabs];
};

// Each pair is an item's type and level, and the pairs fill the popup's rows in this order.
constexpr MergeItemData kCoins1[] = {{22, 1}, {22, 2}, {22, 3}};
constexpr MergeItemData kCoins2[] = {{22, 1}, {22, 2}, {22, 3}, {22, 4}};
constexpr MergeItemData kCoins3[] = {{22, 2}, {22, 3}, {22, 4}, {22, 5}};
constexpr MergeItemData kCoins4[] = {{22, 3}, {22, 4}, {22, 5}, {22, 6}};
constexpr MergeItemData kWild1[] = {{23, 1}, {23, 2}, {24, 1}};
constexpr MergeItemData kWild2[] = {{23, 2}, {23, 3}, {24, 1}, {24, 2}};
constexpr MergeItemData kWild3[] = {{23, 2}, {23, 3}, {24, 2}, {24, 3}, {25, 3}};
constexpr MergeItemData kMix1[] = {{29, 1}, {11, 1}, {12, 1}, {22, 1}, {22, 2}};
// Levels 2 and 3 of box 28 both use this list, so a change here shows under both tabs.
constexpr MergeItemData kMix2[] = {{29, 1}, {11, 1}, {11, 2}, {12, 1}, {12, 2}, {22, 2}, {22, 3}};

// Box 27 at level 2, for example, has three tabs and takes items[1], kWild2, which fills four
// rows: type 23 at levels 2 and 3, then type 24 at levels 1 and 2.
const BoxLevels kBoxes[] = {
    {26, "blow/print/lantern/shou_stl.png", 30, 4, {kCoins1, kCoins2, kCoins3, kCoins4}},
    {27, "blow/print/lantern/shou_wave.png", 31, 3, {kWild1, kWild2, kWild3, {}}},
    {28, "blow/print/lantern/shou_enter.png", 32, 3, {kMix1, kMix2, kMix2, {}}},
};

// The box's table; null for any other kind.
const BoxLevels* boxLevels(MergeItemType box) {
    for (const BoxLevels& levels : kBoxes)
        if (levels.box == box)
            return &levels;
    return nullptr;
}

std::string panelPath(int slot) {
    return nameFromTable(3) + "/" + nameFromTable(4) + "/" + nameFromTable(slot);
}

std::string rowPath(int row) {
    return panelPath(4936) + "/" + nameFromTable(181) + std::to_string(row);
}

std::string tabPath(int tab) {
    return panelPath(4886) + "/" + nameFromTable(40) + std::to_string(tab);
}

}  // namespace

LayerMergeBoxInfo* LayerMergeBoxInfo::open(engine::Node* mergeScreen, MergeItemType box, int level) {
    auto* popup = dynamic_cast<LayerMergeBoxInfo*>(addNamedPopup(
        mergeScreen, kName, [] { return create(); }, kZOrder));
    if (popup)
        popup->showBox(box, level);
    return popup;
}

bool LayerMergeBoxInfo::init() {
    if (!openLayout(kLayoutSlot, kOpenTo, kOpenSound))
        return false;
    // Language 0 shows the title as a picture, the others as text; refresh fills both, so only the
    // visibility is settled here.
    const bool pictureTitle = currentLanguage() == 0;
    showIf(child<engine::Node>(panelPath(30)), !pictureTitle);
    showIf(child<engine::Node>(panelPath(6)), pictureTitle);
    wire(child<engine::ui::Widget>(panelPath(12)), kTagClose);
    // Tab tags start at 1 because 0 is the close button, which also makes the tag the level
    // itself.
    for (int tab = 0; tab < kTabs; ++tab)
        wire(child<engine::ui::Widget>(tabPath(tab) + "/" + nameFromTable(95)), tab + 1);
    // Runs before open has passed a box, so refresh has to cope with boxLevels finding no table.
    refresh();
    return true;
}

void LayerMergeBoxInfo::showBox(MergeItemType box, int level) {
    box_ = box;
    const BoxLevels* levels = boxLevels(box);
    // A level outside the box's range falls back to 1: level 4 of box 27, which has 3, opens the
    // first tab. This also keeps level_ - 1 a valid index in refresh.
    level_ = levels && level >= 1 && level <= levels->levels ? level : 1;
    refresh();
}

void LayerMergeBoxInfo::refresh() {
    const BoxLevels* levels = boxLevels(box_);
    setLabelText(child<engine::Node>(panelPath(30)),
                 levels ? LocalText::getCell("table_level_merge.csv", levels->titleRow) : "");
    if (levels)
        showMergePicture(child<engine::Node>(panelPath(6)), levels->titlePicture, 1);
    const int levelCount = levels ? levels->levels : 0;
    if (auto* tabs = child<engine::Node>(panelPath(4886)))
        tabs->setPositionX(levelCount == kTabs ? 0 : kThreeTabsX);
    for (int tab = 0; tab < kTabs; ++tab) {
        const std::string path = tabPath(tab);
        const bool exists = tab < levelCount;
        const bool selected = tab + 1 == level_;
        showIf(child<engine::Node>(path), exists);
        showMergePicture(
            child<engine::Node>(path + "/" + nameFromTable(729)),
            selected ? "blow/print/lantern/shou_constant.png" : "blow/print/lantern/shou_poster.png", 1);
        showMergePicture(
            child<engine::Node>(path + "/" + nameFromTable(1403)),
            selected ? "blow/print/lantern/shou_common.png" : "blow/print/lantern/shou_string.png", 1);
        if (exists)
            showMergePicture(child<engine::Node>(path + "/" + nameFromTable(650)),
                             NodeMergeItem::pictureName(box_, tab + 1),
                             selected ? kSelectedScale : kOtherScale);
    }
    const std::span<const MergeItemData> items =
        levels ? levels->items[level_ - 1] : std::span<const MergeItemData>{};
    // Rows past the end of the list are hidden; a list longer than kRows would lose its tail.
    for (int row = 0; row < kRows; ++row) {
        const std::string path = rowPath(row);
        const bool shown = row < static_cast<int>(items.size());
        showIf(child<engine::Node>(path), shown);
        if (!shown)
            continue;
        const MergeItemData item = items[static_cast<size_t>(row)];
        showMergePicture(child<engine::Node>(path + "/" + nameFromTable(650)),
                         NodeMergeItem::pictureName(item.type, item.level), 1);
        setLabelText(child<engine::Node>(path + "/Text"),
                     NodeMergeItem::displayName(item.type) + " lv." + std::to_string(item.level));
    }
}

void LayerMergeBoxInfo::onButton(engine::ui::Widget*, int tag) {
    if (tag == kTagClose) {
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
        return;
    }
    playEffect(kSoundButton);
    showBox(box_, tag);
}
