// The monopoly board played from its home icon: rolls until the dice run out, a building bought and
// its reward collected, the treasure box, the completion, and the level-won panel; what the dice, the
// walk and the construction show, and a board closed while they play.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/JavaCalls.h"
#include "app/LayerMessageBox.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "dice/monopoly/LayerMonopolyBoard.h"
#include "dice/monopoly/MonopolyPopups.h"
#include "dice/monopoly/MonopolyState.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"
#include "engine/Timeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/ItemLevelScore.h"
#include "play/RewardIcons.h"

namespace {
using State = MonopolyState;

// Fixture that boots home at level 40 with the event running and a reset board. Its helpers look
// the board up again on each call, so they follow a board that was closed, reopened or relaunched.
// Except for board() and openBoard(), those that reach into the board use it without a null check,
// so a test must have it open first.
class MonopolyBoard : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        // The end time is set about 2.3 days ahead, and before the boot, so that the home scene
        // comes up with the event running. openBoard() needs the icon this gives.
        ActivityScheduler::setEndTime(EActivitiesType::MonopolyBoard, nowSeconds() + 200000);
        boot(40);
        step(2);
        // Each test starts from a reset board and then writes just the settings it cares about,
        // before it opens the board.
        State::reset();
    }
    // Null when no board is open. A pointer kept from an earlier call must not be used after a
    // close or a relaunch, so ask again then.
    LayerMonopolyBoard* board() const {
        return dynamic_cast<LayerMonopolyBoard*>(home()->getChildByName(LayerMonopolyBoard::kName));
    }
    // Opens the board as a player does. The icon check is an EXPECT because ASSERT needs a
    // function that returns void, so a failure comes back as null and the caller has to assert on
    // the result.
    LayerMonopolyBoard* openBoard() {
        engine::Node* icon = home()->leftIcon(EActivitiesType::MonopolyBoard);
        EXPECT_NE(icon, nullptr);
        if (icon)
            tap(icon, "button");
        step(0.5);
        return board();
    }
    // Plays one roll to its end. The caller scripts the random draws first, because the outcome is
    // settled at the tap. The extra three seconds let the dice, the bubbles and whatever follows
    // the walk finish.
    void roll() {
        tap(board(), "monopoly_board/roll_group/roll_button");
        stepUntil([this] { return !board()->isRolling(); }, 20);
        step(3);
    }
    // Takes 0 or 1, the index into kDiceNames, and gives null if the node found there is not a
    // skeleton.
    engine::SkeletonAnimation* die(int i) const {
        return dynamic_cast<engine::SkeletonAnimation*>(
            board()->findChild(std::string("monopoly_board/squares/") + LayerMonopolyBoard::kDiceNames[i]));
    }
    std::string text(const std::string& path) const {
        auto* label = dynamic_cast<engine::ui::Text*>(board()->findChild(path));
        return label ? label->getString() : "<missing>";
    }
    engine::Node* buildingLayer() const { return board()->findChild("monopoly_board/building_layer"); }
    // What a player holds and the board has saved.
    struct Saved {
        int cash, square, dice, built, coins;
        bool pending;
        // Memberwise equality lets a test compare the entire saved state in one check.
        bool operator==(const Saved&) const = default;
    };
    // The values fill Saved in the order its members are declared. Five of them are ints, so a
    // swapped pair would still compile; change both places together.
    static Saved saved() {
        return {State::cash(),        State::position(),   State::diceCount(),
                State::finishCount(), CoinWallet::coins(), State::hasPendingReward()};
    }
};

// The particle effects running on a node: each file with where it starts.
using Particles = std::vector<std::pair<std::string, engine::Vec2>>;
// Looks at direct children only and keeps their order, so the expected lists must name the effects
// in the order they were added. A null node gives an empty list, which fails a comparison instead
// of crashing.
Particles particlesOn(engine::Node* node) {
    Particles found;
    for (engine::Node* child : node ? node->getChildren() : std::vector<engine::Node*>{})
        if (auto* particle = dynamic_cast<engine::ParticleSystem*>(child))
            found.emplace_back(particle->getFile(), particle->getPosition());
    return found;
}

// Each bubble as it first shows: its text and where it stands.
struct Bubble {
    std::string text;
    engine::Vec2 at;
};

