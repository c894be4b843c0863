// Panda home played from the home icon: lifting blocks, the item found and all it pays, the album, the
// chapters and the cycle's end, the ticket shop, the pack and the level-won panel.
#include <algorithm>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "engine/Random.h"
#include "engine/Timeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "events/LayerEventWinPanel.h"
#include "flow/LayerGuide.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "panda/home/LayerPandaHome.h"
#include "panda/home/PandaHomeAlbum.h"
#include "panda/home/PandaHomeChapters.h"
#include "panda/home/PandaHomeRules.h"
#include "panda/home/PandaHomeShop.h"
#include "panda/home/PandaHomeState.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/Touch.h"

namespace {
using State = PandaHomeState;
namespace Rules = PandaHomeRules;

// Boots the game at level 40 with the event running, opens the screen through its icon on the home
// scene, then judges it by the nodes shown and by the saved state. Popups hang in two places: the
// item-found one on the screen itself, the shop, album, chapters, congratulations and cycle popups
// on the home scene. A lookup has to start from the right host, or it finds nothing.
class PandaHomeFlow : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        // The end time lies ahead of the clock and is set before the boot, so the home scene is
        // built while the event runs. openScreen() relies on the icon this gives.
        ActivityScheduler::setEndTime(EActivitiesType::PandaHome, nowSeconds() + 604800);
        boot(40);
        ASSERT_NE(home(), nullptr);
        step(2);  // the home scene takes touches once it has opened
        // The reset follows the boot, so each test starts from a fresh state whatever the boot did
        // to it. Step 4 is where the guide's own test ends, so the guide does not take the other
        // tests' taps.
        State::reset();
        State::setGuideStep(4);
    }
    engine::Node* named(int slot) const { return home()->getChildByName(nameFromTable(slot)); }
    // A missing icon is reported here but does not stop the helper. The result can then be null,
    // as it is when the child found has another type, so callers assert on it before use.
    LayerPandaHome* openScreen() {
        engine::Node* icon = home()->leftIcon(EActivitiesType::PandaHome);
        EXPECT_NE(icon, nullptr);
        if (icon)
            tap(icon, nameFromTable(95));
        step(1);  // past the opening
        return dynamic_cast<LayerPandaHome*>(named(LayerPandaHome::kNameSlot));
    }
    // Board b of the cycle, in its chapter, with the item under the cell and `tickets` tickets.
    static void layOut(int board, int row, int column, int tickets) {
        // This is a reference to the live values: the writes below change the state itself, and
        // save() then stores it.
        std::vector<int>& values = State::configs().values();
        values[0] = tickets;
        values[1] = board + 1;
        // Chapters begin at boards 0, 7, 14 and 22. Board 6 is thus the last of chapter 0, board 9
        // lies in chapter 1, and board 29, the cycle's last, in chapter 3.
        values[7] = board < 7 ? 0 : board < 14 ? 1 : board < 22 ? 2 : 3;
        values[8] = board;
        values[9] = board;
        State::configs().save();
        State::setTargetCell(row, column);
    }
    // The item's covered blocks, as block indices of the board.
    static std::vector<int> footprintBlocks() {
        std::vector<int> blocks;
        const Rules::Grid cells = Rules::footprint();
        // The footprint is a fixed grid 6 cells wide, while blocks are numbered by the board's own
        // width. On a 5 x 5 board cell 7 is row 1, column 1, and so becomes block 1 * 5 + 1 = 6.
        for (int i = 0; i < 36; ++i)
            if (cells[static_cast<std::size_t>(i)] != 0)
                blocks.push_back(i / 6 * State::gridSize() + i % 6);
        return blocks;
    }
    // Lifts all of the item's blocks but its last one, which it gives.
    static int liftAllButOne() {
        // The list is taken before anything is lifted and must hold at least one block, since
        // back() on an empty vector is undefined. The board therefore needs its target cell set
        // first, as layOut() does.
        const std::vector<int> blocks = footprintBlocks();
        for (std::size_t k = 0; k + 1 < blocks.size(); ++k)
            State::uncoverBlock(blocks[k]);
        return blocks.back();
    }
    // Gives the lowest such block, or -1 when the item covers the whole board.
    static int blockOffTheItem() {
        const std::vector<int> blocks = footprintBlocks();
        for (int b = 0; b < State::gridSize() * State::gridSize(); ++b)
            if (std::find(blocks.begin(), blocks.end(), b) == blocks.end())
                return b;
        return -1;
    }
    // Taps through a real touch at the middle of the block, so whatever lies above it can take the
    // touch instead. The assertion leaves only this helper; the calling test runs on.
    void tapBlock(LayerPandaHome* screen, int block) {
        engine::Node* node = screen->blockNode(block);
        ASSERT_NE(node, nullptr) << block;
        const engine::Size size = node->getContentSize();
        tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // Saved values the show of a find must leave alone.
    static std::vector<std::string> savedGoods() {
        // The order matters: the event's whole saved text comes first, then the coins, then items
        // 0 to 6. The relaunch test drops the first entry by its position.
        std::vector<std::string> goods = {getStringSetting("panda_home_config", ""),
                                          std::to_string(CoinWallet::coins())};
        for (int item = 0; item <= 6; ++item)
            goods.push_back(std::to_string(InventoryManager::itemCount(static_cast<GameItem>(item))));
        return goods;
    }
};

