/*
 * Plays the snowman ride screen with simulated touches and stepped frames, and checks both what
 * the screen shows and the text it saves. The fixture resets the static ride state, opens the
 * screen in the test scene and gives shortcuts for taps, swipes and a finished ride. The tests
 * then follow a ride from its payment through lane changes and pickups to its end, and on to the
 * next stage, the guide and the purchase of the ride's pack. Because the state is static and
 * saved, a test can close the screen or relaunch the game and find the same ride again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SnowSantaTest.h"
#include "app/Settings.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "seasonal/snowman_rider/LayerSnowmanRider.h"
#include "seasonal/snowman_rider/SnowmanRiderPopups.h"
#include "seasonal/snowman_rider/SnowmanRiderState.h"

namespace {
using S = SnowmanRiderState;
using L = LayerSnowmanRider;

// The helpers look the screen and its popup up by name on every call and keep no pointers, so they
// still work after a test has restarted the game and opened a new screen.
class SnowmanRideTest : public SnowSantaTest {
  protected:
    void SetUp() override {
        SnowSantaTest::SetUp();
        // Static state outlives the test object, so without this reset a ride left by one test
        // would reach the next. The guide then goes to its last step so that its pauses do not
        // interrupt the rides; the guide's own test sets step 1 again.
        S::reset();
        S::setGuideStep(S::kLastGuideStep);
    }
    // Returns the layer, so it can hold no ASSERT, which needs a void function; callers check what
    // they need. The half second lets the screen finish opening before the first tap.
    L* open() {
        auto* layer = L::create();
        scene->addChild(layer, 0, nameFromTable(L::kNameSlot));
        step(0.5);
        return layer;
    }
    // Null once the screen has closed, which is how the closing tests see that it is gone.
    // tapButton dereferences the result, so it needs an open screen.
    L* rider() const { return L::find(scene.get()); }
    engine::Node* popup() const { return namedSlot(L::kPopupNameSlot); }
    bool tapButton(L::Button b) const { return tapWidget(rider()->root(), rider()->button(b)->getName()); }
    // Starts the ride and waits until the rider takes swipes.
    void startRide() {
        // A failed ASSERT leaves this helper but not the test that called it. The wait matters
        // because swipes are refused while the input is locked at the start of a ride.
        ASSERT_TRUE(tapButton(L::Start));
        step(2.8);
        ASSERT_FALSE(rider()->inputLocked());
    }
    // A positive dy is a swipe up, to a higher lane. The touch starts at a fixed point of the
    // screen, wherever the rider is.
    static void swipe(float dy) { dragWorld({640, 300}, {640, 300 + dy}); }
    static std::string saved() { return getStringSetting(S::kKey, ""); }
    // A ride over with its four items and coins, saved, as the screen finds it.
    static void rideOverSaved() {
        // Paying comes first and uses up the 30 tickets of a fresh round, so the next stage finds
        // 0. The four counts differ on purpose of checking: kind 0 gets 3, kind 2 gets 4, kind 5
        // gets 5 and kind 6 gets 6. A pack paid later can thus be recognised by its amounts, such
        // as 3 wild boosters or 6 robots.
        ASSERT_TRUE(S::payRide());
        const int kinds[] = {0, 2, 5, 6};
        for (int i = 0; i < 4; ++i)
            S::storeItem(kinds[i], 3 + i);
        S::addRideCoins(1800);
        S::finishRide();
    }
};

// The payment is saved at the start and not at the end: the save already begins with 0 tickets
// while the ride runs, so leaving in the middle does not give the tickets back.
TEST_F(SnowmanRideTest, ARideIsPaidAsItStartsAndTheTrackScrollsPastTheRider) {
    L* layer = open();
    EXPECT_EQ(layer->rider()->getPosition(), engine::Vec2(L::kRiderX, L::kRiderY));
    startRide();
    EXPECT_EQ(S::ticketCount(), 0);
    EXPECT_EQ(getStringSetting(S::kKey, "").substr(0, 2), "0*");
    const float before = layer->track()->getScrolledPercentHorizontal();
    step(3);
    EXPECT_GT(layer->track()->getScrolledPercentHorizontal(), before);
}

TEST_F(SnowmanRideTest, ASwipeOfEightChangesLaneOnceUntilTheRiderHasMoved) {
    L* layer = open();
    startRide();
    // The rows run in order on one rider, so each expected lane builds on the row before. Seven
    // units either way are too few, eight up moves to lane 1, and the long swipe down is refused
    // because that move is still under way.
    const struct {
        float dy;
        int lane;
        const char* what;
    } swipes[] = {{7, 0, "seven up"}, {-7, 0, "seven down"}, {8, 1, "eight up"}, {-20, 1, "while moving"}};
    for (const auto& s : swipes) {
        swipe(s.dy);
        EXPECT_EQ(S::lane(), s.lane) << s.what;
    }
    // The lane changes at the swipe, the position only with the animation, so the height is
    // compared after 0.7 seconds.
    step(0.7);
    EXPECT_EQ(layer->rider()->getPositionY(), L::kRiderY + L::kLaneStep);
    // A refused swipe starts no move, which is why the swipe down right after it is taken without
    // a wait.
    swipe(30);
    EXPECT_EQ(S::lane(), 1) << "up in the top lane";
    swipe(-8);
    EXPECT_EQ(S::lane(), 0);
    step(0.7);
    swipe(-8);
    step(0.7);
    // Lanes run from -1 to 1, so this third swipe down has nowhere to go.
    swipe(-8);
    EXPECT_EQ(S::lane(), -1) << "down in the bottom lane";
}

TEST_F(SnowmanRideTest, ARideEndsAtItsFourthItemSavedOnceAndThePopupFollows) {
    L* layer = open();
    startRide();
    // Buttons take no tap while the ride runs.
    EXPECT_TRUE(tapButton(L::Close));
    // A true result here does not mean that the button acted. The checks after the wait do the
    // proving: 0.6 seconds is long enough for a working Close to remove the screen, yet the same
    // layer is still there and no help has opened.
    EXPECT_TRUE(tapButton(L::Help));
    step(0.6);
    EXPECT_EQ(rider(), layer);
    EXPECT_EQ(named("LayerSnowmanRiderHelp"), nullptr);
    // The middle lane of stage 1: items at cells 9, 24, 37 and 48, fourteen coin piles before 48.
    for (int frame = 0; frame < 40 * 60; ++frame) {
        // Single frames catch the very frame in which the state turns over. The limit of 2400
        // frames makes a ride that never ends fail at the ASSERT below instead of looping on.
        stepFrames(1);
        if (S::rideOver())
            break;
        // The first two saved values are the tickets and the ride-over flag, so the text must keep
        // starting with a paid ride that is not over.
        ASSERT_EQ(saved().substr(0, 4), "0*0*") << "saved before its end, frame " << frame;
    }
    ASSERT_TRUE(S::rideOver());
    // Read by position: 0 tickets, ride over, stage 1, item kinds 0, 2, 1, 1 with the fixed coin
    // kind 11, then their counts 3, 20, 3, 3 and 12600 coins, which is fourteen times 900.
    EXPECT_EQ(saved(), "0*1*1*0*2*1*1*11*3*20*3*3*12600*0*0*5");
    // The save comes before the show: the ride is already stored as over while the screen still
    // counts it as running and no popup is up. A relaunch in between loses nothing.
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(layer->rideRunning());
    step(10);
    EXPECT_NE(popup(), nullptr);
    EXPECT_FALSE(layer->rideRunning());
    EXPECT_EQ(saved(), "0*1*1*0*2*1*1*11*3*20*3*3*12600*0*0*5");  // nothing picked twice
    EXPECT_TRUE(layer->button(L::NextStage)->isVisible());
    EXPECT_FALSE(layer->button(L::Start)->isVisible());
    EXPECT_TRUE(layer->button(L::Offer)->isEnabled());
}

TEST_F(SnowmanRideTest, AReopenedScreenShowsTheRideOverAndTheNextStageStartsAfresh) {
    rideOverSaved();
    L* layer = open();
    // The screen builds this picture from the save alone, with no ride played: rider at the end
    // position, track fully scrolled, next stage on offer.
    EXPECT_EQ(layer->rider()->getPosition(), engine::Vec2(L::kRiderEndX, L::kRiderY));
    EXPECT_TRUE(layer->button(L::NextStage)->isVisible());
    EXPECT_EQ(layer->track()->getScrolledPercentHorizontal(), 100);
    ASSERT_TRUE(tapButton(L::NextStage));
    EXPECT_EQ(S::stage(), 2);
    EXPECT_FALSE(S::rideOver());
    EXPECT_EQ(S::rewardKind(0), -1);
    EXPECT_EQ(layer->rider()->getPosition(), engine::Vec2(L::kRiderX, L::kRiderY));
    EXPECT_EQ(layer->track()->getScrolledPercentHorizontal(), 0);
    // The track has to be rebuilt for stage 2 and not just scrolled back; lane row 0 has a pickup
    // at cell 11 there, while the first item of stage 1 is at cell 9.
    EXPECT_NE(layer->pickupAt(0, 11), nullptr);          // stage 2's track
    EXPECT_FALSE(layer->button(L::Start)->isEnabled());  // 0 tickets for a ride of 32
}

TEST_F(SnowmanRideTest, ThePackKeptAtTheRequestIsPaidAfterTheNextStageStarted) {
    rideOverSaved();
    L* layer = open();
    ASSERT_TRUE(tapButton(L::Offer));
    step(0.5);
    ASSERT_NE(popup(), nullptr);
    // Slot 44 names the popup's request button and slot 12 its close button. The request sends
    // message 110 to the Java side, and the second tap must add none.
    ASSERT_TRUE(tapWidget(popup(), nameFromTable(44)));
    EXPECT_EQ(java.messages(), (std::vector<int>{110}));
    tapWidget(popup(), nameFromTable(44));
    EXPECT_EQ(java.messages().size(), 1u) << "one request for the offer";
    tapWidget(popup(), nameFromTable(12));
    step(0.5);
    // Starting the next stage clears the rewards of the ride, so from here on the pack's contents
    // can come only from what was kept at the request.
    ASSERT_TRUE(tapButton(L::NextStage));
    EXPECT_FALSE(S::requestOnItsWay()) << "the next stage's ride may be offered";
    const int coins = CoinWallet::coins();
    const int robots = InventoryManager::itemCount(GameItem::Robot);
    buy(60);
    // These are the amounts of the stage 1 ride, 1800 coins and 6 robots, although stage 2 has
    // collected nothing yet.
    EXPECT_EQ(CoinWallet::coins(), coins + 1800);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 6);
    EXPECT_FALSE(S::isBought()) << "stage 2 has its own pack";
    EXPECT_NE(named(LayerSnowmanRiderComplete::kChildName), nullptr);
    EXPECT_FALSE(layer->button(L::Offer)->isEnabled());
    // A second unit paid for is the same pack again.
    buy(60);
    EXPECT_EQ(CoinWallet::coins(), coins + 3600);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 12);
}

// Closing and reopening the popup, or the app, while the purchase is on its way offers nothing a
// second time; every unit that completes pays its pack.
TEST_F(SnowmanRideTest, ARequestOnItsWayRefusesASecondOneAndEveryUnitBoughtIsPaid) {
    rideOverSaved();
    open();
    ASSERT_TRUE(tapButton(L::Offer));
    step(0.5);
    ASSERT_TRUE(tapWidget(popup(), nameFromTable(44)));
    ASSERT_EQ(java.messages(), (std::vector<int>{110}));
    tapWidget(popup(), nameFromTable(12));
    step(0.5);
    // The first pass reopens the popup in the same session, the second does so after a restart.
    // Both must find the request still on its way.
    for (int launch = 0; launch < 2; ++launch) {
        ASSERT_TRUE(tapButton(L::Offer)) << launch;
        step(0.5);
        ASSERT_NE(popup(), nullptr) << launch;
        // The cast gives null both for a missing child and for one that is no widget, so one
        // ASSERT covers both.
        auto* offer = dynamic_cast<engine::ui::Widget*>(popup()->findChild(nameFromTable(44)));
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(offer->isEnabled()) << launch;
        // The refusal is checked twice, at the disabled button and by calling the state directly,
        // so it does not rest on the button alone. Comparing with a snapshot shows that neither
        // way sent anything.
        const std::vector<int> sent = java.messages();
        tapWidget(popup(), nameFromTable(44));
        EXPECT_FALSE(S::requestPack()) << launch;
        EXPECT_EQ(java.messages(), sent) << launch;
        tapWidget(popup(), nameFromTable(12));
        step(0.5);
        restart();
        open();
    }
    const int coins = CoinWallet::coins();
    const int robots = InventoryManager::itemCount(GameItem::Robot);
    buy(60);
    EXPECT_EQ(CoinWallet::coins(), coins + 1800);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 6);
    EXPECT_TRUE(S::isBought());
    // Being bought blocks new requests but not payment: a second completed unit adds another 1800
    // coins, 3600 in all.
    buy(60);
    EXPECT_EQ(CoinWallet::coins(), coins + 3600);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 12);
    // A restart must neither lose what was paid nor pay it again.
    restart();
    EXPECT_EQ(CoinWallet::coins(), coins + 3600);
    EXPECT_FALSE(S::requestOnItsWay());
}

TEST_F(SnowmanRideTest, ThePackIsPaidWithTheScreenClosedAndOnce) {
    rideOverSaved();
    // The request goes straight to the state, with no screen ever opened, so payment and the
    // complete popup cannot depend on the ride layer.
    S::requestPack();
    const int coins = CoinWallet::coins();
    const int wild = InventoryManager::itemCount(GameItem::WildBooster);
    buy(60);
    EXPECT_EQ(CoinWallet::coins(), coins + 1800);
    // Three is the count stored for kind 0 by rideOverSaved.
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wild + 3);
    EXPECT_TRUE(S::isBought());
    ASSERT_NE(named(LayerSnowmanRiderComplete::kChildName), nullptr);
    restart();
    EXPECT_TRUE(S::isBought());
    EXPECT_EQ(CoinWallet::coins(), coins + 1800);
    L* layer = open();
    EXPECT_FALSE(layer->button(L::Offer)->isEnabled());
}

TEST_F(SnowmanRideTest, TheFirstRidePausesForItsGuideSteps) {
    auto* guide = LayerGuide::create();
    // The guide lies above the screen, at order 1 against 0, and is added first because opening
    // the screen already moves the guide from step 1 to step 2.
    scene->addChild(guide, 1);
    S::setGuideStep(1);
    L* layer = open();
    EXPECT_EQ(S::guideStep(), 2);
    EXPECT_TRUE(guide->isVisible());
    const engine::Vec2 start = layer->button(L::Start)->convertToWorldSpaceAR({});
    // The tap goes to a world position and not to the button by name, so it has to pass the guide
    // lying on top.
    tapAt(start);  // through the guide's tap area
    step(2.8);
    EXPECT_TRUE(layer->rideRunning());
    swipe(8);
    EXPECT_EQ(S::lane(), 0) << "no move before the first step";
    step(3.6);
    EXPECT_TRUE(layer->guidePaused());
    EXPECT_EQ(S::guideStep(), 3);
    // Kept for two checks: the track must stand still during the pause, and must have moved beyond
    // this point by the end.
    const float paused = layer->track()->getScrolledPercentHorizontal();
    step(1);
    EXPECT_EQ(layer->track()->getScrolledPercentHorizontal(), paused);
    // A pause ends only with the gesture its step asks for: up at step 3, down at step 4, a tap at
    // step 5. The wrong direction changes neither the lane nor the pause.
    swipe(-8);
    EXPECT_EQ(S::lane(), 0) << "only up at this step";
    swipe(8);
    EXPECT_EQ(S::lane(), 1);
    EXPECT_FALSE(layer->guidePaused());
    step(1.2);
    EXPECT_TRUE(layer->guidePaused());
    EXPECT_EQ(S::guideStep(), 4);
    swipe(-8);
    EXPECT_EQ(S::lane(), 0);
    step(2.7);
    EXPECT_TRUE(layer->guidePaused());
    EXPECT_EQ(S::guideStep(), 5);
    tapAt({900, 400});
    EXPECT_FALSE(layer->guidePaused());
    EXPECT_TRUE(layer->rideRunning());
    EXPECT_GT(layer->track()->getScrolledPercentHorizontal(), paused);
}

}  // namespace

namespace {
TEST_F(SnowmanRideTest, TheHelpOpensAndClosesOnItsLayout) {
    open();
    ASSERT_TRUE(tapButton(L::Help));
    step(0.5);
    engine::Node* help = named("LayerSnowmanRiderHelp");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(tapWidget(help, nameFromTable(12)));
    step(0.5);
    EXPECT_EQ(named("LayerSnowmanRiderHelp"), nullptr);
    ASSERT_TRUE(tapButton(L::Close));
    step(0.6);
    EXPECT_EQ(rider(), nullptr);
}
// The pack's purchase from the offer button to the complete popup's claim, relaunched at every
// frame: a request on its way is kept and refuses a second, the purchase reported (again, when it was
// not reported before the relaunch) pays the pack once, and exactly one message 110 goes out.
TEST_F(SnowmanRideTest, ThePacksPurchaseRelaunchedAtEveryFramePaysItOnce) {
    // Both callbacks share these by reference: the script fills them in and the check compares the
    // cut with them. The marks must come from a pass that reached them, since with -1 every cut
    // would count as granted.
    int coins = 0;
    int robots = 0;
    int requestedAt = -1;
    int reportedAt = -1;
    int grantedAt = -1;
    const auto sentRequests = [this] {
        const std::vector<int> sent = java.messages();
        return std::count(sent.begin(), sent.end(), 110);
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            // The script prepares everything itself, because each pass has to begin from the same
            // finished ride whatever the last one left behind.
            ActivityScheduler::setEndTime(EActivitiesType::SnowmanRider, nowSeconds() + 80000);
            S::reset();
            S::setGuideStep(S::kLastGuideStep);
            rideOverSaved();
            // Taken after the ride is saved and before the request, so the differences checked
            // later are the pack and nothing else.
            coins = CoinWallet::coins();
            robots = InventoryManager::itemCount(GameItem::Robot);
            startScene();
            // Added by hand and not with open(), whose wait would not be counted by the cut; time
            // here has to pass through cut.
            scene->addChild(L::create(), 0, nameFromTable(L::kNameSlot));
            cut.seconds(0.5);
            ASSERT_TRUE(tapButton(L::Offer));
            cut.seconds(0.5);
            ASSERT_NE(popup(), nullptr);
            ASSERT_TRUE(tapWidget(popup(), nameFromTable(44)));
            // Marks are read after the action, so a cut at exactly this frame already has the
            // request. With a mark of 60, a cut at 59 has none and a cut at 60 has one.
            requestedAt = cut.framesPassed();
            cut.seconds(0.5);
            notifyItemBought(S::kProduct);
            reportedAt = cut.framesPassed();
            // Payment does not follow the report at once, so the popup is awaited frame by frame,
            // for up to 66 frames, and grantedAt becomes the exact frame it appeared.
            for (int frame = 0; frame < 66 && !named(LayerSnowmanRiderComplete::kChildName); ++frame)
                cut.frames(1);
            ASSERT_NE(named(LayerSnowmanRiderComplete::kChildName), nullptr);
            grantedAt = cut.framesPassed();
            ASSERT_TRUE(tapWidget(named(LayerSnowmanRiderComplete::kChildName), nameFromTable(13)));
            cut.seconds(0.5);
        },
        [&](int cutAt) {
            // Frame and design size are equal, so one design unit is one pixel and taps land where
            // the layout puts the widgets.
            auto* view = engine::GLView::create("fernhollow");
            view->setFrameSize({1280, 720});
            view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ExactFit);
            engine::Director::instance().setOpenGLView(view);
            startScene();
            const bool granted = cutAt >= grantedAt;
            // Three cases follow from the cut. Before the report, the test finishes the purchase
            // itself; between report and grant, the saved counter must be enough to pay; after the
            // grant, nothing may be paid or shown again.
            if (cutAt < reportedAt) {
                L* layer = open();
                ASSERT_TRUE(tapButton(L::Offer));
                step(0.5);
                ASSERT_NE(popup(), nullptr);
                if (cutAt < requestedAt) {
                    EXPECT_TRUE(layer->button(L::Offer)->isEnabled());
                    ASSERT_TRUE(tapWidget(popup(), nameFromTable(44)));
                } else {
                    // Kept on its way through the relaunch: the offer takes no second request.
                    EXPECT_TRUE(S::requestOnItsWay());
                    tapWidget(popup(), nameFromTable(44));
                }
                // One in both branches: either the tap above sent it, or it went out before the
                // relaunch and the tap was refused.
                EXPECT_EQ(sentRequests(), 1);
                // The store reports the purchase again when the game did not take it before.
                notifyItemBought(S::kProduct);
            }
            step(1.1);
            // The complete popup appears now exactly when it had not appeared before the cut.
            EXPECT_EQ(named(LayerSnowmanRiderComplete::kChildName) != nullptr, !granted);
            EXPECT_EQ(CoinWallet::coins(), coins + 1800);
            EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 6);
            EXPECT_TRUE(S::isBought());
            EXPECT_FALSE(S::requestOnItsWay());
            // The counter of reported units is back at zero, so the restart below finds nothing
            // left to pay.
            EXPECT_EQ(getIntSetting(boughtCounterKey(S::kProduct), 0), 0);
            EXPECT_EQ(sentRequests(), 1);
            restart();
            step(1.1);
            EXPECT_EQ(CoinWallet::coins(), coins + 1800);
            EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 6);
        });
}

}  // namespace
