#pragma once

// Wires the jigsaw board into the scheduler, the level-won dialog and the purchase road.
void registerJigsawBoard();
