/*
 * Builds the confirmation popup of a ruby market purchase from a layout and table texts. init
 * fills in the texts and remembers the picture node; setItem then gives that node the frame of the
 * bought item, so it has to be called after init. Closing is all the button does.
 */
#include "merge/shop/LayerMergeRubyMarketComplete.h"
#include "merge/screen/LayerMergeBoard.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/Popup.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "merge/model/NodeMergeItem.h"
#include "play/HudItem.h"

namespace {
constexpr const char* kTable = "table_level_merge.csv";
constexpr int kLayoutSlot = 5506;
constexpr int kOpenTo = 20;
constexpr int kTitleRow = 39;
constexpr int kBodyRow = 40;
constexpr int kButtonRow = 41;
}  // namespace

bool LayerMergeRubyMarketComplete::init() {
    // Loaded ahead of the layout so that the board's item frames are in the cache by the time
    // setItem asks for one by name.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(LayerMergeBoard::kSpriteSheet);
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    auto* ok = wire(child<engine::ui::Widget>(slotPath({3, 4, 13})), 0);
    setLabelText(engine::findChild<engine::Node>(ok, "Text"), LocalText::getCell(kTable, kButtonRow));
    auto* title = child<engine::Node>(slotPath({3, 4, 6}));
    // Language 0 shows the title node "Text1" in place of the written "Text"; the two are never
    // visible together.
    const bool picture = currentLanguage() == 0;
    auto* titleText = showIf(engine::findChild<engine::Node>(title, "Text"), !picture);
    setLabelText(titleText, LocalText::getCell(kTable, kTitleRow));
    showIf(engine::findChild<engine::Node>(title, "Text1"), picture);
    setLabelText(child<engine::Node>(slotPath({3, 4, 64})), LocalText::getCell(kTable, kBodyRow));
    picture_ = child<engine::Sprite>(slotPath({3, 4, 650}));
    return true;
}

void LayerMergeRubyMarketComplete::setItem(MergeItemType type, int level) {
    if (picture_)
        picture_->setSpriteFrame(NodeMergeItem::pictureName(type, level));
}

void LayerMergeRubyMarketComplete::onButton(engine::ui::Widget* /*widget*/, int /*tag*/) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}