TEST_F(PandaHomeFlow, WithoutTicketsABlockOpensTheShopAndStaysCovered) {
    layOut(2, 1, 1, 0);
    LayerPandaHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    auto* title = engine::findChild<engine::ui::Text>(screen, nameFromTable(30));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), localString(640));
    // Two empty strings would also compare equal, so the text itself has to be there.
    EXPECT_FALSE(title->getString().empty());
    tapBlock(screen, 0);
    EXPECT_NE(named(LayerPandaHomeTicketShop::kNameSlot), nullptr);
    EXPECT_TRUE(State::isBlockCovered(0));
    EXPECT_NE(screen->blockNode(0), nullptr);
}

TEST_F(PandaHomeFlow, TheLastTicketOpensTheShopOrTheItemFoundAfterItsShow) {
    // Each row gives a window of 0.1 s in which its popup has to open. The draws are used up in
    // order, so their number depends on the path: a coin pop (86) needs one more draw for its
    // amount (1 gives 1000) before the prize (20 gives 3000) and the double (0 gives none).
    const struct {
        const char* what;
        bool onTheItem;
        std::vector<int> draws;  // the coin pop's, then the prize's and the double's
        int slot;                // the popup that opens
        double before, after;
        int coins;
    } cases[] = {
        {"off the item", false, {0}, LayerPandaHomeTicketShop::kNameSlot, 1.15, 1.25, 0},
        {"its last cell", true, {0, 20, 0}, LayerPandaHomeItemFound::kNameSlot, 0.95, 1.05, 3000},
        {"its last cell with coins",
         true,
         {86, 1, 20, 0},
         LayerPandaHomeItemFound::kNameSlot,
         3.0,
         3.1,
         1000 + 3000},
    };
    for (const auto& c : cases) {
        // The cases share one running app, so the state is laid out afresh for each and the one
        // ticket is there again.
        State::reset();
        State::setGuideStep(4);
        layOut(2, 1, 1, 1);
        const int block = c.onTheItem ? liftAllButOne() : blockOffTheItem();
        LayerPandaHome* screen = openScreen();
        ASSERT_NE(screen, nullptr) << c.what;
        const int coins = CoinWallet::coins();
        engine::Random::script(c.draws);
        tapBlock(screen, block);
        // Ticket and coins are settled inside the tap, before any time has passed. What follows is
        // only the show.
        EXPECT_EQ(State::tickets(), 0) << c.what;
        EXPECT_EQ(CoinWallet::coins(), coins + c.coins) << c.what;
        step(c.before);
        EXPECT_EQ(named(LayerPandaHomeTicketShop::kNameSlot), nullptr) << c.what;
        // Neither popup may be open at the window's start, whichever of the two the case waits
        // for.
        EXPECT_EQ(screen->getChildByName(nameFromTable(LayerPandaHomeItemFound::kNameSlot)), nullptr)
            << c.what;
        step(c.after - c.before);
        engine::Node* host = c.onTheItem ? static_cast<engine::Node*>(screen) : home();
        EXPECT_NE(host->getChildByName(nameFromTable(c.slot)), nullptr) << c.what;
        // The ticket count is 0 in all three cases, yet the shop opens only when the item was not
        // found. A find takes its place.
        EXPECT_EQ(named(LayerPandaHomeTicketShop::kNameSlot) != nullptr, !c.onTheItem) << c.what;
        screen->removeFromParent();
        // The shop is a child of the home scene, so it outlives the screen and would still be
        // found by the next case.
        if (engine::Node* shop = named(LayerPandaHomeTicketShop::kNameSlot))
            shop->removeFromParent();
    }
}

