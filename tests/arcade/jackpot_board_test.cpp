// The jackpot board: its bodies, drops paid and played through the physics world, landings, the
// bottom exit, drops that never land, the video, bought coin packs and leaving.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/JavaCalls.h"
#include "app/LayerMessageBox.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "arcade/jackpot/JackpotBoard.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "jackpot_fixture.h"
#include "play/CoinWallet.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"
#include "store/LayerCoinStore.h"
#include "support/Touch.h"

namespace {

using engine::Vec2;

// Expected points are scaled and moved in float arithmetic, so they are compared within this
// distance and not exactly.
constexpr float kTolerance = 0.01f;

// Each test starts with an open board. A test that changes what the board takes in when it opens,
// such as the wide layout or a ready video, sets that first and calls openBoard() again.
class JackpotBoard : public JackpotTest {
  protected:
    void SetUp() override {
        JackpotTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use board()
        // without checking it first.
        ASSERT_TRUE(openBoard());
    }
    engine::Node* boardNode(const std::string& path) const { return board()->board()->findChild(path); }
    engine::PhysicsBody* bodyAt(const std::string& path) const {
        engine::Node* node = boardNode(path);
        return node ? node->getPhysicsBody() : nullptr;
    }
    // Steps until the prize of the drop under way shows or the drop ends; whether a prize showed.
    bool waitForPrize(double seconds = 35) {
        // The second condition ends the wait early when a drop finishes with no prize, and the
        // result is then false. The default of 35 s is longer than the 30 s or so after which the
        // board ends a drop by itself, so a drop that never lands is also seen to its end.
        stepUntil([this] { return board()->isPrizeShown() || !board()->isPlaying(); }, seconds);
        return board()->isPrizeShown();
    }
    bool waitForBallBack() {
        // Both have to be over: the drop itself and the showing of its prize.
        return stepUntil([this] { return !board()->isPlaying() && !board()->isPrizeShown(); }, 5);
    }
    // Slots count from 0, while the cup nodes on the board are named from 1.
    bool prizeIconShown(int slot) const {
        return boardChild("prize_panel/prize_" + std::to_string(slot))->isVisible();
    }
    // The board's scale as the world sees it at the node.
    static Vec2 worldScale(const engine::Node* node) {
        Vec2 scale{1, 1};
        // Multiplies the scales of the node and of every ancestor, each axis on its own: a node at
        // 0.5 under a parent at 0.94 comes out at 0.47. A negative scale on the way up mirrors the
        // result.
        for (; node; node = node->getParent())
            scale = {scale.x * node->getScaleX(), scale.y * node->getScaleY()};
        return scale;
    }
};

// A fixed body that reports touching the ball, of the material every board part has.
void expectBoardPart(const engine::PhysicsBody* body, float restitution, const std::string& what) {
    // A failed ASSERT leaves only this helper, and the calling test goes on. It is here to guard
    // the dereferences below.
    ASSERT_NE(body, nullptr) << what;
    EXPECT_FALSE(body->isDynamic()) << what;
    EXPECT_EQ(body->getContactTestBitmask(), 1) << what;
    EXPECT_FLOAT_EQ(body->getMaterial().restitution, restitution) << what;
    EXPECT_FLOAT_EQ(body->getMaterial().friction, 0.5f) << what;
}

// An outline of segments through the points as its node's scale shows them, moved by the offset.
void expectOutline(const engine::PhysicsBody* body, const std::vector<Vec2>& points, bool closed, Vec2 scale,
                   Vec2 offset, float border, const std::string& what) {
    const auto& shapes = body->getShapes();
    // A closed outline has one segment for each point, an open one has one less: the flipper's 9
    // points make 9 segments, and the wall's 10 points also make 9.
    ASSERT_EQ(shapes.size(), closed ? points.size() : points.size() - 1) << what;
    for (size_t k = 0; k < shapes.size(); ++k) {
        ASSERT_EQ(shapes[k].core.size(), 2u) << what;
        // The border is the full thickness of the line, so a border of 2 is a radius of 1 around
        // the segment.
        EXPECT_FLOAT_EQ(shapes[k].radius, border / 2) << what;
        // The offset is added after scaling and so is not scaled itself.
        const Vec2 from = {points[k].x * scale.x + offset.x, points[k].y * scale.y + offset.y};
        EXPECT_NEAR(shapes[k].core[0].x, from.x, kTolerance) << what << " point " << k;
        EXPECT_NEAR(shapes[k].core[0].y, from.y, kTolerance) << what << " point " << k;
    }
    // The loop compares just the start of each segment. This covers the one end left over: back at
    // the first point when closed, at the last point when open.
    const Vec2 last = closed ? points.front() : points.back();
    EXPECT_NEAR(shapes.back().core[1].x, last.x * scale.x + offset.x, kTolerance) << what;
    EXPECT_NEAR(shapes.back().core[1].y, last.y * scale.y + offset.y, kTolerance) << what;
}

TEST_F(JackpotBoard, TheBallWaitsAtTheStartWithoutGravityOrTurning) {
    engine::PhysicsBody* ball = ballBody();
    EXPECT_EQ(board()->ball()->getTag(), 0);
    EXPECT_TRUE(ball->isDynamic());
    ASSERT_EQ(ball->getShapes().size(), 1u);
    // Nine tenths of half the width: a picture 40 wide would have a ball of radius 18.
    EXPECT_FLOAT_EQ(ball->getShapes()[0].radius, board()->ball()->getContentSize().width / 2 * 0.9f);
    EXPECT_FLOAT_EQ(ball->getMass(), 250);
    EXPECT_FLOAT_EQ(ball->getMaterial().density, 6);
    EXPECT_FLOAT_EQ(ball->getMaterial().restitution, 1.1f);
    EXPECT_FLOAT_EQ(ball->getMaterial().friction, 0.5f);
    EXPECT_EQ(ball->getContactTestBitmask(), 1);
    EXPECT_FALSE(ball->isGravityEnabled());
    EXPECT_FALSE(ball->isRotationEnabled());
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getPhysicsWorld()->getGravity(), Vec2(0, -500));
    // The world pulls at 500 units per second squared, which would take a free ball about 1000
    // units down in these two seconds. Staying put shows that the body's own gravity switch holds
    // it.
    step(2);
    EXPECT_EQ(board()->ball()->getPosition(), SceneJackpotDrop::kBallStart);
}

