// The egg smash played from its home icon: paying a set, the hit test on the eggs' pictures, a
// smash decided on its touch and only shown afterwards, the shop chain, the purchases and the
// level-won panel.
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "chance/egg/EggSmashPopups.h"
#include "chance/egg/EggSmashState.h"
#include "chance/egg/LayerEggSmash.h"
#include "chance/egg/LayerEggSmashSale.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Random.h"
#include "engine/Tap.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "flow/LayerGuide.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/Touch.h"

namespace {
using State = EggSmashState;

// Drives the feature from the home scene by touch and compares the screen with the static rules
// state. SetUp boots the home scene with the event running, openBoard() goes through the icon and
// openShop() through the board's button, while boardWithSmashesDone() brings a run forward without
// playing its animations. A decision is expected to be saved within its touch, so savedGoods() is
// taken right after a tap and compared while the show runs. After a relaunch the screens are gone,
// so a test boots home again and opens new ones.
class EggSmashScreen : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        // The end time comes before the boot, so the event is already running when the home scene
        // with its icon is built.
        ActivityScheduler::setEndTime(EActivitiesType::EggSmash, nowSeconds() + 200000);
        bootHome();
        // The state is reset after the boot, which gives each test ten hammers and a board that is
        // not laid out.
        State::reset();
    }
    void bootHome() {
        boot(40);
        step(2);  // the home scene takes touches once it has opened
    }
    // Popups are looked up by name in the home scene. The result is null when the popup is closed
    // and also while a level is running, as there is no home scene then.
    engine::Node* named(int slot) const {
        return home() ? home()->getChildByName(nameFromTable(slot)) : nullptr;
    }
    LayerEggSmash* board() const { return dynamic_cast<LayerEggSmash*>(named(LayerEggSmash::kNameSlot)); }
    LayerEggSmash* openBoard() {
        engine::Node* icon = home()->leftIcon(EActivitiesType::EggSmash);
        EXPECT_NE(icon, nullptr);
        if (icon)
            tap(icon, "button");
        step(1);  // the opening
        return board();
    }
    // The board from its icon and its shop from the board's button; null when either does not open.
    LayerEggSmashSale* openShop() {
        LayerEggSmash* screen = openBoard();
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        tap(screen, "root/group/lower_group/shop_button");
        step(1);
        return dynamic_cast<LayerEggSmashSale*>(named(LayerEggSmashSale::kNameSlot));
    }
    // One tap pays a set and arms the eggs. With fewer than ten hammers the same tap opens the
    // shop instead.
    void paySet() { tap(board(), "root/group/lower_group/hammer_button"); }
    // The point (65, 80) in the egg picture's own coordinates lies on its opaque body and is
    // turned into the world position that a touch needs.
    static engine::Vec2 eggCentre(LayerEggSmash* screen, int egg) {
        return screen->eggSprite(egg)->convertToWorldSpace({65, 80});
    }
    // Lays the board out with the nine draws 1..9 in order, the last reward ninth, and makes the first
    // `done` smashes on eggs 0.. by the rules.
    static void boardWithSmashesDone(int done) {
        engine::Random::script({1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
        State::layOutBoard();
        // Each smash costs 10, so 8 smashes done means 90 hammers laid in and 80 spent, which
        // leaves exactly one set for the test to pay on the screen.
        State::configs().set(0, 10 * done + 10);
        for (int k = 0; k < done; ++k) {
            State::Smash smash;
            ASSERT_TRUE(State::paySmash());
            ASSERT_TRUE(State::smash(k, smash));
        }
    }
    // What a show must leave alone: the event's state and every good it may grant.
    static std::vector<std::string> savedGoods() {
        // The event's list comes first, followed by the coins and the counts of items 0 to 15. A
        // caller that expects the list to change can leave it out by starting at the second entry.
        std::vector<std::string> goods = {getStringSetting("egg_smash_config", ""),
                                          std::to_string(getIntSetting("gold_count", -1))};
        for (int item = 0; item <= 15; ++item)
            goods.push_back(std::to_string(InventoryManager::itemCount(static_cast<GameItem>(item))));
        return goods;
    }
    static bool wholeEggShown(LayerEggSmash* screen, int egg) {
        return screen->eggRoot(egg)->findChild(nameFromTable(2558))->isVisible();
    }
};

TEST_F(EggSmashScreen, APaidSetArmsTheEggsInItsTapAndSurvivesClosing) {
    LayerEggSmash* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(State::isLaidOut());
    paySet();
    EXPECT_EQ(State::tickets(), 0);
    EXPECT_TRUE(State::isArmed());
    // Slot 35 of the stored list is the payment. It is read from the settings because that is what
    // the relaunch below will find.
    EXPECT_EQ(getIntListSetting("egg_smash_config", 40)[35], 1);
    // Closing keeps the payment: the next opening smashes without paying again.
    step(1);
    tap(screen, "root/button_group/close_button");
    step(1);
    EXPECT_EQ(board(), nullptr);
    relaunch();
    bootHome();
    screen = openBoard();
    ASSERT_NE(screen, nullptr);
    // The button that pays stays hidden while a set waits. There are no hammers left either, so
    // the smash that follows can only come from the kept payment.
    EXPECT_FALSE(screen->findChild("root/group/lower_group/hammer_button")->isVisible());
    tapAt(eggCentre(screen, 3));
    // The screen is still busy with the show, yet the reveal and the broken egg are already
    // counted.
    EXPECT_TRUE(screen->isBusy());
    EXPECT_EQ(State::revealsDone(), 1);
    EXPECT_TRUE(State::isEggBroken(3));
}

TEST_F(EggSmashScreen, WithoutHammersTheSmashButtonOpensTheShop) {
    // Nine hammers are one short of a set, so the tap must take none of them and pay nothing.
    State::configs().set(0, 9);
    LayerEggSmash* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    paySet();
    EXPECT_EQ(State::tickets(), 9);
    EXPECT_FALSE(State::isArmed());
    EXPECT_NE(named(LayerEggSmashSale::kNameSlot), nullptr);
}

TEST_F(EggSmashScreen, OnlyTheOpaquePartOfAnEggTakesTheSmash) {
    // Lays out the board without a smash and leaves ten hammers, enough for the one set that is
    // paid below.
    boardWithSmashesDone(0);
    LayerEggSmash* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    // Not armed: a touch on an egg is not taken.
    EXPECT_FALSE(screen->onTouchBegan(eggCentre(screen, 2)));
    paySet();
    step(1);
    // The transparent corner of the egg's rectangle: the touch is taken and selects nothing.
    const engine::Vec2 corner = screen->eggSprite(2)->convertToWorldSpace({3, 3});
    tapAt(corner);
    EXPECT_EQ(screen->selectedEgg(), -1);
    EXPECT_EQ(State::revealsDone(), 0);
    // A touch that misses the egg's body must not use up the set.
    EXPECT_TRUE(State::isArmed());
    // The egg's body: smashed.
    tapAt(eggCentre(screen, 2));
    EXPECT_EQ(State::revealsDone(), 1);
    EXPECT_TRUE(State::isEggBroken(2));
    // A second touch during the smash does nothing, even with a set paid.
    State::configs().set(35, 1);
    tapAt(eggCentre(screen, 4));
    EXPECT_FALSE(State::isEggBroken(4));
    EXPECT_EQ(State::revealsDone(), 1);
}

TEST_F(EggSmashScreen, TheLastRewardIsSavedOnItsTouchAndTheShowSavesNothing) {
    boardWithSmashesDone(8);
    const int coins = CoinWallet::coins();
    LayerEggSmash* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    paySet();
    step(1);
    // Scripted right before the touch, as the touch makes these draws: 3 + 2 = 5 twice, 50 is
    // above 19 so both boosters stay, and 2 mod 4 gives 2 x 1000 + 2000 = 4000 coins.
    engine::Random::script({3, 3, 50, 50, 2});  // boosters 5 and 5, coins 4000
    tapAt(eggCentre(screen, 8));
    // Revealed, paid with its boxes and the next board laid down, all on the touch.
    EXPECT_EQ(State::boardNumber(), 2);
    EXPECT_FALSE(State::isLaidOut());
    EXPECT_EQ(CoinWallet::coins(), coins + 4000);
    // Taken straight after the touch, so any difference found later was written by the animation
    // or by a popup.
    const std::vector<std::string> decided = savedGoods();
    bool collected = false;
    bool noticed = false;
    // Until the notice is closed nothing is saved, and the finished board stays on show.
    for (int frame = 0; frame < 60 * 20 && !noticed; ++frame) {
        stepFrames(1);
        ASSERT_EQ(savedGoods(), decided) << frame;
        // Egg 0 was broken on the finished board. The stored state is already on board 2, where no
        // egg is broken, so a whole egg here would mean that the screen had moved on too early.
        ASSERT_FALSE(wholeEggShown(screen, 0)) << frame;
        engine::Node* popup = named(LayerEggSmashRewardBoxes::kNameSlot);
        // The tap is tried on each frame and succeeds once the popup takes touches. The flag keeps
        // it from being confirmed again while it closes.
        if (!collected && popup && tapWidget(popup, "root/group/last_panel/confirm_button"))
            collected = true;
        engine::Node* notice = home()->getChildByName(LayerEggSmashMysteryEggs::kName);
        if (notice && tapWidget(notice, "root/group/popup/confirm_button"))
            noticed = true;
    }
    ASSERT_TRUE(collected);
    ASSERT_TRUE(noticed);
    step(1);
    // The next board is laid out as it shows; nothing more is paid.
    std::vector<std::string> after = savedGoods();
    // The first entry is left out because laying out board 2 changes the event's list. The coins
    // and items must still match the moment of the touch.
    EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.end()),
              std::vector<std::string>(decided.begin() + 1, decided.end()));
    EXPECT_EQ(CoinWallet::coins(), coins + 4000);
    for (int egg = 0; egg < State::kEggs; ++egg)
        EXPECT_TRUE(wholeEggShown(screen, egg)) << egg;
    EXPECT_TRUE(State::isLaidOut());
    auto* title = engine::findChild<engine::ui::Text>(screen->progressPanel(), nameFromTable(965));
    EXPECT_EQ(title->getString(), "Level 2");
}

