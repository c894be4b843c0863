// The maze's shops, builds, level-won panel, help and tutorial, driven by touch, purchases reported by
// the Java side and frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MazeScreenTest.h"
#include "app/ActivityRegistry.h"
#include "app/NativeCallbacks.h"
#include "engine/Random.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "events/EventTicketCounter.h"
#include "flow/LayerGuide.h"
#include "panda/maze/LayerPandaMazeBuild.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"

namespace {

// Gives "<missing>" for a null root, an unknown path or a node that is not a Text, so a wrong path
// fails the comparison with a readable value instead of crashing the test.
std::string text(engine::Node* root, const std::string& path) {
    auto* label = root ? dynamic_cast<engine::ui::Text*>(root->findChild(path)) : nullptr;
    return label ? label->getString() : "<missing>";
}
// A null root or an absent node counts as not shown. An expectation of false therefore also holds
// when the path names nothing.
bool shown(engine::Node* root, const std::string& path) {
    engine::Node* node = root ? root->findChild(path) : nullptr;
    return node && node->isVisible();
}

// What the player owns of the goods the maze sells and gives.
struct Goods {
    // The initializers run when a Goods is constructed, so a plain "const Goods before;" is a
    // snapshot of that moment. It has to be declared ahead of the tap or purchase whose effect is
    // measured.
    int coins = CoinWallet::coins();
    int tickets = PandaMazeState::tickets();
    int addFive = InventoryManager::itemCount(GameItem::AddFive);
    int undo = InventoryManager::itemCount(GameItem::Undo);
    int wild = InventoryManager::itemCount(GameItem::WildBooster);
    int light = InventoryManager::itemCount(GameItem::Light);
};

// Popups are looked up afresh on each call of stash() and shop(), by slot, and come back null once
// closed. The tests rely on that null to check closing.
class MazeShopsTest : public MazeScreenTest {
  protected:
    // Steps until the scene holds a child of the name; whether it came.
    bool waitFor(const std::string& name, double seconds = 6) {
        // Counts 60 frames to the second, so the default of 6 seconds allows 360 frames. The
        // lookup precedes each step: a child already in the scene costs no frame.
        for (int frame = 0; frame < seconds * 60 && !popup(name); ++frame)
            stepFrames(1);
        return popup(name) != nullptr;
    }
    engine::Node* stash() const { return popupOfSlot(1199); }
    engine::Node* shop() const { return popupOfSlot(LayerPandaMazeBuild::kNameSlot); }
    // Opens the maze and reaches the build shop through the start page's button. Points, build
    // level and guide step have to be set before the call, since opening the shop can itself move
    // the guide on.
    void openBuildShop() {
        open();
        ASSERT_TRUE(tapWidget(maze()->startPage(), "build_button"));
        ASSERT_NE(shop(), nullptr);
        step(0.5);
    }
    // Only reports the product; the grant comes during the step. At 1.1 seconds the step is just
    // longer than the dispatch interval, so one dispatch falls inside it.
    void buy(int product) {
        notifyItemBought(product);
        step(1.1);  // the scene dispatches purchases once a second
    }
};

TEST_F(MazeShopsTest, TheStashIsOfferedFromSixPumpkinsAndAsksForTheProductOfItsFill) {
    // The rows sit on both sides of each threshold: between 5 and 6 pumpkins the offer begins, and
    // between 11 and 12 the price drops to $2.99 and the requested message turns from 120 into
    // 121.
    const struct {
        int fill;
        const char* price;
        bool offered;
        int message;
    } cases[] = {
        {5, "$9.99", false, 0}, {6, "$4.99", true, 120}, {11, "$4.99", true, 120}, {12, "$2.99", true, 121}};
    for (const auto& c : cases) {
        S::reset();
        // 10 is the highest guide step, which leaves the taps below to the buttons themselves. It
        // must follow the reset, which would otherwise replace it.
        S::setGuideStep(10);
        S::addStashCount(c.fill);
        open();
        ASSERT_TRUE(tapWidget(maze()->startPage(), "stash_button"));
        ASSERT_NE(stash(), nullptr);
        step(0.5);
        EXPECT_EQ(text(stash(), "root/group/popup/lower_group/buy_button/Text"), c.price) << c.fill;
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(stash()->findChild("progress_bar"));
        ASSERT_NE(bar, nullptr);
        // The bar is a percentage of the 12 pumpkins of a full stash: a fill of 6 gives 50, a fill
        // of 5 about 41.67, hence the tolerance.
        EXPECT_NEAR(bar->getPercent(), c.fill * 100.0f / 12, 0.01f);
        EXPECT_EQ(shown(stash(), "stash_marker"), c.offered);
        // Drops the messages sent while opening, so that the comparison below sees the buy
        // button's message alone.
        java.clear();
        // The tap's own result is the check: with 5 pumpkins the button must refuse the tap and no
        // message may leave, while from 6 on exactly one does.
        EXPECT_EQ(tapWidget(stash(), "buy_button"), c.offered) << c.fill;
        EXPECT_EQ(java.messages(), c.offered ? std::vector<int>{c.message} : std::vector<int>{}) << c.fill;
        ASSERT_TRUE(tapWidget(stash(), "close_button"));
        step(0.5);
        EXPECT_EQ(stash(), nullptr);
        // Takes the maze out of the scene before the next row resets the state and opens it again
        // with another fill.
        scene->removeChild(maze());
    }
}

// Kept as the offer stands: a bought stash gives up one pumpkin, so a full one is still offered.
TEST_F(MazeShopsTest, ABoughtStashIsGrantedAtDispatchAndItsPopupOnlyShowsIt) {
    S::addStashCount(12);
    open();
    ASSERT_TRUE(tapWidget(maze()->startPage(), "stash_button"));
    step(0.5);
    const Goods before;
    // The purchase arrives while the stash popup is open. The popup has to follow the fall from 12
    // to 11 and show the price of a partly filled stash without being reopened.
    buy(71);
    EXPECT_EQ(S::stashCount(), 11);
    EXPECT_EQ(text(stash(), "root/group/popup/lower_group/buy_button/Text"), "$4.99");
    EXPECT_EQ(CoinWallet::coins(), before.coins + 20000);
    EXPECT_EQ(S::tickets(), before.tickets + 80);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), before.addFive + 2);
    engine::Node* complete = popup("LayerPandaMazePumpkinStashComplete");
    ASSERT_NE(complete, nullptr);
    // A fresh state holds 30 tickets, and the stash adds 80.
    EXPECT_EQ(text(maze()->startPage(), "group/bottom_group/ticket_panel/Text"), "110");
    ASSERT_TRUE(tapWidget(complete, "confirm_button"));
    // Long enough for the confirmed popup to finish and go. The coins and tickets are then
    // compared with the same sums as before the tap, which shows that confirming pays nothing
    // more.
    step(2.5);
    EXPECT_EQ(popup("LayerPandaMazePumpkinStashComplete"), nullptr);
    EXPECT_EQ(CoinWallet::coins(), before.coins + 20000);
    EXPECT_EQ(S::tickets(), before.tickets + 80);
}