TEST_F(JackpotBoard, FortyTwoPegsAreStaticCirclesWithHiddenGlows) {
    for (int k = 1; k <= jackpot_board::kPegs; ++k) {
        const std::string what = "peg " + std::to_string(k);
        engine::Node* peg = boardNode(jackpot_board::pegPath(k));
        ASSERT_NE(peg, nullptr) << what;
        EXPECT_EQ(peg->getName(), "dot_" + std::to_string(k));
        EXPECT_EQ(peg->getTag(), k);
        expectBoardPart(peg->getPhysicsBody(), 0.8f, what);
        const auto& shapes = peg->getPhysicsBody()->getShapes();
        ASSERT_EQ(shapes.size(), 1u) << what;
        // A circle is a single core point with a radius, where an outline segment has two core
        // points and the solid block four.
        EXPECT_EQ(shapes[0].core.size(), 1u) << what;
        EXPECT_FLOAT_EQ(shapes[0].radius, peg->getContentSize().width / 2 * 0.6f) << what;
        engine::Node* glow = boardNode(jackpot_board::glowPath(k));
        ASSERT_NE(glow, nullptr) << what;
        EXPECT_EQ(glow->getName(), peg->getName());
        // Peg and glow share their name but not their parent, so the name alone does not tell them
        // apart and each is looked up by its path.
        EXPECT_NE(glow->getParent(), peg->getParent());
        EXPECT_FALSE(glow->isVisible()) << what;
    }
}

