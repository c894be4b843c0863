/*
 * Builds the grounds, the bridge and the fixed objects of a run level, and plays what they do when
 * touched. Floors, platforms and slippy strips only need a body, so they use placeGround, while
 * the others can be found from their tagged node and answer calls. The pendulum and the turtle
 * also deal with the monkey: one frees it after a swing, the other remembers it for the ride.
 */
#include "arcade/run/RunTerrainObjects.h"

#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "arcade/run/NodeMonkey.h"
#include "arcade/run/RunTerrain.h"
#include "engine/Actions.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"

using engine::Node;
using engine::PhysicsBody;
using engine::Vec2;

namespace {
constexpr const char* kFloorPiece = "define/pe/iter_compile.png";
constexpr const char* kFloorEnd = "define/pe/iter_rocket.png";
constexpr const char* kPlatformPiece = "define/pe/iter_club.png";
constexpr const char* kPlatformEnd = "define/pe/iter_rice.png";
constexpr const char* kWaterTile = "define/pe/iter_carve.png";
constexpr const char* kPlank = "define/pe/iter_member.png";
// Platforms and numbered floors shorter than these carry their art in the layout.
constexpr int kDrawnPlatform = 6;
constexpr float kWaterTileWidth = 161;
constexpr float kPlankStep = 48;
constexpr Vec2 kPadOffset{0, 41};
}  // namespace

void NodeRunFloor::bind(Node* layout, LayerRunGame* game, int count, int end) {
    const RunFloorPlan plan = planRunFloor(count, end, layout->getPositionX());
    for (size_t i = 0; i < plan.pieceX.size(); ++i) {
        engine::Sprite* piece = addRunSprite(layout, kFloorPiece, {plan.pieceX[i], 0}, {0, 1});
        // Only the last piece absorbs the leftover width; the plan leaves its scale at 1 for
        // numbered floors.
        if (i + 1 == plan.pieceX.size())
            piece->setScaleX(plan.lastPieceScale);
    }
    if (!plan.pieceX.empty())
        addRunSprite(layout, kFloorEnd, {plan.endX, 0}, {0, 1});
    placeGround(layout, game, RunTag::Floor, createRunFloorBody(plan.width, layout->getScaleX()));
}

void NodeRunPlatform::bind(Node* layout, LayerRunGame* game, int n) {
    if (n >= kDrawnPlatform) {
        // With n = 6 the five pieces start at 245, 437 and so on to 1013, and the end piece
        // follows at 1205, one step of 192 further.
        for (int i = 1; i < n; ++i)
            addRunSprite(layout, kPlatformPiece, {245.0f + 192 * (i - 1), -17}, {0, 0.5f});
        addRunSprite(layout, kPlatformEnd, {192.0f * n + 53, -18.12f}, {0, 0.5f});
    }
    placeGround(layout, game, RunTag::Platform, createRunPlatformBody(n));
}

void NodeRunSlippy::bind(Node* layout, LayerRunGame* game, int k) {
    placeGround(layout, game, RunTag::Slippy, createRunSlippyBody(k));
}

void NodeRunWater::bind(Node* layout, LayerRunGame* game, int n) {
    // Starts at 1, leaving the first 161 units without an added tile. With n = 3 the tiles are
    // centred at 241.5 and 402.5, over a body 483 wide.
    for (int i = 1; i < n; ++i)
        addRunSprite(layout, kWaterTile, {kWaterTileWidth * i + kWaterTileWidth / 2, -45});
    place(layout, game, 5579, RunTag::Water, createRunWaterBody(n));
}

void NodeRunDropBridge::bind(Node* layout, LayerRunGame* game, int n) {
    layout_ = layout;
    game_ = game;
    // Has to precede the planks and this object, which become children of the same node.
    layout->removeAllChildren();
    for (int i = 0; i < n; ++i) {
        engine::Sprite* plank = addRunSprite(layout, kPlank, {kPlankStep * i + 24, -15.5f});
        // Boxes 50 wide at steps of 48 overlap by 2, leaving no gap between planks. With n = 1 the
        // single plank is the last one.
        attachRunBody(plank, PhysicsBody::createBox({50, 31}, {}, {0, -3}),
                      i + 1 == n ? RunTag::LastPlank : RunTag::Plank, false);
    }
    layout->addChild(this, 0, nameFromTable(5587));
}