TEST_F(EggSmashScreen, ARelaunchAfterTheLastTouchShowsTheNextBoardAndPaysNothingMore) {
    boardWithSmashesDone(8);
    const int coins = CoinWallet::coins();
    LayerEggSmash* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    paySet();
    step(1);
    engine::Random::script({0, 0, 99, 99, 0});
    tapAt(eggCentre(screen, 8));
    // The show is cut in its middle. The coins are already in the wallet, since the touch paid
    // them: 0 mod 4 gives the smallest amount, 2000.
    step(2.5);  // mid-smash
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    relaunch();
    bootHome();
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    screen = openBoard();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(State::boardNumber(), 2);
    EXPECT_EQ(State::revealsDone(), 0);
    for (int egg = 0; egg < State::kEggs; ++egg)
        EXPECT_TRUE(wholeEggShown(screen, egg)) << egg;
    // The notice belonged to the interrupted show and is not caught up on after the relaunch.
    EXPECT_EQ(home()->getChildByName(LayerEggSmashMysteryEggs::kName), nullptr);
}

// The last smash of a board relaunched at every few frames from its touch: the smash is paid once,
// its prize once, and the next board is laid out once.
TEST_F(EggSmashScreen, ARelaunchAtEveryFrameOfTheLastSmashPaysItOnce) {
    // Shared by both callbacks: the first notes the coins before the paid set is smashed and the
    // second measures the prize against them.
    int coins = 0;
    // Repeats the level file, the event and the boot of SetUp but not the reset, because the check
    // must find the run as it was saved.
    const auto bootBoard = [this] {
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::EggSmash, nowSeconds() + 200000);
        bootHome();
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            bootBoard();
            // Each pass starts a new run, since the one before has finished its board and spent
            // its hammers.
            State::reset();
            boardWithSmashesDone(8);
            coins = CoinWallet::coins();
            LayerEggSmash* screen = openBoard();
            ASSERT_NE(screen, nullptr);
            paySet();
            // These first 60 frames lie between the payment and the touch. A cut at a frame below
            // 60 therefore falls before the smash.
            cut.seconds(1);
            engine::Random::script({0, 0, 99, 99, 0});
            tapAt(eggCentre(screen, 8));
            cut.seconds(5);
        },
        [&](int cutAt) {
            bootBoard();
            // Cut before the smash: the paid set waits for it.
            if (cutAt < 60) {
                // The set was paid on its tap, so it must have survived the cut. The smash is then
                // made here and relaunched once more, to reach the same end as the later cuts.
                EXPECT_TRUE(State::isArmed());
                LayerEggSmash* screen = openBoard();
                ASSERT_NE(screen, nullptr);
                engine::Random::script({0, 0, 99, 99, 0});
                tapAt(eggCentre(screen, 8));
                step(5);
                relaunch();
                bootBoard();
            }
            // Both ways end alike: 2000 coins more, board 2 untouched, and no hammers, as 90 were
            // laid in and nine sets spent.
            EXPECT_EQ(CoinWallet::coins(), coins + 2000);
            EXPECT_EQ(State::boardNumber(), 2);
            EXPECT_EQ(State::revealsDone(), 0);
            EXPECT_EQ(State::tickets(), 0);
        },
        12);
}

