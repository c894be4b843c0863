// Panda bingo played from the home icon: the board's draws, auto draw, the path, the shop, the
// sale, the purchases and the level-won panel.
#include <algorithm>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameApp.h"
#include "app/GameClock.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "panda/bingo/LayerPandaBingo.h"
#include "panda/bingo/LayerPandaBingoBoard.h"
#include "panda/bingo/PandaBingoPopups.h"
#include "panda/bingo/PandaBingoState.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/Touch.h"

namespace {
using State = PandaBingoState;

// Plays the bingo event through real taps on the home scene and compares the screens with the
// state saved behind them. The usual path is home icon, event screen, then board, shop or sale,
// and each of these is looked up by name as a child of the home scene. Tests set up a situation by
// writing numbered fields of State::configs() before opening a screen: 0 holds the tickets, 1 the
// stage and 5 the sale step. Several tests relaunch the app in the middle of a show, because
// results must be saved at the tap and not when the animation ends.
class PandaBingoFlow : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        // The event must still be running when the home scene is built, since the tests enter
        // through its icon; an end one day ahead outlasts them.
        ActivityScheduler::setEndTime(EActivitiesType::PandaBingo, nowSeconds() + 86400);
        boot(40);
        ASSERT_NE(home(), nullptr);
        step(2);  // the home scene takes touches once it has opened
        State::reset();
    }
    // Needs a running home scene: after a relaunch, boot again before calling this.
    engine::Node* named(int slot) const { return home()->getChildByName(nameFromTable(slot)); }
    LayerPandaBingo* openScreen() {
        // A missing icon is reported with EXPECT because ASSERT macros return without a value and
        // cannot be used in a function that returns one. The caller then gets null and stops the
        // test itself.
        engine::Node* icon = home()->leftIcon(EActivitiesType::PandaBingo);
        EXPECT_NE(icon, nullptr);
        if (icon)
            tap(icon, nameFromTable(95));
        step(1);
        return dynamic_cast<LayerPandaBingo*>(named(LayerPandaBingo::kNameSlot));
    }
    LayerPandaBingoBoard* openBoard() {
        LayerPandaBingo* screen = openScreen();
        if (!screen)
            return nullptr;
        tap(screen, nameFromTable(1043));
        step(1);
        return dynamic_cast<LayerPandaBingoBoard*>(named(LayerPandaBingoBoard::kNameSlot));
    }
    static std::string drawButton() { return nameFromTable(3513); }
    // The touch dispatcher takes view coordinates while node boxes are in design coordinates, so
    // the centre of the box is converted. The named child must exist under root.
    static engine::Vec2 viewPointOf(engine::Node* root, const std::string& name) {
        const engine::Rect box = root->findChild(name)->getWorldBoundingBox();
        return engine::Director::instance().getOpenGLView()->designToView({box.midX(), box.midY()});
    }
    // Saved values a draw's show must leave alone.
    static std::vector<std::string> savedGoods() {
        // The config string covers tickets, stage and sale step in one comparison. Coins default
        // to -1, so a missing value differs from a stored 0.
        std::vector<std::string> goods = {getStringSetting("panda_bingo_config", ""),
                                          std::to_string(getIntSetting("gold_count", -1))};
        for (int item = 0; item <= 6; ++item)
            goods.push_back(std::to_string(InventoryManager::itemCount(static_cast<GameItem>(item))));
        return goods;
    }
    // Card 0 dealt with band c in column c, all but cell 24 (number 65) of its corners marked.
    static void almostWonCard(int card, int offset, bool complete) {
        for (int cell = 0; cell < State::kCells; ++cell)
            State::setCellNumber(card, cell, cell == State::kCentre ? 0 : cell % 5 * 15 + cell / 5 + offset);
        for (int cell : {0, 4, 20})
            State::setCellMark(card, cell, 1);
        if (complete)
            State::setCellMark(card, 24, 1);
    }
};

