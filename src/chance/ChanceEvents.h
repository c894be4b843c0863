#pragma once

// Registers the chance events (egg smash, treasure express and the wheels below) and the watch-video
// coin offer with the registries of the game.
void registerChanceEvents();
// The wheels among them: the super roulette, the wish wheel and the treasure wheel sale.
void registerWheelEvents();
