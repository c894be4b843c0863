#pragma once

#include <string>

// The activity names --help lists beside their numbers.
std::string activityName(int type);
std::string activityList();
// Grants a run of the activity, as the scheduler does when it starts one; says which and how long.
std::string startActivity(int type);

// The merge game is no scheduler activity: --activity merge raises the level to the season's least
// and starts the season; says how long it runs.
inline constexpr const char* kMergeActivity = "merge";
std::string startMergeSeason();

// Puts the player at level N as the game saves it once the levels before N are won: the level, and
// the guides those levels showed as seen (each booster's at its unlock level, the level quest's once
// it unlocks).
void startAtLevel(int level);