TEST_F(JackpotBoard, TheObstaclesTakeTheirShapesAndTurn) {
    const std::vector<Vec2> flipper = {{-16.26f, 32.14f},  {-10.85f, 31.14f},  {18.99f, 0.7f},
                                       {19.99f, -2.3f},    {19.59f, -5.1f},    {-11.26f, -34.74f},
                                       {-16.27f, -34.94f}, {-19.07f, -31.73f}, {-19.07f, 27.96f}};
    const std::vector<Vec2> frame = {{-94, 21}, {-94, -21}, {92, -21}, {92, 21}, {-94, 21}};
    const std::vector<Vec2> wall = {
        {212.58f, 190.65f}, {212.58f, 160.65f}, {188.4f, 120.12f},  {205.47f, 83.5f},  {188.4f, 49.02f},
        {205.47f, 12.4f},   {188.4f, -27.06f},  {205.47f, -60.83f}, {188.4f, -97.45f}, {207, -133.71f}};
    const std::vector<Vec2> bowl = {{-23.97f, 27}, {-21, 15}, {-14, 7},   {0, 2},
                                    {13, 7},       {20, 15},  {22.5f, 27}};
    auto node = [this](int tag) { return boardNode(jackpot_board::obstaclePath(tag)); };
    for (int tag = jackpot_board::kFirstObstacle; tag <= jackpot_board::kLastObstacle; ++tag) {
        ASSERT_NE(node(tag), nullptr) << tag;
        EXPECT_EQ(node(tag)->getTag(), tag);
        // The bowl, 50, is the one obstacle without restitution; the others bounce like the pegs.
        expectBoardPart(node(tag)->getPhysicsBody(), tag == 50 ? 0 : 0.8f, "obstacle " + std::to_string(tag));
    }
    for (int tag : {43, 44})
        expectOutline(node(tag)->getPhysicsBody(), flipper, true, worldScale(node(tag)), {}, 2, "flipper");
    // The frame's fifth point repeats its first, so the open outline already goes all the way
    // round with 4 segments. Passed as closed it would be expected to have a fifth segment of no
    // length.
    expectOutline(node(46)->getPhysicsBody(), frame, false, worldScale(node(46)), {}, 1, "frame");
    // Both walls use the same points, so just the node's scale and the offset set them apart. The
    // offsets are no exact mirror of each other, 122 against -124, so one must not be worked out
    // from the other.
    expectOutline(node(48)->getPhysicsBody(), wall, false, worldScale(node(48)), {122, 69}, 2, "wall 48");
    expectOutline(node(49)->getPhysicsBody(), wall, false, worldScale(node(49)), {-124, 69}, 2, "wall 49");
    expectOutline(node(50)->getPhysicsBody(), bowl, false, worldScale(node(50)), {}, 2, "bowl");
    // The spinner is an edge box of 0.9 its size, the block a solid box of its size.
    const engine::Size spinner = node(45)->getContentSize();
    // Half of nine tenths is 0.45: a spinner 100 wide has corners at -45 and 45.
    const Vec2 half{spinner.width * 0.45f, spinner.height * 0.45f};
    // A scale of {1, 1} is passed because the corners are taken from the content size as it is,
    // not multiplied by worldScale like the outlines above.
    expectOutline(node(45)->getPhysicsBody(),
                  {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, true, {1, 1},
                  {}, 2, "spinner");
    const auto& block = node(47)->getPhysicsBody()->getShapes();
    ASSERT_EQ(block.size(), 1u);
    ASSERT_EQ(block[0].core.size(), 4u);
    // Corners 0 and 2 lie opposite each other, so their differences give width and height wherever
    // the box is centred. The sign also fixes the order: corner 0 is the lower left one.
    EXPECT_NEAR(block[0].core[2].x - block[0].core[0].x, node(47)->getContentSize().width, kTolerance);
    EXPECT_NEAR(block[0].core[2].y - block[0].core[0].y, node(47)->getContentSize().height, kTolerance);

    // The flippers turn 180 degrees and back in 3.5 s each way, the spinner 720 and back in 4 s; the
    // rest stands still.
    std::vector<float> start;
    // Indexed by tag - 43: start[0] and start[1] are the flippers, start[2] the spinner.
    for (int tag = 43; tag <= 50; ++tag)
        start.push_back(node(tag)->getRotation());
    // The steps add up to checks at 3.5, 4, 7 and 8 s after the angles were recorded: the flippers
    // at their far end, the spinner at its far end, the flippers back, the spinner back. Changing
    // one step moves all the later checks.
    step(3.5);
    EXPECT_NEAR(node(43)->getRotation() - start[0], 180, 0.5f);
    EXPECT_NEAR(node(44)->getRotation() - start[1], 180, 0.5f);
    step(0.5);
    EXPECT_NEAR(node(45)->getRotation() - start[2], 720, 0.5f);
    step(3);
    EXPECT_NEAR(node(43)->getRotation(), start[0], 0.5f);
    step(1);
    EXPECT_NEAR(node(45)->getRotation(), start[2], 0.5f);
    // Compared exactly, since nothing should have turned these at all.
    for (int tag = 46; tag <= 50; ++tag)
        EXPECT_EQ(node(tag)->getRotation(), start[static_cast<size_t>(tag - 43)]) << tag;
}

TEST_F(JackpotBoard, NineCupsTakeTheirOutlinesAndOffsets) {
    const std::vector<Vec2> outlines[] = {
        {{2.8f, 191.82f},
         {2.8f, 66.82f},
         {44.5f, 1.82f},
         {44.5f, 118.82f},
         {47.5f, 123.82f},
         {50.5f, 118.82f}},
        {{3.22f, 158.5f},
         {3.22f, 32.5f},
         {44.22f, 0.5f},
         {44.22f, 119.5f},
         {47.22f, 124.5f},
         {50.22f, 119.5f}},
        {{2.63f, 141.27f},
         {2.63f, 18.27f},
         {43.63f, 1.27f},
         {43.63f, 120.27f},
         {47, 125.27f},
         {50.5f, 120.27f}},
        {{2.49f, 133.05f}, {2, 12.04f}, {44, 2.04f}, {44, 122.04f}, {46.2f, 127.04f}, {48.5f, 122.04f}},
        {{0.94f, 204.29f}, {0.94f, -19}, {42.94f, -19}, {42.94f, 204.3f}, {45.94f, 209.3f}, {48.94f, 204.3f}},
    };
    // The cups are symmetric about the fifth: cup 9 takes the outline of cup 1, cup 8 that of cup
    // 2, and so on. The offsets below change the sign of x to match. The points are not mirrored
    // here, so a flip of the shape itself can come only from worldScale.
    const int outlineOf[] = {0, 1, 2, 3, 4, 3, 2, 1, 0};
    const Vec2 offsets[] = {{-15.65f, -55.21f}, {-16.65f, -44.21f}, {-15.65f, -40.21f},
                            {-15.65f, -39.21f}, {-13.1f, -78.04f},  {15.65f, -39.21f},
                            {15.65f, -40.21f},  {16.65f, -44.21f},  {15.65f, -55.21f}};
    for (int k = 0; k < jackpot_board::kCups; ++k) {
        const std::string what = "cup " + std::to_string(k + 1);
        engine::Node* cup = boardNode(jackpot_board::cupPath(k + 1));
        ASSERT_NE(cup, nullptr) << what;
        EXPECT_EQ(cup->getName(), "panel_" + std::to_string(k + 1));
        expectBoardPart(cup->getPhysicsBody(), 0.8f, what);
        expectOutline(cup->getPhysicsBody(), outlines[outlineOf[k]], false, worldScale(cup), offsets[k], 2,
                      what);
    }
}

TEST_F(JackpotBoard, ADropTakesAFreeDropFirstThenCoinsElseAsksForTheCoinStore) {
    setIntSetting("dropFreeCount", 1);
    // Adding the difference sets the wallet to exactly 4000 whatever it held; from 5000 it adds
    // -1000. That is enough for a paid drop, so the unchanged balance below shows that the free
    // drop was used first.
    CoinWallet::addCoins(4000 - CoinWallet::coins());
    ASSERT_TRUE(openBoard());
    ASSERT_TRUE(tapBoard("drop_button"));
    // Paid at the tap; the ball falls 0.3 s later.
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 0);
    EXPECT_EQ(CoinWallet::coins(), 4000);
    EXPECT_TRUE(board()->isPlaying());
    EXPECT_FALSE(ballBody()->isGravityEnabled());
    EXPECT_TRUE(ballBody()->isRotationEnabled());
    auto* drop = dynamic_cast<engine::ui::Widget*>(boardChild("drop_button"));
    EXPECT_FALSE(drop->isEnabled());
    EXPECT_EQ(drop->getColor(), (engine::Color3B{180, 180, 180}));
    step(0.3);
    EXPECT_TRUE(ballBody()->isGravityEnabled());
    // With the 0.3 s before it this is 1.6 s after the tap, when the camera has finished its move
    // towards the falling ball.
    step(1.3);
    EXPECT_EQ(board()->camera()->getPosition3D(), board()->cameraStart() + engine::Vec3(0, -100, -200));
    // Drop and close do nothing while the ball falls.
    EXPECT_FALSE(tapBoard("drop_button"));
    // The handlers are called directly because a disabled button takes no tap: they have to refuse
    // by themselves while a drop is under way.
    board()->onDrop();
    board()->onMeter();
    EXPECT_EQ(getIntSetting("JackpotGoodTime", 0), 0);
    // Unlike the drop button, close still takes the tap, so it is its handler that must leave the
    // board open and start no scene change.
    EXPECT_TRUE(tapBoard("jackpot_close"));
    board()->onClose();
    EXPECT_NE(board(), nullptr);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    EXPECT_EQ(CoinWallet::coins(), 4000);
    ASSERT_TRUE(waitForPrize());
    ASSERT_TRUE(waitForBallBack());
    EXPECT_EQ(board()->camera()->getPosition3D(), board()->cameraStart());
    EXPECT_EQ(board()->ball()->getPosition(), SceneJackpotDrop::kBallStart);
    EXPECT_TRUE(boardChild("price_panel")->isVisible());
    EXPECT_FALSE(boardChild("free_panel")->isVisible());

    // Without free drops the coins pay.
    const int coins = CoinWallet::coins();
    // The balance was read after the first prize, so coins won there do not disturb the sum.
    ASSERT_TRUE(startDrop());
    EXPECT_EQ(CoinWallet::coins(), coins - SceneJackpotDrop::kPrice);
    ASSERT_TRUE(waitForPrize());
    ASSERT_TRUE(waitForBallBack());

    // Without either, the coin store is asked for and the ball stays.
    CoinWallet::addCoins(SceneJackpotDrop::kPrice - 1 - CoinWallet::coins());
    clearNotifications();
    // The wallet is one coin short of the price, the highest balance that must still be refused.
    ASSERT_TRUE(tapBoard("drop_button"));
    step(0.5);
    EXPECT_EQ(notifications(), std::vector<std::string>{"show_coins_store"});
    EXPECT_EQ(CoinWallet::coins(), SceneJackpotDrop::kPrice - 1);
    EXPECT_FALSE(board()->isPlaying());
    EXPECT_FALSE(ballBody()->isGravityEnabled());
    EXPECT_EQ(board()->ball()->getPosition(), SceneJackpotDrop::kBallStart);
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    EXPECT_NE(dynamic_cast<LayerCoinStore*>(scene->getChildByName("LayerStoreCoins")), nullptr);
    // Asked again, the open store stays the only one.
    board()->onDrop();
    int stores = 0;
    // Each comparison adds 0 or 1, so this counts the stores on the scene. Looking one up by name
    // would not show a second.
    for (engine::Node* child : scene->getChildren())
        stores += child->getName() == "LayerStoreCoins";
    EXPECT_EQ(stores, 1);
}

