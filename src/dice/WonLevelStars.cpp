#include "dice/WonLevelStars.h"

#include <algorithm>

#include "app/ProcessState.h"
#include "flow/LayerLevelWin.h"
#include "play/ItemLevelScore.h"

WonLevelStars::WonLevelStars() {
    // The count of wins starts again with the process.
    ProcessState::registerReset([this] { creditedWin_ = 0; });
}

int WonLevelStars::take() {
    if (LayerLevelWin::winsRecorded == creditedWin_)
        return 0;
    creditedWin_ = LayerLevelWin::winsRecorded;
    return std::clamp(ItemLevelScore::stars(), 0, 3);
}