TEST_F(MazeShopsTest, PacksAndTheStashBoughtWithNoScreenOpenAreGrantedOnce) {
    S::addStashCount(12);
    // The last four columns are amounts added by one purchase, not totals. The six purchases run
    // on one state without a reset, so each row takes its own snapshot.
    const struct {
        int product;
        const char* popup;
        int tickets;
        int coins;
        int addFive;
        int undo;
    } cases[] = {{66, "LayerPandaMazeGhostlyGoodsComplete", 40, 7500, 0, 0},
                 {67, "LayerPandaMazeGhostlyGoodsComplete", 80, 15000, 1, 0},
                 {68, "LayerPandaMazeGhostlyGoodsComplete", 130, 30000, 2, 1},
                 {69, "LayerPandaMazeGhostlyGoodsComplete", 250, 52500, 3, 1},
                 {70, "LayerPandaMazePumpkinStashComplete", 80, 20000, 2, 0},
                 {71, "LayerPandaMazePumpkinStashComplete", 80, 20000, 2, 0}};
    for (const auto& c : cases) {
        const Goods before;
        buy(c.product);
        // Called once after the dispatch and once after the popup has closed, with the same
        // expectations: the first call catches a missing grant, the second a repeated one.
        const auto granted = [&](const char* when) {
            EXPECT_EQ(S::tickets(), before.tickets + c.tickets) << c.product << " " << when;
            EXPECT_EQ(CoinWallet::coins(), before.coins + c.coins) << c.product << " " << when;
            EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), before.addFive + c.addFive)
                << c.product;
            EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), before.undo + c.undo) << c.product;
        };
        granted("at dispatch");
        ASSERT_NE(popup(c.popup), nullptr) << c.product;
        ASSERT_TRUE(tapWidget(popup(c.popup), "confirm_button")) << c.product;
        step(2.5);
        EXPECT_EQ(popup(c.popup), nullptr) << c.product;
        granted("after the flights");
    }
    // Products 70 and 71 take one pumpkin each, 12 to 11 to 10; the four packs leave the stash
    // alone.
    EXPECT_EQ(S::stashCount(), 10);
}

