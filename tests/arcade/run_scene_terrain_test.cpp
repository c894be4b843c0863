/*
 * Checks the numbers behind the ground of a run: where the pieces of a floor are drawn and how
 * wide it is, and which box the physics body of each ground kind covers. The plans are plain
 * values, while the bodies are measured through the corner points of their shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arcade/run/RunTerrain.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "support/GameTest.h"

using engine::PhysicsBody;
using engine::Rect;

namespace {

// The box a body's one shape spans, in the body's space.
Rect spanOf(PhysicsBody* body) {
    engine::RefPtr<PhysicsBody> keep(body);
    const auto& core = body->getShapes().at(0).core;
    // Starting from the first corner and not from 0 matters for boxes away from the origin: the
    // water's top edge is at -22.5 and would otherwise read as 0.
    float minX = core[0].x, maxX = core[0].x, minY = core[0].y, maxY = core[0].y;
    for (const auto& p : core) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

using RunSceneTerrainTest = GameTest;

TEST_F(RunSceneTerrainTest, ANumberedFloorIsDrawnFromSixPiecesOn) {
    struct Row {
        int count, width;
        size_t pieces;
    };
    // Above zero the width is 547 a piece plus 277, so 6 gives 3282 + 277 = 3559. A count of 3 has
    // a width but no pieces.
    for (const Row& row : std::vector<Row>{{0, 454, 0}, {3, 1918, 0}, {6, 3559, 6}}) {
        RunFloorPlan plan = planRunFloor(row.count, 0, 300);
        EXPECT_EQ(plan.width, row.width) << row.count;
        EXPECT_EQ(plan.pieceX.size(), row.pieces) << row.count;
    }
    RunFloorPlan six = planRunFloor(6, 0, 0);
    EXPECT_FLOAT_EQ(six.pieceX.front(), 138);
    EXPECT_FLOAT_EQ(six.pieceX.back(), 547 * 5 + 138);
    EXPECT_FLOAT_EQ(six.endX, 547 * 6 + 138);
}

TEST_F(RunSceneTerrainTest, AFloorToAnXStretchesItsLastPiece) {
    // The width is 1500 - 500 = 1000. Taking off 277 leaves 723, too little for two full pieces,
    // so one piece is stretched over it and ends at 138 + 723 = 861.
    RunFloorPlan plan = planRunFloor(0, 1500, 500);
    EXPECT_EQ(plan.width, 1000);
    ASSERT_EQ(plan.pieceX.size(), 1u);
    EXPECT_FLOAT_EQ(plan.lastPieceScale, 723.0f / 547);
    EXPECT_FLOAT_EQ(plan.endX, 861);

    // A long last stretch makes a piece of its own.
    RunFloorPlan longer = planRunFloor(0, 277 + 547 + 300, 0);
    EXPECT_EQ(longer.pieceX.size(), 2u);
    EXPECT_FLOAT_EQ(longer.lastPieceScale, 300.0f / 547);

    // 823 - 277 = 546, one short of a full piece: nothing is drawn, but the width stays.
    EXPECT_TRUE(planRunFloor(0, 823, 0).pieceX.empty());
    EXPECT_EQ(planRunFloor(0, 823, 0).width, 823);
}

TEST_F(RunSceneTerrainTest, GroundBodiesHangBelowTheirNodes) {
    struct Row {
        std::string what;
        PhysicsBody* body;
        Rect span;
    };
    // A scale moves a floor's box without widening it: at 2 its centre goes from 227 to 454, so it
    // spans 227 to 681. A platform of 2 is 483 wide around x = 250.
    const std::vector<Row> rows = {
        {"floor", createRunFloorBody(454, 1), Rect(0, -115, 454, 115)},
        {"scaled floor", createRunFloorBody(454, 2), Rect(227, -115, 454, 115)},
        {"platform", createRunPlatformBody(2),
         Rect(96 * 2 + 58 - (192 * 2 + 99) / 2.0f, -43, 192 * 2 + 99, 43)},
        {"slippy", createRunSlippyBody(1), Rect(65 + 114 - (130 + 212) / 2.0f, -43, 130 + 212, 43)},
        {"water", createRunWaterBody(1), Rect(80 - 80.5f, -67.5f, 161, 45)},
    };
    for (const Row& row : rows) {
        Rect got = spanOf(row.body);
        EXPECT_NEAR(got.minX(), row.span.minX(), 1e-3) << row.what;
        EXPECT_NEAR(got.minY(), row.span.minY(), 1e-3) << row.what;
        EXPECT_NEAR(got.size.width, row.span.size.width, 1e-3) << row.what;
        EXPECT_NEAR(got.size.height, row.span.size.height, 1e-3) << row.what;
    }
}

}  // namespace
