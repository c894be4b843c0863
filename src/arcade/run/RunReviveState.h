#pragma once

#include <deque>

#include "engine/Geometry.h"

// Where a revived run restarts: the monkey holder's positions and the track's offsets recorded
// while the monkey ran, pushed in pairs. It lives for the whole program. A fresh run starts it
// again from the first pair, so a revive never lands on a point of an earlier run; a revive reads
// the latest pair and leaves it, so two deaths without running in between restart at the same
// place and the record is never empty.
class RunReviveState {
  public:
    static constexpr engine::Vec2 kFirstPoint{513, 96};
    static constexpr int kFirstOffset = 0;

    // A revive has been bought and the rebuilt run is not yet set up.
    bool reviving = false;

    void push(engine::Vec2 point, int offset);
    engine::Vec2 latestPoint() const { return points_.back(); }
    int latestOffset() const { return offsets_.back(); }
    size_t size() const { return points_.size(); }
    // Back to the first pair alone, for a fresh run.
    void resetToFirst();

  private:
    std::deque<engine::Vec2> points_{kFirstPoint};
    std::deque<int> offsets_{kFirstOffset};
};
