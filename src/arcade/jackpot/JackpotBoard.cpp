/*
 * Gives the jackpot board its physics shapes and its endless motions. build looks the nodes up by
 * path, sizes each shape from its node and the node's world scale, and returns the ball's body;
 * startMotions sets the moving parts going. Nothing is stored here, since bodies and actions live
 * on the nodes, and a missing node is skipped. Scales are read once, so the board must hang under
 * its parents at its final scale before build is called.
 */
#include "arcade/jackpot/JackpotBoard.h"

#include <cmath>
#include <vector>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics.h"

namespace jackpot_board {
namespace {

using engine::Vec2;
using Points = std::vector<Vec2>;

constexpr int kContactMask = 1;
constexpr float kFriction = 0.5f;
constexpr float kBounce = 0.8f;
constexpr float kEdgeBorder = 2;
constexpr float kThinBorder = 1;
// Shares of the node's size that the body takes up: a ball node 50 wide at scale 1 gets a radius
// of 50 / 2 * 0.9 = 22.5.
constexpr float kBallShare = 0.9f;
constexpr float kPegShare = 0.6f;
constexpr float kBoxShare = 0.9f;
constexpr engine::PhysicsMaterial kBallMaterial{6, 1.1f, kFriction};
// The two wall materials differ in their bounce alone. The one with 0 is for the bowl, which adds
// no bounce of its own to a ball that lands in it.
constexpr engine::PhysicsMaterial kWall{0.1f, kBounce, kFriction};
constexpr engine::PhysicsMaterial kDeadWall{0.1f, 0, kFriction};

const Points kBowl = {{-23.97f, 27}, {-21, 15}, {-14, 7}, {0, 2}, {13, 7}, {20, 15}, {22.5f, 27}};
const Points kFlipper = {{-16.26f, 32.14f},  {-10.85f, 31.14f},  {18.99f, 0.7f},
                         {19.99f, -2.3f},    {19.59f, -5.1f},    {-11.26f, -34.74f},
                         {-16.27f, -34.94f}, {-19.07f, -31.73f}, {-19.07f, 27.96f}};
// The first point is repeated at the end, which closes the chain into a rectangle.
const Points kFrame = {{-94, 21}, {-94, -21}, {92, -21}, {92, 21}, {-94, 21}};
const Points kSideWall = {{212.58f, 190.65f}, {212.58f, 160.65f}, {188.4f, 120.12f}, {205.47f, 83.5f},
                          {188.4f, 49.02f},   {205.47f, 12.4f},   {188.4f, -27.06f}, {205.47f, -60.83f},
                          {188.4f, -97.45f},  {207, -133.71f}};
// Both side walls use the one outline above; these offsets place it for tags 48 and 49.
constexpr Vec2 kRightWallOffset{122, 69};
constexpr Vec2 kLeftWallOffset{-124, 69};

const Points kCupOutlines[] = {
    {{2.8f, 191.82f}, {2.8f, 66.82f}, {44.5f, 1.82f}, {44.5f, 118.82f}, {47.5f, 123.82f}, {50.5f, 118.82f}},
    {{3.22f, 158.5f}, {3.22f, 32.5f}, {44.22f, 0.5f}, {44.22f, 119.5f}, {47.22f, 124.5f}, {50.22f, 119.5f}},
    {{2.63f, 141.27f}, {2.63f, 18.27f}, {43.63f, 1.27f}, {43.63f, 120.27f}, {47, 125.27f}, {50.5f, 120.27f}},
    {{2.49f, 133.05f}, {2, 12.04f}, {44, 2.04f}, {44, 122.04f}, {46.2f, 127.04f}, {48.5f, 122.04f}},
    {{0.94f, 204.29f}, {0.94f, -19}, {42.94f, -19}, {42.94f, 204.3f}, {45.94f, 209.3f}, {48.94f, 204.3f}},
};
// Cups 1..9 take the outlines 1, 2, 3, 4, 5, 4, 3, 2, 1.
constexpr int kCupOutline[kCups] = {0, 1, 2, 3, 4, 3, 2, 1, 0};
// The offsets of cups 6..9 mirror those of cups 4..1 in x, to match the outlines they share: cups
// 3 and 7 both take the third outline, at -15.65 and 15.65. A change to one cup of a pair needs
// the same change in the other to keep the board even.
constexpr Vec2 kCupOffsets[kCups] = {{-15.65f, -55.21f}, {-16.65f, -44.21f}, {-15.65f, -40.21f},
                                     {-15.65f, -39.21f}, {-13.1f, -78.04f},  {15.65f, -39.21f},
                                     {15.65f, -40.21f},  {16.65f, -44.21f},  {15.65f, -55.21f}};

constexpr float kFlipperTurn = 180;
constexpr float kFlipperSeconds = 3.5f;
constexpr float kSpinnerTurn = 720;
constexpr float kSpinnerSeconds = 4;
constexpr float kCarrierRun = 348;
constexpr float kCarrierSeconds = 1.5f;

// The node's scale as the world sees it.
Vec2 worldScale(const engine::Node* node) {
    Vec2 scale{1, 1};
    // Multiplies the scales from the node up to the root: 0.5 under a parent at 2 gives 1. Signs
    // are kept, so a negative scale mirrors an outline. Rotation plays no part.
    for (; node; node = node->getParent())
        scale = {scale.x * node->getScaleX(), scale.y * node->getScaleY()};
    return scale;
}

Points scaled(const Points& points, Vec2 scale) {
    Points out;
    out.reserve(points.size());
    for (Vec2 p : points)
        out.emplace_back(p.x * scale.x, p.y * scale.y);
    return out;
}

// A circle has a single radius, so the two axes are averaged, without their signs: {-1, 0.5} gives
// 0.75, where a plain mean would give -0.25.
float meanScale(Vec2 scale) {
    return (std::abs(scale.x) + std::abs(scale.y)) / 2;
}

// The absolute values keep the size of a mirrored node positive. Outlines go through scaled
// instead, where the sign is wanted.
engine::Size scaledSize(const engine::Node* node, float share) {
    const Vec2 scale = worldScale(node);
    const engine::Size size = node->getContentSize();
    return {size.width * std::abs(scale.x) * share, size.height * std::abs(scale.y) * share};
}

// A fixed body that reports its contacts with the ball.
void attach(engine::Node* node, engine::PhysicsBody* body) {
    body->setDynamic(false);
    body->setContactTestBitmask(kContactMask);
    node->setPhysicsBody(body);
}

// For nodes the board is expected to have: a missing one is logged, and the callers go on without
// it.
engine::Node* found(engine::Node* board, const std::string& path) {
    engine::Node* node = board->findChild(path);
    if (!node)
        engine::log("jackpot", "the board has no %s", path.c_str());
    return node;
}

void buildPegs(engine::Node* board) {
    for (int k = 1; k <= kPegs; ++k) {
        engine::Node* peg = found(board, pegPath(k));
        if (!peg)
            continue;
        // A peg 40 wide at world scale 0.5 gets a radius of 40 / 2 * 0.6 * 0.5 = 6.
        const float radius = peg->getContentSize().width / 2 * kPegShare * meanScale(worldScale(peg));
        attach(peg, engine::PhysicsBody::createCircle(radius, kWall));
        // A glow is optional, so its absence is not logged. It starts out hidden.
        if (engine::Node* glow = board->findChild(glowPath(k)))
            glow->setVisible(false);
    }
}

engine::PhysicsBody* chain(engine::Node* node, const Points& points, const engine::PhysicsMaterial& material,
                           float border, Vec2 offset = {}) {
    return engine::PhysicsBody::createEdgeChain(scaled(points, worldScale(node)), material, border, offset);
}

// The tag decides the shape. Tag 50, the bowl, is the default case, so a tag added after it would
// also become a bowl until it gets a case of its own.
engine::PhysicsBody* obstacleBody(engine::Node* node, int tag) {
    switch (tag) {
        case 43:
        case 44:
            return engine::PhysicsBody::createEdgePolygon(scaled(kFlipper, worldScale(node)), kWall,
                                                          kEdgeBorder);
        case 45:
            return engine::PhysicsBody::createEdgeBox(scaledSize(node, kBoxShare), kWall, kEdgeBorder);
        case 46:
            return chain(node, kFrame, kWall, kThinBorder);
        case 47:
            return engine::PhysicsBody::createBox(scaledSize(node, 1), kWall);
        case 48:
            return chain(node, kSideWall, kWall, kEdgeBorder, kRightWallOffset);
        case 49:
            return chain(node, kSideWall, kWall, kEdgeBorder, kLeftWallOffset);
        default:
            return chain(node, kBowl, kDeadWall, kEdgeBorder);
    }
}

void buildObstacles(engine::Node* board) {
    for (int tag = kFirstObstacle; tag <= kLastObstacle; ++tag)
        if (engine::Node* node = found(board, obstaclePath(tag)))
            attach(node, obstacleBody(node, tag));
}

void buildCups(engine::Node* board) {
    for (int k = 0; k < kCups; ++k)
        if (engine::Node* cup = found(board, cupPath(k + 1)))
            attach(cup, chain(cup, kCupOutlines[kCupOutline[k]], kWall, kEdgeBorder, kCupOffsets[k]));
}

engine::PhysicsBody* buildBall(engine::Node* board) {
    engine::Node* ball = found(board, kBallName);
    if (!ball)
        return nullptr;
    const float radius = ball->getContentSize().width / 2 * kBallShare * meanScale(worldScale(ball));
    // The ball does not go through attach, which would fix it in place.
    auto* body = engine::PhysicsBody::createCircle(radius, kBallMaterial);
    body->setMass(kBallMass);
    body->setContactTestBitmask(kContactMask);
    // Gravity stays off so that the ball waits where the layout puts it; the returned body is the
    // caller's handle for releasing it.
    body->setGravityEnable(false);
    body->setRotationEnable(false);
    ball->setPhysicsBody(body);
    return body;
}

// Turns by `degrees` and back, each way in `seconds` through the ease, for ever.
template <typename Ease>
void turnForever(engine::Node* node, float degrees, float seconds) {
    // The two turns are equal and opposite, so each round ends at the starting angle and nothing
    // drifts. Each half has its own ease and slows down before it reverses. A flipper's round
    // takes 3.5 + 3.5 = 7 seconds.
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create({Ease::create(engine::RotateBy::create(seconds, degrees)),
                                  Ease::create(engine::RotateBy::create(seconds, -degrees))})));
}

}  // namespace

