#pragma once

// Puts the tournament and the car race into the activity, layer and home-feature registries.
void registerSeasonalContests();