TEST_F(EggSmashScreen, ATwoBoxRewardShowsItsBoxesAndNoNotice) {
    engine::Random::script({2, 1, 3, 4, 5, 6, 7, 8, 9, 1});  // cell 2 first: two boxes
    State::layOutBoard();
    LayerEggSmash* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    paySet();
    step(1);
    const int coins = CoinWallet::coins();
    // The booster's draws are not scripted, since the test looks at the coins alone and those are
    // 2000 in any two-box reward.
    tapAt(eggCentre(screen, 0));
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    ASSERT_TRUE(stepUntil([this] { return named(LayerEggSmashRewardBoxes::kNameSlot) != nullptr; }, 4));
    engine::Node* popup = named(LayerEggSmashRewardBoxes::kNameSlot);
    // A reward in the middle of a board uses the ordinary panel. The last reward of a board uses
    // last_panel and is followed by the notice.
    ASSERT_TRUE(tapWidget(popup, "root/group/ordinary_panel/confirm_button"));
    ASSERT_TRUE(stepUntil([this] { return named(LayerEggSmashRewardBoxes::kNameSlot) == nullptr; }, 6));
    EXPECT_EQ(home()->getChildByName(LayerEggSmashMysteryEggs::kName), nullptr);
    EXPECT_FALSE(screen->isBusy());
    // The board is not finished, so egg 0 stays broken and the button to pay for the next smash
    // comes back.
    EXPECT_FALSE(wholeEggShown(screen, 0));
    EXPECT_TRUE(screen->findChild("root/group/lower_group/hammer_button")->isVisible());
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
}

