/*
 * Keeps the sale's saved state and carries out a spin against it. A purchase raises both the
 * waiting and the bought counters, while a spin lowers only the waiting one, so their difference
 * tells which turn of the run is being played. That turn decides how the booster sector is drawn.
 * The pay is then worked out from the sectors just stored, granted, and only afterwards is the
 * sector marked elite. Everything but the last two sectors lives in settings, so each query reads
 * the saved values anew.
 */
#include "chance/sale/TreasureWheelState.h"

#include <vector>

#include "app/GameClock.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
using State = TreasureWheelState;

constexpr const char* kBoughtKey = "treasure_wheel_bought";
constexpr const char* kBoughtTimesKey = "treasure_wheel_bought_times";
constexpr const char* kEliteKey = "treasure_wheel_elite";
constexpr const char* kShownKey = "treasure_wheel_canshow";
constexpr const char* kEndTimeKey = "treasure_wheel_endtime";

bool validSector(int sector) {
    return sector >= 0 && sector < State::kSectors;
}

// The stored marks as pieces; an empty text holds none.
std::vector<std::string> markPieces() {
    const std::string text = State::eliteMarks();
    return text.empty() ? std::vector<std::string>{} : splitString(text, "*", false);
}

int draw() {
    return engine::Random::next() % State::kSectors;
}

// The booster sector by the spin's own turn in the run: the first three avoid the elite sectors,
// the fourth finds one, later ones take any.
int drawBoosterSector(int ordinal) {
    // From the fifth turn on the marks no longer matter, and elite and plain sectors are equally
    // welcome.
    if (ordinal >= 5)
        return draw();
    const bool wantElite = ordinal == 4;
    // A damaged save may leave no sector to avoid; then any will do.
    if (!wantElite && State::eliteCount() == State::kSectors)
        return draw();
    int sector = draw();
    // Redraws until the sector fits. On the fourth turn this can always end because sector 0
    // counts as elite; on the first three the check above has made sure that a plain sector is
    // left.
    while (State::isElite(sector) != wantElite)
        sector = draw();
    return sector;
}
}  // namespace

const std::array<int, State::kSectors> TreasureWheelState::rewardBoosterCount = {100, 12, 16, 14,
                                                                                 10,  12, 16, 14};
const std::array<int, State::kSectors> TreasureWheelState::rewardCoinsCount = {22000, 13000, 16000, 19000,
                                                                               11500, 20500, 17500, 14500};

EventClock& TreasureWheelState::clock() {
    static EventClock clock(EActivitiesType::TreasureWheel, kSpan);
    return clock;
}

void TreasureWheelState::reset() {
    // The shown flag is deliberately not among the values written here, so a new run does not open
    // by itself again.
    setDoubleSetting(kEndTimeKey, static_cast<double>(nowSeconds()) + kSpan);
    setIntSetting(kBoughtKey, 0);
    setStringSetting(kEliteKey, "");
    setIntSetting(kBoughtTimesKey, 0);
}

bool TreasureWheelState::canAutoShow() {
    return secondsLeft() > 0 && getIntSetting(kShownKey, 0) == 0;
}

void TreasureWheelState::markShown() {
    setIntSetting(kShownKey, 1);
}

void TreasureWheelState::setBought(bool bought) {
    if (bought)
        setIntSetting(kBoughtTimesKey, saturatingAdd(boughtTimes(), 1));
    // Starts from the clamped count, so a negative saved value counts as 0 and a purchase then
    // gives 1 waiting spin.
    setIntSetting(kBoughtKey, saturatingAdd(waitingSpins(), bought ? 1 : -1));
}

int TreasureWheelState::waitingSpins() {
    return std::max(getIntSetting(kBoughtKey, 0), 0);
}

int TreasureWheelState::boughtTimes() {
    return getIntSetting(kBoughtTimesKey, 0);
}

std::string TreasureWheelState::eliteMarks() {
    return getStringSetting(kEliteKey, "");
}

bool TreasureWheelState::isElite(int sector) {
    // Sector 0 is elite by rule and not by its mark, so it holds even when the saved text is empty
    // or has "0" in first place.
    if (sector == 0)
        return true;
    if (!validSector(sector))
        return false;
    const std::vector<int> marks = getWholeIntListSetting(kEliteKey, kSectors);
    return marks[static_cast<std::size_t>(sector)] != 0;
}

int TreasureWheelState::eliteCount() {
    int count = 0;
    for (int sector = 0; sector < kSectors; ++sector)
        count += isElite(sector) ? 1 : 0;
    return count;
}

// Rewrites the whole text, always with eight marks: sector 3 on an empty save gives
// "0*0*0*1*0*0*0*0". Marking a sector twice changes nothing.
void TreasureWheelState::markElite(int sector) {
    if (!validSector(sector))
        return;
    const std::vector<std::string> old = markPieces();
    std::string marks;
    for (int i = 0; i < kSectors; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (i > 0)
            marks += '*';
        marks += i == sector ? "1" : at < old.size() ? old[at] : "0";
    }
    setStringSetting(kEliteKey, marks);
}

int TreasureWheelState::coinsWon() {
    return validSector(rewardIndexLeft) ? rewardCoinsCount[static_cast<std::size_t>(rewardIndexLeft)]
                                        : rewardCoinsCount[0];
}

// Depends on the current marks, so the answer for one sector changes once it is marked: sector 2
// pays 16 before and 100 after.
int TreasureWheelState::boostersWon() {
    if (!validSector(rewardIndexRight))
        return rewardBoosterCount[1];
    return isElite(rewardIndexRight) ? kEliteBoosters
                                     : rewardBoosterCount[static_cast<std::size_t>(rewardIndexRight)];
}

bool TreasureWheelState::spin(Spin& out) {
    // Must be the turn's number before the waiting spin is taken. With 3 bought and 3 waiting it
    // is 3 - 3 + 1 = 1; after one spin, 3 - 2 + 1 = 2.
    if (!isBought())
        return false;
    // Spins bought ahead wait their turn: the oldest waiting one is this.
    out.boosterSector = drawBoosterSector(boughtTimes() - waitingSpins() + 1);
    out.coinSector = draw();
    // Stored before the pay is computed, since coinsWon and boostersWon read these two fields and
    // not the result being filled.
    rewardIndexRight = out.boosterSector;
    rewardIndexLeft = out.coinSector;
    out.coins = coinsWon();
    out.boosters = boostersWon();
    // Read before markElite, as are the boosters above; later, a newly won sector would look elite
    // already and pay 100 on its first win.
    out.wasElite = isElite(out.boosterSector);
    InventoryManager::addItem(GameItem::AddFive, out.boosters);
    CoinWallet::addCoins(out.coins);
    setBought(false);
    if (!out.wasElite)
        markElite(out.boosterSector);
    return true;
}
