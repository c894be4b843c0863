/*
 * Collects reset callbacks and runs them in the order they were registered.
 */
#include "app/ProcessState.h"

#include <vector>

namespace {
std::vector<ProcessState::Reset>& resets() {
    // Built on first use, so static initialisers elsewhere can register.
    static std::vector<ProcessState::Reset> list;
    return list;
}
}  // namespace

bool ProcessState::registerReset(Reset reset) {
    resets().push_back(std::move(reset));
    return true;
}

void ProcessState::resetAll() {
    for (auto& reset : resets())
        reset();
}
