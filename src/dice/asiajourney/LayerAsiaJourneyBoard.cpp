#include "dice/asiajourney/LayerAsiaJourneyBoard.h"

#include <algorithm>

#include "dice/asiajourney/AsiaJourneyManager.h"

// Buildings 0, 2, 4, 6 pay GameItem 1, 3 dice and booster 3 or 5; buildings 1, 3, 5 GameItem 0, 3 dice
// and booster 4 or 6.
const std::array<int, 21> LayerAsiaJourneyBoard::rewardItems = {1, 32, 3,  0, 32, 4,  1, 32, 5,  0, 32,
                                                                6, 1,  32, 3, 0,  32, 4, 1,  32, 5};
const std::array<int, 21> LayerAsiaJourneyBoard::rewardCounts = {1, 3, 1, 1, 3, 1, 1, 3, 1, 1, 3,
                                                                 1, 1, 3, 1, 1, 3, 1, 1, 3, 1};

void LayerAsiaJourneyBoard::setBuildingIndex(int building) {
    s_buildingIndex = std::clamp(building, 0, AsiaJourneyManager::kMapBuildings - 1);
}
