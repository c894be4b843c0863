/*
 * Drives the popup that pays out for watched videos, and the icon that opens it, on a clock moved
 * by hand and scripted random draws. Two int settings hold the watches left and the start of the
 * running hour, and refillWatches() turns full hours since that start into watches, up to four.
 * The rolled rewards sit in the static arrays items and counts, and showForWatchedVideo() pays out
 * what they held. A video has to be reported through sendVideoStatus(1) before the watch button
 * asks for one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NodePath.h"
#include "StoreTest.h"
#include "app/GameClock.h"
#include "app/JavaCalls.h"
#include "app/LayerMessageBox.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"
#include "store/LayerFreeCoins.h"
#include "store/LayerFreeCoinsReward.h"
#include "store/NodeFreeCoinsIcon.h"
#include "support/Touch.h"

namespace {

constexpr const char* kWatchesKey = "free_coins_w_times";
// A saved start of 0 means that no hour is being counted.
constexpr const char* kStartKey = "free_coins_add_start_time";

class FreeCoinsTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        loadLocalTexts();
    }
    static void saveWatches(int left, int start) {
        // Written straight to the settings, past the limits of changeWatches(), so that a test can
        // save states such as a negative start.
        setIntSetting(kWatchesKey, left);
        setIntSetting(kStartKey, start);
    }
    static void expectWatches(int left, int start, const std::string& where) {
        EXPECT_EQ(LayerFreeCoins::watchesLeft(), left) << where;
        EXPECT_EQ(LayerFreeCoins::windowStart(), start) << where;
    }

    LayerFreeCoins* open() {
        auto* popup = LayerFreeCoins::create();
        scene_->addChild(popup, 0, nameFromTable(1070));
        stepFrames(1);
        return popup;
    }
    static std::string text(engine::Node* root, const std::string& path) {
        auto* label = dynamic_cast<engine::ui::Text*>(nodeAt(root, path));
        // A wrong path, or a node that is no Text, gives a string that fails the comparison
        // instead of a null dereference.
        return label ? label->getString() : "<missing>";
    }
    static bool visible(engine::Node* root, const std::string& path) {
        engine::Node* node = nodeAt(root, path);
        return node && node->isVisible();
    }
    template <typename T>
    size_t count() const {
        const auto& children = scene_->getChildren();
        // Looks at the scene's direct children alone. The lambda's pointer serves as a truth
        // value, and the outer cast keeps the result comparable with unsigned literals.
        return static_cast<size_t>(std::count_if(children.begin(), children.end(),
                                                 [](engine::Node* c) { return dynamic_cast<T*>(c); }));
    }
};

TEST_F(FreeCoinsTest, TheHourlyRefillCountsFromTheSavedStart) {
    LayerFreeCoins::refillWatches();
    expectWatches(4, 0, "fresh install");
    const int now = nowSeconds();
    // Full hours become watches and the remainder stays on the clock: 9000 seconds are two hours
    // and 1800 seconds, so the start moves to now - 1800. At four watches the start drops to 0. A
    // start that is 0 or in the future becomes now with no watch left and 0 with some left; a
    // negative one with none left also becomes now.
    const struct {
        const char* name;
        int left, start;
        int expectedLeft, expectedStart;
    } cases[] = {
        {"2 h 30 min after the last watch", 0, now - 9000, 2, now - 1800},
        {"three hours for the one missing", 3, now - 10800, 4, 0},
        {"two left and no clock", 2, 0, 2, 0},
        {"the last watch with no clock", 0, 0, 0, now},
        {"clock set back, none left", 0, now + 500, 0, now},
        {"clock set back, some left", 2, now + 500, 2, 0},
        {"a damaged start", 0, -7, 0, now},
    };
    for (const auto& c : cases) {
        saveWatches(c.left, c.start);
        LayerFreeCoins::refillWatches();
        expectWatches(c.expectedLeft, c.expectedStart, c.name);
    }
}

TEST_F(FreeCoinsTest, RefreshingEverySecondNeverRestartsTheHour) {
    // Half the hour is already over. 1799 more seconds bring it to 3599, one short, and a refresh
    // each second must not move the start; the second after that gives the first watch.
    const int start = nowSeconds() - 1800;
    saveWatches(0, start);
    for (int second = 0; second < 1799; ++second) {
        LayerFreeCoins::refillWatches();
        engine::Clock::advance(1);
    }
    expectWatches(0, start, "under the hour");
    engine::Clock::advance(1);
    LayerFreeCoins::refillWatches();
    // The new start is the old one plus whole hours, not the time of the refresh, so no part of an
    // hour is lost.
    expectWatches(1, start + 3600, "the hour is full");
    engine::Clock::advance(2 * 3600);
    LayerFreeCoins::refillWatches();
    expectWatches(3, start + 3 * 3600, "two more hours");
    engine::Clock::advance(3600);
    LayerFreeCoins::refillWatches();
    expectWatches(4, 0, "all back");
}

TEST_F(FreeCoinsTest, UsingTheLastWatchStartsTheClock) {
    saveWatches(2, 0);
    // Going from two to one leaves the start at 0; reaching none sets it to now.
    LayerFreeCoins::changeWatches(-1);
    expectWatches(1, 0, "one left");
    LayerFreeCoins::changeWatches(-1);
    expectWatches(0, nowSeconds(), "none left");
    LayerFreeCoins::changeWatches(-3);
    expectWatches(0, nowSeconds(), "never below 0");
    LayerFreeCoins::changeWatches(9);
    EXPECT_EQ(LayerFreeCoins::watchesLeft(), 4);
}

TEST_F(FreeCoinsTest, RollsThreeCoinSlotsAndMostlyABooster) {
    // Three coin draws, then the booster draw r: a booster when r mod 100 < 80, kind r mod 3.
    const struct {
        int r;
        int clockMod100;  // nowSeconds() mod 100 when rolling
        GameItem booster;
        int boosterCount;
    } cases[] = {
        {80, 0, GameItem::None, 0},       {199, 0, GameItem::None, 0}, {0, 50, GameItem::Light, 1},
        {79, 50, GameItem::Qualifier, 1}, {2, 50, GameItem::Undo, 1},  {2, 27, GameItem::Undo, 2},
        {2, 28, GameItem::Undo, 1},
    };
    for (const auto& c : cases) {
        // The clock takes part in the roll, so it is moved on second by second, at most 99 times,
        // until it matches the row. At 27 the booster comes double, at 28 or 50 single.
        while (nowSeconds() % 100 != c.clockMod100)
            engine::Clock::advance(1);
        engine::Random::script({0, 1, 7, c.r});
        LayerFreeCoins::rollRewardSlots();
        // Draws 0, 1 and 7 give these amounts, which fit 1000 + 50 * (draw mod 4): 7 mod 4 is 3,
        // so 1150.
        const std::vector<int> coins = {1000, 1050, 1150};
        // The booster takes the place of the coins in slot now mod 3; the two others keep their
        // draws.
        const size_t slot = static_cast<size_t>(nowSeconds() % 3);
        for (size_t i = 0; i < 3; ++i) {
            const bool booster = c.booster != GameItem::None && i == slot;
            EXPECT_EQ(LayerFreeCoins::items[i], booster ? c.booster : GameItem::Coins)
                << c.r << " slot " << i;
            EXPECT_EQ(LayerFreeCoins::counts[i], booster ? c.boosterCount : coins[i]) << c.r << " slot " << i;
        }
    }
    int coinsOnly = 0;
    // Each remainder of 100 comes once, so the rolls with three coin slots are those for r = 80 to
    // 99, twenty of them.
    for (int r = 0; r < 100; ++r) {
        engine::Random::script({0, 0, 0, r});
        LayerFreeCoins::rollRewardSlots();
        const auto& items = LayerFreeCoins::items;
        coinsOnly += std::count(items.begin(), items.end(), GameItem::Coins) == 3;
    }
    EXPECT_EQ(coinsOnly, 20);
}

TEST_F(FreeCoinsTest, AFreshPopupShowsFourWatchesAndNoTimer) {
    LayerFreeCoins* popup = open();
    // The counter shows watches used, not left, so four left reads 0/4.
    EXPECT_EQ(text(popup, nameFromTable(84)), "0/4");
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(visible(popup, nameFromTable(457) + std::to_string(i) + "/Image")) << i;
    EXPECT_FALSE(visible(popup, nameFromTable(3057)));
    EXPECT_TRUE(visible(popup, nameFromTable(1542)));
    EXPECT_EQ(text(popup, nameFromTable(1542) + "/Text"), localString(24));
}

// The nodes under root in the order they are drawn: children below zero, the node, the others.
void collectDrawn(engine::Node* node, std::vector<engine::Node*>& out) {
    const auto& children = node->getChildren();
    auto child = children.begin();
    // Relies on the children being sorted by local z-order: it stops at the first one that is not
    // below zero, and the second loop goes on from there, so each child is visited once.
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        collectDrawn(*child, out);
    out.push_back(node);
    for (; child != children.end(); ++child)
        collectDrawn(*child, out);
}

TEST_F(FreeCoinsTest, TheTurningLightIsDrawnUnderTheMessageAndTheRewards) {
    LayerFreeCoins* popup = open();
    std::vector<engine::Node*> drawn;
    collectDrawn(popup, drawn);
    // Gives the node's place in the draw order; a smaller place is painted earlier and so lies
    // underneath. A node that is not in the list gets drawn.size().
    const auto at = [&drawn, popup](const std::string& name) {
        engine::Node* node = popup->findChild(name);
        EXPECT_NE(node, nullptr) << name;
        return std::find(drawn.begin(), drawn.end(), node) - drawn.begin();
    };
    const auto light = at(nameFromTable(3060));
    EXPECT_LT(light, at("message"));
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(light, at("reward_cell" + std::to_string(i))) << i;
}

// The counter reads beside the marks of the used watches, clear of the watch button; the light turns
// inside the popup's frame.
TEST_F(FreeCoinsTest, TheCounterStandsBesideItsMarksAndTheLightTurnsInsideThePopup) {
    saveWatches(2, 0);
    LayerFreeCoins* popup = open();
    const auto box = [popup](const std::string& path) {
        engine::Node* node = nodeAt(popup, path);
        EXPECT_NE(node, nullptr) << path;
        return node ? node->getWorldBoundingBox() : engine::Rect{};
    };
    EXPECT_EQ(text(popup, nameFromTable(84)), "2/4");
    const engine::Rect counter = box(nameFromTable(84));
    EXPECT_FALSE(counter.intersects(box(nameFromTable(1542))));
    for (int i = 0; i < 2; ++i) {
        const engine::Rect mark = box(nameFromTable(457) + std::to_string(i) + "/Image");
        EXPECT_TRUE(visible(popup, nameFromTable(457) + std::to_string(i) + "/Image")) << i;
        EXPECT_LT(mark.maxX(), counter.minX()) << i;
        EXPECT_TRUE(mark.minY() < counter.midY() && counter.midY() < mark.maxY()) << i;
    }
    const engine::Rect frame = box("popup");
    // A box can have wider upright bounds once turned, so fitting at the start proves nothing for
    // the rest of the turn. The checks come half a second apart, an eighth of a turn each.
    for (int eighth = 0; eighth < 4; ++eighth) {
        const engine::Rect light = box(nameFromTable(3060));
        EXPECT_TRUE(frame.containsPoint(light.origin) && frame.containsPoint({light.maxX(), light.maxY()}))
            << "after " << eighth << " eighths of a turn";
        step(0.5);
    }
}

TEST_F(FreeCoinsTest, WithoutAVideoTheWatchButtonOnlyExplains) {
    LayerFreeCoins* popup = open();
    // No video status was sent, so the tap opens a message box, asks Java for nothing and costs no
    // watch.
    ASSERT_TRUE(tapWidget(popup, nameFromTable(1542)));
    EXPECT_EQ(count<LayerMessageBox>(), 1u);
    EXPECT_TRUE(java.messages().empty());
    EXPECT_EQ(LayerFreeCoins::watchesLeft(), 4);
}

TEST_F(FreeCoinsTest, FourVideosGrantWhatWasShownAndStartTheHour) {
    sendVideoStatus(1);
    LayerFreeCoins* popup = open();
    for (int video = 0; video < 4; ++video) {
        // Copies, so that a later roll cannot change what the payout is compared with.
        const auto items = LayerFreeCoins::items;
        const auto counts = LayerFreeCoins::counts;
        const int coins = CoinWallet::coins();
        ASSERT_TRUE(tapWidget(popup, nameFromTable(1542))) << video;
        EXPECT_EQ(java.messages().back(), kMessageRewardedVideo);
        // Pays and takes the watch at once, before another frame runs; the reward layer is gone
        // two seconds later.
        ASSERT_NE(LayerFreeCoinsReward::showForWatchedVideo(scene_.get()), nullptr);
        int granted = 0;
        // Booster slots add nothing here, as the sum is compared with the coin wallet.
        for (size_t i = 0; i < 3; ++i)
            granted += items[i] == GameItem::Coins ? counts[i] : 0;
        EXPECT_EQ(CoinWallet::coins(), coins + granted) << video;
        EXPECT_EQ(LayerFreeCoins::watchesLeft(), 3 - video);
        step(2);
        EXPECT_EQ(count<LayerFreeCoinsReward>(), 0u);
        EXPECT_EQ(CoinWallet::coins(), coins + granted) << "the flight grants nothing more";
    }
    EXPECT_EQ(java.messages().size(), 4u);
    EXPECT_EQ(text(popup, nameFromTable(84)), "4/4");
    EXPECT_TRUE(visible(popup, nameFromTable(3057)));
    EXPECT_FALSE(visible(popup, nameFromTable(1542)));
    // Brings the label up to the current second before it is compared with the time left, start +
    // 3600 - now.
    popup->refreshDisplay();
    EXPECT_EQ(text(popup, nameFromTable(3057) + "/" + nameFromTable(7)),
              formatClockShort(LayerFreeCoins::windowStart() + 3600 - nowSeconds()));
    EXPECT_LT(nowSeconds() - LayerFreeCoins::windowStart(), 10);
    EXPECT_FALSE(tapWidget(popup, nameFromTable(1542)));
    // Another screen's video is not this popup's to reward.
    VideoAdManager::type = kVideoExtraCardsFive;
    EXPECT_EQ(LayerFreeCoinsReward::showForWatchedVideo(scene_.get()), nullptr);
}

TEST_F(FreeCoinsTest, TheRollButtonWaitsHalfASecond) {
    sendVideoStatus(1);
    LayerFreeCoins* popup = open();
    engine::Node* roll = nodeAt(popup, nameFromTable(153));
    // Three draws of 3 give 1150 each, and 99 is past the limit of 80, so no booster replaces one
    // of them.
    engine::Random::script({3, 3, 3, 99});
    ASSERT_TRUE(tapWidget(roll, nameFromTable(46)));
    EXPECT_EQ(LayerFreeCoins::counts, (std::array<int, 3>{1150, 1150, 1150}));
    // The button is still deaf at 0.45 seconds and ready again at 0.55.
    step(0.45);
    EXPECT_FALSE(tapWidget(roll, nameFromTable(46)));
    step(0.1);
    EXPECT_TRUE(tapWidget(roll, nameFromTable(46)));
}

TEST_F(FreeCoinsTest, TheIconShowsFromLevel31AndOpensOnePopup) {
    const struct {
        int level;
        bool shown;
    } cases[] = {{30, false}, {31, true}};
    for (const auto& c : cases) {
        LevelDataManager::setLevel(c.level);
        engine::Node* widget = engine::LayoutLoader::instance().createNode(nameFromTable(3074));
        ASSERT_NE(widget, nullptr);
        scene_->addChild(widget);
        NodeFreeCoinsIcon::create()->bindWidget(widget, scene_.get());
        EXPECT_EQ(widget->isVisible(), c.shown) << c.level;
        widget->removeFromParent();
    }
    engine::Node* widget = engine::LayoutLoader::instance().createNode(nameFromTable(3074));
    widget->setPosition({640, 80});
    scene_->addChild(widget);
    NodeFreeCoinsIcon* icon = NodeFreeCoinsIcon::create();
    icon->bindWidget(widget, scene_.get());
    stepFrames(1);
    EXPECT_EQ(text(widget, nameFromTable(88) + "/Text"), "4");
    EXPECT_EQ(text(widget, nameFromTable(96) + "/Text"), localString(22));
    // The badge has its text but stays hidden until a video is reported; the icon then notices
    // within a second, without a call to refreshDisplay().
    EXPECT_FALSE(visible(widget, nameFromTable(88)));
    sendVideoStatus(1);
    step(1);
    EXPECT_TRUE(visible(widget, nameFromTable(88)));

    // 61 seconds into the hour leave 3600 - 61 = 3539, which reads 58:59. With no watch left the
    // badge hides although a video is ready.
    saveWatches(0, nowSeconds() - 61);
    icon->refreshDisplay();
    EXPECT_EQ(text(widget, nameFromTable(96) + "/Text"), "58:59");
    EXPECT_FALSE(visible(widget, nameFromTable(88)));

    // The icon still opens the popup with no watch left, under the same name that open() uses.
    ASSERT_TRUE(tapWidget(widget, nameFromTable(95)));
    stepFrames(1);
    EXPECT_EQ(count<LayerFreeCoins>(), 1u);
    EXPECT_NE(scene_->getChildByName(nameFromTable(1070)), nullptr);
}

}  // namespace
