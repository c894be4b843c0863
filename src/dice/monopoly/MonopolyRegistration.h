#pragma once

// Wires the monopoly board into the scheduler, the home scene, the level-won dialog and the inventory.
void registerMonopolyBoard();
