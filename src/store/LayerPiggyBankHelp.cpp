/*
 * Fills a static help popup with localized texts and closes it on its one wired button. init looks
 * up each label under the panel node, so the panel has to be found first; nothing is stored
 * between calls.
 */
#include "store/LayerPiggyBankHelp.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kLayoutSlot = 2267;
constexpr int kOpenTo = 108;
constexpr int kCloseFrom = 120;
constexpr int kCloseTo = 140;
constexpr unsigned char kBackdropOpacity = 200;
}  // namespace

bool LayerPiggyBankHelp::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    setBackdropOpacity(kBackdropOpacity);
    engine::Node* panel = child<engine::Node>(nameFromTable(3));
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(12)), 0);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(71)), 586);
    setLabelTextByIdWrapped(engine::findChild<engine::ui::Text>(panel, nameFromTable(72)), 587, 2);
    setLabelTextByIdWrapped(engine::findChild<engine::ui::Text>(panel, nameFromTable(73)), 588, 2);
    // Language 0 has its title as a picture, so the text title is filled but hidden; the other
    // languages show the text and hide the picture.
    const bool firstLanguage = currentLanguage() == 0;
    if (auto* title = engine::findChild<engine::ui::Text>(panel, nameFromTable(30))) {
        setLabelTextById(title, 585);
        title->setVisible(!firstLanguage);
    }
    if (auto* image = engine::findChild<engine::Node>(panel, nameFromTable(75)))
        image->setVisible(firstLanguage);
    return true;
}

void LayerPiggyBankHelp::onButton(engine::ui::Widget*, int) {
    closeWith(kCloseFrom, kCloseTo, false);
}