TEST_F(MazeShopsTest, TheTicketShopAsksForItsPacksAndTheBoughtPackShowsOverTheMaze) {
    open();
    ASSERT_TRUE(tapWidget(maze()->startPage(), "ticket_shop_button"));
    engine::Node* goods = popup("LayerPandaMazeGhostlyGoods");
    ASSERT_NE(goods, nullptr);
    step(1);
    java.clear();
    // Each tap only sends a request to the Java side, in button order 116 to 119. The ticket total
    // checked further down would be too high if a tap granted its pack by itself.
    for (const char* button :
         {"entry_1/buy_button", "entry_2/buy_button", "entry_3/buy_button", "lower_group/buy_button"})
        ASSERT_TRUE(tapWidget(goods, std::string("root/group/popup/") + button)) << button;
    EXPECT_EQ(java.messages(), (std::vector<int>{116, 117, 118, 119}));

    buy(68);
    // 30 tickets at the start plus the 130 of product 68.
    EXPECT_EQ(S::tickets(), 160);
    EXPECT_EQ(text(maze()->startPage(), "group/bottom_group/ticket_panel/Text"), "160");
    engine::Node* complete = popup("LayerPandaMazeGhostlyGoodsComplete");
    ASSERT_NE(complete, nullptr);
    // The popup holds an entry for each of the four packs and shows just the bought one; product
    // 68 is the third, counting from 66.
    for (int pack = 1; pack <= 4; ++pack)
        EXPECT_EQ(shown(complete, "entry_" + std::to_string(pack)), pack == 3) << pack;
    EXPECT_EQ(text(complete, "root/group/popup/entry_3/bitmap_label"), "30,000");
    EXPECT_NE(popup("LayerPandaMazeGhostlyGoods"), nullptr);  // the shop stays open
}

TEST_F(MazeShopsTest, ABuildSpendsItsPointsAtTheTapAndAShortageOnlyHints) {
    // One point short of the first build's cost of 20, so the first tap must leave both points and
    // level untouched and the single point added later is exactly enough.
    S::addBuildPoints(19);
    openBuildShop();
    EXPECT_EQ(text(shop(), "root/group/middle_group/build_spot/block/count_label"), "20");
    EXPECT_EQ(text(shop(), "root/prize_area/builds_holder/Text"), "0/30");
    EXPECT_EQ(text(shop(), "root/prize_area/gift_holder/gift_progress"), "0/4");
    ASSERT_TRUE(tapWidget(shop(), "spot_button"));
    EXPECT_EQ(S::buildPoints(), 19);
    EXPECT_EQ(S::buildLevel(), 0);
    step(2.1);

    S::addBuildPoints(1);
    ASSERT_TRUE(tapWidget(shop(), "spot_button"));
    // Points and level are read right after the tap, before any frame runs: the state changes
    // inside the tap. The labels get 1.5 seconds to catch up.
    EXPECT_EQ(S::buildPoints(), 0);
    EXPECT_EQ(S::buildLevel(), 1);
    step(1.5);
    EXPECT_EQ(text(shop(), "root/prize_area/builds_holder/Text"), "1/30");
    EXPECT_EQ(text(shop(), "root/prize_area/gift_holder/gift_progress"), "1/4");
    EXPECT_EQ(text(shop(), "root/group/middle_group/build_spot/block/count_label"), "40");
    EXPECT_TRUE(shown(shop(), "entry_1"));
    ASSERT_TRUE(tapWidget(shop(), "close_button"));
    step(0.5);
    EXPECT_EQ(shop(), nullptr);
}

