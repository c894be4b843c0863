#pragma once

// Wires the merge game's season screens into the rest of the game: the season intro among the home
// scene's automatic popups, and the boss pass on the purchase road.
void registerMergeSeasonScreens();
