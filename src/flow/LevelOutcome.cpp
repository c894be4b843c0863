/*
 * Keeps one process-wide observer and passes each level result to it after asking for a save
 * backup.
 */
#include "flow/LevelOutcome.h"

#include "engine/SettingsStore.h"

namespace {
LevelOutcome::Observer& observer() {
    // Built on first use, so it exists whichever caller comes first.
    static LevelOutcome::Observer listening;
    return listening;
}
}  // namespace

void LevelOutcome::setObserver(Observer listening) {
    observer() = std::move(listening);
}

void LevelOutcome::reportWon(int level, int stars) {
    engine::SettingsStore::instance().requestBackup();
    if (observer().won)
        observer().won(level, stars);
}

void LevelOutcome::reportLost(int level) {
    engine::SettingsStore::instance().requestBackup();
    if (observer().lost)
        observer().lost(level);
}