TEST_F(PandaBingoFlow, ADrawIsPaidDecidedAndSavedOnItsTapAndTheBallFollows) {
    State::configs().set(0, 25);
    LayerPandaBingoBoard* board = openBoard();
    ASSERT_NE(board, nullptr);
    engine::Random::script({0});  // after the deal, the first number of the pool
    tap(board, drawButton());
    // A draw costs 10 tickets, so 25 become 15. No frame is stepped between the tap and these
    // checks: payment and number must be settled within the tap itself.
    EXPECT_EQ(State::tickets(), 15);
    const int number = State::calledNumber(0);
    EXPECT_GE(number, 1);
    const std::vector<std::string> decided = savedGoods();
    // The machine runs 3.3 seconds, so 3.2 is just before it stops; the next 3 seconds take the
    // show well past the ball's appearance.
    step(3.2);
    EXPECT_EQ(board->findChild(nameFromTable(3497)), nullptr);  // no ball before the machine stops
    step(3);
    auto* ball = engine::findChild<engine::ui::Text>(board, nameFromTable(3497));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getString(), std::to_string(number));
    EXPECT_EQ(savedGoods(), decided);
    // A reopened board keeps the stage: the pool has 74 numbers left and the ball is back.
    relaunch();
    EXPECT_EQ(State::calledNumber(0), number);
    EXPECT_EQ(State::calledCount(), 1);
}

// A draw relaunched at every few frames from its tap through the machine and the ball: the tickets are
// paid once and the number called once; the reopened board draws nothing by itself.
TEST_F(PandaBingoFlow, ARelaunchAtEveryFrameOfADrawCallsItOnce) {
    std::vector<std::string> decided;
    // Repeats the fixture's boot without State::reset(), because the check after a relaunch has to
    // find what the draw saved.
    const auto bootBingo = [this] {
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::PandaBingo, nowSeconds() + 86400);
        boot(40);
        ASSERT_NE(home(), nullptr);
        step(2);
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            bootBingo();
            State::reset();
            State::configs().set(0, 25);
            LayerPandaBingoBoard* board = openBoard();
            ASSERT_NE(board, nullptr);
            engine::Random::script({0});
            tap(board, drawButton());
            // Taken straight after the tap and before any of the show runs, so each later cut is
            // compared with the draw of its own replay.
            decided = savedGoods();
            cut.seconds(6.5);
        },
        [&](int) {
            bootBingo();
            EXPECT_EQ(savedGoods(), decided);
            ASSERT_NE(openBoard(), nullptr);
            // Longer than a whole draw, so a draw started by the reopened board itself would show
            // up in the tickets and the called count.
            step(7);
            EXPECT_EQ(savedGoods(), decided);
            EXPECT_EQ(State::tickets(), 15);
            EXPECT_EQ(State::calledCount(), 1);
        },
        15);
}

