#pragma once

#include <array>
#include <string>

#include "app/FramedPopup.h"
#include "engine/ui/ScrollView.h"

class LayerMultiReward;

// The farm pass: a season of 200 player levels in 20 steps of 10; each step passed opens a free
// reward (where the step has one) and, once the season's VIP row is bought, a VIP reward. The static
// operations are the pass's rules over its saved values; the layer shows the track and claims.
class LayerFarmPass : public FramedPopup {
  public:
    static constexpr int kSteps = 20;
    static constexpr int kSeasonLevels = 200;
    static constexpr int kStepLevels = 10;
    static constexpr int kFirstLevel = 36;
    static constexpr int kProduct = 29;
    static constexpr int kNameSlot = 991;

    // GameItem per step, -1 for none; every reward is one unit.
    static constexpr std::array<int, kSteps> noramlRewards = {3, -1, 4, -1, 6, -1, 5, -1, 3, -1,
                                                              4, -1, 5, -1, 6, -1, 3, 6,  1, 0};
    static constexpr std::array<int, kSteps> vipRewards = {3, 5, 4, 4, 6, 0, 5, 2, 3, 3,
                                                           4, 1, 5, 4, 6, 5, 3, 6, 1, 0};

    // The pass exists from level 36.
    static bool canAutoShow();
    // The season's 200 levels are all won: the end-of-season popup is due.
    static bool canShowRewards();
    // The player's level less the season's first level ("O"), and the steps passed ("n", O / 10).
    static int levelOffset();
    static int reachedSteps();
    // 0..10 levels won within the current step, as the progress labels show it.
    static int stepProgress();

    static int seasonIndex();
    static void setSeasonIndex(int season);
    static int freeClaimed();
    static void setFreeClaimed(int index);
    static int vipClaimed();
    static void setVipClaimed(int index);
    static bool isVip();
    // Buys the VIP row of the current season (the purchase of product 29).
    static void setVip();
    // What a tap on a button that buys the VIP row costs, as its caption reads.
    static std::string priceCaption();
    static bool isSeasonFinished();
    static void setSeasonFinished(bool finished);

    static bool hasUnclaimed(bool anyVip);
    static int claimableCount();
    // Grants every reward passed and not yet claimed and records the claim, in one step; the popup,
    // when given, is told what was granted so that it can show it.
    static bool claimAll(LayerMultiReward* popup);
    // When the finished season was handed over, the next one starts with both rows unclaimed.
    static void startNextSeasonIfFinished();

    // A looped light of the pass's skeletons ("<skeleton>.skel" with its atlas).
    static engine::Node* createLight(const std::string& skeleton, const std::string& animation, float scale);
    // The icon of a step's reward in a cell of the track or of the VIP offer.
    static void addStepIcon(engine::Node* cell, int item, engine::Vec2 at);

    static LayerFarmPass* create() { return engine::createRef<LayerFarmPass>(); }
    bool init() override;
    void refreshDisplay();

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void buildRows();
    void refreshRow(int step, int reached, int freeIndex, int vipIndex, bool vip);
    void claim();
    void close();

    engine::ui::ScrollView* list_ = nullptr;
    std::array<engine::Node*, kSteps> rows_{};
};
