// The jigsaw board played from its home icon: the tickets turned on opening, rolls saved at the press
// and shown by the die, the reward popup, the pieces and their chests, the all-collected notice, the
// shop and its packs, the flat die under popups, the guides and the level-won panel.
#include <algorithm>
#include <functional>
#include <string>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LayerChestReward3.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "dice/jigsaw/JigsawPopups.h"
#include "dice/jigsaw/JigsawState.h"
#include "dice/jigsaw/LayerJigsawBoard.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Sprite3D.h"
#include "engine/Tap.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/ItemLevelScore.h"

namespace {
using State = JigsawState;
// Plays the jigsaw board by tapping widgets on the home scene, and checks the saved state, the
// goods paid and what the screen shows against one another. The fixture boots home with the
// activity running and resets the state; a test then scripts the random draws, presses the roll
// button and lets frames run. A roll changes JigsawState at the press, while the die, the popups
// and the payment come later, so the order of taps, steps and checks matters. The board and its
// popups are found from home, and a null result stands for a closed one.
const std::string kRoll = "jigsaw_board/dice_area/roll_button";

class JigsawBoard : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        // Written before boot, so that the activity is already running when the home scene and its
        // icons are built.
        ActivityScheduler::setEndTime(EActivitiesType::JigsawBoard, nowSeconds() + 50000);
        boot(40);
        step(2);
        // Leaves 2 dice, no tickets and no pieces, the start from which the tests count. The guide
        // step is not touched by a reset, so tests that depend on it set it themselves.
        State::reset();
    }
    LayerJigsawBoard* board() const { return LayerJigsawBoard::openOn(home()); }
    // Goes through the icon as a player does. A missing icon is recorded with EXPECT, because a
    // fatal assertion cannot be used in a function that returns a value; callers that need the
    // board assert on the result.
    LayerJigsawBoard* openBoard() {
        engine::Node* icon = home()->leftIcon(EActivitiesType::JigsawBoard);
        EXPECT_NE(icon, nullptr);
        if (icon)
            tap(icon, "button");
        step(0.6);
        return board();
    }
    engine::Node* popup(const std::string& name) const { return home()->getChildByName(name); }
    // Rolls the scripted draws and steps until the die has stopped.
    void roll(std::initializer_list<int> draws) {
        // The draws must be in place before the tap, since the roll is decided at the press. The
        // first one picks the face; a piece face takes a second one as the place where the search
        // for a missing piece starts.
        engine::Random::script(draws);
        tap(board(), kRoll);
        // The condition calls the open board on each check, so the board must not be closed while
        // this waits.
        stepUntil([this] { return !board()->isRolling(); }, 5);
        // Callers look for the reward popup or the notice straight after roll(), so a few more
        // frames run once the die has stopped.
        step(0.1);
    }
    // Needs the reward popup to be open. The second after the tap covers the closing of the popup
    // and what follows it, such as a chest, the shop or a guide.
    void claim() {
        tap(popup(LayerJigsawReward::kName), "jigsaw_reward/group/popup/claim_button");
        step(1);
    }
    static bool contains(const std::vector<std::string>& all, const std::string& one) {
        return std::find(all.begin(), all.end(), one) != all.end();
    }
    static std::string textAt(engine::Node* root, const std::string& path) {
        auto* label = engine::findChild<engine::ui::Text>(root, path);
        return label ? label->getString() : "?";
    }
    // Marks the pieces from the first number up to but not including the second. Piece n is entry
    // 3 + n of the saved list, so pieces 0 to 15 are entries 3 to 18. Writing the entries directly
    // pays no milestone chest, which lets a test start just below one.
    static void collect(int from, int to) {
        for (int piece = from; piece < to; ++piece)
            State::configs().set(3 + static_cast<std::size_t>(piece), 1);
    }
    // While the 3D die is hidden a flat picture takes its place, so false means flattened and not
    // missing.
    bool dieIs3d() const { return board()->die()->isVisible(); }
    int chestsShown() const {
        int n = 0;
        for (engine::Node* node : home()->getChildren())
            n += dynamic_cast<LayerChestReward2*>(node) != nullptr;
        return n;
    }
};

