/*
 * Reads merge texts by row from one table and switches a title between picture and label by
 * language; either title node may be null.
 */
#include "merge/popups/MergePopupTexts.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "engine/Node.h"

namespace {
constexpr const char* kMergeTable = "table_level_merge.csv";
}  // namespace

std::string mergeText(int row) {
    return LocalText::getCell(kMergeTable, row);
}

void showMergeTitle(engine::Node* picture, engine::Node* label, const std::string& text) {
    const bool pictured = currentLanguage() == 0;
    if (picture)
        picture->setVisible(pictured);
    if (label) {
        label->setVisible(!pictured);
        setLabelText(label, text);
    }
}
