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
    bool initRewards(const std::string& layoutFile, const std::vector<ShownReward>& rewards);

  private:
    void onButton(int action) override;
};
