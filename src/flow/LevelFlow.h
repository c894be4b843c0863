#pragma once

// Hands the level flow to the rest of the game: the first scene to start-up, the level-start popup
// to the layer registry, the level dialogs to the card table and the HUD. Called once with the other
// subsystems' registrations.
void registerLevelFlow();