// Scripts the dice and the cash of each step, records each bubble while the roll plays, and then
// checks the record against the path the token should have taken.
TEST_F(MonopolyBoard, TheDiceShowTheirFacesThenEveryStepShowsItsCash) {
    struct Case {
        int from;
        int die1, die2;
        // Squares covered in all, the flight included: from 4, two ones reach square 6 and the
        // flight adds 12, which makes 14.
        int steps;
    };
    // A plain walk, and one onto square 6 whose flight carries the token 12 squares on.
    for (const Case c : {Case{0, 2, 3, 5}, Case{4, 1, 1, 14}}) {
        SCOPED_TRACE(c.from);
        setIntSetting("monopoly_user_pos", c.from);
        setIntSetting("monopoly_cash_count", 0);
        LayerMonopolyBoard* screen = openBoard();
        ASSERT_NE(screen, nullptr);
        // The dice and where they land, then step k's cash 185 + k.
        std::vector<int> draws{c.die1 - 1, c.die2 - 1, 0, 0, 0, 0};
        for (int k = 0; k < c.steps; ++k)
            draws.push_back(k);
        // Draws count from 0, so a face is scripted as face - 1. The first case becomes 1, 2, four
        // zeros, then 0 to 4, and its five steps pay 185 to 189, 935 in all. The script must be in
        // place before the tap that uses it.
        engine::Random::script(draws);
        tap(screen, "monopoly_board/roll_group/roll_button");
        engine::Node* squares = screen->findChild("monopoly_board/squares");
        // Holding a reference keeps each seen bubble alive. Without it a new bubble could be given
        // the address of a freed one and be taken for one already recorded.
        std::vector<engine::RefPtr<engine::Node>> seen;
        std::vector<Bubble> bubbles;
        bool diceBeforeWalk = false;
        // The condition is also the recorder: each time it is asked, it notes the bubbles that are
        // new since the last time, and it ends the wait when the roll is over.
        stepUntil(
            [&] {
                for (engine::Node* node : squares->getChildren()) {
                    if (node->getName() != "monopoly_step_bubble" ||
                        std::find(seen.begin(), seen.end(), engine::RefPtr<engine::Node>(node)) != seen.end())
                        continue;
                    // Checked at the very first bubble: both dice must have started their
                    // animations by then, which proves that the dice come before the walk.
                    if (seen.empty())
                        diceBeforeWalk =
                            !die(0)->getPlayedNames().empty() && !die(1)->getPlayedNames().empty();
                    seen.emplace_back(node);
                    auto* label = dynamic_cast<engine::ui::Text*>(node->findChild("content/Text"));
                    // Text and position are copied at first sight, so nothing the bubble does
                    // later can change what is compared.
                    bubbles.push_back({label ? label->getString() : "<missing>", node->getPosition()});
                }
                return !screen->isRolling();
            },
            20);
        // This also fails if no bubble appeared at all, since the flag starts as false.
        EXPECT_TRUE(diceBeforeWalk);
        EXPECT_EQ(die(0)->getPlayedNames(), std::vector<std::string>{"dice_throw" + std::to_string(c.die1)});
        EXPECT_EQ(die(1)->getPlayedNames(), std::vector<std::string>{"dice_throw" + std::to_string(c.die2)});
        // Must be an ASSERT, because the loop below indexes bubbles up to c.steps.
        ASSERT_EQ(bubbles.size(), static_cast<std::size_t>(c.steps));
        for (int k = 0; k < c.steps; ++k) {
            // Step k lands k + 1 squares past the start, wrapped at the end of the ring. Squares
            // count from 0 and their nodes from 1, so the first step from 0 is square 1 and node
            // Node_2.
            const int square = (c.from + k + 1) % State::kSquares;
            EXPECT_EQ(bubbles[k].text, "+" + std::to_string(185 + k)) << k;
            const engine::Vec2 above =
                squares->findChild("Node_" + std::to_string(square + 1))->getPosition() + engine::Vec2(0, 25);
            EXPECT_EQ(bubbles[k].at, above) << k;
        }
        // The walk raises the shown cash step by step; at its end the label must agree with the
        // saved total.
        EXPECT_EQ(text("monopoly_board/cash_group/Text"), std::to_string(State::cash()));
        // The dice go once they have been seen; the bubbles after their second.
        step(3);
        EXPECT_FALSE(die(0)->isVisible());
        EXPECT_FALSE(die(1)->isVisible());
        EXPECT_EQ(squares->getChildByName("monopoly_step_bubble"), nullptr);
        // The board is closed so that the next case can open a new one from home with its own
        // start square.
        tap(screen, "monopoly_board/close_group/close_button");
        step(1);
    }
}

// Buys the first building twice, once with exactly its price and once with enough left for the
// second. It follows the press, the construction, the reward popup and then the state the board
// settles in.
TEST_F(MonopolyBoard, ABuildingGoesUpThroughTheConstructionThenTheBoardOffersWhatComesNext) {
    struct Case {
        int cash;
        bool rollAfter;
    };
    // After the first building (3000): 0 left is short of the next 8000, 9000 pays it at once.
    for (const Case c : {Case{3000, true}, Case{12000, false}}) {
        SCOPED_TRACE(c.cash);
        // The case before leaves one building standing, so the board is reset to offer the first
        // site again.
        State::reset();
        setIntSetting("monopoly_cash_count", c.cash);
        LayerMonopolyBoard* screen = openBoard();
        ASSERT_NE(screen, nullptr);
        engine::Node* layer = buildingLayer();
        engine::Node* marker = layer->findChild("build_marker");
        // Both cases can pay 3000, so the marker glows and the roll button stays out: a building
        // that can be paid for takes the place of the roll.
        EXPECT_NE(marker->getChildByName("ready_glow"), nullptr);
        EXPECT_FALSE(screen->rollButton().shown());
        tap(screen, "monopoly_board/building_layer/build_marker/spot_button");
        // Paid and counted at the press; the building shows only once the construction is done.
        EXPECT_EQ(State::cash(), c.cash - 3000);
        EXPECT_EQ(State::finishCount(), 1);
        EXPECT_EQ(text("monopoly_board/cash_group/Text"), std::to_string(c.cash - 3000));
        EXPECT_EQ(marker->getChildByName("ready_glow"), nullptr);
        // The lambda returns the node pointer itself; a non-null one ends the wait. The same form
        // is used for the popups below.
        ASSERT_TRUE(stepUntil([&] { return layer->getChildByName(LayerMonopolyBoard::kConstructionName); }));
        EXPECT_EQ(layer->getChildByName(LayerMonopolyBoard::kConstructionName)->getPosition(),
                  layer->findChild("icon1")->getPosition());
        // While the construction plays it stands in for the site, so the icon, the finished
        // building and the marker are all hidden.
        EXPECT_FALSE(layer->findChild("icon1")->isVisible());
        EXPECT_FALSE(layer->findChild("building_1")->isVisible());
        EXPECT_FALSE(marker->isVisible());
        ASSERT_TRUE(stepUntil([&] { return !layer->getChildByName(LayerMonopolyBoard::kConstructionName); }));
        EXPECT_TRUE(layer->findChild("building_1")->isVisible());
        // The reward popup follows the construction and has to be claimed before the marker moves
        // on to the next site.
        ASSERT_TRUE(stepUntil([&] { return screen->getChildByName(LayerMonopolyItems::kName); }));
        tap(screen->getChildByName(LayerMonopolyItems::kName), "monopoly_items/main_panel/claim_button");
        ASSERT_TRUE(stepUntil([&] { return !screen->getChildByName(LayerMonopolyItems::kName); }));
        step(1);
        // The marker came in at the second site, glowing when its price can be paid.
        EXPECT_TRUE(marker->isVisible());
        EXPECT_EQ(marker->getPosition(), layer->findChild("icon2")->getPosition() + engine::Vec2(0, 20));
        // Frames 0 to 15 being the last range played shows that the marker came in again, and was
        // not just moved.
        EXPECT_EQ(screen->buildMarker().timeline()->lastPlayedRange(), std::make_pair(0, 15));
        // 12000 - 3000 leaves 9000, which covers 8000 and glows; 3000 - 3000 leaves 0 and does
        // not.
        EXPECT_EQ(marker->getChildByName("ready_glow") != nullptr, !c.rollAfter);
        EXPECT_EQ(text("monopoly_board/building_layer/build_marker/last_day_mark/price_label"), "8000");
        // The roll button came in and idles, or stays out while the building can be paid.
        EXPECT_EQ(screen->rollButton().shown(), c.rollAfter);
        EXPECT_EQ(screen->findChild("monopoly_board/roll_group/roll_button")->isVisible(), c.rollAfter);
        if (c.rollAfter) {
            // The range last started is the looping idle one, so the button's entrance must
            // already be over.
            EXPECT_EQ(screen->rollButton().timeline()->lastPlayedRange(), std::make_pair(155, 430));
            EXPECT_TRUE(screen->rollButton().timeline()->isLooping());
        }
        // No die was spent here, so the panel for running out must stay away in both cases, even
        // where the roll button is out.
        EXPECT_FALSE(screen->noDicePanel().shown());
        tap(screen, "monopoly_board/close_group/close_button");
        step(1);
    }
}

