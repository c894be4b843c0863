#pragma once

// Wires the farm pass, the monthly VIP pass and the piggy bank into the game: their popups for the
// home scene, their products for the purchase road and the piggy bank's drop after a won level.
void registerPassesAndPiggyBank();
