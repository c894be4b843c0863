// Magic pair's saved state and rules, apart from the screens.
#include <algorithm>
#include <cstdint>

#include "app/GameClock.h"
#include "app/Settings.h"
#include "arcade/StageMap.h"
#include "arcade/magic_pair/LayerMagicPairStart.h"
#include "events/EventClock.h"

namespace {
constexpr const char* kLevelKey = "magicpair_level";
constexpr const char* kFinishKey = "magicpair_level_finish";
// 1 from the step that completes level 8 until the restart popup is answered.
constexpr const char* kRestartDueKey = "magicpair_restart_due";
constexpr const char* kTicketKey = "magicpair_run_ticket";
constexpr const char* kShowTimeKey = "magicpair_run_showtime";
constexpr const char* kBoosterKey = "magic_booster_count";

// The defaults hold while nothing is stored, so a new player begins with 30 tickets and 2
// boosters.
constexpr int kDefaultTickets = 30;
constexpr int kDefaultBoosters = 2;
constexpr int kOpeningSeconds = 15;
constexpr int kAutoShowGap = 900;

// The clock is built on the first call rather than at program start, and every later call shares
// that one instance.
EventClock& clock() {
    static EventClock clock(EActivitiesType::MagicPair, LayerMagicPairStart::kWindow);
    return clock;
}

// The raw stored value, which may be negative; ticketCount() and addTickets() each treat a
// negative one as 0.
int storedTickets() {
    return getIntSetting(kTicketKey, kDefaultTickets);
}

}  // namespace

int LayerMagicPairStart::secondsLeft() {
    return clock().secondsLeft();
}

bool LayerMagicPairStart::canAutoShow() {
    const int last = getIntSetting(kShowTimeKey, 0);
    const int left = secondsLeft();
    if (left <= 0)
        return false;
    // Just after the window opens the screen may show without enough tickets. With 172800 s in the
    // window and 15 s of opening, the ticket check applies once 172785 s or fewer are left.
    if (left <= kWindow - kOpeningSeconds && !hasTicketsForLevel())
        return false;
    // A stored time of 0 means not shown yet. Otherwise more than 900 s must have passed since
    // markShown(), so exactly 900 is still too soon.
    return last == 0 || nowSeconds() - last > kAutoShowGap;
}

void LayerMagicPairStart::markShown() {
    setIntSetting(kShowTimeKey, nowSeconds());
}

// Tickets, boosters and the last show time are left as they are, so a restart keeps what the
// player has gathered.
void LayerMagicPairStart::resetData() {
    setIntSetting(kLevelKey, 1);
    setIntSetting(kFinishKey, 0);
    setIntSetting(kRestartDueKey, 0);
}

bool LayerMagicPairStart::restartDue() {
    return getIntSetting(kRestartDueKey, 0) != 0;
}

void LayerMagicPairStart::addTickets(int n) {
    const int t = storedTickets();
    // The sum is taken in 64 bits, so it cannot overflow before the clamp: 2147483000 stored plus
    // 1000 gives 2147484000, saved as 2147483647. A negative n takes tickets away, down to 0 at
    // the lowest.
    const std::int64_t sum = (t < 0 ? 0 : std::int64_t{t}) + n;
    setIntSetting(kTicketKey, static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX)));
}

int LayerMagicPairStart::ticketCount() {
    return std::max(0, storedTickets());
}

int LayerMagicPairStart::level() {
    return std::clamp(getIntSetting(kLevelKey, 1), 1, kLevels);
}

void LayerMagicPairStart::setLevel(int level) {
    setIntSetting(kLevelKey, std::clamp(level, 1, kLevels));
}

int LayerMagicPairStart::levelTicketCost() {
    return StageMap::stageCost(level());
}

bool LayerMagicPairStart::hasTicketsForLevel() {
    return ticketCount() >= levelTicketCost();
}

void LayerMagicPairStart::setLevelFinished(bool finished) {
    setIntSetting(kFinishKey, finished ? 1 : 0);
}

bool LayerMagicPairStart::isLevelFinished() {
    return getIntSetting(kFinishKey, 0) != 0;
}

PlaysAffordable LayerMagicPairStart::playableLevels() {
    return StageMap::playableStages(ticketCount(), level());
}

int LayerMagicPairStart::boosterCount() {
    return std::max(0, getIntSetting(kBoosterKey, kDefaultBoosters));
}

void LayerMagicPairStart::setBoosterCount(int count) {
    setIntSetting(kBoosterKey, std::max(0, count));
}

bool LayerMagicPairStart::payLevel() {
    if (!hasTicketsForLevel())
        return false;
    // The check above used the same count and cost, so the difference is at least 0.
    setIntSetting(kTicketKey, ticketCount() - levelTicketCost());
    return true;
}

LayerMagicPairStart::Completion LayerMagicPairStart::completeLevel() {
    Completion done;
    // Kept before anything is saved, because setLevel() changes what level() returns and the chest
    // belongs to the level just cleared.
    done.level = level();
    setLevelFinished(false);
    if (done.level < kLevels)
        setLevel(done.level + 1);
    else
        setIntSetting(kRestartDueKey, 1);
    // Even levels map to chest indexes 0 to 3: level 2 gives 0, level 4 gives 1 and level 8 gives
    // 3. An odd level leaves the field at its initial value.
    if (done.level % 2 == 0)
        done.chest = done.level / 2 - 1;
    done.rewards = StageMap::grantChest(done.level);
    return done;
}
