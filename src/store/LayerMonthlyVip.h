#pragma once

#include <array>
#include <bitset>
#include <string>

#include "app/FramedPopup.h"
#include "engine/ui/ScrollView.h"

class LayerMultiReward;

// The monthly VIP pass: every level won from level 67 on counts, and each 10 open one stage of a free
// track and of a VIP track (bought once a month). Everything starts again when the month changes.
// The static operations are the pass's rules over its saved values; the layer shows both tracks.
class LayerMonthlyVip : public FramedPopup {
  public:
    static constexpr int kStages = 30;
    static constexpr int kFirstLevel = 67;
    static constexpr int kStageLevels = 10;
    static constexpr int kProduct = 19;
    static constexpr int kNameSlot = 1051;
    static constexpr int kAllPerks = 30;

    // GameItem and count per stage.
    static constexpr std::array<int, kStages> noramlRewards = {
        11, 5, 6, 4, 11, 3, 4, 5, 2, 11, 5, 6, 3, 4, 11, 3, 4, 5, 6, 11, 5, 6, 3, 4, 11, 0, 1, 2, 12, 11};
    static constexpr std::array<int, kStages> normalCounts = {1000, 1, 1, 1, 1500, 1, 1, 1, 1, 2000,
                                                              1,    1, 1, 1, 2500, 1, 1, 1, 1, 3000,
                                                              1,    1, 1, 1, 4000, 1, 1, 1, 1, 5000};
    static constexpr std::array<int, kStages> vipRewards = {30, 0, 1,  2,  11, 3, 4, 28, 29, 11,
                                                            5,  6, 27, 26, 11, 3, 4, 28, 29, 11,
                                                            5,  6, 27, 26, 11, 0, 1, 2,  4,  11};
    static constexpr std::array<int, kStages> vipCounts = {5, 5, 5,  5,  20000, 5, 5, 10, 10, 20000,
                                                           5, 5, 15, 15, 20000, 5, 5, 15, 15, 20000,
                                                           5, 5, 35, 35, 20000, 5, 5, 5,  5,  20000};

    // The claimed stages of each track, as saved in "monthly_collected" and "monthly_collected_vip".
    static const std::bitset<kStages>& collected();
    static const std::bitset<kStages>& collectedVip();

    static bool canAutoShow();
    // A level was won: from level 67 it counts.
    static void addFinishedLevel();
    static int finishedLevels();
    static int openStages();
    static bool isVip();
    // The VIP track of this month was bought (the purchase of product 19).
    static void setVip();
    // What a tap on a button that buys the VIP track costs, as its caption reads.
    static std::string priceCaption();
    // The month the saved state belongs to; stored as the current month when not yet set.
    static int monthIndex();
    static int collectableCount();
    static void reset();
    // From level 67, a saved state of another month starts again.
    static void checkMonthChange();

    // Whether the stage of the track is open, not yet claimed and, on the VIP track, bought.
    static bool canClaim(int stage, bool vipTrack);
    // Grants the stage's reward and records the claim, in one step; the popup, when given, is told
    // what was granted. False, and nothing done, when the stage cannot be claimed.
    static bool claimStage(int stage, bool vipTrack, LayerMultiReward* popup);

    static LayerMonthlyVip* create() { return engine::createRef<LayerMonthlyVip>(); }
    bool init() override;
    void refreshDisplay();

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void showHeader(engine::Node* panel, int finished);
    void buildColumns();
    void claim(int stage, bool vipTrack);
    void openRewardList();

    engine::ui::ScrollView* list_ = nullptr;
    std::array<engine::Node*, kStages> columns_{};
};
