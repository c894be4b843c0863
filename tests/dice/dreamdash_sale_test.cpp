// The sale and its packs: the offer, the purchase messages, the goods granted at dispatch whatever is
// open, the complete popup and the 5-dice gift it earns once a day.
#include <string>
#include <vector>

#include "DreamDashTest.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "app/Subsystems.h"
#include "dice/dreamdash/DreamDashPopups.h"
#include "dice/dreamdash/DreamDashState.h"
#include "dice/dreamdash/LayerDreamDashSale.h"
#include "engine/Director.h"
#include "play/InventoryManager.h"
#include "store/SceneShopBase.h"

namespace {
using State = DreamDashState;

// Follows a pack from the offer on the open board, through the purchase granted by a shop scene,
// to the complete popup and the gift its button earns. The fixture makes the shop the running
// scene, since a purchase announced with notifyItemBought is granted when that shop dispatches it,
// either by a direct call or while frames run. Popups are then looked up among the scene's
// children and read by widget path. Item and dice counts are compared with values read before the
// purchase, and notifications are cleared shortly before the tap whose posts are checked.
class DreamDashSaleTest : public DreamDashTest {
  protected:
    void SetUp() override {
        DreamDashTest::SetUp();
        installSubsystems();
        shop = SceneShopBase::create();
        scene = shop;
        engine::Director::instance().runWithScene(shop);
        stepFrames(1);
    }
    // Keeps the order of the scene's children, which the product order test relies on when it
    // indexes the result. An empty vector means that no complete popup is open.
    std::vector<LayerDreamDashSaleComplete*> completes() const {
        std::vector<LayerDreamDashSaleComplete*> found;
        for (engine::Node* child : scene->getChildren())
            if (auto* popup = dynamic_cast<LayerDreamDashSaleComplete*>(child))
                found.push_back(popup);
        return found;
    }
    static int item(int n) { return InventoryManager::itemCount(static_cast<GameItem>(n)); }
    // Shown slots of a complete popup, in slot order, as "slot:count".
    static std::vector<std::string> slots(LayerDreamDashSaleComplete* popup) {
        std::vector<std::string> shown;
        // A hidden slot is skipped but the numbers of the others stay, so "2:X11" followed by
        // "5:X11" also tells that slots 3 and 4 are hidden.
        for (int n = 1; n <= 6; ++n) {
            const std::string slot = "root/main_panel/node_tool_" + std::to_string(n);
            if (shownAt(popup, slot))
                shown.push_back(std::to_string(n) + ":" + textAt(popup, slot + "/villa_subtitle"));
        }
        return shown;
    }
    SceneShopBase* shop = nullptr;
};

TEST_F(DreamDashSaleTest, TheSaleShowsItsPacksSendsTheirMessagesAndStaysOpen) {
    LayerDreamDash* board = openBoard();
    tap(board->panel(), "top_bar/dash_sale_button");
    auto* sale = childOf<LayerDreamDashSale>(board);
    ASSERT_NE(sale, nullptr);
    step(0.7);
    EXPECT_EQ(textAt(sale, "root/main_panel/bubble_1/pack_buy_button/mub_1"), "$ 3.99");
    EXPECT_EQ(textAt(sale, "root/main_panel/bubble_3/old_price_holder/old_price"), "$ 37.99");
    EXPECT_EQ(textAt(sale, "root/main_panel/bubble_3/amount_4"), "X11");
    for (int pack = 1; pack <= 3; ++pack)
        tap(sale, "root/main_panel/bubble_" + std::to_string(pack) + "/pack_buy_button");
    // The whole list is compared, so each tap must send exactly one message: pack 1 sends 70, pack
    // 2 sends 71 and pack 3 sends 72.
    EXPECT_EQ(java.messages(), (std::vector<int>{70, 71, 72}));
    // Comparing the pointer shows that the very same popup is still there, not a new one opened
    // after a tap.
    EXPECT_EQ(childOf<LayerDreamDashSale>(board), sale);
    tap(sale, "root/main_panel/jackpot_close");
    step(0.5);
    EXPECT_EQ(childOf<LayerDreamDashSale>(board), nullptr);
}

TEST_F(DreamDashSaleTest, TwoPacksInOneFrameAreGrantedAtOnceAndShowTwoPopupsInProductOrder) {
    const int dice = State::diceCount();
    const int addFive = item(1), undo = item(2), wild = item(0), robot = item(6);
    // The higher product number is announced first, so arrival order and product order differ and
    // the popup checks below can tell them apart.
    notifyItemBought(22);
    notifyItemBought(20);
    shop->dispatchPurchaseComplete();
    // Granted with the board closed.
    EXPECT_EQ(State::diceCount(), dice + 6 + 20);
    // Both packs hold item 1, so their amounts add up to 16: the X5 and the X11 in slot 2 of the
    // two popups.
    EXPECT_EQ(item(1), addFive + 5 + 11);
    EXPECT_EQ(item(2), undo + 9);
    EXPECT_EQ(item(0), wild + 11);
    EXPECT_EQ(item(6), robot + 15);
    const auto popups = completes();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(slots(popups[0]), (std::vector<std::string>{"1:X6", "2:X5", "3:X9"}));
    EXPECT_EQ(slots(popups[1]), (std::vector<std::string>{"1:X20", "2:X11", "5:X11", "6:X15"}));
    EXPECT_EQ(popups[1]->findChild("root/main_panel/node_tool_6")->getPosition(),
              engine::Vec2(100.77f, 66.53f));
    // The first dispatch used up both purchases, so a second one must neither grant again nor add
    // a popup. The dice stay at 6 + 20 = 26 above the start.
    shop->dispatchPurchaseComplete();
    EXPECT_EQ(completes().size(), 2u);
    EXPECT_EQ(State::diceCount(), dice + 26);
}

TEST_F(DreamDashSaleTest, OkRedrawsTheDiceAndEarnsTheFiveDiceGiftOnceADay) {
    notifyItemBought(21);
    // Nothing calls the dispatch here; the shop does it by itself within these frames.
    step(1.1);
    ASSERT_EQ(completes().size(), 1u);
    clearNotifications();
    step(0.7);
    tap(completes()[0], "root/main_panel/prize_collect_button");
    step(0.5);
    EXPECT_TRUE(completes().empty());
    const std::vector<std::string> posted = notifications();
    EXPECT_NE(std::find(posted.begin(), posted.end(), "add_dice_num"), posted.end());
    EXPECT_NE(std::find(posted.begin(), posted.end(), "dream_dash_first_gift"), posted.end());
    EXPECT_TRUE(State::bFirstBuy);
    EXPECT_EQ(getIntSetting("intervalFirstBuyTime", 0), nowSeconds());

    // A second purchase the same day earns no second gift.
    State::bFirstBuy = false;
    // With the flag lowered by hand, only the saved time of the first gift can hold back a second
    // one.
    notifyItemBought(20);
    step(1.1);
    clearNotifications();
    step(0.7);
    tap(completes()[0], "root/main_panel/prize_collect_button");
    step(0.5);
    const std::vector<std::string> again = notifications();
    EXPECT_EQ(std::find(again.begin(), again.end(), "dream_dash_first_gift"), again.end());
    EXPECT_FALSE(State::bFirstBuy);
}

TEST_F(DreamDashSaleTest, AGiftEarnedWithTheBoardClosedReachesNobodyAndTheTwoDayGiftPaysOneDie) {
    notifyItemBought(20);
    step(1.1);
    step(0.7);
    tap(completes()[0], "root/main_panel/prize_collect_button");
    step(0.5);
    EXPECT_TRUE(State::bFirstBuy);
    // Two days are 172800 seconds, so 200000 seconds ago is past them. The time is set before the
    // board opens because the gift is expected as soon as it has opened.
    setIntSetting("intervalTime", nowSeconds() - 200000);
    LayerDreamDash* board = openBoard();
    engine::Node* gift = board->getChildByName(LayerDreamDashDiceGift::kName);
    ASSERT_NE(gift, nullptr);
    // bFirstBuy is still raised from the purchase, yet the gift shown is the one of a single die
    // and not the one of five.
    EXPECT_EQ(textAt(gift, "root/main_panel/prize_group/monopoly_prize"), "x1");
    // Read after the opening, so that only the dice paid by the tap are counted.
    const int dice = State::diceCount();
    tap(gift, "root/main_panel/prize_collect_button");
    EXPECT_EQ(State::diceCount(), dice + 1);
}

}  // namespace