TEST_F(EggSmashScreen, AFreeOfferIsGrantedAndTheChainMovedInItsTap) {
    LayerEggSmashSale* shop = openShop();
    ASSERT_NE(shop, nullptr);
    const std::string firstBuy = "root/group/popup/inner/entry_0/leaf/buy_button";
    EXPECT_EQ(engine::findChild<engine::ui::Text>(shop, firstBuy + "/price_label")->getString(), "Free");
    EXPECT_EQ(engine::findChild<engine::ui::Text>(
                  shop, "root/group/popup/inner/entry_3/leaf/buy_button/price_label")
                  ->getString(),
              "$1.99");
    // The second offer in the row refuses the tap: the chain is taken in order, from entry_0.
    EXPECT_FALSE(tapWidget(shop, "root/group/popup/inner/entry_1/leaf/buy_button"));
    tap(shop, firstBuy);
    // The first offer adds five hammers to the ten of the reset, and the chain has moved on within
    // the same tap.
    EXPECT_EQ(State::tickets(), 15);
    EXPECT_EQ(State::offerIndex(), 1);
    EXPECT_FALSE(tapWidget(shop, firstBuy));  // once
    relaunch();
    EXPECT_EQ(State::tickets(), 15);
    EXPECT_EQ(State::offerIndex(), 1);
}

