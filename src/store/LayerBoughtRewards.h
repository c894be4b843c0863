#pragma once

#include <string>
#include <vector>

#include "app/LayerPopup.h"
#include "play/HudLinks.h"

// The shape of the sale events' purchase-complete popups: the rewards a purchase has granted, one
// reward frame in each of the panel's "reward<i>" holders, under a title that says they are in, and a
// close button.
class LayerBoughtRewards : public LayerPopup {
  protected:
    // Text 17 ("Your rewards are in!") unless the sale has a title of its own.
    static constexpr int kRewardsInTextId = 17;
    bool initRewards(const std::string& layoutFile, const std::vector<ShownReward>& rewards,
                     int titleTextId = kRewardsInTextId);

  private:
    void onButton(int action) override;
};
