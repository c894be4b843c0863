#pragma once

// Wires dream dash into the game: its activity, automatic popup, screens, dice and packs.
void registerDreamDash();