// The find of a board's item relaunched at every few frames from the last block's tap through the
// item-found popup and its claim: the ticket is spent once and the find's prize paid once.
TEST_F(PandaHomeFlow, ARelaunchAtEveryFrameOfAFindPaysItOnce) {
    std::vector<std::string> decided;
    // Leaves the event's state alone, unlike the first part's reset after it, so the check after a
    // cut reads what that run had saved.
    const auto bootHome = [this] {
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::PandaHome, nowSeconds() + 604800);
        boot(40);
        ASSERT_NE(home(), nullptr);
        step(2);
    };
    // What the find paid: coins and items (the board's own layout may move on after the claim).
    const auto goods = [] {
        std::vector<std::string> held = savedGoods();
        // Entry 0 is the event's whole saved text, board and target included. Of all that, only
        // the ticket count is put back to be compared.
        held.erase(held.begin());
        held.push_back(std::to_string(State::tickets()));
        return held;
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            bootHome();
            State::reset();
            State::setGuideStep(4);
            layOut(2, 1, 1, 1);
            const int block = liftAllButOne();
            LayerPandaHome* screen = openScreen();
            ASSERT_NE(screen, nullptr);
            const int coins = CoinWallet::coins();
            engine::Random::script({0, 20, 0});  // no coin pop, a prize of 3000, no double
            tapBlock(screen, block);
            ASSERT_EQ(CoinWallet::coins(), coins + 3000);
            // Taken right after the tap: from here on no frame, and no claim, may change these
            // values.
            decided = goods();
            // The popup's claim takes a tap once the popup has opened.
            const auto claimed = [screen] {
                engine::Node* found =
                    screen->getChildByName(nameFromTable(LayerPandaHomeItemFound::kNameSlot));
                return found && tapWidget(found, nameFromTable(250));
            };
            bool done = false;
            // The claim is tried before each frame and fails while the popup is missing or does
            // not yet take the tap. The wait ends after 300 frames, which is 5 s at 60 frames a
            // second. Time passes through the cut here, not through step().
            for (int frame = 0; frame < 300 && !(done = claimed()); ++frame)
                cut.frames(1);
            ASSERT_TRUE(done);
            cut.seconds(3);
        },
        [&](int) {
            bootHome();
            // Compared before the screen is opened, so the prize has to be in the save already and
            // cannot be made good by opening the screen.
            EXPECT_EQ(goods(), decided);
            LayerPandaHome* screen = openScreen();
            ASSERT_NE(screen, nullptr);
            step(2);
            // Whether the popup comes up again depends on where the run was cut, so its absence is
            // no failure. If it is there, claiming it must add nothing to the prize already paid.
            if (engine::Node* found =
                    screen->getChildByName(nameFromTable(LayerPandaHomeItemFound::kNameSlot)))
                if (tapWidget(found, nameFromTable(250)))
                    step(3);
            EXPECT_EQ(goods(), decided);
        },
        6);
}

TEST_F(PandaHomeFlow, TheGuideLeadsFromTheFirstBlockToTheChapterAndItsStepPaysEveryBlock) {
    // Set back before the screen opens, because opening it is what moves the guide from step 1 to
    // 2.
    State::setGuideStep(1);
    LayerGuide* guide = LayerGuide::instance;
    ASSERT_NE(guide, nullptr);
    LayerPandaHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(State::guideStep(), 2);  // shown on block (0, 1), where the item never lies
    EXPECT_FALSE(State::targetRow() == 0 && State::targetColumn() == 1);
    const int coins = CoinWallet::coins();
    engine::Random::script({0, 0});  // no pop by the draw, 2000 by the second
    // The touch goes to the middle of the guide's area in world space, and the block beneath is
    // what has to be lifted. Block 1 is row 0, column 1 on a board of any width, as row 0 adds
    // nothing to the index.
    tapAt(guide->tapArea()->convertToWorldSpace(
        {guide->tapArea()->getContentSize().width / 2, guide->tapArea()->getContentSize().height / 2}));
    EXPECT_FALSE(State::isBlockCovered(1));
    // The first draw, 0, means no coin pop in the other tests. Here the coins come all the same,
    // since this step of the guide pays on every block.
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    step(1.1);
    EXPECT_EQ(State::guideStep(), 3);
    EXPECT_EQ(guide->tapArea()->getTag(), 12);
    tap(guide, guide->tapArea()->getName());
    EXPECT_EQ(State::guideStep(), 4);
}