// A milestone build draws and grants its gift with the build; the chest and the gift popup show it.
TEST_F(MazeShopsTest, TheFourthBuildGrantsItsGiftWithTheBuild) {
    // With three builds done, the next one is the fourth and brings a gift. The 100 points are
    // more than it costs.
    S::addBuildLevel(3);
    S::addBuildPoints(100);
    openBuildShop();
    const Goods before;
    // Fixes the gift's draws. The script has to be in place before the tap, because the gift is
    // drawn and granted there; these draws yield one WildBooster and one AddFive.
    engine::Random::script({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(tapWidget(shop(), "spot_button"));
    EXPECT_EQ(S::buildLevel(), 4);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), before.wild + 1);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), before.addFive + 1);
    ASSERT_TRUE(waitFor(LayerPandaMazeChestRewardBox::kChildName));
    // The gift counter stays full at 4/4 while the chest and gift popup are up, and goes back to
    // 0/4 only after the gift is confirmed, though the level is already 4 from the tap on.
    EXPECT_EQ(text(shop(), "root/prize_area/gift_holder/gift_progress"), "4/4");
    ASSERT_TRUE(waitFor(LayerPandaMazeBuildComplete::kChildName));
    engine::Node* gift = popup(LayerPandaMazeBuildComplete::kChildName);
    EXPECT_TRUE(shown(gift, "Node_1"));
    EXPECT_FALSE(shown(gift, "Node_2"));
    EXPECT_EQ(text(gift, "root/group/popup/Node_1/entry_1/value_text"), "X1");
    ASSERT_TRUE(tapWidget(gift, "confirm_button"));
    step(2.5);
    EXPECT_EQ(popup(LayerPandaMazeBuildComplete::kChildName), nullptr);
    EXPECT_EQ(popup("LayerPandaMazeBuildFoundAll"), nullptr);  // only the last build has more
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), before.wild + 1);
    EXPECT_EQ(text(shop(), "root/prize_area/gift_holder/gift_progress"), "0/4");
}

// The last build pays its gift, the 120000 coins and starts the track again, all with the build: an
// app stopped at any popup of the chain after it has everything, once.
TEST_F(MazeShopsTest, TheLastBuildPaysEverythingAtTheTapWhereverItsChainIsCut) {
    // The popups in the order they appear. The loop below walks this list, so the order matters.
    const std::vector<const char*> chain = {
        LayerPandaMazeChestRewardBox::kChildName, LayerPandaMazeBuildComplete::kChildName,
        "LayerPandaMazeBuildFoundAll", "LayerPandaMazeBuildCongrats", "LayerPandaMazeBuildPandaMaze"};
    // The cut is the number of popups passed before the app is stopped: 0 stops it right after the
    // tap, 5 goes through the whole chain. The bound is therefore inclusive.
    for (size_t cut = 0; cut <= chain.size(); ++cut) {
        restart();
        S::reset();
        S::setGuideStep(10);
        S::addBuildLevel(29);
        // Exactly the thirtieth build's cost, which is why no points remain after the tap.
        S::addBuildPoints(1890);
        const Goods before;
        openBuildShop();
        engine::Random::script({1, 2, 3, 4, 5, 6, 7, 8});
        ASSERT_TRUE(tapWidget(shop(), "spot_button"));
        EXPECT_EQ(S::buildLevel(), 0);
        EXPECT_EQ(S::buildPoints(), 0);
        EXPECT_EQ(CoinWallet::coins(), before.coins + 120000);
        EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), before.light + 1);
        // The saved state right after the tap is the reference. Whatever the popups do later, the
        // state after a restart must equal it, which rules out both lost and repeated payments.
        const std::string decided = saved();
        for (size_t k = 0; k < cut; ++k) {
            ASSERT_TRUE(waitFor(chain[k])) << chain[k];
            step(0.7);
            const bool tapped =
                k == 0 || tapWidget(popup(chain[k]), "confirm_button");  // the chest opens by itself
            ASSERT_TRUE(tapped) << chain[k];
        }
        if (cut == chain.size()) {
            step(1);
            EXPECT_EQ(shop(), nullptr);  // the closing notice closes the shop
        } else if (cut > 0) {
            // The shop shows the thirtieth build until the closing notice comes.
            EXPECT_EQ(text(shop(), "root/prize_area/builds_holder/Text"), "30/30");
        }
        restart();
        EXPECT_EQ(saved(), decided) << "cut at " << cut;
        EXPECT_EQ(CoinWallet::coins(), before.coins + 120000) << "cut at " << cut;
        // Opening the shop again after the restart shows the new track, with no builds and the
        // first cost of 20, even where the old shop still said 30/30.
        openBuildShop();
        EXPECT_EQ(text(shop(), "root/prize_area/builds_holder/Text"), "0/30");
        EXPECT_EQ(text(shop(), "root/group/middle_group/build_spot/block/count_label"), "20");
    }
}

