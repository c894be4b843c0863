#pragma once

#include <array>
#include <functional>

namespace engine {
class Node;
}
class LayerGameTable;

// The level-start popup's choices for the next attempt, which the table spends at the level's start:
// one flag per pre-level booster (index = GameItem - 3: light, qualifier, random radio, robot), and
// the booster won by video (3..6, -1 for none). The table clears each flag and the video booster as
// it uses them.
struct LevelStartBoosters {
    static std::array<bool, 4> selectedBoosters;
    static int videoBooster;
};

// Where a won level leaves the table for the level flow. Each hook builds the named dialog for the
// table (and refreshes it); the table adds it to its own parent. Unset hooks show nothing, so a table
// without the level flow ends at the hand-over.
struct LevelEndHandOver {
    using Dialog = std::function<engine::Node*(LayerGameTable&)>;

    // Whether the piggy-bank offer is due: time left, not full, not bought.
    static std::function<bool()> piggyBankOfferDue;
    // The piggy-bank popup, which opens the win dialog when it closes.
    static Dialog createPiggyBankGuide;
    static Dialog createLevelWin;
};
