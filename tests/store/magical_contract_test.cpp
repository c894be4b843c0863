/*
 * Tests a timed offer whose progress is one saved list of four numbers: reward step, stars in the
 * bar, stars waiting and times shown. Opening the screen moves waiting stars into the bar and
 * raises the step, and this pass is saved before its animation starts, so closing early or
 * relaunching loses nothing. A purchase grants the goods and sets the four numbers back to zero.
 * The tests write the list directly, set the time left, then check the static calls, the screen,
 * the thank-you popup and the home icon against it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "StoreTest.h"
#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LayerRegistry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "store/LayerMagicalContract.h"
#include "store/LayerMagicalContractComplete.h"
#include "store/MagicalContractIcon.h"
#include "store/SalesOffers.h"
#include "support/Touch.h"

namespace {

using Contract = LayerMagicalContract;

// Expected texts come from the table by row, so a change of wording there does not break the
// tests.
std::string sales(int row) {
    return LocalText::getCell("table_level_sales.csv", row);
}

class MagicalContractTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        loadLocalTexts();
        registerSalesOffers();
    }

    // Puts a raw saved text in place, then relaunches so that it is read afresh, and starts a
    // scene for the screens. Tests that need a running offer call runFor again after this.
    void store(const std::string& text) {
        setStringSetting("magical_sale_config", text);
        relaunch();
        startScene();
    }
    // Sets the end of the run relative to now; zero or less gives a run that is already over.
    void runFor(long long left) {
        ActivityScheduler::setEndTime(EActivitiesType::MagicalContract,
                                      static_cast<int>(nowSeconds() + left));
    }
    std::vector<int> saved() const { return getIntListSetting("magical_sale_config", 4); }

    // Builds the screen through the registry and adds it under its table name. The frame stepped
    // at the end lets it settle before a test looks at it; null means the registry gave no
    // contract screen.
    Contract* open() {
        auto* screen = dynamic_cast<Contract*>(LayerRegistry::create(ELayers::MagicalContract));
        if (screen)
            scene_->addChild(screen, 0, nameFromTable(1061));
        stepFrames(1);
        return screen;
    }
    // Both popups keep their labels under the same path in their first child. A missing label
    // gives a marker text, so the comparison fails with a message instead of reading through null.
    static std::string text(engine::Node* screen, const std::string& name) {
        auto* label =
            dynamic_cast<engine::ui::Text*>(screen->getChildren().at(0)->findChild("group/popup/" + name));
        return label ? label->getString() : "<missing>";
    }
};

TEST_F(MagicalContractTest, ReadsItsSavedStateWithClampsAndDefaults) {
    // The step is held to 0..4 and the bar to 0..3, so 9*7 reads as 4 and 3, while the waiting
    // stars are taken as they are. Empty or unreadable parts count as 0, and a fifth number is
    // ignored.
    const struct {
        const char* text;
        int step, bar, stars, shown;
    } cases[] = {
        {"", 0, 0, 0, 0},   {"2*1*5*2", 2, 1, 5, 2},   {"9*7*3*1", 4, 3, 3, 1},   {"-3*-1*4", 0, 0, 4, 0},
        {"3", 0, 0, 0, 0},  // fewer than two numbers: all zeros
        {"3*", 3, 0, 0, 0}, {"abc*2*x*1", 0, 2, 0, 1}, {"1*2*3*4*5", 1, 2, 3, 4}, {"1**2", 1, 0, 2, 0},
    };
    for (const auto& c : cases) {
        store(c.text);
        EXPECT_EQ(Contract::rewardStep(), c.step) << c.text;
        EXPECT_EQ(Contract::barStars(), c.bar) << c.text;
        EXPECT_EQ(Contract::starCount(), c.stars) << c.text;
        // The shown count is checked through its effect: marking adds one to whatever was read.
        Contract::markShown();
        EXPECT_EQ(saved()[Contract::kShownSlot], c.shown + 1) << c.text;
    }
}

TEST_F(MagicalContractTest, KeepsItsStateAcrossARelaunch) {
    Contract::setStarCount(5);
    Contract::setRewardStep(3);
    relaunch();
    EXPECT_EQ(Contract::starCount(), 5);
    EXPECT_EQ(Contract::rewardStep(), 3);
    Contract::reset();
    // A reset writes four zeros and does not remove the setting.
    EXPECT_EQ(getStringSetting("magical_sale_config", ""), "0*0*0*0");
}

TEST_F(MagicalContractTest, RunsWhileOneTo172800SecondsAreLeft) {
    // The window is 48 hours with both ends included: 172800 and 1 still count, while one second
    // more, or none left, gives -1.
    const struct {
        long long left;
        int expected;
    } cases[] = {{172801, -1}, {172800, 172800}, {1, 1}, {0, -1}, {-1, -1}};
    for (const auto& c : cases) {
        runFor(c.left);
        EXPECT_EQ(Contract::secondsLeft(), c.expected) << c.left;
        EXPECT_EQ(ActivityRegistry::secondsLeft(EActivitiesType::MagicalContract), c.expected) << c.left;
    }
}

TEST_F(MagicalContractTest, OpensByItselfOnceThreeStarsWaitForTheCurrentStep) {
    // Two conditions meet here: bar plus waiting stars reach 3, and the shown count is not above
    // the step. So 0*1*2*0 is due with 1 + 2, and 0*0*3*1 is not, as 1 is above 0. Step 9 is held
    // to 4, so a shown count of 4 passes and 5 does not.
    const struct {
        const char* text;
        bool due;
    } cases[] = {
        {"0*0*3*0", true},  {"0*0*2*0", false}, {"0*1*2*0", true}, {"0*3*0*0", true},
        {"0*0*3*1", false}, {"2*0*4*2", true},  {"9*0*4*4", true}, {"9*0*4*5", false},
    };
    runFor(3600);
    for (const auto& c : cases) {
        store(c.text);
        runFor(3600);
        EXPECT_EQ(Contract::canAutoShow(), c.due) << c.text;
        EXPECT_EQ(ActivityRegistry::autoPopupDue(EActivitiesType::MagicalContract), c.due) << c.text;
    }
    // canAutoShow looks at the stars and the shown count but not at the time; the registry adds
    // the check that the run is still on.
    store("0*0*3*0");
    runFor(0);
    EXPECT_TRUE(Contract::canAutoShow());
    EXPECT_FALSE(ActivityRegistry::autoPopupDue(EActivitiesType::MagicalContract)) << "ended";
    ActivityRegistry::markAutoPopupShown(EActivitiesType::MagicalContract);
    EXPECT_EQ(saved()[Contract::kShownSlot], 1);
}

// Each pass raises the step by one, whatever the number of stars moved; the bar is emptied at its end.
TEST_F(MagicalContractTest, EachPassRaisesTheStepByOne) {
    const struct {
        const char* before;
        std::optional<Contract::Pass> pass;
        std::vector<int> after;
    } cases[] = {
        {"0*0*1*0", Contract::Pass{0, 1, 0}, {1, 0, 0, 0}},
        {"1*0*3*1", Contract::Pass{0, 3, 1}, {2, 0, 0, 1}},
        {"2*1*5*0", Contract::Pass{1, 3, 2}, {3, 0, 0, 0}},  // stars beyond the bar are not kept
        {"3*3*2*0", Contract::Pass{3, 3, 3}, {4, 0, 2, 0}},  // a full bar leaves the stars waiting
        {"4*0*3*0", std::nullopt, {4, 0, 3, 0}},
        {"0*0*0*0", std::nullopt, {0, 0, 0, 0}},
        {"0*0*-2*0", std::nullopt, {0, 0, -2, 0}},
    };
    // In 2*1*5*0 the bar goes from 1 to its limit of 3 and all five stars are used up. At step 4,
    // or with no stars above zero, there is no pass and the list stays as it was. The shown count
    // is left alone throughout.
    for (const auto& c : cases) {
        store(c.before);
        const std::optional<Contract::Pass> pass = Contract::recordPass();
        ASSERT_EQ(pass.has_value(), c.pass.has_value()) << c.before;
        if (pass) {
            EXPECT_EQ(pass->barBefore, c.pass->barBefore) << c.before;
            EXPECT_EQ(pass->barFilled, c.pass->barFilled) << c.before;
            EXPECT_EQ(pass->stepBefore, c.pass->stepBefore) << c.before;
        }
        EXPECT_EQ(saved(), c.after) << c.before;
    }
}

TEST_F(MagicalContractTest, TheScreenPlaysThePassAfterRecordingIt) {
    setLanguageIndex(1);
    runFor(7200);
    Contract::setStarCount(2);
    engine::Audio::instance().clearRecord();
    Contract* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(saved(), (std::vector<int>{1, 0, 0, 0})) << "recorded before any animation";
    EXPECT_EQ(text(screen, "title_text"), sales(20));
    EXPECT_EQ(text(screen, "body_text"), sales(21));
    EXPECT_EQ(text(screen, "contract_note0"), sales(24));
    EXPECT_EQ(text(screen, "contract_note2"), sales(22));
    EXPECT_EQ(text(screen, "countdown"), "02:00:00");
    // The labels still show the state before the pass, although the saved list is already past it.
    EXPECT_EQ(text(screen, "star_bar_text"), "0/3");
    EXPECT_EQ(text(screen, "bonus_text"), "0%");

    // Two stars of three fill the bar to 200 / 3 percent. The bonus then rises to 60%, and the bar
    // empties last, so the order of these time steps matters.
    step(1.05);
    auto* bar =
        dynamic_cast<engine::ui::LoadingBar*>(screen->getChildren().at(0)->findChild("group/popup/star_bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->getPercent(), 200.0f / 3, 0.01);
    EXPECT_EQ(text(screen, "star_bar_text"), "2/3");
    EXPECT_EQ(soundsPlayed().back(), "mainland/everyonebl_sna_relay.ogg");
    step(4);
    EXPECT_EQ(text(screen, "bonus_text"), "60%");
    EXPECT_EQ(soundsPlayed().back(), "mainland/everyonebl_dec_puntuation.ogg");
    step(0.6);
    EXPECT_EQ(text(screen, "star_bar_text"), "0/3");
    EXPECT_EQ(bar->getPercent(), 0);
}

TEST_F(MagicalContractTest, ClosingInTheMiddleOfThePassLosesNothing) {
    runFor(7200);
    Contract::setStarCount(3);
    engine::RefPtr<Contract> screen(open());
    // Stops partway through the animation, before the time at which the test above sees the bar
    // filled.
    step(0.7);
    ASSERT_TRUE(tapWidget(screen.get(), "close_button"));
    step(1);
    EXPECT_EQ(screen->getParent(), nullptr);
    relaunch();
    EXPECT_EQ(Contract::rewardStep(), 1);
    EXPECT_EQ(Contract::starCount(), 0);
}

TEST_F(MagicalContractTest, BuySendsMessage80AndCloseChecksTheNextPopup) {
    runFor(7200);
    engine::RefPtr<Contract> screen(open());
    ASSERT_TRUE(tapWidget(screen.get(), "buy_button"));
    EXPECT_EQ(java.messages(), std::vector<int>{80});
    // Drops what the purchase tap may have posted, so the list checked below belongs to closing
    // alone.
    clearNotifications();
    ASSERT_TRUE(tapWidget(screen.get(), "close_button"));
    auto* root = screen->getChildren().at(0);
    auto* timeline = dynamic_cast<engine::Timeline*>(root->getActionByTag(engine::Action::kInvalidTag));
    EXPECT_EQ(timeline->lastPlayedRange(), std::make_pair(160, 180));
    step(0.4);
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(notifications(), std::vector<std::string>{"check_show_layer"});
}

TEST_F(MagicalContractTest, ABoughtContractIsGrantedAndStartsAgain) {
    runFor(7200);
    // Two waiting stars make the screen start a pass from step 3 when it opens, so the purchase
    // arrives while that pass is still playing.
    store("3*0*2*3");
    runFor(7200);
    Contract* screen = open();
    const std::vector<GameItem> items = {GameItem::AddFive, GameItem::WildBooster, GameItem::RandomRadio,
                                         GameItem::Qualifier, GameItem::Robot};
    std::vector<int> before;
    for (GameItem item : items)
        before.push_back(InventoryManager::itemCount(item));
    const int coins = CoinWallet::coins();

    notifyItemBought(Contract::kProduct);
    step(1);

    EXPECT_EQ(CoinWallet::coins(), coins + 170000);
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(InventoryManager::itemCount(items[i]), before[i] + 3) << static_cast<int>(items[i]);
    EXPECT_EQ(saved(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_NE(dynamic_cast<LayerMagicalContractComplete*>(scene_->getChildByName("LayerMagicalSaleComplete")),
              nullptr);
    // Lets the interrupted pass run out: its later animation must not bring back the old bonus
    // after the reset.
    step(6);
    EXPECT_EQ(text(screen, "bonus_text"), "0%");
}

TEST_F(MagicalContractTest, TheCompletePopupShowsItsRowsAndClosesWithoutNotice) {
    setLanguageIndex(1);
    engine::RefPtr<LayerMagicalContractComplete> thanks(LayerMagicalContractComplete::create());
    ASSERT_NE(thanks, nullptr);
    scene_->addChild(thanks.get());
    stepFrames(1);
    EXPECT_EQ(text(thanks.get(), "title_text"), sales(4));
    EXPECT_EQ(text(thanks.get(), "confirm_button/Text"), sales(3));
    // Unlike the contract screen, this popup must not ask for the next one when it closes.
    clearNotifications();
    ASSERT_TRUE(tapWidget(thanks.get(), "confirm_button"));
    step(0.4);
    EXPECT_EQ(thanks->getParent(), nullptr);
    EXPECT_TRUE(notifications().empty());
}

TEST_F(MagicalContractTest, TheIconShowsTheTimeLeftAndOpensTheScreen) {
    runFor(3725);
    engine::Node* icon = ActivityRegistry::createHomeIcon(EActivitiesType::MagicalContract);
    ASSERT_NE(dynamic_cast<MagicalContractIcon*>(icon), nullptr);
    scene_->addChild(icon);
    stepFrames(1);
    auto* widget = static_cast<MagicalContractIcon*>(icon)->getWidget();
    auto* label = dynamic_cast<engine::ui::Text*>(widget->findChild(nameFromTable(96) + "/Text"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(label->getString(), "01:02:05");
    // The glow hangs on the icon and not on the widget, so hiding the widget does not hide it;
    // both are checked when the run ends.
    engine::ParticleSystem* glow = nullptr;
    for (engine::Node* child : icon->getChildren())
        if (auto* particle = dynamic_cast<engine::ParticleSystem*>(child))
            glow = particle;
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->isVisible());

    ASSERT_TRUE(tapWidget(widget, nameFromTable(95)));
    // A tap leaves a request for the layer and does not open it here.
    EXPECT_EQ(LayerRegistry::takeRequest(), ELayers::MagicalContract);

    runFor(0);
    stepFrames(1);
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FALSE(glow->isVisible());
}

TEST_F(MagicalContractTest, ANewRunStartsFromZeros) {
    store("2*1*4*2");
    ActivityRegistry::start(EActivitiesType::MagicalContract);
    EXPECT_EQ(saved(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(MagicalContractTest, TheBuyButtonShowsWhatATapCosts) {
    Contract* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen, "buy_button/Text"), "$4.99");
}

}  // namespace
