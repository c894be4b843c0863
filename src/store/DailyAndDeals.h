#pragma once

// Registers the flower sale and wonder deals (activities, home icons, automatic popups, their
// layers and products). The daily reward and free coins are not activities: the home scene uses
// LayerDailyReward, NodeFreeCoinsIcon and LayerFreeCoinsReward directly.
void registerDailyAndDeals();