void NodeRunDropBridge::onPlankLanded(Node* plank) {
    // Only the picture is hidden: the plank keeps its body, and a copy without one does the
    // falling. Both are children of the layout node, so the position carries over unchanged.
    plank->setVisible(false);
    engine::Sprite* falling = addRunSprite(layout_, kPlank, plank->getPosition());
    falling->runAction(engine::Sequence::create({
        engine::DelayTime::create(0.07f),
        engine::EaseSineIn::create(engine::MoveBy::create(1.3f, {0, -720})),
        engine::RemoveSelf::create(),
    }));
}

void NodeRunTrigger::bind(Node* layout, LayerRunGame* game) {
    place(layout, game, 5589, RunTag::Trigger, PhysicsBody::createBox(layout->getContentSize()));
}

void NodeRunMushroom::bind(Node* layout, LayerRunGame* game) {
    place(layout, game, 5583, RunTag::Mushroom, PhysicsBody::createBox({150, 50}, {}, kPadOffset));
    timeline_ = playLayoutTimeline(layout, nameFromTable(5685), 0, 0, true);
}

// Restarts from frame 0 without looping on each bounce; without a timeline it does nothing.
void NodeRunMushroom::bounce() {
    if (timeline_)
        timeline_->gotoFrameAndPlay(0, 1, false);
}

void NodeWaterColumn::bind(Node* layout, LayerRunGame* game) {
    layout_ = layout;
    const engine::Size size = placeholderSize();
    // Comes after the size is read from the placeholder and before place, since it would remove
    // this object as well.
    layout->removeAllChildren();
    place(layout, game, 5595, RunTag::WaterColumn, PhysicsBody::createBox(size, {}, kPadOffset));
    addRunSkeleton(layout, "wor_wizard/wor_complain/water_cloumn", "animation", true);
}

// The body and tag go on the hit node inside the arm, so they swing with it, and layout_ ends up
// as that node. If either node is missing, the object is never placed and gets no calls through a
// tag.
void NodeRunPendulum::bind(Node* layout, LayerRunGame* game) {
    arm_ = layout->getChildByName(nameFromTable(5688));
    hit_ = arm_ ? arm_->getChildByName(nameFromTable(98)) : nullptr;
    if (!hit_)
        return;
    const engine::Size size = hit_->getContentSize();
    place(hit_, game, 5592, RunTag::Pendulum, PhysicsBody::createBox({size.width / 2, size.height}));
    showHanging(false);
}

void NodeRunPendulum::showHanging(bool shown) {
    for (int slot : {5690, 5691})
        if (Node* picture = arm_->getChildByName(nameFromTable(slot)))
            picture->setVisible(shown);
}

void NodeRunPendulum::onHit(NodeMonkey* monkey) {
    showHanging(true);
    // Drops the Pendulum tag, so later contacts with this node are no longer looked up as the
    // pendulum.
    hit_->setTag(0);
    arm_->runAction(engine::Sequence::create({
        engine::RotateBy::create(0.8f, -100),
        engine::CallFunc::create([this, monkey] {
            showHanging(false);
            // The monkey is let go only when the 0.8 second swing ends, so it has to exist until
            // then.
            monkey->setCaught(false);
        }),
    }));
}

void NodeTurtle::bind(Node* layout, LayerRunGame* game) {
    layout_ = layout;
    const engine::Size size = placeholderSize();
    if (Node* sizing = placeholder())
        sizing->setVisible(false);
    place(layout, game, 5594, RunTag::Turtle, PhysicsBody::createBox({size.width, size.height / 2}), false,
          true);
    addRunSkeleton(layout, "wor_wizard/wor_quickly/tortoise", "animation", true);
}

// The first hit starts the ride, about 502 units per second to the right. Later hits are ignored,
// as another MoveBy would add to the speed.
void NodeTurtle::onHit(NodeMonkey* monkey) {
    if (monkey_)
        return;
    monkey_ = monkey;
    layout_->runAction(engine::MoveBy::create(57.33334f, {28809, 0}));
}

// Stops the ride wherever it has got to. The body is switched off only if a monkey had been on the
// turtle, and shortly after the call rather than within it.
void NodeTurtle::onGround() {
    layout_->stopAllActions();
    if (!monkey_)
        return;
    PhysicsBody* body = layout_->getPhysicsBody();
    callAfterDelay(
        this,
        [body] {
            if (body)
                body->setEnabled(false);
        },
        0.01f);
}
