/*
 * Keeps the saved state of the event and its fixed tables. Getters read a setting and hold it to a
 * valid range, so callers can index the tables with the result; changes are written back at once.
 * Tickets turn into dice, and the dice, money, stage and board values are what DreamDashRules
 * reads and advances during a roll. The timed offers compare a saved moment with the game clock,
 * and some of these checks also write a new moment when asked.
 */
#include "dice/dreamdash/DreamDashState.h"

#include <algorithm>
#include <string>

#include "app/GameClock.h"
#include "app/LayerRegistry.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "engine/NotificationCenter.h"
#include "play/LevelDataManager.h"
#include "play/Saturating.h"

namespace {
constexpr const char* kTicketKey = "dream_ticket";
constexpr const char* kDiceKey = "dice_count";
constexpr const char* kLapKey = "dice_index";
constexpr const char* kOldBoardKey = "dice_level_old";
constexpr const char* kLevelAnimationKey = "showDiceLevelAni";
constexpr const char* kMoneyKey = "collect_money";
constexpr const char* kStageKey = "show_reward_times";
constexpr const char* kArrowKey = "m_arrowIndex";
constexpr const char* kDealtKey = "initDeamData";
constexpr const char* kGiftEndKey = "giftTime_endTime";
constexpr const char* kShowTimeKey = "dream_showtime";
constexpr const char* kMapGuideKey = "showDreamDashLevelGuide";
constexpr const char* kIntervalKey = "intervalTime";
constexpr const char* kFirstBuyKey = "intervalFirstBuyTime";
constexpr const char* kFlyKey = "intervalFlyTime";
constexpr int kDefaultDice = 3;

// Exists to run the registration during static initialization. The two values reset here live in
// memory only; nothing saved is touched.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    DreamDashState::bFirstBuy = false;
    DreamDashState::timeGiftCount = 0;
});

int boardIndex(int value) {
    return std::clamp(value, 0, DreamDashState::kBoards - 1);
}
}  // namespace

bool DreamDashState::bFirstBuy = false;
int DreamDashState::timeGiftCount = 0;

// Each count must equal the length of the board's row in slotCells, because dealing indexes the
// row up to it. It also has to lie between 5, the fixed kinds, and 16, those plus the whole random
// pool.
const std::array<int, DreamDashState::kBoards> DreamDashState::slotsPerBoard = {10, 10, 11, 11, 12};
const std::array<std::vector<int>, DreamDashState::kBoards> DreamDashState::slotCells = {{
    {2, 6, 9, 12, 14, 19, 22, 25, 27, 29},
    {2, 6, 9, 12, 14, 19, 22, 24, 27, 29},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 26, 29},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 29},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 27, 29},
}};
const std::array<int, 5> DreamDashState::fixedKinds = {22, 24, 11, 21, 19};
const std::array<int, 11> DreamDashState::randomPool = {0, 2, 3, 4, 5, 1, 6, 18, 20, 24, 24};
const std::array<int, 10> DreamDashState::firstGameKinds = {2, 22, 19, 4, 11, 23, 0, 3, 24, 21};
// Money for one stage, not for the board: the last board needs 1500, 3000 and then 4500.
const std::array<int, DreamDashState::kBoards> DreamDashState::moneyData = {800, 900, 1000, 1200, 1500};
const std::array<int, DreamDashState::kBoards> DreamDashState::moneyTotalData = {12000, 15000, 18000, 21000,
                                                                                 25000};
// No cell here appears in any row of slotCells. The lookup tries reward slots first, so a shared
// cell would hide the gift.
const std::array<int, 14> DreamDashState::giftCells = {3, 5, 7, 8, 10, 11, 13, 15, 16, 18, 20, 21, 23, 28};
const std::array<int, 15> DreamDashState::prizeTable = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 19, 18};

// Built on first use, so it doesn't depend on the order in which other files' statics are set up.
EventClock& DreamDashState::clock() {
    static EventClock clock(EActivitiesType::DreamDash, kWindow);
    return clock;
}

std::string DreamDashState::levelKey(int lap) {
    return "dice_level_" + std::to_string(lap);
}

std::string DreamDashState::goldStarKey(int board) {
    return "gold_star_" + std::to_string(board);
}

std::string DreamDashState::slotCellKey(int slot) {
    return "show_dash_tool_pos_" + std::to_string(slot);
}

std::string DreamDashState::slotKindKey(int slot) {
    return "show_dash_tool_" + std::to_string(slot);
}

void DreamDashState::resetData() {
    setIntSetting(kArrowKey, 0);
    setIntSetting(kStageKey, 0);
    setIntSetting(kLapKey, 1);
    setIntSetting(levelKey(1), 0);
    setBoolSetting(kDealtKey, false);
    setIntSetting(kDiceKey, kDefaultDice);
    setIntSetting(kTicketKey, 0);
    setIntSetting(kMoneyKey, 0);
    setIntSetting(kOldBoardKey, 0);
    setBoolSetting(kLevelAnimationKey, false);
    // The first board is enough, as completing a board zeroes the stars of the one that follows.
    setIntSetting(goldStarKey(0), 0);
    setDoubleSetting(kGiftEndKey, nowSeconds() + kGiftSeconds);
}

int DreamDashState::tickets() {
    return std::max(0, getIntSetting(kTicketKey, 0));
}

void DreamDashState::addTickets(int n) {
    setIntSetting(kTicketKey, std::max(0, saturatingAdd(tickets(), n)));
}

