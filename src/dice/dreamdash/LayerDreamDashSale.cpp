/*
 * Draws the three-pack sale and the popup shown after a purchase, both from one table, so what is
 * shown and what is granted sit in the same row. A tap on a pack's button only requests the
 * purchase; nothing is paid until onPackBought runs with the product number. That handler turns
 * the product back into a table index, adds the dice and items, then puts the complete popup on
 * the scene and calls show with the same index. The popup's init wires the fixed parts, and show
 * must follow it to pick the slots.
 */
#include "dice/dreamdash/LayerDreamDashSale.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/UiUtilities.h"
#include "dice/dreamdash/DreamDashScreens.h"
#include "dice/dreamdash/DreamDashState.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
using State = DreamDashState;
using namespace dreamdash;

constexpr int kSaleLayoutSlot = 1702;
constexpr int kCompleteLayoutSlot = 1721;
constexpr int kPanelSlot = 1078;
constexpr int kCloseSlot = 1352;
constexpr int kBuySlot = 1712;
constexpr int kOldPriceHolderSlot = 1713;
constexpr int kOldPriceSlot = 1714;
constexpr int kTitlePictureSlot = 1719;
constexpr int kTitleTextSlot = 1122;
constexpr int kOkSlot = 1385;
constexpr int kOkTextSlot = 1389;
constexpr int kToolCountSlot = 1241;
constexpr int kCloseTag = 4;
constexpr int kOkTag = 1;
constexpr int kSlots = 6;

// The grant reads only `dice` and `items`; `amounts` and `slots` are only drawn. A changed count
// therefore has to be changed in each list that holds it: the 5 add-fives of the first pack stand
// in `items`, in `amounts` and in slot 2.
struct Pack {
    double price;
    double oldPrice;
    int dice;
    std::vector<std::pair<GameItem, int>> items;
    // The offer bubble's amounts, in label order.
    std::vector<int> amounts;
    // The complete popup's slots (1..6) with their counts, in slot order.
    std::vector<std::pair<int, int>> slots;
};

// Slot 2 shows the add-five booster and slot 6 the robot in every pack, so pack 2's counts pair with
// what it grants: 11 add-fives in slot 2, 15 robots in slot 6.
const std::array<Pack, LayerDreamDashSale::kPacks> kPacksTable = {{
    {3.99, 7.99, 6, {{GameItem::AddFive, 5}, {GameItem::Undo, 9}}, {6, 5, 9}, {{1, 6}, {2, 5}, {3, 9}}},
    {7.99,
     19.99,
     12,
     {{GameItem::Light, 9}, {GameItem::WildBooster, 9}},
     {12, 9, 9},
     {{1, 12}, {4, 9}, {5, 9}}},
    {11.99,
     37.99,
     20,
     {{GameItem::Robot, 15}, {GameItem::AddFive, 11}, {GameItem::WildBooster, 11}},
     {20, 15, 11, 11},
     {{1, 20}, {2, 11}, {5, 11}, {6, 15}}},
}};

// Points pair with a pack's `slots` by order, not by slot number. The last pack lists slots 1, 2,
// 5 and 6, so slot 5 is third and lands on {100.77, -60}.
const engine::Vec2 kThreeSlotPoints[] = {{-152, 20.49f}, {-2, 20.49f}, {148, 20.49f}, {-142.77f, -87.73f}};
const engine::Vec2 kFourSlotPoints[] = {{-106, 66.52f}, {-106, -60}, {100.77f, -60}, {100.77f, 66.53f}};
// Label k of a bubble shows amounts[k], so a pack can have at most four amounts; a fifth would
// index past this array.
constexpr int kAmountSlots[] = {1573, 1708, 1709, 1718};

std::string price(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "$ %.2f", value);
    return text;
}
}  // namespace

bool LayerDreamDashSale::init() {
    if (!openLayout(kSaleLayoutSlot, 35, kSoundOpen))
        return false;
    engine::Node* panel = child<engine::Node>(named(kPanelSlot));
    wire(slotChild<engine::ui::Widget>(panel, {kCloseSlot}), kCloseTag, PressFeel::GreyOnly);
    for (int i = 0; i < kPacks; ++i) {
        const Pack& pack = kPacksTable[static_cast<std::size_t>(i)];
        engine::Node* bubble = engine::findChild<engine::Node>(panel, numbered("bubble_", i + 1));
        for (std::size_t k = 0; k < pack.amounts.size(); ++k)
            setLabelText(slotChild<engine::ui::Text>(bubble, {kAmountSlots[k]}),
                         "X" + std::to_string(pack.amounts[k]));
        // The tag is the pack's index, 0..2, which onButton turns into a product. kCloseTag is 4,
        // outside that range, so the close button can't be taken for a pack.
        auto* buy = wire(slotChild<engine::ui::Widget>(bubble, {kBuySlot}), i, PressFeel::GreyOnly);
        setLabelText(engine::findChild<engine::ui::Text>(buy, "mub_1"), price(pack.price));
        setLabelText(slotChild<engine::ui::Text>(bubble, {kOldPriceHolderSlot, kOldPriceSlot}),
                     price(pack.oldPrice));
    }
    // Just one of the two titles shows: the picture for language 0, the text label for the others.
    const bool picture = currentLanguage() == 0;
    showIf(slotChild<engine::Node>(panel, {kTitlePictureSlot}), picture);
    auto* title = slotChild<engine::ui::Text>(panel, {kTitleTextSlot});
    showIf(title, !picture);
    setLabelTextById(title, 550);
    return true;
}

