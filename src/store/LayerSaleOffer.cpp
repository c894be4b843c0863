/*
 * Drives the sale popups from a table: init picks a row of kShapes by sales type and keeps a
 * pointer to it in shape_, and the text, button and closing code read their paths, rows and frames
 * from there. The row has to be set before the layout opens. A buy tap only sends a purchase
 * request and leaves the popup open; the close tap plays the row's closing frames.
 */
#include "store/LayerSaleOffer.h"

#include <array>
#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/PurchaseRegistry.h"
#include "app/UiUtilities.h"
#include "engine/Timeline.h"
#include "engine/ui/Text.h"
#include "play/HudItem.h"
#include "store/SalesTexts.h"

namespace {
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kTitlePictureSlot = 6;
constexpr int kCloseSlot = 12;
constexpr int kTitleTextSlot = 30;
constexpr int kBodySlot = 64;
constexpr int kBuySlot = 13;
constexpr int kContentSlot = 507;
constexpr int kFirstPurchaseBuySlot = 44;
// Minus one and not 0, because 0 is a real text row: the first shape's title uses it.
constexpr int kNone = -1;
}  // namespace

// How one of the six popups differs from the others. Paths of name-table slots are taken from the
// panel, except the buy button's, which is taken from the layout's group.
struct SaleOfferShape {
    int layoutSlot;
    int openTo;
    int titleRow;
    int titleHolderSlot;  // kNone: the title lies on the panel itself
    int bodyRow;          // kNone: no body text
    // Read only when bodyRow is set, so shapes without a body leave it 0.
    int bodyLines;
    std::array<int, 2> notePath;  // the third label; kNone ends a path one slot long
    int noteRow;
    std::array<int, 2> buyPath;  // from the group
    int product;
    int closeFrom;
    int closeTo;
    int loopFrom;  // kNone: the opening frames play once and stop
};

namespace {
// By ESalesType.
constexpr std::array<SaleOfferShape, kSalesTypeCount> kShapes = {{
    {394, 65, 0, 321, 2, 2, {406, 407}, 1, {kPanelSlot, kBuySlot}, 17, 80, 100, kNone},
    {3947, 20, 5, kNone, 6, 2, {3946, kNone}, 7, {kPanelSlot, kBuySlot}, 16, 80, 100, kNone},
    {4319, 20, 8, kNone, kNone, 0, {407, kNone}, 1, {kPanelSlot, kBuySlot}, 15, 80, 100, kNone},
    {3936, 20, 11, kNone, 12, 1, {3946, kNone}, 7, {kPanelSlot, kBuySlot}, 14, 80, 100, kNone},
    {1258, 355, 9, kNone, 10, 1, {1269, 407}, 1, {kContentSlot, kFirstPurchaseBuySlot}, 13, 355, 375, 115},
    {3958, 20, 42, kNone, kNone, 0, {3946, kNone}, 7, {kPanelSlot, kBuySlot}, 48, 80, 100, kNone},
}};

// {406, 407} gives a path through both slots, {3946, kNone} a path of slot 3946 alone.
std::string pathOf(const std::array<int, 2>& slots) {
    return slots[1] == kNone ? slotPath({slots[0]}) : slotPath({slots[0], slots[1]});
}
}  // namespace

bool LayerSaleOffer::init(ESalesType type) {
    if (!isSalesType(static_cast<int>(type)))
        return false;
    // Points into a constant table that outlives the popup, so it is neither owned nor freed.
    shape_ = &kShapes[static_cast<size_t>(type)];
    if (!openLayout(shape_->layoutSlot, shape_->openTo))
        return false;
    if (shape_->loopFrom != kNone) {
        // Frames turned into seconds, so the loop starts as the opening ends: the fifth shape
        // opens up to frame 355, then repeats 115 to 355.
        const float opening = static_cast<float>(shape_->openTo) / engine::Timeline::kFramesPerSecond;
        callAfterDelay(
            this,
            [this] {
                // A close begun before the delay ends must keep its own frames; starting the loop
                // then would override them.
                if (!isClosing() && timeline())
                    timeline()->gotoFrameAndPlay(shape_->loopFrom, shape_->openTo, true);
            },
            opening);
    }
    engine::Node* group = child<engine::Node>(nameFromTable(kGroupSlot));
    engine::Node* panel = engine::findChild<engine::Node>(group, nameFromTable(kPanelSlot));
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCloseSlot)), kCloseTag);
    // Searched from the group, since one shape has its button under slot 507, outside the panel.
    wire(engine::findChild<engine::ui::Widget>(group, pathOf(shape_->buyPath)), kBuyTag);
    showTexts(panel);
    return true;
}

void LayerSaleOffer::showTexts(engine::Node* panel) {
    const std::string prefix =
        shape_->titleHolderSlot == kNone ? std::string() : nameFromTable(shape_->titleHolderSlot) + "/";
    showLanguageTitle(engine::findChild<engine::Node>(panel, prefix + nameFromTable(kTitlePictureSlot)),
                      engine::findChild<engine::ui::Text>(panel, prefix + nameFromTable(kTitleTextSlot)),
                      salesText(shape_->titleRow));
    if (shape_->bodyRow != kNone)
        setLabelTextWrapped(engine::findChild<engine::ui::Text>(panel, nameFromTable(kBodySlot)),
                            salesText(shape_->bodyRow), shape_->bodyLines);
    setLabelText(engine::findChild<engine::ui::Text>(panel, pathOf(shape_->notePath)),
                 salesText(shape_->noteRow));
}

// Needs no popup instance; a type outside the table gives 0.
int LayerSaleOffer::productOf(ESalesType type) {
    return isSalesType(static_cast<int>(type)) ? kShapes[static_cast<size_t>(type)].product : 0;
}

void LayerSaleOffer::onButton(engine::ui::Widget*, int tag) {
    if (tag == kBuyTag) {
        playEffect(kSoundButton);
        PurchaseRegistry::requestPurchase(shape_->product);
    } else if (tag == kCloseTag) {
        closeWith(shape_->closeFrom, shape_->closeTo, true);
    }
}