TEST_F(PandaHomeFlow, TheCyclesLastItemIsPaidWholeInItsTapAndItsShowSavesNothing) {
    // Board 29 is the last of the 30, so a single tap ends the board, the chapter and the cycle
    // together.
    layOut(29, 2, 2, 1);
    const int last = liftAllButOne();
    LayerPandaHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    const int coins = CoinWallet::coins();
    const int undo = InventoryManager::itemCount(GameItem::Undo);
    engine::Random::script({0, 0, 0});  // no pop, a prize of 1000, no double
    tapBlock(screen, last);
    // The prize, the last chapter's rewards, the grand reward (its pile as coins) and the new cycle.
    EXPECT_EQ(CoinWallet::coins(), coins + 1000 + 30000 + 100000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undo + 5);
    // The board's only ticket went with the tap, so both of these came with what that tap settled.
    EXPECT_EQ(State::tickets(), 2);
    // The state is already on the new cycle's first board while the screen still has the old
    // cycle's popups to show.
    EXPECT_EQ(State::boardIndex(), 0);
    EXPECT_EQ(State::chapterIndex(), 0);
    const std::vector<std::string> decided = savedGoods();
    // An app stopped at any frame from here restarts on this state: the show saves nothing.
    const auto showUntilTapped = [&](engine::Node* host, int slot, const std::string& button,
                                     double seconds) {
        // Fails in two ways: when the saved values change, and when the popup takes no tap within
        // the given seconds. The values are compared after each frame and before the tap, so what
        // a tap itself does is seen at the next call's first frame, or in the closing loop below.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            stepFrames(1);
            if (savedGoods() != decided)
                return false;
            engine::Node* popup = host->getChildByName(nameFromTable(slot));
            if (popup && tapWidget(popup, button))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(showUntilTapped(screen, LayerPandaHomeItemFound::kNameSlot, nameFromTable(250), 4));
    ASSERT_TRUE(showUntilTapped(home(), LayerPandaHomeCongrats::kNameSlot, nameFromTable(250), 10));
    auto* album = dynamic_cast<LayerPandaHomeAlbum*>(named(LayerPandaHomeAlbum::kNameSlot));
    ASSERT_NE(album, nullptr);
    auto* count = engine::findChild<engine::ui::Text>(album, nameFromTable(121));
    ASSERT_NE(count, nullptr);
    // The saved board index is 0 by now, so the album has to count the cycle just finished and not
    // the one in the state.
    EXPECT_EQ(count->getString(), "30/30");
    ASSERT_TRUE(showUntilTapped(home(), LayerPandaHomeCycleDone::kNameSlot, nameFromTable(13), 4));
    ASSERT_TRUE(showUntilTapped(home(), LayerPandaHomeFoundAll::kNameSlot, nameFromTable(13), 2));
    ASSERT_TRUE(showUntilTapped(home(), LayerPandaHomeNewCycle::kNameSlot, nameFromTable(13), 4));
    // Until the album has closed and board 1 is laid out (its item placed then).
    for (int frame = 0; frame < 60 && screen->isBusy(); ++frame) {
        ASSERT_EQ(savedGoods(), decided) << frame;
        stepFrames(1);
    }
    EXPECT_FALSE(screen->isBusy());
    EXPECT_TRUE(State::hasTarget());
    step(1);
    EXPECT_EQ(named(LayerPandaHomeAlbum::kNameSlot), nullptr);
    // A 2 x 2 board has blocks 0 to 3, so block 4 must be missing.
    EXPECT_NE(screen->blockNode(0), nullptr);  // board 1, 2 x 2
    EXPECT_EQ(screen->blockNode(4), nullptr);
    EXPECT_EQ(CoinWallet::coins(), coins + 131000);
    // Shows that the new cycle and the sum of 1000 + 30000 + 100000 are in the save and not only
    // in memory.
    relaunch();
    EXPECT_EQ(State::boardNumber(), 1);
    EXPECT_EQ(CoinWallet::coins(), coins + 131000);
}

TEST_F(PandaHomeFlow, AChapterEndShowsTheNextChapterUnlockingAndContinueLaysOutTheNextBoard) {
    // Board 6 is the last of chapter 0, so finding its item moves the state to board 7 and chapter
    // 1 within the tap.
    layOut(6, 1, 1, 3);
    const int last = liftAllButOne();
    LayerPandaHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    engine::Random::script({0, 0, 0});
    tapBlock(screen, last);
    EXPECT_EQ(State::chapterIndex(), 1);
    EXPECT_EQ(State::boardIndex(), 7);
    ASSERT_TRUE(stepUntil(
        [&] {
            return tapWidget(screen->getChildByName(nameFromTable(LayerPandaHomeItemFound::kNameSlot)),
                             nameFromTable(250));
        },
        3));
    ASSERT_TRUE(stepUntil(
        [this] { return tapWidget(named(LayerPandaHomeCongrats::kNameSlot), nameFromTable(250)); }, 10));
    ASSERT_TRUE(stepUntil([this] { return named(LayerPandaHomeChapters::kNameSlot) != nullptr; }, 3));
    auto* chapters = dynamic_cast<LayerPandaHomeChapters*>(named(LayerPandaHomeChapters::kNameSlot));
    ASSERT_NE(chapters, nullptr);
    // Frame 0 is the current chapter, 54 a done one and 70 a locked one, as the next test shows.
    // The popup thus opens on the old picture although chapter 1 is already saved, and then plays
    // 0 to 54 and 70 to 128.
    EXPECT_EQ(chapters->chapterState(0)->getCurrentFrame(), 0);
    EXPECT_EQ(chapters->chapterState(1)->getCurrentFrame(), 70);
    step(1.9);
    EXPECT_EQ(chapters->chapterState(0)->getCurrentFrame(), 54);
    EXPECT_EQ(chapters->chapterState(1)->getCurrentFrame(), 128);
    tap(chapters, nameFromTable(355));
    step(1.2);
    // Continue has to close the chapters and the album beneath them before the board is free
    // again.
    EXPECT_EQ(named(LayerPandaHomeChapters::kNameSlot), nullptr);
    EXPECT_EQ(named(LayerPandaHomeAlbum::kNameSlot), nullptr);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_NE(screen->blockNode(15), nullptr);  // board 8 is 5 x 5
}

TEST_F(PandaHomeFlow, TheChaptersFromTheBoardShowDoneCurrentAndLockedAndTheAlbumOnlyLooks) {
    layOut(9, 1, 1, 3);
    LayerPandaHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    const std::string saved = getStringSetting("panda_home_config", "");
    tap(screen, nameFromTable(119));
    auto* chapters = dynamic_cast<LayerPandaHomeChapters*>(named(LayerPandaHomeChapters::kNameSlot));
    ASSERT_NE(chapters, nullptr);
    // Board 9 lies in chapter 1: chapter 0 is done, 1 is current, 2 and 3 are locked.
    const int frames[] = {54, 0, 70, 70};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(chapters->chapterState(i)->getCurrentFrame(), frames[i]) << i;
    // The close button refuses a tap until the popup has opened. The same tap works 0.85 s later.
    EXPECT_FALSE(tapWidget(chapters, nameFromTable(12)));
    step(0.85);
    tap(chapters, nameFromTable(12));
    step(1);
    EXPECT_EQ(named(LayerPandaHomeChapters::kNameSlot), nullptr);

    // The node is kept to be compared by address after the album closes: the same pointer means
    // the board was left standing and not built again.
    engine::Node* block = screen->blockNode(0);
    tap(screen, nameFromTable(132));
    step(1);
    ASSERT_NE(named(LayerPandaHomeAlbum::kNameSlot), nullptr);
    tap(named(LayerPandaHomeAlbum::kNameSlot), nameFromTable(12));
    step(1);
    EXPECT_EQ(named(LayerPandaHomeAlbum::kNameSlot), nullptr);
    EXPECT_EQ(screen->blockNode(0), block);
    EXPECT_EQ(getStringSetting("panda_home_config", ""), saved);
}

TEST_F(PandaHomeFlow, TheFreePacksWaitForThePaidOneAndStartAgainOnceBothAreClaimed) {
    LayerPandaHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    tap(screen, nameFromTable(120));
    engine::Node* shop = named(LayerPandaHomeTicketShop::kNameSlot);
    ASSERT_NE(shop, nullptr);
    // Pack k belongs to slot k + 2: pack 1, the paid one, to slot 3, and the free packs 2 and 3 to
    // slots 4 and 5.
    const auto pack = [shop](int k) { return shop->findChild(nameFromTable(181) + std::to_string(k)); };
    const std::string buy = nameFromTable(44);
    const int coins = CoinWallet::coins();
    const int tickets = State::tickets();
    tap(pack(2), buy);  // locked: the lock shakes
    tap(pack(2), buy);
    step(1);
    EXPECT_EQ(CoinWallet::coins(), coins);
    EXPECT_FALSE(State::slotDone(4));
    tap(pack(1), buy);
    ASSERT_FALSE(java.messages().empty());
    EXPECT_EQ(java.messages().back(), 111);
    // Tapping the paid pack only sends a message to the Java side. The grant comes with this call,
    // which plays the store's answer.
    notifyItemBought(LayerPandaHomeTicketShop::kProduct);
    step(1.1);
    EXPECT_TRUE(State::slotDone(3));
    EXPECT_EQ(CoinWallet::coins(), coins + 20000);
    EXPECT_EQ(State::tickets(), tickets + 1);
    ASSERT_NE(home()->getChildByName(LayerPandaHomeShopComplete::kName), nullptr);
    tap(home()->getChildByName(LayerPandaHomeShopComplete::kName), nameFromTable(13));
    step(2.5);
    EXPECT_EQ(home()->getChildByName(LayerPandaHomeShopComplete::kName), nullptr);
    // The popup only shows the purchase: closing it must not pay the 20000 a second time.
    EXPECT_EQ(CoinWallet::coins(), coins + 20000);
    tap(pack(3), buy);
    EXPECT_EQ(State::tickets(), tickets + 1 + 10);
    EXPECT_EQ(CoinWallet::coins(), coins + 20000 + 2000);
    step(1.5);
    tap(pack(2), buy);
    EXPECT_EQ(CoinWallet::coins(), coins + 20000 + 2000 + 3000);
    // Claiming the second free pack clears all three slots at once, the paid one included, so the
    // free packs are locked again until the next purchase.
    for (int slot : {3, 4, 5})
        EXPECT_FALSE(State::slotDone(slot)) << slot;
    step(2.2);
    engine::Node* lock = pack(2)->findChild(buy + "/lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->isVisible());
    // The sums are 20000 + 2000 + 3000 coins and 1 + 10 tickets; the flights since the last claim
    // added nothing.
    EXPECT_EQ(CoinWallet::coins(), coins + 25000);
    EXPECT_EQ(State::tickets(), tickets + 11);
}

TEST_F(PandaHomeFlow, APackBoughtWithNoScreenOpenIsGrantedOnce) {
    const int coins = CoinWallet::coins();
    const int tickets = State::tickets();
    const int lights = InventoryManager::itemCount(GameItem::Light);
    // No shop is open to receive this, so the grant and the mark on slot 3 have to be made without
    // one.
    notifyItemBought(LayerPandaHomeTicketShop::kProduct);
    step(3);
    EXPECT_EQ(CoinWallet::coins(), coins + 20000);
    EXPECT_EQ(State::tickets(), tickets + 1);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), lights + 2);
    EXPECT_TRUE(State::slotDone(3));
    relaunch();
    step(1);
    // A purchase still held as open would be granted again at this start.
    EXPECT_EQ(CoinWallet::coins(), coins + 20000);
}