void LayerDreamDashSale::onButton(engine::ui::Widget* widget, int tag) {
    playEffect(kSoundButton);
    // Tag 1 asks for product 21. The early return leaves the button enabled and the popup open, so
    // another pack can be bought.
    if (tag >= 0 && tag < kPacks) {
        playEffect(kSoundButton);
        PurchaseRegistry::requestPurchase(kFirstProduct + tag);
        return;
    }
    // Disabled before the closing run starts, so a second tap can't start it again while the popup
    // is still on screen.
    widget->setTouchEnabled(false);
    widget->setEnabled(false);
    playEffect(kSoundOpen);
    if (timeline())
        timeline()->gotoFrameAndPlay(182, 204, false);
    // Frames 182 to 204 take 22/60 = 0.3667 s at 60 frames a second. The removal has its own
    // delay, so the popup goes even without a timeline.
    removeNodeAfter(this, 0.3667f);
}

void LayerDreamDashSale::onPackBought(engine::Node* scene, const Purchase& purchase) {
    const int index = purchase.product - kFirstProduct;
    // Product 22 gives index 2; anything outside 20..22 is dropped before the table is read.
    if (index < 0 || index >= kPacks)
        return;
    const Pack& pack = kPacksTable[static_cast<std::size_t>(index)];
    // The dice and items are paid before the popup is tried, so with a null scene or no popup only
    // the display is lost.
    State::setDiceCount(saturatingAdd(State::diceCount(), pack.dice));
    for (const auto& [item, count] : pack.items)
        InventoryManager::addItem(item, count);
    auto* popup = scene ? LayerDreamDashSaleComplete::create() : nullptr;
    if (!popup)
        return;
    scene->addChild(popup, 3);
    popup->show(index);
}

bool LayerDreamDashSaleComplete::init() {
    if (!openLayout(kCompleteLayoutSlot, 35, kSoundOpen))
        return false;
    engine::Node* panel = child<engine::Node>(named(kPanelSlot));
    auto* ok = wire(slotChild<engine::ui::Widget>(panel, {kOkSlot}), kOkTag, PressFeel::GreyOnly);
    setLabelTextById(slotChild<engine::ui::Text>(ok, {kOkTextSlot}), 310);
    setLabelTextById(slotChild<engine::ui::Text>(panel, {kTitleTextSlot}), 17);
    // 0.5833 s is 35 frames at 60 a second, so the loop over frames 35 to 335 starts once the
    // frames before it have had time to play.
    callAfterDelay(
        this,
        [this] {
            if (timeline())
                timeline()->gotoFrameAndPlay(35, 335, true);
        },
        0.5833f);
    return true;
}

// Hides all six slots first, then shows only those the pack lists, so the result doesn't depend on
// what was visible before. Pack 0 ends with slots 1, 2 and 3 reading X6, X5 and X9.
void LayerDreamDashSaleComplete::show(int pack) {
    if (pack < 0 || pack >= LayerDreamDashSale::kPacks)
        return;
    engine::Node* panel = child<engine::Node>(named(kPanelSlot));
    for (int n = 1; n <= kSlots; ++n)
        showIf(engine::findChild<engine::Node>(panel, numbered("node_tool_", n)), false);
    const auto& slots = kPacksTable[static_cast<std::size_t>(pack)].slots;
    const engine::Vec2* points = slots.size() == 4 ? kFourSlotPoints : kThreeSlotPoints;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        engine::Node* slot = engine::findChild<engine::Node>(panel, numbered("node_tool_", slots[k].first));
        // A slot the layout lacks is skipped, but k still moves on, so the other slots keep their
        // own points.
        if (!slot)
            continue;
        slot->setVisible(true);
        slot->setPosition(points[k]);
        setLabelText(slotChild<engine::ui::Text>(slot, {kToolCountSlot}),
                     "X" + std::to_string(slots[k].second));
    }
}

void LayerDreamDashSaleComplete::onButton(engine::ui::Widget* widget, int) {
    widget->setTouchEnabled(false);
    widget->setEnabled(false);
    playEffect(kSoundButton);
    playEffect(kSoundOpen);
    if (timeline())
        timeline()->gotoFrameAndPlay(343, 365, false);
    // The removal stands last, so the notice and the gift are handled first. The notice carries no
    // amount, because onPackBought has already added the dice.
    runAction(engine::Sequence::create({engine::DelayTime::create(1.0f / 3), engine::CallFunc::create([] {
                                            engine::NotificationCenter::instance().postNotification(
                                                "add_dice_num");
                                            State::earnPurchaseGift();
                                        }),
                                        engine::RemoveSelf::create()}));
}
