#pragma once

// Plugs the decorate-home event into the game: its activity (run, home icon, level-won row and
// guide), the owner of its tickets, its ticket counter on the level HUD and its products.
void registerDecorateHome();