// Offer 4 holds three items: their icons and amounts stand inside the offer's cell.
TEST_F(EggSmashScreen, AThreeItemOfferShowsEachIconInsideItsCell) {
    // Slot 37 is the position in the chain, so the shop opens with offer 4 as its first entry.
    State::configs().set(37, 4);
    LayerEggSmashSale* shop = openShop();
    ASSERT_NE(shop, nullptr);
    const std::string cell = "root/group/popup/inner/entry_0/";
    const engine::Rect back = shop->findChild(cell + "cell_back")->getWorldBoundingBox();
    ASSERT_TRUE(shop->findChild(cell + "leaf/Node3")->isVisible());
    // The three-item layout numbers its holders from 3 to 5, not from 0.
    for (int slot = 3; slot <= 5; ++slot) {
        engine::Node* holder = shop->findChild(cell + "leaf/Node3/item_" + std::to_string(slot));
        ASSERT_NE(holder, nullptr);
        ASSERT_FALSE(holder->getChildren().empty()) << slot;
        const engine::Rect icon = holder->getChildren()[0]->getWorldBoundingBox();
        // Two opposite corners are enough, because both boxes are upright rectangles.
        EXPECT_TRUE(back.containsPoint(icon.origin) && back.containsPoint({icon.maxX(), icon.maxY()}))
            << slot;
    }
}

TEST_F(EggSmashScreen, TheShopSlidesOnToTheNextOfferAfterTheFlight) {
    LayerEggSmash* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    tap(screen, "root/group/lower_group/shop_button");
    step(1);
    engine::Node* shop = named(LayerEggSmashSale::kNameSlot);
    ASSERT_NE(shop, nullptr);
    const std::string firstBuy = "root/group/popup/inner/entry_0/leaf/buy_button";
    tap(shop, firstBuy);
    const std::vector<std::string> decided = savedGoods();
    step(5);
    // The flight and the slide are only shown. The offer was granted by the tap, so five seconds
    // later the goods are unchanged.
    EXPECT_EQ(savedGoods(), decided);
    // Offer 1 (1000 coins) is now first and free.
    auto* cell = dynamic_cast<LayerEggSmashSale*>(shop)->cell(0);
    EXPECT_EQ(cell->offerIndex(), 1);
    const int coins = CoinWallet::coins();
    // The button at entry_0 now belongs to offer 1, so the same path buys the next offer.
    tap(shop, firstBuy);
    EXPECT_EQ(CoinWallet::coins(), coins + 1000);
    // The board under the shop must show the new total as well, 10 + 5 hammers.
    EXPECT_EQ(
        engine::findChild<engine::ui::Text>(screen, "root/group/bottom_group/hammer_button/hammer_label")
            ->getString(),
        "15");
}

