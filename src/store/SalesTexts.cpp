/*
 * Reads sale texts by table row and shows one of two title nodes, picture or text, by the current
 * language; the text is set even while its node is hidden.
 */
#include "store/SalesTexts.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "engine/Node.h"

std::string salesText(int row) {
    return LocalText::getCell("table_level_sales.csv", row);
}

void showLanguageTitle(engine::Node* picture, engine::Node* title, const std::string& text) {
    const bool pictureTitle = currentLanguage() == 0;
    if (picture)
        picture->setVisible(pictureTitle);
    if (title) {
        title->setVisible(!pictureTitle);
        setLabelText(title, text);
    }
}
