#pragma once

#include <array>

// The rider's track: three lanes (rows 0..2 from the top) of 60 cells. A cell holds an item kind
// and a count, or nothing (kind -1). Kinds 21 and 11 are coin piles; kind 64 marks the finish.
struct TrackCell {
    int kind = -1;
    int count = 0;
    friend bool operator==(const TrackCell&, const TrackCell&) = default;
};

class SnowmanTrack {
  public:
    static constexpr int kRows = 3;
    static constexpr int kCells = 60;
    static constexpr int kFinishCell = 55;
    static constexpr int kEmpty = -1;
    static constexpr int kFinish = 64;
    static constexpr int kCoinPile = 21;
    static constexpr int kCoinHeap = 11;
    static constexpr int kItemPoints = 4;
    static constexpr int kFixedStages = 2;
    // Where the generated tracks put their items, in every lane.
    static constexpr std::array<int, kItemPoints> kItemCells = {11, 23, 35, 48};

    using Lane = std::array<TrackCell, kCells>;
    using Cells = std::array<Lane, kRows>;

    static bool isCoinPile(int kind) { return kind == kCoinPile || kind == kCoinHeap; }
    static bool isShown(int kind) { return kind != kEmpty && kind != kFinish; }

    // The track of a stage: the authored track of stage 1 or 2, a new one drawn for later stages.
    static SnowmanTrack forStage(int stage);
    // The template later stages start from: item points of kind 0 and the finish.
    static SnowmanTrack blank();
    // Draws a track from the template, lane by lane and cell by cell, from the engine generator.
    static SnowmanTrack generate();
    // The authored track of stage 1 or 2; the blank template when its data cannot be read.
    static SnowmanTrack fixed(int stage);

    const TrackCell& at(int row, int cell) const { return cells_[row][cell]; }
    const Cells& cells() const { return cells_; }

  private:
    Cells cells_{};
};
