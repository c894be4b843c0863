/*
 * Fills and wires the popups around the wheel screen: the reward, the two keep-offers and the
 * rules. Each init opens its layout first and returns false if that fails, then finds nodes by
 * slot path, sets their texts from the sale's table and gives each button a tag. A tap comes back
 * to onButton with that tag and either requests the product or closes the popup. No reward is
 * granted here: the reward popup is handed amounts already paid, and its close posts the
 * notification that the claim is over.
 */
#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/Popup.h"
#include "chance/ChanceScreens.h"
#include "chance/sale/LayerSaleTreasureWheel.h"
#include "chance/sale/SaleTreasureWheelText.h"
#include "engine/NotificationCenter.h"

using namespace chance;

namespace {
constexpr const char* kTable = "table_level_treasure_wheel.csv";
constexpr int kCompleteLayoutSlot = 3888;
constexpr int kSureLayoutSlot = 3901;
constexpr int kOfferLayoutSlot = 3913;
constexpr int kHelpLayoutSlot = 3922;
constexpr int kGroupSlot = 3;
constexpr int kContentSlot = 4;
constexpr int kCloseSlot = 12;
constexpr int kOkSlot = 13;
// The same number as kOkSlot without a clash: one is looked up in the reward layout, the other in
// the two keep-offer layouts.
constexpr int kBuySlot = 13;
constexpr int kSecondCloseSlot = 1102;
constexpr int kLeaveNoteSlot = 1103;
constexpr int kTitlePictureSlot = 6;
constexpr int kTitleLabelSlot = 30;
constexpr int kMessageSlot = 64;
constexpr int kCoinsSlot = 512;
constexpr int kBoostersSlot = 3896;
// Sits under both the coins and the boosters node, so it is reached only through a path that names
// its parent first.
constexpr int kAmountSlot = 546;
constexpr int kOfferPictureSlot = 3920;
constexpr int kHelpPictureSlot = 75;

constexpr int kCloseTag = 0;
constexpr int kBuyTag = 1;
constexpr int kOkId = 3;
constexpr int kOfferText = 5;
constexpr int kCompleteTitleText = 6;
constexpr int kCompleteText = 7;
constexpr int kSureTitleText = 12;
constexpr int kSureText = 13;
constexpr int kLeaveText = 14;
constexpr int kHelpTitleText = 16;
constexpr int kOpenTo = 20;
constexpr const char* kOfferSound = "everyonebl_pad_worse";
constexpr const char* kHelpSound = "everyonebl_nob_idl";

engine::Node* content(engine::Node* root) {
    // A slot list is a path: the group is found under the root, then the content inside that
    // group.
    return slotChild(root, {kGroupSlot, kContentSlot});
}

// Sets the label's text before passing picture and label together to showTitleByLanguage, so the
// label is ready if it is the one displayed.
void titleByLanguage(engine::Node* panel, int textId) {
    engine::Node* label = slotChild(panel, {kTitleLabelSlot});
    setLabelText(label, treasureWheelText(textId));
    showTitleByLanguage(slotChild(panel, {kTitlePictureSlot}), label);
}
}  // namespace

std::string chance::treasureWheelText(int id) {
    return LocalText::getCell(kTable, id);
}

// The amounts are only displayed, so they must be what the spin really granted; 12 boosters read
// "x12", while coins go through the thousands format.
bool LayerSaleTreasureWheelComplete::init(int coins, int boosters) {
    if (!openLayout(kCompleteLayoutSlot, kOpenTo))
        return false;
    engine::Node* panel = content(root());
    auto* ok = wire(slotChild<engine::ui::Widget>(panel, {kOkSlot}), kCloseTag);
    setLabelTextById(engine::findChild<engine::Node>(ok, "Text"), kOkId);
    setLabelText(slotChild(panel, {kCoinsSlot, kAmountSlot}), LocalText::formatThousands(coins));
    setLabelText(slotChild(panel, {kBoostersSlot, kAmountSlot}), "x" + std::to_string(boosters));
    // The title is handled only when the layout holds a title picture; otherwise its label is left
    // as the layout has it.
    if (slotChild(panel, {kTitlePictureSlot}))
        titleByLanguage(panel, kCompleteTitleText);
    setLabelTextWrapped(slotChild(panel, {kMessageSlot}), treasureWheelText(kCompleteText), 2);
    return true;
}

