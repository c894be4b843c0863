/*
 * Picks a rank from 0 to 12 for a dealt card, leaning the pick with a percent from the level and a
 * shift from the saved results. Up to level 15 DealRankChooser rolls against the percent, above
 * that against the shift; the roll selects a fitting rank, one that fits nothing, or a plain
 * random one. updateDifficultyShift may change the carried shift in the store, so calling it again
 * can give a different result.
 */
#include "play/DealRank.h"

#include <algorithm>
#include <array>
#include <set>

#include "app/GameClock.h"
#include "engine/Log.h"
#include "play/GameConfigStore.h"
#include "play/NodeCard.h"

namespace {
constexpr int kRanks = 13;
constexpr size_t kListLimit = 7;

// A band of levels whose percent falls linearly: (L - from) / -span * drop + base.
struct PercentBand {
    int below;
    int from;
    float span;
    float drop;
    float base;
};
// Level 60 falls in the first band and gives 40 / -80 * 10 + 40 = 35; level 300 gives 100 / -300 *
// 5 + 25, about 23.3.
constexpr std::array<PercentBand, 6> kBands = {{
    {100, 20, 80, 10, 40},
    {200, 100, 100, 5, 30},
    {500, 200, 300, 5, 25},
    {1000, 500, 500, 5, 20},
    {3000, 1000, 2000, 5, 15},
    {2147483647, 1000, 870, 1, 10},
}};

constexpr std::array<float, 10> kFirstLevels = {100, 100, 100, 50, 50, 50, 50, 50, 50, 50};

// The first band whose upper bound lies above the level gives the value.
template <size_t N>
int byLevel(int level, const std::array<std::pair<int, int>, N>& bands, int otherwise) {
    // The bound is exclusive: in kSteps level 49 takes 40, level 50 already 35.
    for (const auto& [below, value] : bands)
        if (level < below)
            return value;
    return otherwise;
}

constexpr std::array<std::pair<int, int>, 11> kSteps = {{{50, 40},
                                                         {100, 35},
                                                         {200, 33},
                                                         {300, 30},
                                                         {400, 25},
                                                         {500, 23},
                                                         {800, 20},
                                                         {1000, 18},
                                                         {2000, 15},
                                                         {3000, 12},
                                                         {4000, 8}}};
constexpr std::array<std::pair<int, int>, 7> kMultipliers = {
    {{50, 7}, {100, 10}, {200, 15}, {300, 17}, {400, 20}, {500, 25}, {1000, 30}}};

constexpr int kHalfDay = 43200;
}  // namespace

float levelPercentFor(int level) {
    if (level <= 10)
        return kFirstLevels[std::max(level, 1) - 1];
    if (level <= 19)
        return static_cast<float>(level) / -10.0f * 1.0f + 50.0f;
    for (const PercentBand& band : kBands)
        if (level < band.below)
            return static_cast<float>(level - band.from) / -band.span * band.drop + band.base;
    return 0;
}

int updateDifficultyShift(int level, float percent) {
    if (level < 16)
        return 0;
    const int winStreak = GameConfigStore::get(EGameConfig::WinStreak);
    const int carried = GameConfigStore::get(EGameConfig::CarriedShift);
    const int lastWin = GameConfigStore::get(EGameConfig::LastWinTime);
    const int losses = GameConfigStore::get(EGameConfig::LossCount);
    const int step = byLevel(level, kSteps, 5);
    const int multiplier = byLevel(level, kMultipliers, 40);
    const int now = nowSeconds();
    int shift;
    // A last win time of 0 skips this case. At level 60 (percent 35, step 35), 13 hours after a
    // win and with 1 loss, the shift is -(35 + 10 + 35) = -80. It stops at -100 and is not carried
    // over.
    if (lastWin >= 1 && now - lastWin > kHalfDay) {
        const int halfDays = (now - lastWin) / kHalfDay;
        shift =
            -std::min(static_cast<int>(percent + 10.0f * halfDays + static_cast<float>(step * losses)), 100);
        engine::log("difficulty", "###################### 12hour sub per %d", shift);
    } else if (static_cast<float>(carried) > -percent) {
        // Each call that gets here lowers the carried shift by one step until it is at or below
        // -percent: at level 60 a carried 60 becomes 25, -10, then -45.
        shift = carried - step;
        engine::log("difficulty", "###################### seq win lastPer add per %d", shift);
        GameConfigStore::set(EGameConfig::CarriedShift, shift);
    } else if (winStreak >= 2) {
        // With the multiplier 10 of level 60, a streak of 8 gives 7 * 10 - 35 = 35. Once stored,
        // it is worn down by the case before.
        shift = std::min(static_cast<int>(static_cast<float>((winStreak - 1) * multiplier) - percent), 60);
        engine::log("difficulty", "###################### seq win add per %d", shift);
        GameConfigStore::set(EGameConfig::CarriedShift, shift);
    } else {
        shift = -std::min(static_cast<int>(percent + static_cast<float>(step * losses)), 100);
        engine::log("difficulty", "###################### failed sub per %d", shift);
    }
    return shift;
}

