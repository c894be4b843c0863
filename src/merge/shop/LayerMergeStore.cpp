/*
 * Describes the ruby-selling store's layout as a list of buttons and a chest flight, and leaves
 * the selling, the countdown and the tips to MergeStorePopup. init hands that description to
 * initStore first, then fills in the title and caption, which can be looked up only once the
 * layout is open.
 */
#include "merge/shop/LayerMergeStore.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "play/HudItem.h"

namespace {
constexpr const char* kTable = "table_level_merge.csv";
constexpr int kOpenTo = 43;
constexpr int kTitleRow = 1;
constexpr int kCaptionRow = 91;

std::string goodsCell(int n) {
    return slotPath({3, 4837}) + "/" + nameFromTable(508) + std::to_string(n);
}
}  // namespace

bool LayerMergeStore::init() {
    Spec spec{4982, kOpenTo, {}, {slotPath({3, 4837, 4998}), {25, 80}, 0.9f, 300, 0.2f, true}};
    // The base class finds a tapped button by its tag, so each tag may stand only once in the
    // list: 0 closes, 1 to 6 are the goods cells, 7 is the discount pack and 8 to 10 are the tips.
    spec.buttons = {
        {slotPath({3, 4836, 12}), 0, Action::Close, 0},
        {goodsCell(1) + "/" + slotPath({44}), 1, Action::Chest, 0},
        {goodsCell(2) + "/" + slotPath({44}), 2, Action::Product, kMergePackProduct},
        {goodsCell(3) + "/" + slotPath({44}), 3, Action::Product, kMergeBigPackProduct},
        {slotPath({3, 4836, 44}), 7, Action::Product, kMergeDiscountPackProduct},
    };
    // Cells 4, 5 and 6 sell products 97, 98 and 99, each under the tag equal to its cell number.
    for (int k = 0; k < kMergeRubyPacks; ++k)
        spec.buttons.push_back(
            {goodsCell(4 + k) + "/" + slotPath({44}), 4 + k, Action::Product, kMergeRubyPackProduct + k});
    // The tips sit in the first three goods cells and show texts 417, 418 and 419.
    for (int k = 0; k < 3; ++k)
        spec.buttons.push_back(
            {goodsCell(1 + k) + "/" + slotPath({728, 507, 3, 95}), 8 + k, Action::Tip, kFirstTipText + k});
    if (!initStore(spec))
        return false;
    auto* title = engine::findChild<engine::Node>(root(), slotPath({3, 30}));
    setLabelText(title, LocalText::getCell(kTable, kTitleRow));
    const bool picture = currentLanguage() == 0;
    if (title)
        title->setVisible(!picture);
    if (auto* titlePicture = engine::findChild<engine::Node>(root(), slotPath({3, 6})))
        titlePicture->setVisible(picture);
    setLabelText(engine::findChild<engine::Node>(root(), slotPath({3, 4836, 243})),
                 LocalText::getCell(kTable, kCaptionRow));
    return true;
}
