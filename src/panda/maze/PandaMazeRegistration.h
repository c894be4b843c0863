#pragma once

// Plugs the panda maze into the game: its activity, home icon, level-won panel and guide, the
// owners of its reward items and the handlers of its products.
void registerPandaMaze();