TEST_F(JackpotBoard, ABallInACupWinsThatCupsPrizeOnce) {
    setIntSetting("dropFreeCount", 20);
    // Slot 4 is left out here; its prize is tested with the bottom exit below.
    for (int slot : {0, 1, 2, 3, 5, 6, 7, 8}) {
        // Set again before each drop, so that every slot is tried with the same scripted value.
        engine::Random::script({1});
        ASSERT_TRUE(startDrop()) << slot;
        // Taken once the drop has started, so its payment is already included and the single
        // change counted below is the prize.
        const PrizeGoods before = PrizeGoods::now();
        placeBall(slotMiddle(slot));
        ASSERT_TRUE(waitForPrize(3)) << slot;
        EXPECT_EQ(PrizeGoods::now().changesFrom(before), 1) << slot;
        step(1.7);
        EXPECT_TRUE(prizeIconShown(slot)) << slot;
        ASSERT_TRUE(waitForBallBack()) << slot;
        // Granted once, however long the ball bounced in the cup.
        EXPECT_EQ(PrizeGoods::now().changesFrom(before), 1) << slot;
    }
}

TEST_F(JackpotBoard, TheBoardOpensWithItsTextsAndTheCloseButtonInPlace) {
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(boardChild("title"))->getString(), localString(319));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(boardChild("meter/note"))->getString(), localString(331));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(boardChild("price_panel/price"))->getString(), "3500");
    EXPECT_TRUE(boardChild("price_panel")->isVisible());
    EXPECT_FLOAT_EQ(boardChild("bg_1")->getScale(), 0.94f);
    engine::Node* close = boardChild("jackpot_close");
    // A position is given in the parent's space, so the parent converts it. The wide layout's test
    // expects the same point with x 80 higher, 647.46.
    EXPECT_EQ(close->getParent()->convertToWorldSpace(close->getPosition()), Vec2(567.46f, 647.46f));
    EXPECT_EQ(soundsPlayed().back(), "mainland/everyonebl_exp_ancient.ogg");
}