TEST_F(PandaBingoFlow, TheWinningDrawOfStageTwelveIsWholeAtEveryFrameAndPaysOnce) {
    // Stage 12 is the last one, and 10 tickets pay for exactly one draw. Card 1 already has its
    // four corners; card 0 lacks only number 65, so that single draw completes both. The cards are
    // filled in before the board opens.
    State::configs().set(1, 12);
    State::configs().set(0, 10);
    almostWonCard(0, 1, false);
    almostWonCard(1, 6, true);
    const int coins = CoinWallet::coins();
    LayerPandaBingoBoard* board = openBoard();
    ASSERT_NE(board, nullptr);
    // The scripted value is an index into the pool. Nothing has been called yet, so the pool still
    // runs from 1 and index 64 is number 65.
    engine::Random::script({65 - 1});
    tap(board, drawButton());
    const std::vector<std::string> decided = savedGoods();
    // After stage 12 the stage wraps to 1. The coins, 97777 in all, are in the wallet before the
    // first frame of the show.
    EXPECT_EQ(State::stage(), 1);
    EXPECT_EQ(CoinWallet::coins(), coins + 20000 + 77777);
    // Nothing the show does is saved: an app stopped at any frame restarts on this state.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        stepFrames(1);
        // ASSERT and not EXPECT, so a difference stops at the first frame where it appears and
        // does not repeat for the rest of the 600.
        ASSERT_EQ(savedGoods(), decided) << frame;
    }
    EXPECT_EQ(named(LayerPandaBingoBoard::kNameSlot), nullptr);
    ASSERT_TRUE(stepUntil([this] { return named(LayerPandaBingoCongrats::kNameSlot) != nullptr; }, 4));
    EXPECT_EQ(savedGoods(), decided);
    tap(named(LayerPandaBingoCongrats::kNameSlot), nameFromTable(250));
    step(4);
    // Closing the congratulations must not pay again: the sum is the same as right after the tap.
    EXPECT_EQ(CoinWallet::coins(), coins + 20000 + 77777);
    ASSERT_NE(named(LayerPandaBingoDone::kNameSlot), nullptr);
    relaunch();
    EXPECT_EQ(State::stage(), 1);
    EXPECT_EQ(State::calledCount(), 0);
    EXPECT_EQ(CoinWallet::coins(), coins + 20000 + 77777);
}

TEST_F(PandaBingoFlow, HoldingDrawsByItselfUntilATapStopsIt) {
    State::configs().set(0, 100);
    LayerPandaBingoBoard* board = openBoard();
    ASSERT_NE(board, nullptr);
    auto& touches = engine::EventDispatcher::instance();
    const engine::Vec2 point = viewPointOf(board, drawButton());
    // Press and release are sent separately because the hold has to last while time is stepped.
    // 1.5 seconds are enough to switch auto draw on, and the first draw is paid by then: 100 - 10
    // = 90.
    touches.touchBegan(point);
    step(1.5);
    EXPECT_TRUE(board->autoDraw());
    touches.touchEnded(point);
    EXPECT_EQ(State::tickets(), 90);
    // Each draw: 3.3 s of machine, 0.5 s of ball, the mark (or nothing), then 1 s (0.5 s off the cards).
    EXPECT_TRUE(stepUntil([] { return State::tickets() == 80; }, 7));
    EXPECT_TRUE(stepUntil([] { return State::tickets() == 70; }, 7));
    tap(board, drawButton());
    EXPECT_FALSE(board->autoDraw());
    // Longer than the 7 seconds allowed for a draw above, so another automatic draw would have
    // taken its tickets by now.
    step(8);
    EXPECT_EQ(State::tickets(), 70);
}

TEST_F(PandaBingoFlow, TooFewTicketsOpenTheShopAndTakeNothing) {
    // One ticket short of the price of a draw.
    State::configs().set(0, 9);
    LayerPandaBingoBoard* board = openBoard();
    ASSERT_NE(board, nullptr);
    tap(board, drawButton());
    EXPECT_EQ(State::tickets(), 9);
    EXPECT_EQ(State::calledCount(), 0);
    EXPECT_NE(named(LayerPandaBingoShop::kNameSlot), nullptr);
}

TEST_F(PandaBingoFlow, ThePathScrollsToTheCurrentStation) {
    // From stage 5 to 9 the list moves 1176, which is 294 a stage, but from 9 to 10 only 172. In
    // the wide layout stage 10 rests 160 less far along, at -2126 in place of -2286.
    const struct {
        int stage;
        bool wide;
        float x;
    } cases[] = {{1, false, 0}, {5, false, -938}, {9, false, -2114}, {10, false, -2286}, {10, true, -2126}};
    for (const auto& c : cases) {
        // Layout and stage are set before the screen opens, since the list is checked for the
        // position it opens with.
        setWideLayout(c.wide);
        State::configs().set(1, c.stage);
        LayerPandaBingo* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        auto* list = engine::findChild<engine::ui::ScrollView>(screen, nameFromTable(21));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getInnerContainerPosition().x, c.x) << c.stage << " " << c.wide;
        // The next round finds its screen by the same name, so the old one has to be gone first.
        screen->removeFromParent();
    }
    // Put back to normal so that the wide layout does not carry over into other tests.
    setWideLayout(false);
}