// A roll relaunched at every few frames from its press through the dice, the walk and the square's
// payout: the die is spent once, the square paid once, and the board reopens where the roll left it.
TEST_F(MonopolyBoard, ARelaunchAtEveryFrameOfARollPaysItsSquareOnce) {
    // Written by the function that plays the roll and read by the one that checks after the
    // relaunch, so it lives outside both.
    Saved atPress{};
    // The same start as SetUp but without the reset, because the check after a relaunch needs the
    // save that the cut roll left behind.
    const auto bootBoard = [this] {
        ActivityScheduler::setEndTime(EActivitiesType::MonopolyBoard, nowSeconds() + 200000);
        boot(40);
        step(2);
    };
    // The first function plays the roll and moves time through cut, so that it can be stopped at
    // any of those frames. The second starts the game again and looks at what was saved.
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            bootBoard();
            // Each pass must begin at square 0. The pass before it left the token on 9.
            State::reset();
            setIntSetting("monopoly_cash_count", 0);
            ASSERT_NE(openBoard(), nullptr);
            // From 0 a 4 and a 5 stop on square 9, which pays 1000 coins.
            engine::Random::script({3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            const int coins = CoinWallet::coins();
            tap(board(), "monopoly_board/roll_group/roll_button");
            // Taken straight after the tap, before a frame is stepped. The roll is settled and
            // saved here, and the animations that follow only show it, so this is the state every
            // later cut must come back to.
            atPress = saved();
            ASSERT_EQ(atPress.coins, coins + 1000);
            // Single frames give a cut the chance to fall anywhere in the roll. The cap of 1200
            // frames, 20 seconds, keeps a roll that does not end from hanging the test.
            for (int frame = 0; frame < 1200 && board()->isRolling(); ++frame)
                cut.frames(1);
            // Carries the cuts past the end of the walk, into whatever the board still plays after
            // it.
            cut.seconds(3);
        },
        [&](int) {
            bootBoard();
            // Compared once after the boot and once more with the board open, so a second payment
            // in either place would show.
            EXPECT_TRUE(saved() == atPress);
            ASSERT_NE(openBoard(), nullptr);
            step(2);
            EXPECT_TRUE(saved() == atPress);
            // shownSquare() is where the board draws the token and State::position() is what was
            // saved; both must be 4 + 5 = 9.
            EXPECT_EQ(board()->shownSquare(), 9);
            EXPECT_EQ(State::position(), 9);
        },
        10);
}