void DreamDashState::convertTickets() {
    const int t = tickets();
    if (t < kTicketsPerSet)
        return;
    // With 29 tickets this adds 2 * 3 = 6 dice and leaves 5 tickets. Dividing first matters, as
    // only full sets count.
    addDice(t / kTicketsPerSet * kDicePerSet);
    setIntSetting(kTicketKey, t % kTicketsPerSet);
}

int DreamDashState::diceWithTickets() {
    // Counts the sets without converting them: 3 dice and 29 tickets show as 9. The product is
    // widened so that a huge ticket count can't overflow.
    return saturatingAdd(diceCount(), std::int64_t{tickets() / kTicketsPerSet} * kDicePerSet);
}

int DreamDashState::diceCount() {
    return std::max(0, getIntSetting(kDiceKey, kDefaultDice));
}

void DreamDashState::addDice(int delta) {
    setIntSetting(kDiceKey, std::max(0, saturatingAdd(diceCount(), delta)));
    // Posted after saving, so a listener that reads the count gets the new one.
    engine::NotificationCenter::instance().postNotification("add_dice_num");
}

void DreamDashState::setDiceCount(int n) {
    setIntSetting(kDiceKey, std::max(0, n));
}

int DreamDashState::lap() {
    return std::max(1, getIntSetting(kLapKey, 1));
}

int DreamDashState::board() {
    // Each lap has its own key, and a lap without a saved value starts on board 0.
    return boardIndex(getIntSetting(levelKey(lap()), 0));
}

int DreamDashState::oldBoard() {
    return boardIndex(getIntSetting(kOldBoardKey, 0));
}

int DreamDashState::stage() {
    // Stops at 2 because the third stage is not stored: completing the board sets the value back
    // to 0.
    return std::clamp(getIntSetting(kStageKey, 0), 0, kStages - 1);
}

int DreamDashState::money() {
    return std::max(0, getIntSetting(kMoneyKey, 0));
}

int DreamDashState::arrowIndex() {
    return std::clamp(getIntSetting(kArrowKey, 0), 0, kCells - 1);
}

int DreamDashState::goldStars(int board) {
    return std::max(0, getIntSetting(goldStarKey(boardIndex(board)), 0));
}

void DreamDashState::addGoldStars(int board, int n) {
    setIntSetting(goldStarKey(boardIndex(board)), std::max(0, saturatingAdd(goldStars(board), n)));
}

bool DreamDashState::shouldAutoShow() {
    const int left = secondsLeft();
    if (left < 1)
        return false;
    // In the first 15 seconds of the window tickets don't matter. After that the popup needs
    // exactly one full set of 12, and in both cases 1020 seconds must have passed since it was
    // last shown.
    if (left <= kWindow - kAutoShowStart && tickets() != kTicketsPerSet)
        return false;
    const int shown = getIntSetting(kShowTimeKey, 0);
    return shown == 0 || std::int64_t{nowSeconds()} - shown > kAutoShowGap;
}

bool DreamDashState::openEventLayer() {
    return LayerRegistry::requestOpen(getBoolSetting(kMapGuideKey, false) ? ELayers::DreamDash
                                                                          : ELayers::DreamDashLevels);
}

// Reading can write: a due countdown is started by this call. With an end of 1000, times 400 to
// 999 answer 600 down to 1, times 1000 to 1599 answer -1, and at 1600 the end moves to 2200 and
// the answer is 600.
int DreamDashState::giftSecondsLeft() {
    if (LevelDataManager::level() <= kLastGiftLevel)
        return -1;
    const std::int64_t end = static_cast<std::int64_t>(getDoubleSetting(kGiftEndKey, 0));
    const std::int64_t now = nowSeconds();
    if (end != 0 && now < end + kGiftSeconds) {
        // The second test covers a clock set back, where more than a full countdown would seem to
        // be left.
        if (now >= end || end - now > kGiftSeconds)
            return -1;
        return static_cast<int>(end - now);
    }
    setDoubleSetting(kGiftEndKey, static_cast<double>(now + kGiftSeconds));
    return kGiftSeconds;
}

bool DreamDashState::earnPurchaseGift() {
    const int now = nowSeconds();
    // More than 86399 seconds means a full day at least. Without a saved purchase the time counts
    // from 0, so the first one earns the gift.
    if (std::int64_t{now} - getIntSetting(kFirstBuyKey, 0) <= kBuyGiftGap)
        return false;
    bFirstBuy = true;
    setIntSetting(kFirstBuyKey, now);
    engine::NotificationCenter::instance().postNotification("dream_dash_first_gift");
    return true;
}

bool DreamDashState::takeTwoDayGift() {
    const int now = nowSeconds();
    // The default is the present moment, so the very first opening is not due.
    const bool due = std::int64_t{now} - getIntSetting(kIntervalKey, now) > kDiceGiftGap;
    // A due gift uses up the purchase bonus, so a caller that needs bFirstBuy has to read it
    // before this call.
    if (due)
        bFirstBuy = false;
    // Written on every call, due or not: opening the board daily keeps pushing the gift back.
    setIntSetting(kIntervalKey, now);
    return due;
}

bool DreamDashState::bannerDue() {
    const std::int64_t now = nowSeconds();
    return now - getIntSetting(kFirstBuyKey, 0) > kBuyGiftGap && now - getIntSetting(kFlyKey, 0) > kBannerGap;
}

void DreamDashState::markBannerShown() {
    setIntSetting(kFlyKey, nowSeconds());
}
