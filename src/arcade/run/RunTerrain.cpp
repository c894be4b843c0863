/*
 * Works out floor art and ground bodies from plain numbers, without touching the scene.
 */
#include "arcade/run/RunTerrain.h"

using engine::PhysicsBody;

namespace {

constexpr int kFloorCap = 277;
constexpr float kPieceStart = 138;
// A numbered floor shorter than this carries its own art.
constexpr int kDrawnCount = 6;
// A floor running to an x shorter than this has no art.
constexpr int kShortestDrawn = 824;

}  // namespace

RunFloorPlan planRunFloor(int count, int end, float nodeX) {
    const int piece = static_cast<int>(kFloorPieceWidth);
    RunFloorPlan plan;
    if (end < 1) {
        // Six pieces give 6 * 547 + 277 = 3559, with the end piece at 3420; a count of 0 gives
        // 454.
        plan.width = count != 0 ? count * piece + kFloorCap : 454;
        if (count < kDrawnCount)
            return plan;
        for (int i = 0; i < count; ++i)
            plan.pieceX.push_back(piece * i + kPieceStart);
        plan.endX = piece * count + kPieceStart;
        return plan;
    }
    plan.width = static_cast<int>(end - nodeX);
    if (plan.width < kShortestDrawn)
        return plan;
    // The last piece is stretched or squeezed to take up the remainder, staying between 273 and
    // 819 wide. A width of 2000 leaves 1723, or 3 pieces and 82 over, so the last is 629 wide and
    // the end piece sits at 1861. A width of 1700 leaves 329 over, enough for a third piece of its
    // own.
    int rest = (plan.width - kFloorCap) % piece;
    int whole = (plan.width - kFloorCap) / piece;
    int pieces = rest > 272 ? whole + 1 : whole;
    int last = rest >= 273 ? rest : rest + piece;
    for (int i = 0; i < pieces; ++i)
        plan.pieceX.push_back(piece * i + kPieceStart);
    plan.lastPieceScale = last / kFloorPieceWidth;
    plan.endX = piece * (pieces - 1) + kPieceStart + last;
    return plan;
}

PhysicsBody* createRunFloorBody(int width, float scaleX) {
    // The centre of the scaled floor: width 1000 at scale 1.5 gives 250 + 500 = 750.
    float offsetX = (scaleX - 1) * width * 0.5f + static_cast<float>(width / 2);
    return PhysicsBody::createBox({static_cast<float>(width), 115}, {}, {offsetX, -57.5f});
}

PhysicsBody* createRunPlatformBody(int n) {
    return PhysicsBody::createBox({192.0f * n + 99, 43}, {}, {96.0f * n + 58, -21.5f});
}

PhysicsBody* createRunSlippyBody(int k) {
    return PhysicsBody::createBox({130.0f * k + 212, 43}, {}, {65.0f * k + 114, -21.5f});
}

PhysicsBody* createRunWaterBody(int n) {
    // Centred at -45 and 45 high, the box has its top 22.5 below the node.
    int width = 161 * n;
    return PhysicsBody::createBox({static_cast<float>(width), 45}, {}, {static_cast<float>(width / 2), -45});
}
