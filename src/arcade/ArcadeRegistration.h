#pragma once

// Wires the arcade mini-games into the activity, home-feature, purchase and reward registries.
void registerArcadeGames();