TEST_F(EggSmashScreen, APaidOfferIsGrantedByItsPurchaseWithTheShopClosed) {
    State::configs().set(37, 3);  // 199 cents: one AddFive
    LayerEggSmashSale* shop = openShop();
    ASSERT_NE(shop, nullptr);
    tap(shop, "root/group/popup/inner/entry_0/leaf/buy_button");
    EXPECT_EQ(java.messages().back(), 112);
    // Tapping a paid offer only sends the request to the Java side. The chain waits until the
    // purchase is reported.
    EXPECT_EQ(State::offerIndex(), 3);
    tap(shop, "root/group/popup/close_button");
    step(1);
    EXPECT_EQ(named(LayerEggSmashSale::kNameSlot), nullptr);
    const int addFive = InventoryManager::itemCount(GameItem::AddFive);
    // The purchase arrives with the shop closed, so the grant cannot depend on the shop's layer
    // being there.
    notifyItemBought(62);
    step(1.5);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 1);
    EXPECT_EQ(State::offerIndex(), 4);
    step(3);
    // Three more seconds must not bring a second AddFive.
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 1);

    // Without a usable target: the first offer of the price from the current one, the chain moving
    // only when that is the current offer.
    setIntSetting("item_target63", -1);
    const int coins = CoinWallet::coins();
    notifyItemBought(63);  // 299 cents: row 13, 15000 coins, not the current offer
    step(1.5);
    EXPECT_EQ(CoinWallet::coins(), coins + 15000);
    // Row 13 was paid out, but the chain stands at 4 and must not skip the offers in between.
    EXPECT_EQ(State::offerIndex(), 4);
    State::configs().set(37, 13);
    notifyItemBought(63);
    step(1.5);
    // The second purchase adds another 15000. This time row 13 is the current offer, so the chain
    // moves to 14.
    EXPECT_EQ(CoinWallet::coins(), coins + 30000);
    EXPECT_EQ(State::offerIndex(), 14);
}

TEST_F(EggSmashScreen, APaidOfferBoughtWithTheShopOpenFliesAndMovesTheRow) {
    State::configs().set(37, 7);  // 199 cents: 10000 coins
    LayerEggSmashSale* shop = openShop();
    ASSERT_NE(shop, nullptr);
    tap(shop, "root/group/popup/inner/entry_0/leaf/buy_button");
    const int coins = CoinWallet::coins();
    notifyItemBought(62);
    step(1.5);
    EXPECT_EQ(CoinWallet::coins(), coins + 10000);
    // The state is already on offer 8 while the cell still shows 7. The row catches up after the
    // flight, without paying again.
    EXPECT_EQ(State::offerIndex(), 8);
    EXPECT_EQ(shop->cell(0)->offerIndex(), 7);  // still showing what was bought
    step(4);
    EXPECT_EQ(shop->cell(0)->offerIndex(), 8);
    EXPECT_EQ(CoinWallet::coins(), coins + 10000);
}

TEST_F(EggSmashScreen, TheLevelPanelCreditsTheLevelsHammersOnce) {
    State::configs().set(0, 8);
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    // Set after the level has started, because starting a level puts this count back to zero, as
    // the next test shows.
    NodeEggSmashTicket::count = 3;
    winLevel();
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    // 8 + 3 = 11, credited by the time the dialog shows.
    EXPECT_EQ(State::tickets(), 11);
    engine::Node* panel = dialog->findChild(nameFromTable(2215));
    ASSERT_NE(panel, nullptr);
    step(3);
    auto* bar = engine::findChild<engine::ui::LoadingBar>(panel, nameFromTable(86));
    ASSERT_NE(bar, nullptr);
    // Eleven hammers are one full set and one over, so the badge says 1, the label 1/10 and the
    // bar stands at 10 percent.
    EXPECT_NEAR(bar->getPercent(), 10, 0.01);
    engine::Node* badge = panel->findChild(nameFromTable(88));
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(engine::findChild<engine::ui::Text>(badge, "Text")->getString(), "1");
    EXPECT_EQ(engine::findChild<engine::ui::Text>(panel, nameFromTable(84))->getString(), "1/10");
    // Creating the panel a second time must not credit the three hammers again.
    EXPECT_NE(ActivityRegistry::createWinPanel(EActivitiesType::EggSmash), nullptr);
    EXPECT_EQ(State::tickets(), 11);
}