std::string pegPath(int k) {
    return "pegs/dot_" + std::to_string(k);
}

std::string glowPath(int k) {
    return "glows/dot_" + std::to_string(k);
}

std::string cupPath(int k) {
    return "cups/panel_" + std::to_string(k);
}

std::string obstaclePath(int tag) {
    return "obstacles/obstacle_" + std::to_string(tag);
}

engine::PhysicsBody* build(engine::Node* board) {
    buildPegs(board);
    buildObstacles(board);
    buildCups(board);
    return buildBall(board);
}

void startMotions(engine::Node* board) {
    // build logs missing obstacles, so here they are passed over silently.
    for (int tag : {43, 44})
        if (engine::Node* flipper = board->findChild(obstaclePath(tag)))
            turnForever<engine::EaseCubicInOut>(flipper, kFlipperTurn, kFlipperSeconds);
    if (engine::Node* spinner = board->findChild(obstaclePath(45)))
        turnForever<engine::EaseSineInOut>(spinner, kSpinnerTurn, kSpinnerSeconds);
    // The carrier gets no body from build. Without an ease it moves at an even 348 / 1.5 = 232
    // units a second, and a round takes 3 seconds.
    if (engine::Node* carrier = board->findChild(kCarrierName))
        carrier->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::MoveBy::create(kCarrierSeconds, {kCarrierRun, 0}),
                                      engine::MoveBy::create(kCarrierSeconds, {-kCarrierRun, 0})})));
}

}  // namespace jackpot_board
