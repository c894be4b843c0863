/*
 * Checks the home screen's items: the level and star chests, the villa bar, star and view button,
 * the lives icon, the coin bonus badge and the settings button. A test seeds saved settings or the
 * inventory, binds an item to a layout widget, then taps or steps time and reads back texts,
 * visibility and counts. Popups come from callbacks in hudLinks(), which the tests fill with plain
 * nodes and recorders. Those links are shared state, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include "HudTest.h"
#include "app/GameClock.h"
#include "app/LivesManager.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "play/CoinWallet.h"
#include "play/HudLinks.h"
#include "play/InventoryManager.h"
#include "play/ItemLevelChest.h"
#include "play/ItemLevelCoin100Per.h"
#include "play/ItemLivesIcon.h"
#include "play/ItemSettingsButton.h"
#include "play/ItemStarChest.h"
#include "play/ItemVillaBar.h"
#include "play/ItemVillaStar.h"
#include "play/ItemVillaView.h"
#include "support/Touch.h"

namespace {

class HomeItemsTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        // Set after the base SetUp. The callback holds this fixture's pointer, which is why
        // TearDown replaces the links before the fixture is destroyed.
        hudLinks().chestOpen = [this](int type) {
            chestTypes.push_back(type);
            return engine::Node::create();
        };
    }
    void TearDown() override {
        hudLinks() = HudLinks();
        HudTest::TearDown();
    }
    // Replaces the fixture's widget with the new one. A test that binds two items must keep the
    // first widget's pointer itself if it wants to tap it later.
    template <typename Item>
    Item* bind(int layoutSlot, engine::Vec2 at = {640, 360}) {
        widget = itemWidget(layoutSlot, at);
        auto* item = Item::create();
        item->bindWidget(widget, scene.get());
        return item;
    }
    // addItem takes a difference, so the wanted count is turned into one: going from 10 to 60 adds
    // 50, and going from 250 to 0 would add -250.
    void setPerk(GameItem perk, int count) {
        InventoryManager::addItem(perk, count - InventoryManager::itemCount(perk));
    }

    engine::Node* widget = nullptr;
    std::vector<int> chestTypes;
};

TEST_F(HomeItemsTest, ChestRequirementsFollowPerksAndInstallVersion) {
    // A perk of 10 takes a tenth off: 20 becomes 18 and 10 becomes 9. With 60, 1 - 0.6f is
    // slightly under 0.4 in single precision, so 20 times it truncates to 7, while double
    // precision gives 8. Perks of 100 and 250 would leave zero or less, hence the floor of 1.
    const struct {
        int versions;
        int perk;
        int levels;
        int stars;
    } cases[] = {
        {1, 0, 10, 20},
        {5, 0, 20, 20},
        {5, 10, 18, 18},
        {2, 10, 9, 18},
        // Single precision for the level chest, double for the star chest.
        {5, 60, 7, 8},
        // However large the perks, a chest needs one.
        {5, 100, 1, 1},
        {5, 250, 1, 1},
    };
    for (const auto& c : cases) {
        // The version and the perks are in place before the chests are bound, as the requirements
        // are read right after binding. They are static members, so each pass overwrites the
        // values of the one before.
        setIntSetting("versions", c.versions);
        setPerk(GameItem::PerkLevelChest, c.perk);
        setPerk(GameItem::PerkStarChest, c.perk);
        auto* level = bind<ItemLevelChest>(725, {300, 360});
        auto* star = bind<ItemStarChest>(725, {900, 360});
        EXPECT_EQ(ItemLevelChest::levelNeeded, c.levels) << c.versions << " / " << c.perk;
        EXPECT_EQ(ItemStarChest::starNeeded, c.stars) << c.perk;
        EXPECT_EQ(widget->findChild(nameFromTable(729))->isVisible(), c.perk > 0);
        level->removeFromParent();
        star->removeFromParent();
    }
}

TEST_F(HomeItemsTest, AFullChestOpensOnceThroughItsPopupAndKeepsTheRest) {
    setIntSetting("versions", 5);
    // Written straight to the setting, the count may exceed the requirement of 20. Opening takes
    // 20 off and leaves 5, which the bar shows as 5 / 20 = 25 percent.
    setIntSetting("level_chest_level", 25);
    bind<ItemLevelChest>(725);
    EXPECT_TRUE(widget->findChild(nameFromTable(279))->isVisible());
    EXPECT_FALSE(widget->findChild(nameFromTable(734))->isVisible());
    tap(widget, nameFromTable(279));
    EXPECT_EQ(ItemLevelChest::count(), 5);
    // The number passed to the popup tells the chests apart: 0 for the level chest, 1 for the star
    // chest in the next test.
    EXPECT_EQ(chestTypes, std::vector<int>{0});
    EXPECT_NE(scene->getChildByName("layerChestOpen"), nullptr);
    EXPECT_TRUE(widget->findChild(nameFromTable(734))->isVisible());
    EXPECT_EQ(textOf(widget, nameFromTable(734) + "/Text"), "5/20");
    EXPECT_FLOAT_EQ(
        dynamic_cast<engine::ui::LoadingBar*>(widget->findChild(slotPath({734, 130})))->getPercent(), 25);
}

TEST_F(HomeItemsTest, TheStarChestReadsOutOfTwentyAndLowersByTwenty) {
    setPerk(GameItem::PerkStarChest, 10);
    setIntSetting("star_chest_star", 18);
    bind<ItemStarChest>(725);
    EXPECT_EQ(textOf(widget, nameFromTable(734) + "/Text"), "18/18");
    tap(widget, nameFromTable(95));
    // The requirement is 18 but opening takes 20 off, so 18 - 20 is held at 0 instead of going
    // negative.
    EXPECT_EQ(ItemStarChest::count(), 0);
    EXPECT_EQ(chestTypes, std::vector<int>{1});

    // Full, then the requirement drops further: still ready, and opening leaves n - 20.
    setIntSetting("star_chest_star", 22);
    setPerk(GameItem::PerkStarChest, 20);
    EXPECT_TRUE(widget->findChild(nameFromTable(279))->isVisible());
    tap(widget, nameFromTable(95));
    EXPECT_EQ(ItemStarChest::count(), 2);
    // The bar is measured against 20, not against the lowered requirement: 2 / 20 gives 10
    // percent, where 2 / 16 would give 12.5.
    EXPECT_FLOAT_EQ(
        dynamic_cast<engine::ui::LoadingBar*>(widget->findChild(slotPath({734, 130})))->getPercent(), 10);
}

TEST_F(HomeItemsTest, WithoutItsPopupAFullChestStaysFull) {
    // With no popup to show, the tap must spend neither the levels nor the guide's one-time flag;
    // otherwise the player would lose a chest without seeing it open.
    hudLinks().chestOpen = nullptr;
    setIntSetting("level_chest_level", 20);
    bind<ItemLevelChest>(725);
    tap(widget, nameFromTable(279));
    EXPECT_EQ(ItemLevelChest::count(), 20);
    EXPECT_EQ(getIntSetting("level_chest_guide", 0), 0);
}

TEST_F(HomeItemsTest, TheGuideHandShowsUntilTheFirstOpening) {
    setIntSetting("versions", 5);
    setIntSetting("level_chest_level", 20);
    bind<ItemLevelChest>(725);
    engine::Node* button = widget->findChild(nameFromTable(95));
    auto* hand = dynamic_cast<engine::SkeletonAnimation*>(button->getChildByName("guide"));
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getRotation(), 180);
    EXPECT_EQ(hand->getCurrent()->getAnimationName(), "animation");
    tap(widget, nameFromTable(279));
    EXPECT_EQ(button->getChildByName("guide"), nullptr);
    // The opening left 0, and adding 30 stops at the requirement of 20. The chest is full again,
    // so this shows that the hand stays away because of the earlier opening and not because the
    // chest is empty.
    ItemLevelChest::addLevels(30);
    engine::NotificationCenter::instance().postNotification("refresh_level_chest");
    EXPECT_EQ(ItemLevelChest::count(), 20);
    EXPECT_EQ(button->getChildByName("guide"), nullptr);
}

TEST_F(HomeItemsTest, ChestPopupsCloseOnAnyTouchOrByThemselves) {
    auto* level = bind<ItemLevelChest>(725, {300, 360});
    // Kept because binding the star chest below points widget at that chest's widget instead.
    engine::Node* levelWidget = widget;
    auto* star = bind<ItemStarChest>(725, {900, 360});

    tap(levelWidget, nameFromTable(95));
    EXPECT_TRUE(level->isPopupShown());
    // Frames 20 to 40 play when the popup opens and 50 to 70 when it closes, so the last played
    // range tells which of the two happened.
    EXPECT_EQ(level->getTimeline()->lastPlayedRange(), std::make_pair(20, 40));
    // The star chest's popup closes the level chest's first.
    tap(widget, nameFromTable(95));
    EXPECT_FALSE(level->isPopupShown());
    EXPECT_TRUE(star->isPopupShown());
    tapAt({640, 700});
    EXPECT_FALSE(star->isPopupShown());
    // isPopupShown() turns false at once, while the popup's node stays visible until its closing
    // animation has run; hence the wait before the node is checked.
    step(0.4);
    EXPECT_FALSE(widget->findChild(nameFromTable(727))->isVisible());

    tap(levelWidget, nameFromTable(95));
    // The two steps bracket the popup's own timeout: still open after 2.4 seconds, closed by 2.6.
    step(2.4);
    EXPECT_TRUE(level->isPopupShown());
    step(0.2);
    EXPECT_FALSE(level->isPopupShown());
    EXPECT_EQ(level->getTimeline()->lastPlayedRange(), std::make_pair(50, 70));
}

TEST_F(HomeItemsTest, StarsFlyingInFillTheStarChestUpToItsRequirement) {
    // Two of the 22 stars are surplus: the count stops at 20, so the text cannot read 22/20.
    auto* star = bind<ItemStarChest>(725);
    for (int i = 0; i < 22; ++i)
        star->addStar();
    EXPECT_EQ(ItemStarChest::count(), 20);
    EXPECT_EQ(textOf(widget, nameFromTable(734) + "/Text"), "20/20");
    ItemLevelChest::addLevels(-5);
    EXPECT_EQ(ItemLevelChest::count(), 0);
}

TEST_F(HomeItemsTest, ACompleteVillaPaysOnceWhenItsPlacementIsShown) {
    // The first target of villa 0 is 24, so this makes it complete before the bar is bound.
    setIntSetting("furnitureIndex_0", 24);
    auto* bar = ItemVillaBar::create();
    widget = itemWidget(791);
    // bindWidget takes the villa's index here, which is why the fixture's bind() helper is not
    // used for villa bars.
    bar->bindWidget(widget, 0, scene.get());
    std::vector<std::vector<ShownReward>> shown;
    hudLinks().chestReward3 = [&shown](const std::vector<ShownReward>& rewards) {
        shown.push_back(rewards);
        return engine::Node::create();
    };
    EXPECT_EQ(textOf(widget, nameFromTable(678) + "/Text"), "24/24");
    // Balances are taken after binding and before the refresh, so the differences below come from
    // the refresh alone.
    const int coins = CoinWallet::coins();
    const int addFive = InventoryManager::itemCount(GameItem::AddFive);
    // Scripted random values make the reward the same on each run, so exact amounts can be
    // compared.
    engine::Random::script({2, 1, 0, 3});
    bar->refreshDisplay(true);
    // Granted in the same step that records the collection.
    EXPECT_EQ(getIntSetting("villaCollectTimes_0", 0), 1);
    EXPECT_EQ(CoinWallet::coins(), coins + 7000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 1);
    EXPECT_EQ(InventoryManager::unlimitedSecondsLeft(GameItem::UnlimitedRobot), 1800);
    EXPECT_TRUE(ItemVillaBar::bShowVillaGift);
    // The popup only displays what has already been granted. It appears between 2.8 and 3 seconds
    // after the refresh, and a player who leaves earlier still has the reward.
    step(2.8);
    EXPECT_TRUE(shown.empty());
    step(0.2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0][0].item, GameItem::Coins);
    EXPECT_FALSE(widget->isVisible());

    // Neither a second refresh nor a direct call of the effect may pay again, since the collection
    // has been recorded. Five seconds is longer than the popup took the first time.
    bar->refreshDisplay(true);
    bar->playCollectEffect({});
    step(5);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(getIntSetting("villaCollectTimes_0", 0), 1);
    EXPECT_EQ(CoinWallet::coins(), coins + 7000);
}

TEST_F(HomeItemsTest, TheLastVillaPaysWithoutTheGiftWait) {
    setIntSetting("furnitureIndex_4", 30);
    auto* bar = ItemVillaBar::create();
    widget = itemWidget(791);
    bar->bindWidget(widget, 4, scene.get());
    int popups = 0;
    hudLinks().chestReward3 = [&popups](const std::vector<ShownReward>&) {
        ++popups;
        return engine::Node::create();
    };
    bar->refreshDisplay(true);
    EXPECT_FALSE(ItemVillaBar::bShowVillaGift);
    // Without the gift wait the popup is up within 1.55 seconds, where villa 0 above still had
    // none after 2.8.
    step(1.55);
    EXPECT_EQ(popups, 1);
}

TEST_F(HomeItemsTest, ADamagedCollectCountNeverReadsPastTheTable) {
    // One value below the valid steps, one just past the last and one far past it. The furniture
    // count of 40 exceeds the first target of 29, so only the step decides whether the villa pays.
    for (int collected : {-3, 2, 9}) {
        setIntSetting("villaCollectTimes_1", collected);
        setIntSetting("furnitureIndex_1", 40);
        auto* bar = ItemVillaBar::create();
        widget = itemWidget(791);
        bar->bindWidget(widget, 1, scene.get());
        const int coins = CoinWallet::coins();
        bar->refreshDisplay(true);
        // -3 reads as the first step (a fresh villa that is complete and pays); past the table, nothing.
        EXPECT_EQ(CoinWallet::coins() > coins, collected < 0) << collected;
        EXPECT_FALSE(widget->isVisible() && collected >= 0);
        bar->removeFromParent();
    }
    EXPECT_EQ(ItemVillaBar::target(1, 0), 29);
    // A step or villa outside the table gives a target of 0 instead of an out-of-range read.
    EXPECT_EQ(ItemVillaBar::target(1, 4), 0);
    EXPECT_EQ(ItemVillaBar::target(5, 0), 0);
}

TEST_F(HomeItemsTest, VillaBarAndButtonOpenTheVillaViewAndTheStarAddsNine) {
    auto* bar = ItemVillaBar::create();
    widget = itemWidget(791, {300, 600});
    bar->bindWidget(widget, 2, scene.get());
    EXPECT_EQ(textOf(widget, nameFromTable(678) + "/Text"), "0/27");
    // Clears what binding may have posted, so the list checked below holds just the two taps, one
    // on the bar and one on the button.
    clearNotifications();
    tap(widget, nameFromTable(678));
    bind<ItemVillaView>(794, {300, 300});
    tap(widget, nameFromTable(678));
    EXPECT_EQ(widget->findChild(nameFromTable(678))->getScale(), 1);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"show_villa_view", "show_villa_view"}));

    bind<ItemVillaStar>(788, {900, 600});
    // Each tap adds nine stars, so three taps give 27, in the counter and in the label.
    for (int i = 0; i < 3; ++i)
        tap(widget, nameFromTable(678));
    EXPECT_EQ(ItemVillaStar::topStarCount(), 27);
    EXPECT_EQ(textOf(widget, slotPath({678}) + "/Text"), "27");
    EXPECT_EQ(widget->findChild(nameFromTable(678))->getColor(), engine::Color3B::white());
}

TEST_F(HomeItemsTest, TheLivesIconShowsItsStates) {
    // Refill time is counted down from 1800 seconds: a clock started 100 seconds ago leaves 1700.
    // While lives are unlimited the count shows an "8" turned by 90 degrees, which looks like the
    // infinity sign, and the time shown is that of the unlimited period.
    const struct {
        int lives;
        int clockAgo;  // seconds since the refill clock started; -1 none
        int unlimited;
        std::string count;
        float rotation;
        std::string time;
    } cases[] = {
        {5, -1, 0, "5", 0, localString(9)},
        {3, 100, 0, "3", 0, formatClockShort(1700)},
        // Lives short and no clock: the icon starts it.
        {3, -1, 0, "3", 0, formatClockShort(1800)},
        {2, -1, 600, "8", 90, formatClockShort(600)},
    };
    for (const auto& c : cases) {
        setIntSetting("livesNum", c.lives);
        // A stored time of 0 stands for no running clock.
        setIntSetting("lose_lives_time", c.clockAgo < 0 ? 0 : nowSeconds() - c.clockAgo);
        setIntSetting("unlimitied_live_end_time", c.unlimited ? nowSeconds() + c.unlimited : 0);
        auto* icon = bind<ItemLivesIcon>(681);
        EXPECT_EQ(textOf(widget, nameFromTable(10)), c.count) << c.lives;
        EXPECT_EQ(widget->findChild(nameFromTable(10))->getRotation(), c.rotation);
        EXPECT_EQ(textOf(widget, nameFromTable(7)), c.time) << c.lives;
        // Only the row with missing lives and no clock expects the full 1800 seconds, so this
        // picks out the case where the icon itself must have saved the start time.
        if (c.time == formatClockShort(1800)) {
            EXPECT_EQ(getIntSetting("lose_lives_time", 0), nowSeconds());
        }
        icon->removeFromParent();
    }
}

TEST_F(HomeItemsTest, TheLivesIconOpensLivesOrTheRefill) {
    hudLinks().lives = [] { return engine::Node::create(); };
    hudLinks().livesRefill = [] { return engine::Node::create(); };
    setPerk(GameItem::PerkLifeRefill, 5);
    for (int lives : {1, 0}) {
        setIntSetting("livesNum", lives);
        bind<ItemLivesIcon>(681);
        EXPECT_TRUE(widget->findChild(slotPath({683, 11}))->isVisible());
        tap(widget, nameFromTable(678));
        EXPECT_EQ(scene->getChildByName("LayerLives") != nullptr, lives == 1);
        EXPECT_EQ(scene->getChildByName("LayerLivesRefill") != nullptr, lives == 0);
        // The popup from the first pass has to go, or the second pass would still find LayerLives
        // with no lives left.
        scene->removeChildByName("LayerLives");
    }
}

TEST_F(HomeItemsTest, TheCoinBonusBadgeShowsWhileTheBonusRuns) {
    hudLinks().coinBonusPopup = [] { return engine::Node::create(); };
    bind<ItemLevelCoin100Per>(751);
    EXPECT_FALSE(widget->isVisible());
    // The bonus is added in minutes: 15 make 900 seconds, and after a little over one second the
    // badge reads 899.
    InventoryManager::addItem(GameItem::CoinBonus, 15);
    step(1.05);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(textOf(widget, slotPath({3, 96}) + "/Text"), formatClockShort(899));
    tap(widget, nameFromTable(95));
    EXPECT_NE(scene->getChildByName("LayerJigsawCoins"), nullptr);
}

TEST_F(HomeItemsTest, TheSettingsButtonShowsTheMailMarkAndOpensHomeSettings) {
    int mails = 0;
    std::vector<int> modes;
    // Reads the local variable by reference, so changing mails below alters the answer. The button
    // is then told through the notification to ask again.
    hudLinks().unclaimedMails = [&mails] { return mails; };
    hudLinks().settings = [&modes](int mode) {
        modes.push_back(mode);
        return engine::Node::create();
    };
    auto* button = bind<ItemSettingsButton>(687);
    EXPECT_FALSE(button->showsMailMark());
    EXPECT_EQ(button->getTimeline()->lastPlayedRange(), std::make_pair(0, 0));
    mails = 2;
    engine::NotificationCenter::instance().postNotification("mail_changed");
    EXPECT_TRUE(button->showsMailMark());
    EXPECT_EQ(button->getTimeline()->lastPlayedRange(), std::make_pair(1, 200));
    EXPECT_TRUE(button->getTimeline()->isLooping());
    tap(widget, nameFromTable(688));
    // Mode 0 opens the settings for the home screen; the button in a level passes 1.
    EXPECT_EQ(modes, std::vector<int>{0});
    EXPECT_NE(scene->getChildByName("LayerSetting"), nullptr);
}

}  // namespace
