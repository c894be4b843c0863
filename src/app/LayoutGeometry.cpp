/*
 * Pure position arithmetic for rows of slots and for curve control points, plus one process-wide
 * flag for the wide layout, which is false at start and after a reset.
 */
#include "app/LayoutGeometry.h"

#include "app/ProcessState.h"

namespace {
bool wideLayout = false;
[[maybe_unused]] const bool registered = ProcessState::registerReset([] { wideLayout = false; });

// Rotating the path by ±90° and scaling by the distance is the same as swapping its components.
engine::Vec2 pushedSideways(engine::Vec2 from, engine::Vec2 to, float along, float aside, float turn) {
    // For a path of (100, 0), along 0.5 and aside 0.2, turn 1 gives from + (50, -20) and turn -1
    // gives from + (50, 20).
    const engine::Vec2 path = to - from;
    const engine::Vec2 side(turn * path.y, -turn * path.x);
    return from + path * along + side * aside;
}
}  // namespace

engine::Vec2 rowSlotPosition(engine::Vec2 centre, int index, int count, int spacing) {
    switch (count) {
        case 1:
            return centre;
        case 2:
            return {centre.x + (index == 0 ? -(spacing / 2) : spacing / 2), centre.y};
        case 3:
            return {centre.x + spacing * (index - 1), centre.y};
        default:
            // Centres the row: 4 slots with spacing 100 sit at -150, -50, 50 and 150 from the
            // centre. The halves are whole-number divisions.
            return {centre.x + spacing + spacing * index - spacing / 2 - spacing * count / 2, centre.y};
    }
}

engine::Vec2 curveControlPoint(engine::Vec2 from, engine::Vec2 to, float along, float aside) {
    return pushedSideways(from, to, along, aside, 1);
}

engine::Vec2 curveControlPointLeft(engine::Vec2 from, engine::Vec2 to, float along, float aside) {
    return pushedSideways(from, to, along, aside, -1);
}

bool isWideLayout() {
    return wideLayout;
}
void setWideLayout(bool wide) {
    wideLayout = wide;
}
