#pragma once

#include "engine/Geometry.h"

// Where item `index` of `count` items sits in a horizontal row centred on `centre`, `spacing` units
// apart (integer divisions, as the layouts were measured with them).
engine::Vec2 rowSlotPosition(engine::Vec2 centre, int index, int count, int spacing);

// The control point of a curved flight: the point at fraction `along` of the way, pushed sideways
// by `aside` times the straight distance, to the right of the direction of travel.
engine::Vec2 curveControlPoint(engine::Vec2 from, engine::Vec2 to, float along, float aside);
// The same, pushed to the left.
engine::Vec2 curveControlPointLeft(engine::Vec2 from, engine::Vec2 to, float along, float aside);

// Set at start-up on wide screens: layouts designed 1280 units wide then shift their content 80
// units to the right.
bool isWideLayout();
void setWideLayout(bool wide);
