#pragma once

// Plugs the jackpot ball drop (activity 5) into the home scene, the level-won dialog and the
// inventory's reward road.
void registerJackpotDrop();
