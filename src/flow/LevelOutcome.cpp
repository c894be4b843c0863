#include "flow/LevelOutcome.h"

namespace {
LevelOutcome::Observer& observer() {
    static LevelOutcome::Observer listening;
    return listening;
}
}  // namespace

void LevelOutcome::setObserver(Observer listening) {
    observer() = std::move(listening);
}

void LevelOutcome::reportWon(int level, int stars) {
    if (observer().won)
        observer().won(level, stars);
}

void LevelOutcome::reportLost(int level) {
    if (observer().lost)
        observer().lost(level);
}