TEST_F(PandaBingoFlow, PackOneLocksForADayFromItsPurchase) {
    LayerPandaBingo* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    const std::string buy = nameFromTable(44);
    const auto openShop = [this, screen] {
        tap(screen, nameFromTable(122));  // the shop reads the lock as it opens, in this frame
        auto* shop = dynamic_cast<LayerPandaBingoShop*>(named(LayerPandaBingoShop::kNameSlot));
        return shop ? shop->findChild(nameFromTable(40) + "1") : nullptr;
    };
    // The key holds the time of purchase. At an age of 86399 seconds the pack is one second short
    // of a full day and still locked; at 86400 the lock has run out, and opening the shop resets
    // the key to 0.
    setDoubleSetting(LayerPandaBingoShop::kLockKey, nowSeconds() - 86399);
    engine::Node* pack = openShop();
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(tapWidget(pack, buy));
    EXPECT_TRUE(pack->findChild(nameFromTable(3591))->isVisible());
    // The lock is read on opening, so the shop is closed and opened again to see the new value.
    named(LayerPandaBingoShop::kNameSlot)->removeFromParent();
    setDoubleSetting(LayerPandaBingoShop::kLockKey, nowSeconds() - 86400);
    pack = openShop();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(getDoubleSetting(LayerPandaBingoShop::kLockKey, -1), 0);
    EXPECT_TRUE(pack->findChild(nameFromTable(3480))->isVisible());
    tap(pack, buy);
    // Comparing the whole list also shows that the tap on the locked pack sent no request.
    EXPECT_EQ(java.messages(), std::vector<int>{128});
    // With no lock stored the pack is for sale too.
    named(LayerPandaBingoShop::kNameSlot)->removeFromParent();
    // Emptied so that the second purchase is again compared with a list of exactly one message.
    java.clear();
    setDoubleSetting(LayerPandaBingoShop::kLockKey, 0);
    pack = openShop();
    ASSERT_NE(pack, nullptr);
    tap(pack, buy);
    EXPECT_EQ(java.messages(), std::vector<int>{128});
}

TEST_F(PandaBingoFlow, BoughtPacksAndTheSaleCardAreGrantedOnceWithNoScreenOpen) {
    const int coins = CoinWallet::coins();
    const int tickets = State::tickets();
    for (int product : {78, 79, 80, 81})
        notifyItemBought(product);
    step(1.1);
    // The four reports together bring 400 tickets and 125000 coins, all granted by the running
    // game while just the home scene is up.
    EXPECT_EQ(State::tickets(), tickets + 60 + 100 + 240);
    EXPECT_EQ(CoinWallet::coins(), coins + 15000 + 60000 + 50000);
    EXPECT_EQ(State::saleStep(), 0);  // the paid card was not the current one
    // The grant itself starts the day's lock, with no shop open to do it.
    EXPECT_EQ(getDoubleSetting(LayerPandaBingoShop::kLockKey, 0), nowSeconds());
    // More time passes without a new report, so a grant repeated by a later check would show here.
    step(3);
    EXPECT_EQ(State::tickets(), tickets + 400);
    EXPECT_EQ(CoinWallet::coins(), coins + 125000);

    // With the paid card as the current one, the same report pays its 50000 coins and also moves
    // the sale on, unlike the first time.
    State::configs().set(5, LayerPandaBingoSale::kPaidOffer);
    notifyItemBought(81);
    step(1.1);
    EXPECT_EQ(State::saleStep(), LayerPandaBingoSale::kPaidOffer + 1);
    EXPECT_EQ(CoinWallet::coins(), coins + 175000);
}

