#pragma once

// Plugs the Asia journey into the game: its activity, its dice as a reward item, its screens and its
// packs.
void registerAsiaJourney();
