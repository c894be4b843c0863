#pragma once

#include <array>

// The screen of one of the map's buildings 0..6, opened while the traveller stands on its cell: dice
// rolled here raise its progress to 60, which pays its coin prize and, inside the hour after the
// traveller arrived, its three rewards.
class LayerAsiaJourneyBoard {
  public:
    static constexpr int kNameSlot = 1863;

    // Three rewards a building, for buildings 0..6 at building × 3 + 0, 1, 2.
    static const std::array<int, 21> rewardItems;
    static const std::array<int, 21> rewardCounts;

    // The building whose screen is open, always 0..6.
    static int buildingIndex() { return s_buildingIndex; }
    static void setBuildingIndex(int building);

  private:
    static inline int s_buildingIndex = 0;
};