TEST_F(PandaBingoFlow, TheSaleClaimsInOrderAndAPaymentNeverLocksItsClose) {
    LayerPandaBingo* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    tap(screen, nameFromTable(123));
    step(1);
    auto* sale = dynamic_cast<LayerPandaBingoSale*>(named(LayerPandaBingoSale::kNameSlot));
    ASSERT_NE(sale, nullptr);
    // Cards are numbered from 1 while the sale step counts from 0: card 1 is open at step 0, and
    // claiming it makes the step 1.
    const auto card = [sale](int k) { return sale->findChild(nameFromTable(40) + std::to_string(k)); };
    const std::string claim = "Node/" + nameFromTable(44);
    EXPECT_FALSE(tapWidget(card(2), claim));  // locked
    const int tickets = State::tickets();
    tap(card(1), claim);
    EXPECT_EQ(State::tickets(), tickets + 20);
    EXPECT_EQ(State::saleStep(), 1);
    step(2);
    tap(card(2), claim);
    step(2);
    tap(card(3), claim);  // the paid card asks the store
    EXPECT_EQ(java.messages().back(), 131);
    // The popup waits for the store's answer. Coming back to the foreground ends that wait even
    // with no answer, so the close button works again.
    EXPECT_TRUE(sale->isBusy());
    gameApp()->enterForeground();
    EXPECT_FALSE(sale->isBusy());
    tap(sale, nameFromTable(12));
    step(1);
    EXPECT_EQ(named(LayerPandaBingoSale::kNameSlot), nullptr);
    // Only the two free cards count. Asking the store does not move the step; that takes a
    // reported purchase.
    EXPECT_EQ(State::saleStep(), 2);
}

// The paid card of the sale, its free cards before it claimed, bought and relaunched at every
// frame from its tap until the store's report is taken: it pays its coins once, the sale moves on
// once, and one request goes out.
TEST_F(PandaBingoFlow, ThePaidSaleCardRelaunchedAtEveryFrameIsPaidOnce) {
    const auto bootBingo = [this] {
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::PandaBingo, nowSeconds() + 86400);
        boot(40);
        ASSERT_NE(home(), nullptr);
        step(2);
    };
    const auto openSale = [this] {
        LayerPandaBingo* screen = openScreen();
        EXPECT_NE(screen, nullptr);
        if (screen)
            tap(screen, nameFromTable(123));
        step(1);
        return named(LayerPandaBingoSale::kNameSlot);
    };
    const auto claimButton = [](int card) {
        return nameFromTable(40) + std::to_string(card) + "/Node/" + nameFromTable(44);
    };
    // Counts the purchase requests for this one product and ignores other messages. The count
    // spans the relaunch, so a request sent before the cut and another after it would add up to 2.
    const auto requests = [this] {
        const std::vector<int> sent = java.messages();
        return std::count(sent.begin(), sent.end(), LayerPandaBingoSale::kProduct + kProductMessageOffset);
    };
    const std::string popup = "root/group/popup/";
    int coins = 0;
    // Set while the purchase is played and read by the check, which uses them to tell whether a
    // cut came before the request, between request and report, or after the report.
    int requestedAt = -1;
    int reportedAt = -1;
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            bootBingo();
            State::reset();
            State::configs().set(5, LayerPandaBingoSale::kPaidOffer);
            coins = CoinWallet::coins();
            engine::Node* sale = openSale();
            ASSERT_NE(sale, nullptr);
            cut.seconds(0.25);
            tap(sale, popup + claimButton(LayerPandaBingoSale::kPaidOffer + 1));
            requestedAt = cut.framesPassed();
            cut.seconds(0.25);
            notifyItemBought(LayerPandaBingoSale::kProduct);
            reportedAt = cut.framesPassed();
            // Leaves time after the report for the game to take it, so cuts fall both before and
            // after the grant.
            cut.seconds(1.2);
        },
        [&](int cutAt) {
            bootBingo();
            // Before the report, the check has to supply it. If the cut came even before the tap,
            // the sale must still stand at the paid card, and the tap is made now. After the
            // report nothing is sent again: the game must finish the grant from what it saved.
            if (cutAt < reportedAt) {
                if (cutAt < requestedAt) {
                    EXPECT_EQ(State::saleStep(), LayerPandaBingoSale::kPaidOffer);
                    engine::Node* sale = openSale();
                    ASSERT_NE(sale, nullptr);
                    tap(sale, popup + claimButton(LayerPandaBingoSale::kPaidOffer + 1));
                }
                EXPECT_EQ(requests(), 1);
                // The store reports a purchase the game has not taken.
                notifyItemBought(LayerPandaBingoSale::kProduct);
            }
            step(3);
            EXPECT_EQ(CoinWallet::coins(), coins + 50000);
            EXPECT_EQ(State::saleStep(), LayerPandaBingoSale::kPaidOffer + 1);
            // The counter of bought but not yet granted items must be back at 0, or the next start
            // would pay again.
            EXPECT_EQ(getIntSetting(boughtCounterKey(LayerPandaBingoSale::kProduct), 0), 0);
            EXPECT_EQ(requests(), 1);
            // A second restart with no new report shows that the finished purchase is not granted
            // once more.
            relaunch();
            bootBingo();
            step(1.5);
            EXPECT_EQ(CoinWallet::coins(), coins + 50000);
            EXPECT_EQ(State::saleStep(), LayerPandaBingoSale::kPaidOffer + 1);
        },
        1);
}