TEST_F(EggSmashScreen, ALevelLeftUnwonCreditsNoHammers) {
    State::configs().set(0, 8);
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    NodeEggSmashTicket::count = 3;
    SceneHome::enterHome(EnterLevelFromType::LevelLeft);
    ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));
    // Leaving the level drops the three hammers it had gathered, so the stored 8 stay as they are.
    EXPECT_EQ(State::tickets(), 8);
    // The next level starts its own stake: its win credits only what it gathered.
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    EXPECT_EQ(NodeEggSmashTicket::count, 0);
    winLevel();
    ASSERT_NE(waitForWinDialog(), nullptr);
    // This level was won with nothing gathered. A total of 11 would mean that the stake of the
    // level left before had leaked into it.
    EXPECT_EQ(State::tickets(), 8);
}

TEST_F(EggSmashScreen, TheIconShowsTheSetsTheHammersBuyAndItsGuideStartsTheTutorial) {
    // 25 hammers buy two sets of ten and leave five, so the badge should read 2.
    State::configs().set(0, 25);
    home()->updateLeftIcons();
    // A little over a second gives the badge time to be refreshed.
    step(1.1);
    engine::Node* icon = home()->leftIcon(EActivitiesType::EggSmash);
    ASSERT_NE(icon, nullptr);
    auto* badge = engine::findChild<engine::ui::Text>(icon, "root/button/ready_mark/Text");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getString(), "2");
    EXPECT_TRUE(ActivityRegistry::showGuideStep(EActivitiesType::EggSmash, icon));
    EXPECT_EQ(State::guideStep(), 1);
}
}  // namespace

namespace {
TEST_F(EggSmashScreen, TheBoardsTutorialChainsFromTheBarToTheSmashButtonToTheSixthEgg) {
    // Step 1 is what the icon's guide leaves behind, so the board carries on with the tutorial as
    // soon as it opens.
    State::setGuideStep(1);
    LayerEggSmash* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    LayerGuide* guide = home()->guide();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->isVisible());
    EXPECT_EQ(State::guideStep(), 2);
    EXPECT_EQ(guide->tapArea()->getTag(), LayerEggSmash::kGuideSmashTag);
    // The first hint is answered on the guide itself, through its own tap area, and only moves the
    // tutorial from step 2 to 3.
    tap(guide, "root/" + std::string(guide->tapArea()->getName()));
    EXPECT_EQ(State::guideStep(), 3);
    // The next step points at the smash button and lets its tap through: the set is paid.
    ASSERT_TRUE(guide->isVisible());
    // This touch goes to the centre of the area in world coordinates and not to a named widget, so
    // it can pass through the guide to the button below.
    engine::tapWorldPoint(guide->tapArea()->convertToWorldSpace(
        {guide->tapArea()->getContentSize().width / 2, guide->tapArea()->getContentSize().height / 2}));
    stepFrames(1);
    EXPECT_TRUE(State::isArmed());
    step(1);
    EXPECT_EQ(State::guideStep(), 4);
    EXPECT_EQ(guide->tapArea()->getTag(), LayerEggSmash::kGuideEggTag);
    // The last step is triggered directly with the egg's tag instead of a touch. It uses the set
    // paid a moment ago, so one egg is broken and one reveal counted.
    screen->continueGuide(LayerEggSmash::kGuideEggTag);
    EXPECT_TRUE(State::isEggBroken(LayerEggSmash::kGuideEgg));
    EXPECT_EQ(State::revealsDone(), 1);
}

TEST_F(EggSmashScreen, TheHelpOpensOnceBesideTheBoardAndCloses) {
    LayerEggSmash* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    tap(screen, "root/button_group/help_button");
    // The second tap comes while the help is already opening and must not add another. A second
    // copy would still be found by name after the one close at the end.
    tap(screen, "root/button_group/help_button");
    engine::Node* help = home()->getChildByName(LayerEggSmashHelp::kName);
    ASSERT_NE(help, nullptr);
    step(2);
    auto* note = engine::findChild<engine::ui::Text>(help, "root/group/first_note");
    EXPECT_NE(note->getString().find("hammer"), std::string::npos);
    tap(help, "root/group/close_button");
    step(1);
    EXPECT_EQ(home()->getChildByName(LayerEggSmashHelp::kName), nullptr);
}
}  // namespace
