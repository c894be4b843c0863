#pragma once

#include <array>
#include <cstdint>

#include "app/FramedPopup.h"

// The plane reward track: the season's plane count climbs 29 fixed steps, then an endless tail that
// repeats the last eight rewards with a need 1000 planes higher each step. Steps are claimed one at a
// time, in order, and never spend planes. The popup shows the next four steps.
class LayerMergeLevelRewards : public FramedPopup {
  public:
    static constexpr int kSteps = 29;
    static constexpr int kTailFirstRow = 21;
    static constexpr int kTailRows = 8;
    static constexpr int kCells = 4;

    static constexpr std::array<int, kSteps> rewardItems = {45, 48, 42, 11, 45, 11, 45, 48, 41, 11,
                                                            45, 11, 45, 48, 43, 11, 45, 11, 46, 48,
                                                            41, 11, 46, 11, 48, 11, 41, 11, 46};
    static constexpr std::array<int, kSteps> rewardItemsCounts = {
        2,    10, 1,    4000, 2,  5000, 3,    15, 1,     5000, 3,     6000, 4,     20, 1,
        6000, 4,  8000, 1,    30, 1,    8000, 1,  10000, 40,   10000, 2,    10000, 2};
    static constexpr std::array<int, kSteps> rewardPlaneNeeds = {
        80,   120,  180,  240,  300,  400,  500,  600,  800,  1000, 1200, 1400,  1600,  1800, 2000,
        2400, 2800, 3200, 3600, 4000, 4500, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000};

    struct Reward {
        int item = 0;
        int count = 0;
        // The table's need of the step's row (not the tail's growing need).
        int planes = 0;
    };

    // The table row of a step: the step itself below 29, then rows 21..28 over and over.
    static int tableRow(int step);
    static Reward rewardAt(int step);
    // The planes a claim of the step needs: the table's below step 29, then 12000 + 1000 per step.
    static std::int64_t planesNeeded(int step);
    // The build screen's hint that the next step is due: planes strictly above the row's table need.
    static bool canClaimNext();
    // Grants the next step and moves the track on, in one step; false, and nothing done, while the
    // planes fall short of its need.
    static bool claimNext();

    static LayerMergeLevelRewards* create() { return engine::createRef<LayerMergeLevelRewards>(); }
    bool init() override;
    ~LayerMergeLevelRewards() override;
    void refresh();

  private:
    struct Cell {
        engine::Node* node = nullptr;
        engine::Timeline* timeline = nullptr;
        engine::Node* iconHolder = nullptr;
        engine::ui::Widget* claim = nullptr;
        engine::ui::Widget* locked = nullptr;
        engine::Node* claimedMark = nullptr;
        float startX = 0;
    };

    void onButton(engine::ui::Widget* widget, int tag) override;
    void bindCell(int index, engine::Node* holder);
    void claim();
    void onRewardClaimed();
    void cellArrived(int index);
    void cellRested(int index);

    engine::Node* panel_ = nullptr;
    engine::Node* planeLabel_ = nullptr;
    std::array<Cell, kCells> cells_{};
};
