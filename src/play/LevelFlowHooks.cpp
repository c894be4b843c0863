#include "play/LevelFlowHooks.h"

#include "app/ProcessState.h"

std::array<bool, 4> LevelStartBoosters::selectedBoosters{};
int LevelStartBoosters::videoBooster = -1;

std::function<bool()> LevelEndHandOver::piggyBankOfferDue;
LevelEndHandOver::Dialog LevelEndHandOver::createPiggyBankGuide;
LevelEndHandOver::Dialog LevelEndHandOver::createLevelWin;

namespace {
// The choices are process state; the hand-over hooks are wiring and survive a relaunch.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    LevelStartBoosters::selectedBoosters.fill(false);
    LevelStartBoosters::videoBooster = -1;
});
}  // namespace