TEST_F(PandaHomeFlow, TheLevelPanelCreditsTheLevelsTicketsOnce) {
    State::configs().set(0, 2);
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    // Set while the level is in play and before it is won. With the 2 tickets saved above, the
    // total has to be 5.
    NodePandaHomeTicket::count = 3;
    winLevel();
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(State::tickets(), 5);
    engine::Node* panel = dialog->findChild(nameFromTable(2214));
    ASSERT_NE(panel, nullptr);
    // The bar fills from empty to the whole block in 1 s, and the marker with it.
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->findChild(nameFromTable(86)));
    engine::Node* marker = panel->findChild(nameFromTable(92));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(bar->getPercent(), 0);
    int frames = 0;
    // The start of the filling is waited for separately, so the second loop counts only the
    // filling. The frame that first moves the bar falls into this loop, hence the tolerance of one
    // frame.
    for (; bar->getPercent() == 0 && frames < 60; ++frames)
        stepFrames(1);
    int filling = 0;
    for (; bar->getPercent() < 100 && filling < 120; ++filling)
        stepFrames(1);
    EXPECT_NEAR(filling, 60, 1);
    EXPECT_FLOAT_EQ(marker->getPositionX(), LayerEventWinPanel::kMarkerSpan);
    step(0.1);
    auto* badge = engine::findChild<engine::ui::Text>(panel->findChild(nameFromTable(88)), "Text");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getString(), "5");
    auto* progress = engine::findChild<engine::ui::Text>(panel, nameFromTable(84));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getString(), "1/1");
    // A second panel for the same win finds the level's tickets already taken and adds none.
    ASSERT_NE(ActivityRegistry::createWinPanel(EActivitiesType::PandaHome), nullptr);
    EXPECT_EQ(State::tickets(), 5);
}
TEST_F(PandaHomeFlow, ABoardLaidOutWithItsItemUncoveredFindsItAtOnce) {
    layOut(3, 1, 1, 4);
    for (int block : footprintBlocks())
        State::uncoverBlock(block);
    const int coins = CoinWallet::coins();
    // Scripted before the screen opens, because opening it is what makes the find. No block is
    // tapped, so there is no draw for a coin pop and no ticket is spent.
    engine::Random::script({10, 0});  // a prize of 2000, no double
    LayerPandaHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    EXPECT_EQ(State::boardIndex(), 4);
    EXPECT_EQ(State::tickets(), 4);
    EXPECT_TRUE(screen->isBusy());
    step(0.2);
    EXPECT_NE(screen->getChildByName(nameFromTable(LayerPandaHomeItemFound::kNameSlot)), nullptr);
}

