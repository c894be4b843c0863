// The flower sale played from its home icon: a pack's items chosen, its purchase reported through the
// Java side, and the purchase-complete popup.
#include <algorithm>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerFlowerSaleComplete.h"
#include "store/LayerFlowerSaleSelect.h"

namespace {

constexpr int kPack = 0;
constexpr int kProduct = LayerFlowerSale::kFirstProduct + kPack;
constexpr int kMessage = kProduct + kProductMessageOffset;
// Choice 0 of pack 0's two slots.
constexpr GameItem kFirstItem = static_cast<GameItem>(1);
constexpr GameItem kSecondItem = static_cast<GameItem>(3);

class FlowerSaleFlow : public FlowTest {
  protected:
    void bootSale() {
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::FlowerSale, nowSeconds() + 80000);
        boot(40);
        ASSERT_NE(home(), nullptr);
        step(2);  // the home scene takes touches once it has opened
    }
    engine::Node* named(const std::string& name) const { return home()->getChildByName(name); }
    engine::Node* sale() const { return named(nameFromTable(537)); }
    engine::Node* complete() const { return named(LayerFlowerSaleComplete::kChildName); }
    void openSale() {
        engine::Node* icon = home()->leftIcon(EActivitiesType::FlowerSale);
        ASSERT_NE(icon, nullptr);
        tap(icon, "icon_button");
        step(1);
        ASSERT_NE(sale(), nullptr);
    }
    // Picks the first entry of the slot's list, opened from its cell unless the sale has opened it.
    void choose(int slot) {
        if (!named(LayerFlowerSaleSelect::kChildName)) {
            tap(sale(), "flower_sale/panel/pack0/choice" + std::to_string(slot));
            step(0.5);
        }
        auto* list = dynamic_cast<LayerFlowerSaleSelect*>(named(LayerFlowerSaleSelect::kChildName));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->slot(), slot);
        tap(list, "flower_sale_select/panel/choice0");
        step(0.5);
    }
    // The pack's items the player has not chosen yet, on the open sale.
    void chooseTheRest() {
        for (int slot = 0; slot < LayerFlowerSale::neededSlots(kPack); ++slot)
            if (LayerFlowerSale::choice(kPack, slot) == LayerFlowerSale::kNoChoice)
                choose(slot);
    }
    long requests() const {
        const std::vector<int> sent = java.messages();
        return std::count(sent.begin(), sent.end(), kMessage);
    }
    struct Goods {
        int coins;
        int first;
        int second;
    };
    static Goods goods() {
        return {CoinWallet::coins(), InventoryManager::itemCount(kFirstItem),
                InventoryManager::itemCount(kSecondItem)};
    }
};

// Buy asks for the pack only once each of its items is chosen; until then it opens the missing choice.
TEST_F(FlowerSaleFlow, BuyOpensTheMissingChoiceUntilThePackIsChosen) {
    bootSale();
    openSale();
    step(1);  // the first prompt asks for pack 0's first item
    tap(named(LayerFlowerSaleSelect::kChildName), "flower_sale_select/panel/choice0");
    step(0.5);
    tap(sale(), "flower_sale/panel/pack0/buy_button");
    step(0.5);
    auto* list = dynamic_cast<LayerFlowerSaleSelect*>(named(LayerFlowerSaleSelect::kChildName));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->slot(), 1);
    EXPECT_EQ(requests(), 0);
    tap(list, "flower_sale_select/panel/choice0");
    step(0.5);
    tap(sale(), "flower_sale/panel/pack0/buy_button");
    EXPECT_EQ(requests(), 1);
}

// The purchase from the buy tap to the complete popup's OK, relaunched at every frame (the
// store reports it within a second): the pack is paid once, with the items chosen before the
// relaunch, and exactly one request goes out.
TEST_F(FlowerSaleFlow, APackBoughtRelaunchedAtEveryFrameIsPaidOnce) {
    Goods before{};
    int requestedAt = -1;
    int reportedAt = -1;
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            bootSale();
            before = goods();
            openSale();
            step(1);
            chooseTheRest();
            cut.seconds(0.5);
            tap(sale(), "flower_sale/panel/pack0/buy_button");
            requestedAt = cut.framesPassed();
            cut.seconds(0.5);
            notifyItemBought(kProduct);
            reportedAt = cut.framesPassed();
            for (int frame = 0; frame < 90 && !complete(); ++frame)
                cut.frames(1);
            ASSERT_NE(complete(), nullptr);
            cut.seconds(0.5);
            tap(complete(), "flower_sale_complete/panel/collect_button");
            cut.seconds(0.5);
        },
        [&](int cutAt) {
            bootSale();
            if (cutAt < reportedAt) {
                if (cutAt < requestedAt) {
                    // The player comes back to the sale, finds the items chosen and buys.
                    EXPECT_EQ(LayerFlowerSale::firstMissingChoice(kPack), -1);
                    openSale();
                    step(1);
                    tap(sale(), "flower_sale/panel/pack0/buy_button");
                }
                EXPECT_EQ(requests(), 1);
                // The store reports a purchase the game has not taken.
                notifyItemBought(kProduct);
            }
            step(1.5);
            const Goods after = goods();
            EXPECT_EQ(after.coins, before.coins + LayerFlowerSale::rewardCoins[kPack]);
            EXPECT_EQ(after.first, before.first + 8);
            EXPECT_EQ(after.second, before.second + 10);
            EXPECT_EQ(LayerFlowerSale::purchases(kPack), 1);
            EXPECT_EQ(getIntSetting(boughtCounterKey(kProduct), 0), 0);
            EXPECT_EQ(requests(), 1);
            relaunch();
            bootSale();
            step(1.5);
            const Goods again = goods();
            EXPECT_EQ(again.coins, after.coins);
            EXPECT_EQ(again.first, after.first);
            EXPECT_EQ(again.second, after.second);
        },
        1);
}

}  // namespace
