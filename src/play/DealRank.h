#pragma once

#include <functional>
#include <vector>

// The rank a stock card without a fixed rank gets when it is dealt, and the dynamic difficulty
// that leans it towards or away from the uncovered table cards.

// The level's share (percent) of dealt cards that fit, from the level number.
float levelPercentFor(int level);

// The difficulty shift of an attempt, from the win streak, the carried shift, the time since the
// last win and the losses in the game-config store; stores the carried shift where the rule keeps
// it. Negative makes fitting cards likelier, positive cards that fit nothing. 0 below level 16.
int updateDifficultyShift(int level, float levelPercent);

// A suit card of the table with nothing on it and a rank.
struct UncoveredRank {
    int rank = 0;
    bool bomb = false;
};

class DealRankChooser {
  public:
    using Draw = std::function<int()>;

    // `pool` draws from the table's random pool, `plain` from the C-style generator.
    DealRankChooser(int level, float levelPercent, int shift, std::vector<UncoveredRank> uncovered, Draw pool,
                    Draw plain);

    int chooseDealRank(bool preferFront) const;
    // A rank that extends the longest run of adjacent uncovered ranks, preferring (now and then)
    // the bombs' ranks.
    int chooseFittingRank(bool preferFront) const;
    // Ascending ranks adjacent to none of the uncovered ranks.
    std::vector<int> ranksFittingNone() const;

    static int bestChainRank(const std::vector<int>& ranks, const Draw& draw);
    static int chainLength(const std::vector<int>& ranks, int rank, int depth);

  private:
    // The first seven ranks of the cards (of the bombs only), ascending.
    std::vector<int> frontRanks(bool bombsOnly) const;

    int level_;
    float percent_;
    int shift_;
    std::vector<UncoveredRank> uncovered_;
    Draw pool_;
    Draw plain_;
};
