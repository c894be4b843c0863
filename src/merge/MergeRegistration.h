#pragma once

// Wires the merge game into the rest of the game: the reward items it owns, the rewarded videos it
// books and what the guide asks of it.
void registerMerge();