TEST_F(JackpotBoard, OnTheWideLayoutTheBoardAndTheRectanglesStand80FurtherRight) {
    // Has to come before openBoard(), as the board already open was laid out for the narrow
    // screen.
    setWideLayout(true);
    ASSERT_TRUE(openBoard());
    EXPECT_FLOAT_EQ(boardChild("bg_1")->getScale(), 1.06f);
    engine::Node* close = boardChild("jackpot_close");
    EXPECT_EQ(close->getParent()->convertToWorldSpace(close->getPosition()), Vec2(647.46f, 647.46f));
    setIntSetting("dropFreeCount", 2);
    for (int slot : {0, 8}) {
        ASSERT_TRUE(startDrop());
        const int light = InventoryManager::itemCount(GameItem::Light);
        const int undo = InventoryManager::itemCount(GameItem::Undo);
        // slotMiddle gives the place on the narrow layout, so the shift is added by hand. A win
        // here shows that the landing rectangles moved along with the picture.
        placeBall(slotMiddle(slot) + Vec2(80, 0));
        ASSERT_TRUE(waitForPrize(3)) << slot;
        EXPECT_EQ(InventoryManager::itemCount(slot == 0 ? GameItem::Light : GameItem::Undo),
                  (slot == 0 ? light : undo) + 1);
        ASSERT_TRUE(waitForBallBack());
    }
}