TEST_F(PandaBingoFlow, TheLevelPanelCreditsTheLevelsTicketsOnce) {
    State::configs().set(0, 8);
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    // The count is static, so the test sets the level's tickets directly and does not collect them
    // in play.
    NodePandaBingoTicket::count = 5;
    winLevel();
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    // Credited as soon as the dialog is there, before its animation runs: 8 + 5 = 13.
    EXPECT_EQ(State::tickets(), 13);
    engine::Node* panel = dialog->findChild(nameFromTable(2219));
    ASSERT_NE(panel, nullptr);
    step(3);
    auto* bar = engine::findChild<engine::ui::LoadingBar>(panel, nameFromTable(86));
    ASSERT_NE(bar, nullptr);
    // 13 tickets are one full draw of 10, shown as 1 on the badge, and 3 towards the next, which
    // fill the bar to 30 percent.
    EXPECT_NEAR(bar->getPercent(), 30, 0.01);
    auto* badge = engine::findChild<engine::ui::Text>(panel->findChild(nameFromTable(88)), "Text");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getString(), "1");
    // Building the panel a second time must find nothing left to credit.
    engine::Node* again = ActivityRegistry::createWinPanel(EActivitiesType::PandaBingo);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(State::tickets(), 13);
}
TEST_F(PandaBingoFlow, ADamagedSaveOpensWithTheBoughtTicketsAndTheLastStage) {
    // The fields are separated by asterisks and have the same numbers as in configs(): field 0 is
    // 400 tickets, field 1 is stage 13, past the last one, and field 5 is sale step 3. The stage
    // is brought back to 12 while the tickets and the sale step are kept.
    setStringSetting("panda_bingo_config", "400*13*0*0*5*3*1");
    // The string is written behind the state's back, so the app has to start again to load it.
    relaunch();
    boot(40);
    step(2);
    LayerPandaBingo* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    auto* tickets = engine::findChild<engine::ui::Text>(screen, nameFromTable(3326));
    ASSERT_NE(tickets, nullptr);
    EXPECT_EQ(tickets->getString(), "400");
    EXPECT_EQ(State::stage(), 12);
    EXPECT_EQ(State::saleStep(), 3);
}

}  // namespace