TEST_F(PandaHomeFlow, ADamagedTargetKeepsTheTicketsAndThePackAndIsChosenOnTheBoardAgain) {
    layOut(3, 1, 1, 50);
    State::markSlotDone(3);
    // A copy, unlike the reference in layOut(): the live state keeps its good target and only the
    // text stored below is damaged.
    std::vector<int> values = State::configs().values();
    // Row and column 7 lie outside the footprint's grid, whose indices run from 0 to 5.
    values[10] = values[11] = 7;
    std::string text;
    // Joins the values with a star and puts none in front of the first. Here the text begins with
    // 50*4, for 50 tickets and board 3 + 1.
    for (int v : values)
        text += (text.empty() ? "" : "*") + std::to_string(v);
    setStringSetting("panda_home_config", text);
    relaunch();
    boot(40);
    step(2);
    const int coins = CoinWallet::coins();
    LayerPandaHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // The item lies under the board's blocks again: nothing is found for free.
    EXPECT_EQ(CoinWallet::coins(), coins);
    EXPECT_FALSE(Rules::isFound(Rules::footprint()));
    auto* tickets = engine::findChild<engine::ui::Text>(screen, nameFromTable(121));
    ASSERT_NE(tickets, nullptr);
    EXPECT_EQ(tickets->getString(), "50");
    EXPECT_TRUE(State::slotDone(3));
    EXPECT_EQ(State::boardIndex(), 3);
    // The new target is chosen at random, so only its range can be checked.
    EXPECT_GE(State::targetRow(), 0);
    EXPECT_LT(State::targetRow(), State::gridSize());
    EXPECT_GE(State::targetColumn(), 0);
    EXPECT_LT(State::targetColumn(), State::gridSize());
}

}  // namespace