TEST_F(JigsawBoard, OpeningTurnsTheTicketsTheIconCountedAhead) {
    State::addTickets(29);
    engine::Node* icon = home()->leftIcon(EActivitiesType::JigsawBoard);
    ASSERT_NE(icon, nullptr);
    step(1.1);
    // 2 dice and 29 tickets: 2 + (29 / 10) * 2.
    EXPECT_EQ(textAt(icon, "jigsaw_icon/button/ready_mark/Text"), "6");
    // Drops what the boot and the icon have posted, so that "show_3d_dice" must come from the
    // opening of the board.
    clearNotifications();
    LayerJigsawBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(State::dice(), 6);
    // Two full tens are turned and 29 - 20 = 9 tickets stay, which gives the label 9/10 and a bar
    // at 90.
    EXPECT_EQ(State::tickets(), 9);
    EXPECT_EQ(textAt(screen, "jigsaw_board/dice_area/dice_label"), "6");
    EXPECT_EQ(textAt(screen, "jigsaw_board/ticket_label"), "9/10");
    EXPECT_FLOAT_EQ(
        engine::findChild<engine::ui::LoadingBar>(screen, "jigsaw_board/ticket_bar")->getPercent(), 90);
    EXPECT_TRUE(contains(notifications(), "show_3d_dice"));
    EXPECT_TRUE(dieIs3d());
}

TEST_F(JigsawBoard, ARollIsSavedAtThePressAndTheDieOnlyShowsIt) {
    LayerJigsawBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    engine::Random::script({1});
    tap(screen, kRoll);
    // No frame has run since the tap, so the spent die, the face and the pending reward were all
    // saved by the press itself.
    EXPECT_EQ(State::dice(), 1);
    EXPECT_EQ(State::lastFace(), 1);
    ASSERT_TRUE(State::pendingReward());
    EXPECT_FALSE(screen->rollButton()->isEnabled());
    EXPECT_FALSE(engine::tapNamedWidget(screen, kRoll));  // no second press during the roll
    EXPECT_EQ(State::dice(), 1);
    step(1.45);
    // The final rotation is the turn shared by the rolls plus the end rotation of the face. Index
    // 1 is the face saved at the press, so the die must stop on the face that was already decided.
    const engine::Vec3 turned = LayerJigsawBoard::kRollTurn + LayerJigsawBoard::endRotations[1];
    EXPECT_EQ(screen->die()->getRotation3D(), turned);
    step(1);
    ASSERT_NE(popup(LayerJigsawReward::kName), nullptr);
    // The reward's picture stands on its holder's middle, clear of the claim button under it.
    engine::Node* shown = popup(LayerJigsawReward::kName);
    engine::Node* holder = shown->findChild("jigsaw_reward/group/popup/reward_holder");
    // Searches depth first for the first sprite with "item_" in its texture name and gives null if
    // there is none. It is a std::function because the lambda has to call itself by name.
    const std::function<engine::Sprite*(engine::Node*)> picture = [&](engine::Node* n) -> engine::Sprite* {
        auto* sprite = dynamic_cast<engine::Sprite*>(n);
        if (sprite && sprite->getTextureName().find("item_") != std::string::npos)
            return sprite;
        for (engine::Node* child : n->getChildren())
            if (engine::Sprite* found = picture(child))
                return found;
        return nullptr;
    };
    engine::Sprite* item = picture(holder);
    ASSERT_NE(item, nullptr);
    const engine::Rect icon = item->getWorldBoundingBox();
    EXPECT_EQ(engine::Vec2(icon.midX(), icon.midY()), holder->convertToWorldSpace({}));
    EXPECT_GT(icon.minY(),
              shown->findChild("jigsaw_reward/group/popup/claim_button")->getWorldBoundingBox().maxY());
    EXPECT_FALSE(dieIs3d());
    auto* flat =
        engine::findChild<engine::ui::ImageView>(screen, "jigsaw_board/dice_area/die_holder/dice_picture");
    EXPECT_TRUE(flat->isVisible());
    EXPECT_EQ(flat->getTextureFile(), "loop/rubbish/pronounce/comp_battery.png");
    // Read while the popup is open and compared after the claim, so the 2000 coins must come from
    // the claim and not from the end of the roll.
    const int coins = CoinWallet::coins();
    claim();
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    EXPECT_FALSE(State::pendingReward());
    EXPECT_EQ(popup(LayerJigsawReward::kName), nullptr);
    EXPECT_TRUE(dieIs3d());
}