DealRankChooser::DealRankChooser(int level, float levelPercent, int shift,
                                 std::vector<UncoveredRank> uncovered, Draw pool, Draw plain)
    : level_(level),
      percent_(levelPercent),
      shift_(shift),
      uncovered_(std::move(uncovered)),
      pool_(std::move(pool)),
      plain_(std::move(plain)) {}

int DealRankChooser::chooseDealRank(bool preferFront) const {
    const int random = pool_() % kRanks;
    const int roll = pool_() % 100;
    if (level_ > 15) {
        // A shift of 30 acts on rolls 0 to 29; -80 asks for a fitting rank on rolls 0 to 79, and 0
        // leaves every card random.
        if (shift_ >= 1 && roll < shift_) {
            const std::vector<int> none = ranksFittingNone();
            // Can be empty: seven uncovered ranks have up to 14 neighbours, enough to cover all 13
            // ranks. The random rank then stands.
            if (!none.empty())
                return none[plain_() % static_cast<int>(none.size())];
        } else if (shift_ < 1 && roll < -shift_) {
            return chooseFittingRank(preferFront);
        }
    } else if (percent_ > static_cast<float>(roll)) {
        return chooseFittingRank(preferFront);
    }
    return random;
}

std::vector<int> DealRankChooser::ranksFittingNone() const {
    std::set<int> ranks;
    for (const UncoveredRank& card : uncovered_)
        if (ranks.size() < kListLimit)
            ranks.insert(card.rank);
    std::vector<int> none;
    // +1 and +12 modulo 13 are the two neighbours, so 0 and 12 touch. An uncovered 0 rules out 1
    // and 12 but not 0 itself.
    for (int rank = 0; rank < kRanks; ++rank)
        if (!ranks.count((rank + 1) % kRanks) && !ranks.count((rank + 12) % kRanks))
            none.push_back(rank);
    return none;
}

std::vector<int> DealRankChooser::frontRanks(bool bombsOnly) const {
    std::vector<int> ranks;
    // The limit counts cards here, repeats included, while ranksFittingNone counts distinct ranks.
    for (const UncoveredRank& card : uncovered_)
        if ((!bombsOnly || card.bomb) && ranks.size() < kListLimit)
            ranks.push_back(card.rank);
    std::sort(ranks.begin(), ranks.end());
    return ranks;
}

int DealRankChooser::chooseFittingRank(bool preferFront) const {
    const std::vector<int> front = frontRanks(false);
    const std::vector<int> bombs = frontRanks(true);
    const int first = pool_();
    // Even remainders are 7 of 13, so without preferFront the bombs, if there are any, get about 6
    // picks in 13.
    const bool useFront = preferFront || (first % kRanks) % 2 == 0 || bombs.empty();
    const int rank = bestChainRank(useFront ? front : bombs, pool_);
    engine::log("difficulty", "########right %d", rank);
    return rank;
}

int DealRankChooser::bestChainRank(const std::vector<int>& ranks, const Draw& draw) {
    int best = draw() % kRanks;
    int bestCount = 0;
    for (int k = 0; k < kRanks; ++k) {
        // Counted from the best rank so far: a new best moves the later candidates.
        const int candidate = (best + k) % kRanks;
        const int count = chainLength(ranks, candidate, 0);
        // Kept from before the update, so that a tie replaces the best about half the time. For an
        // empty list bestCount stays 0 and the random start is returned.
        const int before = bestCount;
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
        if (count >= before && bestCount > 0 && draw() % 100 < 50) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

int DealRankChooser::chainLength(const std::vector<int>& ranks, int rank, int depth) {
    if (ranks.empty())
        return depth;
    int result = depth;
    // Each rank adjacent to this one continues the chain; the last of them decides.
    for (size_t i = 0; i < ranks.size(); ++i) {
        if (!isAdjacentRank(ranks[i], rank))
            continue;
        // The copy lets the next loop turn see the full list, and each card counts once per chain.
        // Ranks {4, 5} with rank 3: 4 leaves {5} at depth 1, then 5 leaves nothing, so the result
        // is 2.
        std::vector<int> rest = ranks;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        result = rest.empty() ? depth + 1 : chainLength(rest, ranks[i], depth + 1);
    }
    return result;
}
