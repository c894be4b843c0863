/*
 * Describes the layout of the store without ruby packs; MergeStorePopup does the rest through
 * initStore. Its goods have layout slots of their own instead of numbered cells.
 */
#include "merge/shop/LayerMergeStoreDiscount.h"

#include <string>

#include "app/NameTable.h"
#include "play/HudItem.h"

namespace {
constexpr int kOpenTo = 65;

std::string goods(int slot) {
    return slotPath({3, 4837, slot});
}
}  // namespace

bool LayerMergeStoreDiscount::init() {
    Spec spec{4831, kOpenTo, {}, {goods(4839), {30, 80}, 1.25f, 200, 0.45f, false}};
    spec.buttons = {
        {slotPath({3, 4836, 12}), 0, Action::Close, 0},
        {goods(4839) + "/" + slotPath({44}), 1, Action::Chest, 0},
        {goods(4841) + "/" + slotPath({44}), 2, Action::Product, kMergePackProduct},
        {goods(4843) + "/" + slotPath({44}), 3, Action::Product, kMergeBigPackProduct},
        {slotPath({3, 4836, 44}), 7, Action::Product, kMergeDiscountPackProduct},
    };
    // The node names count from 1 while the tags go on from 4 and the texts from 417: k = 2 is the
    // node ending in 3, tag 6, text 419.
    for (int k = 0; k < 3; ++k)
        spec.buttons.push_back({slotPath({3, 4837}) + "/" + nameFromTable(728) + std::to_string(k + 1) + "/" +
                                    slotPath({507, 3, 95}),
                                4 + k, Action::Tip, kFirstTipText + k});
    return initStore(spec);
}