// The notification is handed to closeWith as its callback instead of being posted here, which ties
// the claim to the close and not to the tap.
void LayerSaleTreasureWheelComplete::onButton(engine::ui::Widget*, int tag) {
    if (tag == kCloseTag)
        closeWith(kPopupCloseFrom, kPopupCloseTo, kPopupCloseSeconds,
                  [] { engine::NotificationCenter::instance().postNotification("treasure_wheel_claimed"); });
}

bool LayerSaleTreasureWheelSure::init() {
    if (!openLayout(kSureLayoutSlot, kOpenTo, kOfferSound))
        return false;
    engine::Node* panel = content(root());
    wire(slotChild<engine::ui::Widget>(panel, {kCloseSlot}), kCloseTag);
    wire(slotChild<engine::ui::Widget>(panel, {kBuySlot}), kBuyTag);
    // Both close buttons carry the same tag, so onButton needs no second case for leaving.
    wire(slotChild<engine::ui::Widget>(panel, {kSecondCloseSlot}), kCloseTag);
    titleByLanguage(panel, kSureTitleText);
    setLabelTextWrapped(slotChild(panel, {kMessageSlot}), treasureWheelText(kSureText), 2);
    setLabelText(slotChild(panel, {kLeaveNoteSlot}), treasureWheelText(kLeaveText));
    return true;
}

void LayerSaleTreasureWheelSure::onButton(engine::ui::Widget*, int tag) {
    if (tag == kBuyTag) {
        playEffect(kSoundButton);
        // Only requests the purchase and leaves this popup open; a purchase that does not go
        // through therefore still has the offer on screen.
        PurchaseRegistry::requestPurchase(TreasureWheelState::kProduct);
    } else if (tag == kCloseTag) {
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    }
}

bool LayerSaleTreasureWheelPopup::init() {
    if (!openLayout(kOfferLayoutSlot, kOpenTo, kOfferSound))
        return false;
    engine::Node* panel = content(root());
    wire(slotChild<engine::ui::Widget>(panel, {kCloseSlot}), kCloseTag);
    wire(slotChild<engine::ui::Widget>(panel, {kBuySlot}), kBuyTag);
    engine::Node* message = slotChild(panel, {kMessageSlot});
    setLabelTextWrapped(message, treasureWheelText(kOfferText), 3);
    // The message label itself takes the title's role here, paired with the offer picture, so it
    // gets its text first.
    showTitleByLanguage(slotChild(panel, {kOfferPictureSlot}), message);
    return true;
}

// Shared by the close button and by a completed purchase, so both ways out play the same closing
// frames.
void LayerSaleTreasureWheelPopup::hide() {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

void LayerSaleTreasureWheelPopup::onButton(engine::ui::Widget*, int tag) {
    if (tag == kBuyTag)
        PurchaseRegistry::requestPurchase(TreasureWheelState::kProduct);
    else if (tag == kCloseTag)
        hide();
}

bool LayerSaleTreasureWheelHelp::init() {
    if (!openLayout(kHelpLayoutSlot, 108, kHelpSound))
        return false;
    // This layout keeps its nodes directly under the group, so content() with its extra level does
    // not fit here.
    engine::Node* panel = slotChild(root(), {kGroupSlot});
    wire(slotChild<engine::ui::Widget>(panel, {kCloseSlot}), kCloseTag);
    // Pairs of label slot and table row: the label in slot 71 shows row 9, 72 shows row 10 and 73
    // shows row 11.
    const int notes[][2] = {{71, 9}, {72, 10}, {73, 11}};
    for (const auto& note : notes)
        setLabelTextWrapped(slotChild(panel, {note[0]}), treasureWheelText(note[1]), 3);
    engine::Node* title = slotChild(panel, {kTitleLabelSlot});
    setLabelText(title, treasureWheelText(kHelpTitleText));
    showTitleByLanguage(slotChild(panel, {kHelpPictureSlot}), title);
    return true;
}

// The tag is ignored because the close button is the only one wired; another button would need a
// check here.
void LayerSaleTreasureWheelHelp::onButton(engine::ui::Widget*, int) {
    closeWith(120, 140, false);
}
