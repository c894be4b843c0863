/*
 * Checks the timed sales offer and its icon by writing the offer's state into the settings and
 * asking what follows from it. That state is a kind, an end time, a start count for each kind and
 * a flag for the automatic opening. SalesManager derives from it the seconds left, the next kind
 * and the popup to ask for, while SalesIcon rereads it as frames pass and shows it on a bound
 * widget. The clock moves only as frames are stepped, so whole seconds compare exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "StoreTest.h"
#include "app/GameClock.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Audio.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Text.h"
#include "play/LevelDataManager.h"
#include "store/SalesIcon.h"
#include "store/SalesManager.h"
#include "support/Touch.h"

namespace {

class SalesTest : public StoreTest {
  protected:
    void setEnd(double end) { engine::SettingsStore::instance().setDouble("sales_endtime", end); }
    // Stores an offer of the kind with `left` seconds to go from now.
    void setOffer(int type, long long left) {
        setIntSetting("sales_type", type);
        setEnd(static_cast<double>(nowSeconds() + left));
    }
    void setCounts(const std::array<int, kSalesTypeCount>& counts) {
        for (int type = 0; type < kSalesTypeCount; ++type)
            setIntSetting("sales_show_times" + std::to_string(type), counts[static_cast<size_t>(type)]);
    }

    // A HUD widget like the home scene's, bound to a new icon on the scene.
    engine::Node* bindIcon() {
        widget_ = engine::LayoutLoader::instance().createNode(nameFromTable(426));
        scene_->addChild(widget_.get());
        SalesIcon::create()->bindWidget(widget_.get(), scene_.get());
        return widget_.get();
    }
    std::string iconText() const {
        auto* label = dynamic_cast<engine::ui::Text*>(widget_->findChild(nameFromTable(96) + "/Text"));
        return label ? label->getString() : "<missing>";
    }
    // Gives -1 when no picture shows. When more than one does, it reports a failure and returns
    // the highest index.
    int visiblePicture() const {
        int shown = -1;
        for (int i = 0; i < SalesIcon::kPictureCount; ++i)
            if (widget_->findChild(nameFromTable(428 + i))->isVisible()) {
                EXPECT_EQ(shown, -1) << "more than one picture shows";
                shown = i;
            }
        return shown;
    }

    engine::RefPtr<engine::Node> widget_;
};

TEST_F(SalesTest, ANewOfferIsTheKindStartedLeastOftenWithTiesToTheLowest) {
    // In the third case types 2 and 4 tie at 2 starts, so 2 is chosen and its count becomes 3. To
    // move off type 0 the scan needs a count strictly below 10000000: type 5 at 10000000 does not
    // win, type 1 at 9999999 does.
    const struct {
        std::array<int, kSalesTypeCount> counts;
        int chosen;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, 0},
        {{2, 1, 1, 1, 1, 1}, 1},
        {{3, 3, 2, 5, 2, 4}, 2},
        {{1, 1, 1, 1, 1, 0}, 5},
        {{10000000, 10000000, 10000000, 10000000, 10000000, 10000000}, 0},
        // Nothing beats the ceiling the scan starts from, so type 0 stays chosen.
        {{20000000, 15000000, 12000000, 11000000, 10000001, 10000000}, 0},
        {{20000000, 9999999, 12000000, 11000000, 10000001, 10000000}, 1},
    };
    for (const auto& c : cases) {
        setCounts(c.counts);
        setIntSetting("sales_canshow", 1);
        SalesManager::reset();
        EXPECT_EQ(SalesManager::salesType(), c.chosen);
        EXPECT_EQ(SalesManager::showCount(static_cast<ESalesType>(c.chosen)), c.counts[c.chosen] + 1);
        EXPECT_EQ(getIntSetting("sales_canshow", -1), 0);
        EXPECT_EQ(SalesManager::endTime(), nowSeconds() + 1800);
    }
}

TEST_F(SalesTest, TheSixKindsRotate) {
    std::vector<int> started;
    for (int i = 0; i < 2 * kSalesTypeCount; ++i) {
        // Each start raises that kind's count by one, so the lowest count moves on to the next
        // type. After six starts all stand at 1 and the tie goes back to type 0.
        SalesManager::reset();
        started.push_back(SalesManager::salesType());
    }
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5}));
}

TEST_F(SalesTest, AStaleOfferMakesWayForANewOneFromLevel19) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // At level 19 an offer is replaced when it was never stored, when its end lies at least 86400
    // s back, or when the end is more than 1800 s ahead, as after a clock change. Half a second
    // above 1800 is tolerated, while NaN and 1e300 must count as stale.
    const struct {
        const char* what;
        int level;
        std::optional<double> endFromNow;  // none: never started
        bool restarts;
    } cases[] = {
        {"never started", 19, std::nullopt, true},
        {"never started, level 18", 18, std::nullopt, false},
        {"ended 86399 s ago", 19, -86399.0, false},
        {"ended 86400 s ago", 19, -86400.0, true},
        {"ended 86400 s ago, level 18", 18, -86400.0, false},
        {"just ended", 19, 0.0, false},
        {"running", 19, 1800.0, false},
        {"clock set back", 19, 1801.0, true},
        {"half a second over the window", 19, 1800.5, false},
        {"damaged end time", 19, nan, true},
        {"end time past any clock", 19, 1e300, true},
    };
    for (const auto& c : cases) {
        LevelDataManager::setLevel(c.level);
        // With its count at 0, type 0 is the least started or tied for it, so a restart picks it
        // and its count tells whether one took place.
        setIntSetting("sales_show_times0", 0);
        if (c.endFromNow)
            setEnd(nowSeconds() + *c.endFromNow);
        else
            engine::SettingsStore::instance().remove("sales_endtime");
        EXPECT_EQ(SalesManager::resetIfStale(), c.restarts) << c.what;
        EXPECT_EQ(SalesManager::showCount(ESalesType::Sales), c.restarts ? 1 : 0) << c.what;
        if (c.restarts) {
            EXPECT_EQ(SalesManager::secondsLeft(), 1800) << c.what;
        }
    }
}

TEST_F(SalesTest, RunsWhileOneTo1800SecondsAreLeftAndOpensByItselfOnce) {
    // The flag reads the other way round from its key: 0 lets the offer open by itself, 1 means
    // that opening has been used up. Outside 1 to 1800 seconds the answer is -1 and the offer does
    // not open, whatever the flag.
    const struct {
        long long left;
        int canShow;
        int secondsLeft;
        bool autoShow;
    } cases[] = {
        {1801, 0, -1, false}, {1800, 0, 1800, true}, {1800, 1, 1800, false},
        {1, 0, 1, true},      {0, 0, -1, false},     {-5, 0, -1, false},
    };
    for (const auto& c : cases) {
        setOffer(0, c.left);
        setIntSetting("sales_canshow", c.canShow);
        EXPECT_EQ(SalesManager::secondsLeft(), c.secondsLeft) << c.left;
        EXPECT_EQ(SalesManager::canAutoShow(), c.autoShow) << c.left << " canshow " << c.canShow;
    }
}

TEST_F(SalesTest, ShowRemembersTheAutomaticOpeningAndAsksForTheKindsPopup) {
    const std::array<ELayers, kSalesTypeCount> layers = {ELayers::Sales,         ELayers::SaleOffer2,
                                                         ELayers::SaleOffer4,    ELayers::SaleOffer1,
                                                         ELayers::FirstPurchase, ELayers::SaleOffer3};
    for (int type = 0; type < kSalesTypeCount; ++type) {
        setOffer(type, 600);
        setIntSetting("sales_canshow", 0);
        clearNotifications();
        // The notification only says that a layer is wanted; which one is left with LayerRegistry,
        // where takeRequest fetches it.
        SalesManager::show();
        EXPECT_EQ(getIntSetting("sales_canshow", 0), 1);
        EXPECT_FALSE(SalesManager::canAutoShow());
        EXPECT_EQ(notifications(), std::vector<std::string>{"show_layer"});
        EXPECT_EQ(LayerRegistry::takeRequest(), layers[static_cast<size_t>(type)]) << type;
    }
}

TEST_F(SalesTest, AKindOutOfRangeShowsPicture0AndOpensNothing) {
    for (int type : {6, 99, -1}) {
        setOffer(type, 600);
        bindIcon();
        EXPECT_EQ(visiblePicture(), 0) << type;
        clearNotifications();
        ASSERT_TRUE(tapWidget(widget_.get(), nameFromTable(95)));
        EXPECT_TRUE(notifications().empty()) << type;
        EXPECT_EQ(LayerRegistry::takeRequest(), std::nullopt) << type;
        scene_->removeChildByName("SalesIcon");
        widget_->removeFromParent();
    }
}

TEST_F(SalesTest, TheIconShowsEachKindsPicture) {
    // Indexed by kind. Six kinds share four pictures, with types 1, 2 and 5 all on picture 1.
    const std::array<int, kSalesTypeCount> pictures = {3, 1, 1, 0, 2, 1};
    bindIcon();
    for (int type = 0; type < kSalesTypeCount; ++type) {
        setOffer(type, 600);
        // One icon serves all six turns, because it picks up the changed kind as time passes.
        step(1);
        EXPECT_EQ(visiblePicture(), pictures[static_cast<size_t>(type)]) << type;
    }
}

TEST_F(SalesTest, TheIconStartsTheFirstOfferAtLevel19AndCountsItDown) {
    LevelDataManager::setLevel(19);
    bindIcon();
    EXPECT_NE(scene_->getChildByName("SalesIcon"), nullptr);
    EXPECT_TRUE(widget_->isVisible());
    EXPECT_EQ(iconText(), "30:00");
    EXPECT_EQ(visiblePicture(), 3);
    step(1);
    EXPECT_EQ(iconText(), "29:59");
    // 1 + 1799 seconds use up the 1800 exactly, and at 0 left the widget hides. The offer has then
    // only just ended, short of the 86400 s a restart takes, so the second icon leaves it alone.
    step(1799);
    EXPECT_FALSE(widget_->isVisible());
    // The ended offer stays ended: a new icon does not start another.
    bindIcon();
    EXPECT_FALSE(widget_->isVisible());
    EXPECT_EQ(SalesManager::showCount(ESalesType::Sales), 1);
}

TEST_F(SalesTest, TheIconStaysHiddenAtLevel18ButShowsAnOfferStartedBefore) {
    LevelDataManager::setLevel(18);
    bindIcon();
    EXPECT_FALSE(widget_->isVisible());
    EXPECT_EQ(SalesManager::endTime(), 0);
    // The level governs only the start of an offer: one stored by hand still shows, with 90 - 1 =
    // 89 seconds as 01:29.
    setOffer(2, 90);
    step(1);
    EXPECT_TRUE(widget_->isVisible());
    EXPECT_EQ(iconText(), "01:29");
}

TEST_F(SalesTest, ATapOnTheIconOpensTheOfferWithoutCountingAsTheAutomaticOpening) {
    setOffer(4, 600);
    bindIcon();
    engine::Audio::instance().clearRecord();
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(tapWidget(widget_.get(), nameFromTable(95)));
        EXPECT_EQ(LayerRegistry::takeRequest(), ELayers::FirstPurchase);
    }
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>(2, "mainland/everyonebl_mut_iterative.ogg"));
    // The taps ask for the popup without setting the flag that show sets, so the automatic opening
    // is still to come.
    EXPECT_TRUE(SalesManager::canAutoShow());
}

}  // namespace