// A roll relaunched at every few frames from its press through the die, the reward popup and its
// claim: the die is spent once and the reward, pending until claimed, paid once.
TEST_F(JigsawBoard, ARelaunchAtEveryFrameOfARollAndItsClaimPaysOnce) {
    // Shared by the two callbacks below: the first stores the coins held before the roll, the
    // second compares with them after the relaunch.
    int coins = 0;
    // Repeats the fixture's start without the reset. The check after a relaunch must see the state
    // that was saved, so only the playing callback resets it.
    const auto bootBoard = [this] {
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::JigsawBoard, nowSeconds() + 50000);
        boot(40);
        step(2);
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            bootBoard();
            State::reset();
            coins = CoinWallet::coins();
            // A fatal assertion inside a lambda leaves the lambda only, not the whole test.
            ASSERT_NE(openBoard(), nullptr);
            engine::Random::script({1});  // the coin face
            tap(board(), kRoll);
            // Time runs through the cut and not through step(), so that the frames of the roll,
            // and of the claim further down, are among those at which the relaunch can fall.
            cut.seconds(2.5);
            ASSERT_NE(popup(LayerJigsawReward::kName), nullptr);
            tap(popup(LayerJigsawReward::kName), "jigsaw_reward/group/popup/claim_button");
            cut.seconds(1.5);
        },
        [&](int) {
            bootBoard();
            ASSERT_NE(openBoard(), nullptr);
            // A relaunch before the claim leaves the reward pending and the reopened board must
            // offer it; one after the claim leaves nothing to offer. Either way the totals below
            // are the same: 2000 coins more and 2 - 1 = 1 die.
            if (State::pendingReward()) {
                ASSERT_NE(popup(LayerJigsawReward::kName), nullptr);
                claim();
            }
            EXPECT_EQ(popup(LayerJigsawReward::kName), nullptr);
            EXPECT_EQ(CoinWallet::coins(), coins + 2000);
            EXPECT_EQ(State::dice(), 1);
            EXPECT_FALSE(State::pendingReward());
        },
        5);
}

TEST_F(JigsawBoard, ABoardClosedMidRollOffersTheRewardWhenItNextOpens) {
    openBoard();
    engine::Random::script({0});
    tap(board(), kRoll);
    // Closed with no frame in between, so the die has not stopped and no popup has been shown yet.
    // The reward exists only in the saved state.
    tap(board(), "jigsaw_board/close_button");
    step(1);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(popup(LayerJigsawReward::kName), nullptr);
    const int robots = InventoryManager::itemCount(GameItem::Robot);
    openBoard();
    ASSERT_NE(popup(LayerJigsawReward::kName), nullptr);
    claim();
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 1);
    // One of the 2 dice went at the press; offering the reward again on reopening costs no second
    // one.
    EXPECT_EQ(State::dice(), 1);
}

TEST_F(JigsawBoard, ARewardOfferedAtTheOpeningComesBeforeTheRollGuide) {
    openBoard();
    engine::Random::script({0});
    tap(board(), kRoll);
    tap(board(), "jigsaw_board/close_button");
    step(1);
    // The guide layer is reached through one shared instance, so what the first opening left there
    // is cleared before the step is set for the second.
    LayerGuide::instance->clearGuideNodes();
    State::setGuideStep(2);
    const int robots = InventoryManager::itemCount(GameItem::Robot);
    openBoard();
    ASSERT_NE(popup(LayerJigsawReward::kName), nullptr);
    // The step has not moved while the reward popup is open, which shows that the roll guide is
    // held back and not drawn under or over it.
    EXPECT_EQ(State::guideStep(), 2);
    // The first tap claims; the guide follows at the roll button once the popup has closed.
    claim();
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 1);
    EXPECT_EQ(popup(LayerJigsawReward::kName), nullptr);
    EXPECT_EQ(State::guideStep(), 3);
}

TEST_F(JigsawBoard, AClaimedPieceShowsOnTheBoardAndEachChestOpensOnce) {
    struct Case {
        int before;
        int chests;
        int undo;  // what the chest gives of it
    };
    // The claim adds one piece to the count given: 3 becomes 4 and earns no chest, while 4, 10 and
    // 15 become 5, 11 and 16 and earn one each. The chest at 16 holds no Undo, hence the 0 in the
    // last case.
    for (const Case c : {Case{3, 0, 0}, Case{4, 1, 2}, Case{10, 1, 3}, Case{15, 1, 0}}) {
        State::reset();
        collect(0, c.before);
        LayerJigsawBoard* screen = openBoard();
        ASSERT_NE(screen, nullptr) << c.before;
        const int undo = InventoryManager::itemCount(GameItem::Undo);
        // The draw 0 starts the search at piece 0: the first missing is the next one.
        roll({4, 0});
        claim();
        EXPECT_TRUE(State::hasPiece(c.before)) << c.before;
        EXPECT_TRUE(screen->findChild("jigsaw_board/piece_board/unlimited_mark" + std::to_string(c.before))
                        ->isVisible());
        EXPECT_EQ(chestsShown(), c.chests) << c.before;
        EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undo + c.undo) << c.before;
        // Runs over a copy of the child list, because removeFromParent changes the list itself
        // during the loop. The chests are removed so that the next case counts only its own.
        for (engine::Node* node : std::vector<engine::Node*>(home()->getChildren()))
            if (dynamic_cast<LayerChestReward2*>(node))
                node->removeFromParent();
        tap(screen, "jigsaw_board/close_button");
        step(1);
    }
}