TEST_F(JackpotBoard, TheBottomExitGivesPrizeFourOnceAndDropsTheBallByTheCarriersWay) {
    struct Case {
        float fromX, toX;  // the carrier's x between these
        bool right;        // and moving right
        float seconds;     // the ball's way down
    };
    // Place and heading count together. The second and third ranges overlap from 100 to 125: with
    // the carrier at 110 the way down takes 0.64 s when it moves left and 0.3 s when it moves
    // right.
    const Case cases[] = {
        {-15, 40, true, 0.64f},
        {70, 125, false, 0.64f},
        {100, 200, true, 0.3f},
        {-100, -30, false, 0.3f},
    };
    setIntSetting("dropFreeCount", 10);
    engine::Node* carrier = boardNode(jackpot_board::kCarrierName);
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.fromX) + (c.right ? " right" : " left");
        ASSERT_TRUE(startDrop()) << what;
        float last = carrier->getPositionX();
        ASSERT_TRUE(stepUntil(
            [&] {
                // The heading is read from the change in x since the last call, so the old value
                // has to be replaced on every call, including those that return false.
                const float x = carrier->getPositionX();
                const bool right = x > last;
                last = x;
                return right == c.right && x > c.fromX && x < c.toX;
            },
            4))
            << what;
        const int addFive = InventoryManager::itemCount(GameItem::AddFive);
        placeBall({638, 130});
        stepFrames(1);
        ASSERT_TRUE(board()->isPrizeShown()) << what;
        EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 1) << what;
        // The prize is given at once and the ball is set to the start's x for its way down,
        // wherever it went through the exit.
        EXPECT_EQ(board()->ball()->getPositionX(), SceneJackpotDrop::kBallStart.x) << what;
        // The two steps bracket the end of the way down: for 0.64 s the ball must still show at
        // 0.59 s and be gone at 0.69 s.
        step(c.seconds - 0.05);
        EXPECT_TRUE(board()->ball()->isVisible()) << what;
        step(0.1);
        EXPECT_FALSE(board()->ball()->isVisible()) << what;
        EXPECT_EQ(board()->ball()->getPosition(), SceneJackpotDrop::kExitEnd) << what;
        ASSERT_TRUE(waitForBallBack()) << what;
        // Checked a second time after the ball is back, since the way down and the return must not
        // grant the prize again.
        EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 1) << what;
        EXPECT_TRUE(board()->ball()->isVisible());
        EXPECT_EQ(board()->ball()->getPosition(), SceneJackpotDrop::kBallStart);
    }
}