// The level's 10 tickets join the 25 saved: the bar runs through a whole run to 5/30.
TEST_F(MazeShopsTest, TheWinPanelCreditsTheLevelsTicketsOnce) {
    // Lowers the starting 30 tickets to 25, so that the level's tickets carry the total over the
    // cost of one run.
    S::addTickets(-5);
    NodePandaMazeTicket::count = 10;
    engine::Node* panel = ActivityRegistry::createWinPanel(EActivitiesType::PandaMaze);
    ASSERT_NE(panel, nullptr);
    scene->addChild(panel);
    EXPECT_EQ(S::tickets(), 35);
    EXPECT_EQ(NodePandaMazeTicket::count, 0);
    // The saved total is already 35 here, while the label still shows the old 25: the panel
    // animates towards a credit that has been made.
    EXPECT_EQ(text(panel, "root/booster_picture/used_label"), "25/30");
    step(3);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->findChild("panel_bar"));
    ASSERT_NE(bar, nullptr);
    // One run takes 30 of the 35 tickets and 5 remain: 5/30 is a sixth of the bar, about 16.67
    // percent. The mark beside it counts the one run that can be paid.
    EXPECT_NEAR(bar->getPercent(), 100.0f / 6, 0.05f);
    EXPECT_EQ(text(panel, "root/booster_picture/used_label"), "5/30");
    EXPECT_TRUE(shown(panel, "ready_mark"));
    EXPECT_EQ(text(panel, "root/booster_picture/ready_mark/Text"), "1");

    panel->removeFromParent();
    // The first panel set the level's count to 0, so a second panel has nothing left to credit.
    scene->addChild(ActivityRegistry::createWinPanel(EActivitiesType::PandaMaze));
    EXPECT_EQ(S::tickets(), 35);
}

TEST_F(MazeShopsTest, TheHelpShowsItsPictureOnlyInTheFirstLanguage) {
    // Language 0 uses the title picture; 3 stands for the others, which use the title text. The
    // setting is written before the maze opens.
    for (int language : {0, 3}) {
        setIntSetting("table_level_index", language);
        open();
        ASSERT_TRUE(tapWidget(maze()->startPage(), "help_button"));
        engine::Node* help = popup("LayerPandaMazeHelp");
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(shown(help, "root/group/title"), language == 0);
        EXPECT_EQ(shown(help, "root/group/title_text"), language != 0);
        step(2);
        ASSERT_TRUE(tapWidget(help, "close_button"));
        step(0.5);
        EXPECT_EQ(popup("LayerPandaMazeHelp"), nullptr);
        scene->removeChild(maze());
    }
}

class MazeTutorialTest : public MazeShopsTest {
  protected:
    // The base set-up comes first, because the guide is added to the scene.
    void SetUp() override {
        MazeShopsTest::SetUp();
        addGuide();
    }
    // The guide overlay above the screens, as the home scene has it.
    void addGuide() {
        // Each call puts a new overlay in the scene and makes the pointer name it. A test that
        // sets up its run anew calls this again before opening the maze.
        guide = LayerGuide::create();
        scene->addChild(guide, 100);
    }
    engine::Node* boardPanel() const { return maze()->boardPage()->findChild("group"); }
    LayerGuide* guide = nullptr;
};

