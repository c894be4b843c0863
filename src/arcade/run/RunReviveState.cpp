/*
 * Changes points and offsets together, so the latest of each always form a pair.
 */
#include "arcade/run/RunReviveState.h"

void RunReviveState::push(engine::Vec2 point, int offset) {
    points_.push_back(point);
    offsets_.push_back(offset);
}

void RunReviveState::resetToFirst() {
    points_.assign(1, kFirstPoint);
    offsets_.assign(1, kFirstOffset);
}
