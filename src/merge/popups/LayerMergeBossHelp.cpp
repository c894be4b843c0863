/*
 * Fills the shared help form with its own layout and three texts of two lines each; the base class
 * opens and closes it.
 */
#include "merge/popups/LayerMergeBossHelp.h"

#include "merge/popups/MergePopupTexts.h"

namespace {
constexpr int kLayoutSlot = 5233;
constexpr int kOpenTo = 120;
constexpr int kBodyLines = 2;
}  // namespace

bool LayerMergeBossHelp::init() {
    return initWithForm({kLayoutSlot,
                         kOpenTo,
                         {mergeText(76), mergeText(77), mergeText(78)},
                         {kBodyLines, kBodyLines, kBodyLines}});
}