TEST_F(MazeTutorialTest, AtTheTutorialsButtonStepsAnyButtonShowsTheTutorial) {
    S::setGuideStep(2);
    open();
    // At step 2 the guide takes the tap: the help popup stays closed and the step moves to 3,
    // whichever button was pressed.
    ASSERT_TRUE(tapWidget(maze()->startPage(), "help_button"));
    EXPECT_EQ(popup("LayerPandaMazeHelp"), nullptr);
    EXPECT_EQ(S::guideStep(), 3);
    EXPECT_TRUE(guide->isVisible());

    // Step 3 points at the start button; the board's first step follows on the board.
    ASSERT_TRUE(tapWidget(maze()->startPage(), "play_button"));
    step(0.5);
    EXPECT_FALSE(maze()->onStartPage());
    EXPECT_EQ(S::guideStep(), 4);
    EXPECT_TRUE(shown(boardPanel(), "guide_target"));
    EXPECT_TRUE(shown(boardPanel(), "guide_hand"));
    const struct {
        const char* picture;
        int stepAfter;
    } steps[] = {{"tutorial_picture_b", 5}, {"tutorial_picture_c", 6}};
    // Each tap on the same target moves the guide one step, 4 to 5 to 6, and brings the next
    // picture; the former one is hidden by the end.
    for (const auto& s : steps) {
        ASSERT_TRUE(tapWidget(boardPanel(), "guide_target"));
        EXPECT_EQ(S::guideStep(), s.stepAfter);
        EXPECT_TRUE(shown(boardPanel(), s.picture)) << s.picture;
        step(0.2);
    }
    EXPECT_FALSE(shown(boardPanel(), "tutorial_picture_b"));
    EXPECT_EQ(S::lives(), 10);

    // The last board step hands over to the screen: the hint holds the board for a moment.
    ASSERT_TRUE(tapWidget(boardPanel(), "guide_target"));
    EXPECT_FALSE(shown(boardPanel(), "guide_target"));
    EXPECT_FALSE(shown(boardPanel(), "tutorial_picture_c"));
    EXPECT_TRUE(maze()->isBusy());
    step(3.1);
    EXPECT_FALSE(maze()->isBusy());
}

TEST_F(MazeTutorialTest, TheBuildShopsStepsGoOnFromTheSpotToItsOverlay) {
    S::setGuideStep(8);
    // Enough for several early builds, so a level that stays 0 after the tap cannot be put down to
    // missing points.
    S::addBuildPoints(100);
    openBuildShop();
    EXPECT_EQ(S::guideStep(), 9);
    ASSERT_TRUE(tapWidget(shop(), "spot_button"));
    EXPECT_EQ(S::buildLevel(), 0);  // the guide's tap goes to the shop, not to the build
    EXPECT_EQ(S::guideStep(), 10);
    EXPECT_TRUE(shown(shop(), "root/guide_target"));
    EXPECT_TRUE(shown(shop(), "root/guide_hand"));
    ASSERT_TRUE(tapWidget(shop(), "root/guide_target"));
    EXPECT_FALSE(shown(shop(), "root/guide_target"));
    EXPECT_FALSE(shown(shop(), "root/guide_hand"));
}

// The pumpkins collected at an exit fly to the stash on the start page, with the tutorial's stash step.
TEST_F(MazeTutorialTest, ThePumpkinsOfACollectFlyToTheStashOnTheStartPage) {
    constexpr MazeCell kExit{5, 8};
    // The numbered pairs are save slots: guide step 6, a reward of item 58 with an amount of 5 and
    // a stash holding 2. Collecting therefore gives a stash of 2 + 5 = 7 and 5 pumpkins.
    savedRun(kExit, kExit, {{kExit, S::Collected}}, {{21, 6}, {10, 58}, {16, 5}, {25, 2}});
    addGuide();
    open();
    engine::Node* congrats = popupOfSlot(3212);
    ASSERT_NE(congrats, nullptr);
    ASSERT_TRUE(tapWidget(congrats, "run_collect_button"));
    EXPECT_EQ(S::stashCount(), 7);
    EXPECT_EQ(S::pumpkins(), 5);
    step(1.9);
    EXPECT_TRUE(maze()->onStartPage());
    // The 7 pumpkins are saved since the tap; this counter only holds the 5 still to fly. It is
    // cleared within the next half second, when the guide also moves to step 7.
    EXPECT_EQ(S::s_pumpkinStashCount, 5);
    EXPECT_EQ(S::guideStep(), 6);
    step(0.5);
    EXPECT_EQ(S::s_pumpkinStashCount, 0);
    EXPECT_EQ(S::guideStep(), 7);
    EXPECT_TRUE(guide->isVisible());
    step(1.1);
    engine::Node* glow = maze()->startPage()->findChild("group/top_group/stash_button/button_glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->isVisible());
}

}  // namespace