// Leaves the board in the middle of an animation, by closing it or by relaunching the game, and
// checks that the state saved at the press is kept and that a building's reward can be claimed
// exactly once.
TEST_F(MonopolyBoard, ABoardClosedOrRelaunchedWhileItsAnimationsPlayPaysNothingTwice) {
    struct Case {
        const char* moment;
        bool build;
        // True once the moment to leave has come.
        bool (*due)(LayerMonopolyBoard*);
        // The game is relaunched there instead of the board being closed.
        bool relaunch;
    };
    // These three lambdas capture nothing, which is what lets them convert to the plain function
    // pointer in Case::due. Each takes the board as its argument for that reason.
    const auto dice = [](LayerMonopolyBoard* b) {
        return b->findChild("monopoly_board/squares/dice_2")->isVisible();
    };
    const auto walk = [](LayerMonopolyBoard* b) {
        return b->findChild("monopoly_board/squares/monopoly_step_bubble") != nullptr;
    };
    const auto construction = [](LayerMonopolyBoard* b) {
        return b->findChild("monopoly_board/building_layer/nodeBuilding") != nullptr;
    };
    const Case cases[] = {
        {"the dice roll", false, dice, false},
        {"the walk", false, walk, false},
        {"the construction", true, construction, false},
        {"the walk, relaunched", false, walk, true},
        {"the construction, relaunched", true, construction, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        State::reset();
        // 5000 pays for the first building at 3000 and leaves 2000. The roll cases start with 0,
        // so no building can be paid for and the roll button is there to tap.
        setIntSetting("monopoly_cash_count", c.build ? 5000 : 0);
        LayerMonopolyBoard* screen = openBoard();
        ASSERT_NE(screen, nullptr);
        // From 0 a 4 and a 5 stop on square 9, which pays 1000 coins.
        engine::Random::script({3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        const int coins = CoinWallet::coins();
        tap(screen, c.build ? "monopoly_board/building_layer/build_marker/spot_button"
                            : "monopoly_board/roll_group/roll_button");
        const Saved atPress = saved();
        // A roll's 1000 coins are in the wallet at the press. A building pays no coins yet: its
        // reward is only pending until it is claimed.
        EXPECT_EQ(atPress.coins, coins + (c.build ? 0 : 1000));
        ASSERT_TRUE(stepUntil([&] { return c.due(screen); }));
        if (c.relaunch) {
            // After this, screen points into a scene that is gone. It is not used again until
            // openBoard() gives a new one.
            relaunch();
            boot(40);
            step(2);
        } else {
            tap(screen, "monopoly_board/close_group/close_button");
            step(2);
            ASSERT_EQ(board(), nullptr);
        }
        // Neither the close nor the relaunch may add to the state or take from it, although the
        // animation was cut short.
        EXPECT_TRUE(saved() == atPress);
        // Opened again, the board shows the saved state and offers the building's reward once.
        screen = openBoard();
        ASSERT_NE(screen, nullptr);
        step(1);
        EXPECT_TRUE(saved() == atPress);
        EXPECT_EQ(screen->shownSquare(), State::position());
        EXPECT_EQ(text("monopoly_board/cash_group/Text"), std::to_string(State::cash()));
        // The building counts from the press, so it must stand on the reopened board even though
        // its construction did not finish.
        EXPECT_EQ(buildingLayer()->findChild("building_1")->isVisible(), c.build);
        engine::Node* reward = screen->getChildByName(LayerMonopolyItems::kName);
        // The pending flag was saved with the building, so opening the board brings the popup
        // back; a roll leaves nothing to offer.
        EXPECT_EQ(reward != nullptr, c.build);
        if (reward) {
            tap(reward, "monopoly_items/main_panel/claim_button");
            EXPECT_EQ(CoinWallet::coins(), coins + 2000);
            step(2);
            // Once claimed, the flag is cleared, so a later opening has nothing more to pay.
            EXPECT_FALSE(State::hasPendingReward());
        }
        tap(screen, "monopoly_board/close_group/close_button");
        step(1);
        // The last total covers the whole round trip: a building ends at 2000 coins and a roll at
        // 1000, each counted once.
        EXPECT_EQ(CoinWallet::coins(), coins + (c.build ? 2000 : 1000));
    }
}

// Spends the three dice on scripted rolls and checks that the panel replaces the roll button, then
// that closing the board tells the home scene.
TEST_F(MonopolyBoard, RollsUntilTheDiceRunOutThenTheOutOfDicePanelShows) {
    // 9 tickets of the 12 needed for the next dice; the panel's label and its bar at 9 / 12 = 75
    // percent are checked against this below.
    setIntSetting("monopoly_ticket", 9);
    LayerMonopolyBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    // From 0: a 2 and a 2 (square 4), a 1 and a 2 (square 7), a 1 and a 1 (square 9, 1000 coins).
    for (auto [a, b] : {std::pair{2, 2}, std::pair{1, 2}, std::pair{1, 1}}) {
        // The zeros after the two dice make each step pay the base 185.
        engine::Random::script({a - 1, b - 1, 0, 0, 0, 0, 0, 0, 0, 0});
        roll();
        EXPECT_EQ(screen->shownSquare(), State::position());
    }
    EXPECT_EQ(State::position(), 9);
    EXPECT_EQ(State::diceCount(), 0);
    // The rolls of 4, 3 and 2 make 9 steps, and 9 x 185 = 1665.
    EXPECT_EQ(State::cash(), 9 * 185);
    EXPECT_FALSE(screen->findChild("monopoly_board/roll_group/roll_button")->isVisible());
    EXPECT_TRUE(screen->findChild("monopoly_board/no_dice_group/no_dice_panel")->isVisible());
    // The panel shows how far the tickets are towards the next dice.
    EXPECT_EQ(text("monopoly_board/no_dice_group/no_dice_panel/step4"), "9/12");
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(
        screen->findChild("monopoly_board/no_dice_group/no_dice_panel/ticket_bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 75);
    tap(screen, "monopoly_board/close_group/close_button");
    // Cleared after the tap, so the notification looked for below must be sent while the board is
    // going away, not at the press itself.
    clearNotifications();
    step(1);
    EXPECT_EQ(board(), nullptr);
    EXPECT_NE(std::find(notifications().begin(), notifications().end(), "check_show_layer"),
              notifications().end());
}

// Starts one building short of the end and follows the last purchase through its reward, the
// completion popup and its prize, back to a board that can be rolled on.
TEST_F(MonopolyBoard, TheTwelfthBuildingsRewardThenTheCompletion) {
    setIntSetting("monopoly_finish_count", 11);
    // Exactly the price of the twelfth building, as the cash of 0 after the press shows.
    setIntSetting("monopoly_cash_count", 25000);
    setIntSetting("monopoly_extra_coin", 10000);
    LayerMonopolyBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->findChild("monopoly_board/roll_group/roll_button")->isVisible());
    tap(screen, "monopoly_board/building_layer/build_marker/spot_button");
    EXPECT_EQ(State::finishCount(), 12);
    EXPECT_EQ(State::cash(), 0);
    // Long enough for the construction to play out and the reward popup to open.
    step(5);
    ASSERT_NE(screen->getChildByName(LayerMonopolyItems::kName), nullptr);
    // Read before the first claim; both payments below are measured from this one value, so the
    // second check is 2000 + 50000 above it.
    const int coins = CoinWallet::coins();
    tap(screen->getChildByName(LayerMonopolyItems::kName), "monopoly_items/main_panel/claim_button");
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    step(3);
    ASSERT_NE(screen->getChildByName(LayerMonopolyComplete::kName), nullptr);
    EXPECT_EQ(particlesOn(screen->findChild(std::string(LayerMonopolyComplete::kName) +
                                            "/monopoly_complete/main_panel/prize_group")),
              (Particles{{"frustrated/everyonebl_moi_you.plist", {160, -70}}}));
    // With all twelve built there is no next site, so the marker stays hidden.
    EXPECT_FALSE(screen->findChild("monopoly_board/building_layer/build_marker")->isVisible());
    tap(screen->getChildByName(LayerMonopolyComplete::kName),
        "monopoly_complete/main_panel/prize_collect_button");
    EXPECT_EQ(CoinWallet::coins(), coins + 2000 + 50000);
    EXPECT_EQ(State::diceCount(), 3);
    step(2);
    EXPECT_EQ(screen->getChildByName(LayerMonopolyComplete::kName), nullptr);
    // After the prize the roll button is back, so the player can go on rolling.
    EXPECT_TRUE(screen->findChild("monopoly_board/roll_group/roll_button")->isVisible());
}

// Relaunches straight after the press that lands on the box, then opens three boxes on the new
// board and checks what they pay.
TEST_F(MonopolyBoard, AnUncollectedBoxIsOfferedAgainAfterARelaunch) {
    // Two ones take the token from 10 to 12, the square with the box.
    setIntSetting("monopoly_user_pos", 10);
    LayerMonopolyBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    engine::Random::script({0, 0, 0, 0, 0, 0, 0, 3, 0, 14, 11, 50, 0});
    tap(screen, "monopoly_board/roll_group/roll_button");
    // No frame is stepped between the tap and the relaunch, so the box and its contents must
    // already have been saved at the press.
    relaunch();
    boot(40);
    step(2);
    screen = openBoard();
    ASSERT_NE(screen, nullptr);
    step(0.5);
    engine::Node* box = screen->getChildByName(LayerMonopolyBox::kName);
    ASSERT_NE(box, nullptr);
    // Read after the relaunch, so the die the roll cost is already gone and the + 1 below is the
    // one from the box.
    const int dice = State::diceCount();
    // Opens Node_2 to Node_4 and leaves the first box shut. Of the items scripted here these hold
    // the booster, the die and the 2050 coins.
    for (int i : {1, 2, 3})
        tap(box, "monopoly_box/main_panel/Node_" + std::to_string(i + 1) + "/box/button");
    const int coins = CoinWallet::coins();
    tap(box, "monopoly_box/main_panel/claim_button");
    EXPECT_EQ(State::diceCount(), dice + 1);
    EXPECT_EQ(CoinWallet::coins(), coins + 2050);
    EXPECT_FALSE(State::pendingBox());
}

// The text of a reward icon's amount, as the player reads it under the icon.
std::string iconAmount(engine::Node* holder) {
    // The icon is taken to be the holder's last child. The two fallback texts tell an empty holder
    // from an icon without a label when a check fails.
    if (!holder || holder->getChildren().empty())
        return "<no icon>";
    auto* label = dynamic_cast<engine::ui::Text*>(holder->getChildren().back()->findChild("Text"));
    return label ? label->getString() : "<no amount>";
}

// Like text(), but it starts from any node, such as a popup, and accepts null.
std::string textAt(engine::Node* root, const std::string& path) {
    auto* label = root ? dynamic_cast<engine::ui::Text*>(root->findChild(path)) : nullptr;
    return label ? label->getString() : "<missing>";
}

// The timeline is looked up as the node's action under the invalid tag. The result is null if
// there is no root or if the action found is of another type.
engine::Timeline* timelineOf(engine::Node* root) {
    return root ? dynamic_cast<engine::Timeline*>(root->getActionByTag(engine::Action::kInvalidTag))
                : nullptr;
}

// The boxes come in one after the other with their items hidden; a press opens one: its item shows
// and it plays its opening frames; the third brings the collect button in.
TEST_F(MonopolyBoard, TheBoxesHideTheirItemsUntilEachIsOpened) {
    setIntSetting("monopoly_user_pos", 10);
    LayerMonopolyBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    // A light, a wild booster, a die and 2050 coins.
    engine::Random::script({0, 0, 0, 0, 0, 0, 0, 3, 0, 14, 11, 50, 0});
    tap(screen, "monopoly_board/roll_group/roll_button");
    engine::Node* popup = nullptr;
    // The assignment in the lambda is meant: it stores the popup for later use, and its value ends
    // the wait once it is not null.
    ASSERT_TRUE(stepUntil([&] { return popup = screen->getChildByName(LayerMonopolyBox::kName); }, 20));
    // Boxes count from 0 here and their nodes from 1, so box(1) is Node_2, the one pressed first
    // below.
    const auto box = [&](int i) {
        return popup->findChild("monopoly_box/main_panel/Node_" + std::to_string(i + 1) + "/box");
    };
    const std::string amounts[] = {
        RewardIcons::amountText(GameItem::Light, 1), RewardIcons::amountText(GameItem::WildBooster, 1),
        RewardIcons::amountText(GameItem::MonopolyDice, 1), RewardIcons::amountText(GameItem::Coins, 2050)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(box(i), nullptr);
        // The icons are already filled in while hidden, so their amounts can be read before a box
        // is opened.
        EXPECT_FALSE(box(i)->findChild("content")->isVisible());
        EXPECT_EQ(iconAmount(box(i)->findChild("content/content")), amounts[i]);
    }
    stepFrames(18);  // 0.3 s: the first box has come in, the last comes at 0.8 s
    EXPECT_GT(timelineOf(box(0))->getCurrentFrame(), 0);
    // At 0.3 s the last box must still be on its first frame; if all came in together this would
    // fail.
    EXPECT_EQ(timelineOf(box(3))->getCurrentFrame(), 0);
    // Past 0.8 s, when the last box starts, so all four are in before the first press.
    step(1.5);
    tap(popup, "monopoly_box/main_panel/Node_2/box/button");
    EXPECT_TRUE(box(1)->findChild("content")->isVisible());
    EXPECT_FALSE(box(0)->findChild("content")->isVisible());
    // A few frames in, the box must be inside its opening range of 200 to 240, not past it.
    stepFrames(10);
    EXPECT_GE(timelineOf(box(1))->getCurrentFrame(), 200);
    EXPECT_LE(timelineOf(box(1))->getCurrentFrame(), 240);
    EXPECT_EQ(textAt(popup, "monopoly_box/main_panel/opened_label"), "(1/3)");
    EXPECT_FALSE(popup->findChild("monopoly_box/main_panel/claim_button")->isVisible());
    tap(popup, "monopoly_box/main_panel/Node_3/box/button");
    tap(popup, "monopoly_box/main_panel/Node_4/box/button");
    stepFrames(10);
    // This is the timeline of the whole popup and not of one box: the third opening starts the
    // frames that bring in the collect button.
    const int frame = timelineOf(popup->findChild("monopoly_box"))->getCurrentFrame();
    EXPECT_GE(frame, 35);
    EXPECT_LE(frame, 75);
    EXPECT_TRUE(popup->findChild("monopoly_box/main_panel/claim_button")->isVisible());
}

// The random reward's picture waits a second, then shrinks on its way to the counter it pays into.
TEST_F(MonopolyBoard, TheRandomRewardsPictureFliesToItsCounter) {
    // The first two targets depend on the layout, as their counters stand elsewhere on a wide
    // screen; the third is the same on both.
    const struct {
        int outcome;
        engine::Vec2 target;
    } cases[] = {{0, {isWideLayout() ? -648.0f : -488.0f, 318}},
                 {1, {isWideLayout() ? 600.0f : 520.0f, -200}},
                 {2, {221, 303}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        State::reset();
        // Two ones from 1 stop on square 3, which gives the random reward.
        setIntSetting("monopoly_user_pos", 1);
        LayerMonopolyBoard* screen = openBoard();
        ASSERT_NE(screen, nullptr);
        engine::Random::script({0, 0, 0, 0, 0, 0, 0, c.outcome, 0});
        tap(screen, "monopoly_board/roll_group/roll_button");
        engine::Node* popup = nullptr;
        ASSERT_TRUE(stepUntil([&] { return popup = screen->getChildByName("ui_monopoly_rand_reward"); }, 20));
        engine::Node* group = popup->findChild("reward_holder");
        ASSERT_NE(group, nullptr);
        // Kept from before the flight, since the halfway point is worked out from it.
        const engine::Vec2 start = group->getPosition();
        EXPECT_FALSE(group->isVisible());
        // Outcomes count from 0 and pictures from 1: outcome 2 shows Image3. The picture is chosen
        // while its holder is still hidden.
        EXPECT_TRUE(group->findChild("Image" + std::to_string(c.outcome + 1))->isVisible());
        stepFrames(54);  // 0.9 s
        EXPECT_FALSE(group->isVisible());
        stepFrames(30);  // 1.4 s: half way
        EXPECT_TRUE(group->isVisible());
        // 0.75 is halfway between full size and the final 0.5. The margins here and on the x
        // position allow for a frame or so of drift.
        EXPECT_NEAR(group->getScale(), 0.75f, 0.05f);
        EXPECT_NEAR(group->getPositionX(), (start.x + c.target.x) / 2, 20);
        stepFrames(30);  // 1.9 s: landed
        EXPECT_FALSE(group->isVisible());
        EXPECT_EQ(group->getPosition(), c.target);
        EXPECT_FLOAT_EQ(group->getScale(), 0.5f);
        step(1);
        EXPECT_EQ(screen->getChildByName("ui_monopoly_rand_reward"), nullptr);
        tap(screen, "monopoly_board/close_group/close_button");
        step(1);
    }
}

// The building reward shows its three items under a turning light; the completion shows its title
// by language and closes on its own frames.
TEST_F(MonopolyBoard, TheBuildingRewardShowsItsItemsAndTheCompletionItsTitle) {
    setIntSetting("monopoly_finish_count", 11);
    setIntSetting("monopoly_cash_count", 25000);
    // Set before the board opens. With this value the completion is expected to show its title as
    // a text label and to hide title_art.
    setIntSetting("table_level_index", 1);
    LayerMonopolyBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    engine::Random::script({4});
    tap(screen, "monopoly_board/building_layer/build_marker/spot_button");
    engine::Node* items = nullptr;
    ASSERT_TRUE(stepUntil([&] { return items = screen->getChildByName(LayerMonopolyItems::kName); }, 10));
    const std::string panel = "monopoly_items/main_panel/";
    // The first and third holders are compared; the item in the second is left unchecked.
    EXPECT_EQ(iconAmount(items->findChild(panel + "reward_holder1")),
              RewardIcons::amountText(GameItem::Coins, 2000));
    EXPECT_EQ(iconAmount(items->findChild(panel + "reward_holder3")),
              RewardIcons::amountText(GameItem::MonopolyDice, 1));
    engine::Node* light = items->findChild(panel + "turning_light");
    ASSERT_NE(light, nullptr);
    const float turned = light->getRotation();
    step(1.5);
    // The light makes half a turn in 1.5 seconds. Adding 360 keeps the remainder positive when the
    // angle has wrapped: from 300 to 120 gives -180 + 360 = 180.
    EXPECT_NEAR(std::fmod(light->getRotation() - turned + 360, 360), 180, 2);
    tap(items, panel + "claim_button");
    engine::Node* complete = nullptr;
    ASSERT_TRUE(
        stepUntil([&] { return complete = screen->getChildByName(LayerMonopolyComplete::kName); }, 5));
    EXPECT_FALSE(complete->findChild("monopoly_complete/main_panel/title_art")->isVisible());
    EXPECT_TRUE(complete->findChild("monopoly_complete/main_panel/dialog_title")->isVisible());
    EXPECT_NE(textAt(complete, "monopoly_complete/main_panel/dialog_title"), "");
    step(1);
    tap(complete, "monopoly_complete/main_panel/prize_collect_button");
    // Six frames after the press the popup must be within its closing frames, 262 to 284, and
    // still exist to be asked.
    stepFrames(6);
    const int frame = timelineOf(complete->findChild("monopoly_complete"))->getCurrentFrame();
    EXPECT_GE(frame, 262);
    EXPECT_LE(frame, 284);
}

// Builds the panel three times, for a new win, for the same win again and for a win without stars,
// and checks that the first alone adds tickets.
TEST_F(MonopolyBoard, ThePanelCreditsTheStarsOncePerWin) {
    setIntSetting("monopoly_ticket", 10);
    ItemLevelScore::starsCount = 3;
    // The count of recorded wins is what marks a win as new. Raise it, and set the stars, before
    // create(), which credits the tickets at once.
    ++LayerLevelWin::winsRecorded;
    auto* panel = LayerMonopolyWin::create();
    ASSERT_NE(panel, nullptr);
    // 10 + 3 = 13 tickets are one full set of 12 and 1 over, so the bar stands for 1 / 12, about
    // 8.33 percent.
    EXPECT_NEAR(panel->shownPercent(), 100.0f / 12, 0.01f);
    auto* title = dynamic_cast<engine::ui::Text*>(panel->findChild("panel_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Dice Town");
    EXPECT_EQ(State::tickets(), 13);
    EXPECT_EQ(State::diceAhead(), 6);
    // A dialog built again for the same win credits nothing.
    auto* again = LayerMonopolyWin::create();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(State::tickets(), 13);
    // The win is new but brings no stars, so the tickets must stay at 13.
    ItemLevelScore::starsCount = 0;
    ++LayerLevelWin::winsRecorded;
    LayerMonopolyWin::create();
    EXPECT_EQ(State::tickets(), 13);
}
// 10 tickets and a 3-star win, frame by frame: 47 frames still, then the label counts to 12/12 in
// 20 steps 1/21 s apart while the bar takes two thirds of a second to the full bar and one third on
// to 1/12; when it arrives the label and the badge show the new set.
TEST_F(MonopolyBoard, ThePanelCountsUpWhileTheBarWrapsInOneSecond) {
    setIntSetting("monopoly_ticket", 10);
    ItemLevelScore::starsCount = 3;
    ++LayerLevelWin::winsRecorded;
    auto* panel = LayerMonopolyWin::create();
    ASSERT_NE(panel, nullptr);
    // The panel must be in the running scene, or stepping frames would not move its animations.
    home()->addChild(panel);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->findChild(nameFromTable(86)));
    engine::Node* marker = panel->findChild(nameFromTable(92));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(marker, nullptr);
    const auto label = [&] {
        return dynamic_cast<engine::ui::Text*>(panel->findChild(nameFromTable(84)))->getString();
    };
    const auto badge = [&] {
        return dynamic_cast<engine::ui::Text*>(panel->findChild(nameFromTable(88))->findChild("Text"))
            ->getString();
    };
    // The bar runs at 25 percent a second from frame 47. Frame 76 is 29 frames in: 83.33 + 12.08 =
    // 95.42. Frame 106 is 59 frames in, past the wrap at two thirds of a second: 25 x 0.317 =
    // 7.92. By frame 108 it has arrived at 8.33.
    const struct {
        int frame;
        const char* label;
        float bar;
        const char* badge;
    } moments[] = {{46, "10/12", 1000.0f / 12, "3"},
                   {76, "11/12", 1000.0f / 12 + 25 * (29.0f / 60), "3"},
                   {106, "12/12", 25 * (59.0f / 60 - 2.0f / 3), "3"},
                   {108, "1/12", 100.0f / 12, "6"}};
    // Kept outside the loop, because the moments are frames since the panel was added; each pass
    // steps only the difference, so they must be listed in rising order.
    int frame = 0;
    for (const auto& m : moments) {
        for (; frame < m.frame; ++frame)
            stepFrames(1);
        SCOPED_TRACE(m.frame);
        EXPECT_EQ(label(), m.label);
        EXPECT_NEAR(bar->getPercent(), m.bar, 0.05);
        // The marker rides on the end of the bar: its x is the same share of kMarkerSpan as the
        // bar is of 100.
        EXPECT_NEAR(marker->getPositionX(), m.bar / 100 * LayerEventWinPanel::kMarkerSpan, 0.1);
        EXPECT_EQ(badge(), m.badge);
    }
}

// Opens the board once per screen kind, records where the groups stand, and compares the two
// records by their differences, so the test does not depend on the absolute positions.
TEST_F(MonopolyBoard, OnAWideScreenTheGroupsMoveBesideTheRingAndToTheEdges) {
    const struct {
        const char* node;
        float x;
    } shifts[] = {{"monopoly_board", 80},
                  {"monopoly_board/roll_group", 160},
                  {"monopoly_board/no_dice_group", 160},
                  {"monopoly_board/cash_group", -80},
                  {"monopoly_board/close_group", 80},
                  {"monopoly_board/countdown_holder", -80}};
    struct Placed {
        std::vector<float> x;
        float backdropHeight;
    };
    // The board as a narrow (0) and a wide (1) screen shows it; the moved buttons still take their taps.
    const auto placed = [&](int screenKind) {
        // Set before the relaunch, so the next boot lays the scene out for this kind of screen.
        java.setValue(kValueScreenKind, screenKind);
        relaunch();
        boot(40);
        step(2);
        Placed at{{}, 0};
        EXPECT_NE(openBoard(), nullptr);
        // A lambda that returns a value cannot use ASSERT, so a board that failed to open gives
        // back an empty list, which the size checks below catch.
        if (!board())
            return at;
        for (const auto& shift : shifts)
            at.x.push_back(board()->findChild(shift.node)->getPositionX());
        at.backdropHeight = board()->findChild("monopoly_board/backdrop")->getContentSize().height;
        const int dice = State::diceCount();
        // A 4 and a 5 from the start stop on a square that pays coins and opens nothing.
        engine::Random::script({3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        roll();
        // One die less proves that the tap reached the moved roll button; the close button is
        // proved the same way by the board being gone.
        EXPECT_EQ(State::diceCount(), dice - 1);
        tap(board(), "monopoly_board/close_group/close_button");
        step(1);
        EXPECT_EQ(board(), nullptr);
        return at;
    };
    const Placed narrow = placed(0);
    const Placed wide = placed(1);
    // The sizes are asserted first because the loop indexes both lists by the entries of shifts.
    ASSERT_EQ(narrow.x.size(), std::size(shifts));
    ASSERT_EQ(wide.x.size(), std::size(shifts));
    for (std::size_t i = 0; i < std::size(shifts); ++i)
        EXPECT_FLOAT_EQ(wide.x[i], narrow.x[i] + shifts[i].x) << shifts[i].node;
    EXPECT_FLOAT_EQ(wide.backdropHeight, narrow.backdropHeight + 113.47518f);
}

// Samples the press effects while they play, since the peak of the pulse and the bursts cannot be
// read afterwards. Then it checks that the caption and the count are back at rest when the button
// returns.
TEST_F(MonopolyBoard, ThePressPulsesTheDiceCountAndBurstsThenTheCaptionIsBackWithTheButton) {
    struct Case {
        const char* walk;
        int from;
        std::vector<int> draws;
        // The walk ends on the box, which sends the roll button out until it is collected.
        bool box;
    };
    // Draws 1 and 2 are faces 2 and 3, which walk from 0 to square 5. Two zeros are two ones,
    // which walk from 10 to the box on 12.
    const Case cases[] = {{"a plain walk", 0, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
                          {"onto the box", 10, {0, 0, 0, 0, 0, 0, 0, 3, 0, 14, 11, 50, 0}, true}};
    const std::string button = "monopoly_board/roll_group/roll_button";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        State::reset();
        setIntSetting("monopoly_user_pos", c.from);
        LayerMonopolyBoard* screen = openBoard();
        ASSERT_NE(screen, nullptr);
        // This local hides the fixture's roll(), so the test taps the button itself.
        engine::Node* roll = screen->findChild(button);
        engine::Node* holder = screen->findChild(button + "/dice_count_holder");
        engine::Node* caption = screen->findChild(button + "/roll_caption/Text");
        EXPECT_TRUE(caption->isVisible());
        engine::Random::script(c.draws);
        tap(screen, button);
        float peak = 0;
        float smallest = 1;
        Particles bursts;
        // Each check keeps the largest count scale, the smallest caption scale while the caption
        // is visible, and the first bursts seen, as these may be gone by the time the wait ends.
        ASSERT_TRUE(stepUntil([&] {
            peak = std::max(peak, holder->getScale());
            if (caption->isVisible())
                smallest = std::min(smallest, caption->getScale());
            if (bursts.empty())
                bursts = particlesOn(roll);
            // The count rests at 1.5, so that scale alone would also be true before the pulse.
            // Asking for a peak above 1.5 as well makes sure that the pulse has come and gone.
            return !caption->isVisible() && peak > 1.5f && holder->getScale() == 1.5f;
        }));
        EXPECT_FLOAT_EQ(peak, 1.9f);
        EXPECT_LT(smallest, 0.2f);
        const engine::Vec2 at{244.36f, 16.07f};
        EXPECT_EQ(bursts, (Particles{{"frustrated/everyonebl_hon_composite.plist", at},
                                     {"frustrated/everyonebl_ban_architecture.plist", at}}));
        ASSERT_TRUE(stepUntil([&] { return !screen->isRolling(); }, 20));
        if (c.box) {
            engine::Node* box = nullptr;
            ASSERT_TRUE(stepUntil([&] { return box = screen->getChildByName(LayerMonopolyBox::kName); }));
            EXPECT_FALSE(screen->rollButton().shown());
            // Three boxes have to be opened before the claim button can be used. Each must burst
            // on its own node with the same three effects in the same order.
            for (int i : {1, 2, 3}) {
                const std::string node = "monopoly_box/main_panel/Node_" + std::to_string(i) + "/box";
                tap(box, node + "/button");
                EXPECT_EQ(particlesOn(box->findChild(node)),
                          (Particles{{"frustrated/everyonebl_sid_arm.plist", {119, 63}},
                                     {"frustrated/everyonebl_sec_modeling.plist", {119, 63}},
                                     {"frustrated/everyonebl_sto_boolean.plist", {119, 63}}}));
            }
            tap(box, "monopoly_box/main_panel/claim_button");
            // The roll button returns only after the box has been collected, so the popup is
            // waited out first.
            ASSERT_TRUE(stepUntil([&] { return !screen->getChildByName(LayerMonopolyBox::kName); }));
        }
        ASSERT_TRUE(stepUntil([&] { return screen->rollButton().shown() && roll->isVisible(); }));
        EXPECT_TRUE(caption->isVisible());
        // The caption shrank almost to nothing at the press, so being visible is not enough: its
        // scale must be back at 1 too.
        EXPECT_EQ(caption->getScale(), 1);
        EXPECT_EQ(holder->getScale(), 1.5f);
        tap(screen, "monopoly_board/close_group/close_button");
        step(1);
    }
}
}  // namespace

// The texts a player reads on the board and its popups, read off the labels where they stand.
class MonopolyTexts : public MonopolyBoard {
  protected:
    // Accepts a null screen and then gives "<missing>", so a popup that did not open shows up as a
    // failed comparison.
    static std::string label(engine::Node* screen, const std::string& path) {
        auto* found = dynamic_cast<engine::ui::Text*>(screen ? screen->findChild(path) : nullptr);
        return found ? found->getString() : "<missing>";
    }
};

// Plays the last building through to the message after the prize and reads the labels of each
// screen on the way. Each popup has to be claimed before the next one opens.
TEST_F(MonopolyTexts, TheBoardTheBuildingRewardAndTheCompletionReadTheirOwnTexts) {
    setIntSetting("monopoly_finish_count", 11);
    setIntSetting("monopoly_cash_count", 25000);
    LayerMonopolyBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(label(screen, "monopoly_board/board_top/good_time_message"), "Dice Town");
    EXPECT_EQ(label(screen, "monopoly_board/building_layer/build_marker/last_day_mark/caption"), "Build");

    tap(screen, "monopoly_board/building_layer/build_marker/spot_button");
    step(5);
    engine::Node* reward = screen->getChildByName(LayerMonopolyItems::kName);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(label(reward, "monopoly_items/main_panel/dialog_title"), "Building complete!");
    EXPECT_EQ(label(reward, "monopoly_items/main_panel/dialog_text"), "Your building pays you a reward:");
    tap(reward, "monopoly_items/main_panel/claim_button");
    step(3);

    engine::Node* complete = screen->getChildByName(LayerMonopolyComplete::kName);
    ASSERT_NE(complete, nullptr);
    std::string note = label(complete, "monopoly_complete/main_panel/guide_text");
    // The label breaks its text into lines to fit; the breaks are erased so that the wording alone
    // is compared.
    std::erase(note, '\n');
    EXPECT_EQ(note, "You built every building on the board! Here is your prize:");
    tap(complete, "monopoly_complete/main_panel/prize_collect_button");
    step(0.5);
    engine::Node* message = nullptr;
    // The message box is found by its class, not by a name. If there were several, the last child
    // would be taken.
    for (engine::Node* child : screen->getChildren())
        if (dynamic_cast<LayerMessageBox*>(child))
            message = child;
    ASSERT_NE(message, nullptr);
    ASSERT_FALSE(message->getChildren().empty());
    // The labels hang below the box's first child, so the search starts there; the check above
    // makes sure that this child exists.
    message = message->getChildren().at(0);
    const std::string panel = nameFromTable(3) + "/" + nameFromTable(4) + "/";
    EXPECT_EQ(label(message, panel + nameFromTable(6) + "/Text"), "Board Complete!");
    EXPECT_EQ(label(message, panel + nameFromTable(13) + "/Text"), "Continue");
}

// Walks from 10 onto the box square and reads the instruction as soon as the popup exists, before
// any box is opened.
TEST_F(MonopolyTexts, TheTreasureBoxAsksForThreeOfItsFourBoxes) {
    setIntSetting("monopoly_user_pos", 10);
    LayerMonopolyBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    engine::Random::script({0, 0, 0, 0, 3, 0, 14, 11, 50});
    tap(screen, "monopoly_board/roll_group/roll_button");
    ASSERT_TRUE(stepUntil([&] { return screen->getChildByName(LayerMonopolyBox::kName); }, 20));
    EXPECT_EQ(label(screen->getChildByName(LayerMonopolyBox::kName), "monopoly_box/main_panel/video_note"),
              "Open three of the four boxes!");
}