TEST_F(JackpotBoard, APegTheBallTouchesGlowsUntilTheNextDrop) {
    setIntSetting("dropFreeCount", 2);
    ASSERT_TRUE(startDrop());
    engine::Node* peg = boardNode(jackpot_board::pegPath(20));
    // The search below starts from this count, so the same sound played earlier cannot satisfy it.
    const size_t sounds = soundsPlayed().size();
    // The peg's position goes from its parent's space through world space into the board's, and
    // the ball is put 16 above and 3 to the right of it, close enough to fall onto it.
    placeBall(board()->convertToNodeSpace(peg->getParent()->convertToWorldSpace(peg->getPosition())) +
              Vec2(3, 16));
    ASSERT_TRUE(stepUntil([&] { return boardNode(jackpot_board::glowPath(20))->isVisible(); }, 1));
    EXPECT_NE(std::find(soundsPlayed().begin() + static_cast<long>(sounds), soundsPlayed().end(),
                        "mainland/everyonebl_foo_traveller.ogg"),
              soundsPlayed().end());
    ASSERT_TRUE(waitForPrize());
    ASSERT_TRUE(waitForBallBack());
    EXPECT_TRUE(boardNode(jackpot_board::glowPath(20))->isVisible());
    // The glows are checked right after the tap, while the ball still waits its 0.3 s, so no peg
    // can have been lit again by the new drop.
    ASSERT_TRUE(tapBoard("drop_button"));
    for (int k = 1; k <= jackpot_board::kPegs; ++k)
        EXPECT_FALSE(boardNode(jackpot_board::glowPath(k))->isVisible()) << k;
}

TEST_F(JackpotBoard, ThePrizePanelsCollectPutsTheBallBackButNotDuringTheNextDrop) {
    setIntSetting("dropFreeCount", 2);
    ASSERT_TRUE(startDrop());
    placeBall(slotMiddle(6));
    ASSERT_TRUE(waitForPrize(3));
    // The panel offers its button once the ball is back.
    auto* collect = dynamic_cast<engine::ui::Widget*>(boardChild("prize_panel/close_button"));
    EXPECT_FALSE(collect->isEnabled());
    step(1.7);
    EXPECT_TRUE(boardChild("prize_panel")->isVisible());
    EXPECT_TRUE(collect->isEnabled());
    ASSERT_TRUE(startDrop());
    // The panel of the first prize is still open while the second drop runs. Its button may close
    // the panel but must not reset the ball, so the drop has to be still playing with gravity on.
    ASSERT_TRUE(tapBoard("prize_panel/close_button"));
    EXPECT_TRUE(board()->isPlaying());
    EXPECT_TRUE(ballBody()->isGravityEnabled());
    step(0.6);
    EXPECT_FALSE(boardChild("prize_panel")->isVisible());
    ASSERT_TRUE(waitForPrize());
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 0);
}

TEST_F(JackpotBoard, TwoDropsInOneVisitBothWin) {
    setIntSetting("dropFreeCount", 2);
    for (int drop = 0; drop < 2; ++drop) {
        ASSERT_TRUE(startDrop()) << drop;
        // Read again in each round, so the second win is measured on its own: slot 2 pays 2800
        // both times, which also shows that the first win does not block the next.
        const int coins = CoinWallet::coins();
        placeBall(slotMiddle(2));
        ASSERT_TRUE(waitForPrize(3)) << drop;
        EXPECT_EQ(CoinWallet::coins(), coins + 2800) << drop;
        ASSERT_TRUE(waitForBallBack()) << drop;
    }
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 0);
}

TEST_F(JackpotBoard, ABallAtRestInNoRectangleEndsItsDrop) {
    setIntSetting("dropFreeCount", 1);
    ASSERT_TRUE(startDrop());
    const PrizeGoods before = PrizeGoods::now();
    // On top of the dropper at the start, where no cup is.
    placeBall({640, 700});
    // Five seconds is far below the limit of about 30 s, so it is the ball's rest that ends the
    // drop here and not the time.
    ASSERT_TRUE(stepUntil([this] { return !board()->isPlaying(); }, 5));
    EXPECT_FALSE(board()->isPrizeShown());
    EXPECT_EQ(PrizeGoods::now().changesFrom(before), 0);
    EXPECT_EQ(board()->ball()->getPosition(), SceneJackpotDrop::kBallStart);
    EXPECT_FALSE(ballBody()->isGravityEnabled());
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(boardChild("drop_button"))->isEnabled());
    // The ball is back at once, but the camera needs a moment for its way back.
    step(0.5);
    EXPECT_EQ(board()->camera()->getPosition3D(), board()->cameraStart());
}