TEST_F(JigsawBoard, WithAllPiecesTheNoticeOnceThenCoins) {
    collect(0, 16);
    openBoard();
    const int coins = CoinWallet::coins();
    // Face 4 would give a piece, but all 16 are there, so the notice opens in place of the reward
    // popup. The 2 dice of the reset are just enough for this roll and the next.
    roll({4});
    ASSERT_NE(popup(LayerJigsawConvert::kName), nullptr);
    EXPECT_EQ(popup(LayerJigsawReward::kName), nullptr);
    tap(popup(LayerJigsawConvert::kName), "jigsaw_convert/group/popup/confirm_button");
    step(1);
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    EXPECT_TRUE(State::convertShown());
    // Another piece face, now that the notice has been seen: the ordinary reward popup comes back
    // and pays coins.
    roll({5});
    ASSERT_NE(popup(LayerJigsawReward::kName), nullptr);
    claim();
    EXPECT_EQ(CoinWallet::coins(), coins + 4000);
}

TEST_F(JigsawBoard, TheLastDieOpensTheShopWhosePackReachesTheOpenBoard) {
    // Brings the 2 dice of the reset down to 1, so the roll below spends the last.
    State::addDice(-1);
    LayerJigsawBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    roll({2});
    claim();
    engine::Node* shop = popup(nameFromTable(LayerJigsawShop::kNameSlot));
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(dieIs3d());
    tap(shop, "jigsaw_shop/group/popup/reward_slot_1/buy_button");
    EXPECT_EQ(java.messages(), std::vector<int>{88});
    const int coins = CoinWallet::coins();
    // The tap on the buy button only sent message 88. The goods come with this notification, which
    // is why the coins are read between the two.
    notifyItemBought(38);
    step(1.5);
    EXPECT_EQ(CoinWallet::coins(), coins + 40000);
    EXPECT_EQ(State::dice(), 6);
    // The screen opened before the purchase is read again, so the label must have been redrawn
    // without reopening the board.
    EXPECT_EQ(textAt(screen, "jigsaw_board/dice_area/dice_label"), "6");
    engine::Node* complete = popup(LayerJigsawComplete::kName);
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(textAt(complete, "jigsaw_complete/group/popup/count_label"), "x6");
    tap(complete, "jigsaw_complete/group/popup/close_button");
    step(1);
    EXPECT_EQ(popup(LayerJigsawComplete::kName), nullptr);
    // The goods were paid at dispatch; closing the complete popup pays nothing more.
    EXPECT_EQ(CoinWallet::coins(), coins + 40000);
}

TEST_F(JigsawBoard, APopupOverTheBoardFlattensTheDieUntilItCloses) {
    LayerJigsawBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    tap(screen, "jigsaw_board/help_button");
    step(0.5);
    ASSERT_NE(popup(LayerJigsawHelp::kName), nullptr);
    EXPECT_FALSE(dieIs3d());
    tap(popup(LayerJigsawHelp::kName), "jigsaw_help/group/popup/close_button");
    step(1);
    EXPECT_EQ(popup(LayerJigsawHelp::kName), nullptr);
    EXPECT_TRUE(dieIs3d());
}

TEST_F(JigsawBoard, TheRollGuidesShowOnlyWithDice) {
    struct Case {
        int dice;
        int after;
    };
    // With no dice the guide step stays at 1, as there is nothing to roll; with 2 dice the guide
    // shows and the step moves on to 2.
    for (const Case c : {Case{0, 1}, Case{2, 2}}) {
        State::reset();
        State::setGuideStep(1);
        // addDice takes a difference, so the wanted number is reached from the 2 dice of the
        // reset: -2 for the first case, 0 for the second.
        State::addDice(c.dice - State::dice());
        ASSERT_NE(openBoard(), nullptr);
        EXPECT_EQ(State::guideStep(), c.after) << c.dice;
        board()->removeFromParent();
        // Guide nodes are not part of the board just removed, so they are cleared apart from it
        // before the next case.
        LayerGuide::instance->clearGuideNodes();
    }
}