TEST_F(JackpotBoard, ADropStillGoingAfterThirtySecondsEnds) {
    setIntSetting("dropFreeCount", 1);
    ASSERT_TRUE(startDrop());
    // Held in the air between the pegs, always moving.
    int frames = 0;
    // The frame limit keeps the loop from running forever if the drop never ends. At 60 frames a
    // second the end has to come between 1740 and 1860 frames, which is 29 to 31 s.
    while (board()->isPlaying() && frames < 31 * 60) {
        placeBall({640, 437});
        // Given new speed and put back in every frame, the ball neither comes to rest nor lands,
        // so nothing but the time limit can end the drop.
        ballBody()->setVelocity({100, 0});
        stepFrames(1);
        ++frames;
    }
    EXPECT_FALSE(board()->isPlaying());
    EXPECT_GE(frames, 29 * 60);
    EXPECT_FALSE(board()->isPrizeShown());
    EXPECT_EQ(board()->ball()->getPosition(), SceneJackpotDrop::kBallStart);
}

TEST_F(JackpotBoard, AWatchedVideoOfTheJackpotGivesAFreeDrop) {
    // Sent before the board is opened again, so that it opens with a video ready.
    sendVideoStatus(1);
    ASSERT_TRUE(openBoard());
    ASSERT_TRUE(tapBoard("video_button"));
    EXPECT_EQ(java.messages().back(), kMessageRewardedVideo);
    EXPECT_EQ(VideoAdManager::type, kVideoJackpotDrop);
    sendVideoWatched();
    // The watched flag is looked at once a second, so a little more than a second is sure to
    // include a check.
    step(1.1);
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 1);
    EXPECT_TRUE(board()->isPrizeShown());
    EXPECT_TRUE(boardChild("free_panel")->isVisible());
    step(1.7);
    EXPECT_TRUE(prizeIconShown(SceneJackpotDrop::kFreeDropSlot));
    // A video watched for another screen gives nothing here.
    VideoAdManager::type = kVideoFreeCoins;
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 1);
    // With no video ready the button does nothing.
    sendVideoStatus(0);
    ASSERT_TRUE(openBoard());
    const size_t messages = java.messages().size();
    EXPECT_FALSE(tapBoard("video_button"));
    // The tap was refused, so the handler is called directly to show that it sends no request to
    // Java either.
    board()->onVideo();
    EXPECT_EQ(java.messages().size(), messages);
}

TEST_F(JackpotBoard, ACoinPackBoughtWhileTheBoardIsOpenIsCreditedWithinASecondOnce) {
    const int coins = CoinWallet::coins();
    notifyItemBought(3);
    // Just over one second, enough for one check for bought packs.
    step(1.05);
    EXPECT_EQ(CoinWallet::coins(), coins + LayerCoinStore::packCoins(3));
    // Crediting clears the bought mark. That is what keeps the three further seconds below from
    // paying the pack again.
    EXPECT_FALSE(LayerCoinStore::isPackBought(3));
    int boxes = 0;
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren())
        boxes += dynamic_cast<LayerMessageBox*>(child) != nullptr;
    EXPECT_EQ(boxes, 1);
    step(3);
    EXPECT_EQ(CoinWallet::coins(), coins + LayerCoinStore::packCoins(3));
}

TEST_F(JackpotBoard, ManyDropsFromTheStartEachEndInOnePrize) {
    // More than the 16 drops need, so none has to be paid with coins, which would depend on what
    // was won before.
    setIntSetting("dropFreeCount", 100);
    // The wait is 1 + (23 * drop mod 181) frames, as * and % are taken from left to right: drop 1
    // waits 24 frames, and drop 9 wraps round from 207 to 26 and waits 27.
    for (int drop = 0; drop < 16; ++drop) {
        // Waits spread the drops over the carrier's, the flippers' and the spinner's phases.
        stepFrames(1 + drop * 23 % 181);
        ASSERT_TRUE(startDrop()) << drop;
        const PrizeGoods before = PrizeGoods::now();
        // False both when time runs out and when the drop ended without a prize. The ball's
        // position in the message helps to tell which: the start means that it was put back.
        ASSERT_TRUE(waitForPrize(30)) << drop << " ended at " << board()->ball()->getPositionX() << ", "
                                      << board()->ball()->getPositionY();
        EXPECT_EQ(PrizeGoods::now().changesFrom(before), 1) << drop;
        ASSERT_TRUE(waitForBallBack()) << drop;
    }
}

}  // namespace