TEST_F(JigsawBoard, AWonLevelCreditsItsStarsOnce) {
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    winLevel();
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    const int stars = ItemLevelScore::stars();
    // Without this a win with no stars would pass the ticket checks below while crediting nothing.
    EXPECT_GT(stars, 0);
    EXPECT_EQ(State::tickets(), stars);
    EXPECT_NE(dialog->findChild(nameFromTable(2210)), nullptr);
    // Shows the rewards of the same win a second time; the tickets must stay at the stars credited
    // once.
    dialog->showRewards(stars);
    EXPECT_EQ(State::tickets(), stars);
}

TEST_F(JigsawBoard, ThePanelRunsToTheNewTicketsAndCountsTheDiceAhead) {
    struct Case {
        int tickets, stars;
        const char* before;
        float barBefore;
        const char* after;
        float barAfter;
        const char* dice;
    };
    // In the first case 9 + 3 = 12 tickets make one full ten, so the label ends at 2/10 and the
    // badge at 2 + 2 = 4 dice. In the second nothing is added, so the label, the bar and the 2
    // dice stay as they were.
    for (const Case c : {Case{9, 3, "9/10", 90, "2/10", 20, "4"}, Case{4, 0, "4/10", 40, "4/10", 40, "2"}}) {
        State::reset();
        State::addTickets(c.tickets);
        ItemLevelScore::starsCount = c.stars;
        // No level is played here, so the stars and the count of wins are set by hand before the
        // panel is made.
        ++LayerLevelWin::winsRecorded;
        LayerJigsawWin* panel = LayerJigsawWin::create();
        ASSERT_NE(panel, nullptr);
        home()->addChild(panel, 10);
        auto bar = [panel] {
            return engine::findChild<engine::ui::LoadingBar>(panel, "jigsaw_win/popup/panel_bar");
        };
        // The tickets are credited at once, while the label and the bar still show the old count
        // and run to the new one during the next 3 seconds.
        EXPECT_EQ(State::tickets(), c.tickets + c.stars);
        EXPECT_EQ(textAt(panel, "jigsaw_win/popup/used_label"), c.before);
        EXPECT_FLOAT_EQ(bar()->getPercent(), c.barBefore);
        step(3);
        EXPECT_EQ(textAt(panel, "jigsaw_win/popup/used_label"), c.after);
        EXPECT_FLOAT_EQ(bar()->getPercent(), c.barAfter);
        EXPECT_EQ(textAt(panel, "jigsaw_win/popup/ready_mark/Text"), c.dice);
        panel->removeFromParent();
    }
}

// The level coin bonus's information, opened from its item -------------------------------------------

TEST_F(JigsawBoard, TheLevelScreensTopBarCarriesTheCoinBonusWithItsTime) {
    InventoryManager::addItem(GameItem::CoinBonus, 10);
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    engine::Scene* level = engine::Director::instance().getRunningScene();
    engine::Node* badge = level->findChild("level_coin_bonus");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    // Redrawn every second: it shows the time left, or that of a moment ago.
    const int left = InventoryManager::unlimitedSecondsLeft(GameItem::CoinBonus);
    const std::string shown = textAt(badge, "group/label_box/Text");
    EXPECT_TRUE(shown == formatClockShort(left) || shown == formatClockShort(left + 1)) << shown;
    const engine::Vec2 at = badge->convertToWorldSpace({});
    EXPECT_GT(at.y, 600);  // along the top edge
    tap(badge, "button");
    step(0.5);
    engine::Node* info = level->findChild("LayerJigsawCoins");
    ASSERT_NE(info, nullptr);
    tap(info, "level_coin_info/group/popup/close_button");
    step(0.5);
    EXPECT_EQ(level->findChild("LayerJigsawCoins"), nullptr);
}

TEST_F(JigsawBoard, EachCoinBonusTapMakesAPopupThatEitherButtonCloses) {
    InventoryManager::addItem(GameItem::CoinBonus, 10);
    // The badge is redrawn once a second, so this leaves time for one redraw after the bonus is
    // added.
    step(1.1);
    for (const char* button : {"close_button", "confirm_button"}) {
        tap(home(), "root/top_group/level_coin_bonus/button");
        step(0.5);
        engine::Node* info = home()->getChildByName("LayerJigsawCoins");
        ASSERT_NE(info, nullptr) << button;
        tap(info, std::string("level_coin_info/group/popup/") + button);
        step(0.5);
        EXPECT_EQ(home()->getChildByName("LayerJigsawCoins"), nullptr) << button;
    }
}
}  // namespace
