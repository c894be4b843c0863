// The shell game's saved state and rules, apart from the screen.
#include <algorithm>
#include <cstdlib>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LivesManager.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "arcade/shell/LayerShellGame.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"

namespace {
constexpr const char* kTicketKey = "shell_ticket";
constexpr const char* kFloorKey = "shell_floor";
constexpr const char* kGhostKey = "ghost_floor";
constexpr const char* kTreatKey = "treat_idx";
// 1 from the pick that finds the ghost until the treat or the give-up answers it.
constexpr const char* kGhostWaitsKey = "shell_ghost_waits";
constexpr const char* kRewardsKey = "shell_rewards";
constexpr const char* kShowTimeKey = "last_shell_showtime";

// Applies while nothing is stored, so a player's first run finds all ten tickets and costs no
// coins.
constexpr int kDefaultTickets = 10;
constexpr int kOpeningSeconds = 15;
constexpr int kAutoShowGap = 900;
// Thirteen one-digit counts with their 12 separators already take 25 characters, so a text of 22
// or fewer cannot be a whole list.
constexpr size_t kShortestRewards = 22;

// Amount that one find of each kind is worth; kinds 1 and 8 to 11 count in minutes, which pay()
// turns into seconds.
constexpr LayerShellGame::Counts kUnits = {1500, 30, 1, 1, 1, 1, 1, 1, 10, 10, 10, 10, 1};
constexpr const char* kStartStrings[] = {"", "", "x", "x", "x", "x", "x", "x", "", "", "", "", "x"};
constexpr const char* kEndStrings[] = {"", "min", "", "", "", "", "", "", "min", "min", "min", "min", ""};
// In hundreds of coins, indexed by the treats already bought: the first is free, the second costs
// 15000, the fourth 35000.
constexpr int kTreatCosts[] = {0, 150, 150, 350, 350, 350, 350, 350, 350, 350, 350, 350};
constexpr int kMaxTreatIndex = 10;

[[maybe_unused]] const bool registered = ProcessState::registerReset([] { LayerShellGame::endTime = -1; });

int storedTickets() {
    return getIntSetting(kTicketKey, kDefaultTickets);
}

// Asks the scheduler only while endTime is -1. The subtraction is done in long long and clamped to
// -1..259201, so the cast to int cannot overflow and both clamped ends still fail running().
int leftOfWindow() {
    if (LayerShellGame::endTime == -1)
        LayerShellGame::endTime = ActivityScheduler::getEndTime(EActivitiesType::ShellGame);
    return static_cast<int>(std::clamp<long long>(
        static_cast<long long>(LayerShellGame::endTime) - nowSeconds(), -1, LayerShellGame::kWindow + 1));
}

bool running(int left) {
    return left > 0 && left <= LayerShellGame::kWindow;
}

// Takes the tickets too, so a new run costs the full 20000 coins unless tickets are added first.
// The winnings are left alone; payOut and giveUp empty them separately.
void endRun() {
    setIntSetting(kTicketKey, 0);
    setIntSetting(kFloorKey, -1);
    setIntSetting(kGhostKey, -1);
    setIntSetting(kTreatKey, 0);
    setIntSetting(kGhostWaitsKey, 0);
}

void pay(int kind, int amount) {
    static constexpr GameItem kItems[] = {GameItem::None,  GameItem::None,       GameItem::Undo,
                                          GameItem::Light, GameItem::Qualifier,  GameItem::RandomRadio,
                                          GameItem::Robot, GameItem::WildBooster};
    // Kinds 2 to 7 go through the table, while 8 to 11 become the GameItem values 7 to 10 by a
    // cast, so renumbering that enum changes what is paid. Two finds of kind 8 arrive as 20 and
    // are granted as 1200 seconds.
    if (kind == 0)
        CoinWallet::addCoins(amount);
    else if (kind == 1)
        LivesManager::addUnlimitedTime(amount * 60);
    else if (kind <= 7)
        InventoryManager::grantReward(kItems[kind], amount);
    else if (kind <= 11)
        InventoryManager::addUnlimitedSeconds(static_cast<GameItem>(kind - 1), amount * 60);
    else
        InventoryManager::grantReward(GameItem::AddFive, amount);
}
}  // namespace

int LayerShellGame::endTime = -1;

int LayerShellGame::secondsLeft() {
    const int left = leftOfWindow();
    return running(left) ? left : -1;
}

bool LayerShellGame::canAutoShow() {
    const int last = getIntSetting(kShowTimeKey, 0);
    const int left = leftOfWindow();
    // True in the first 15 seconds of the window, when even a player short of tickets is shown the
    // game.
    const bool opening = running(left) && left > kWindow - kOpeningSeconds;
    if (!opening && !(running(left) && storedTickets() >= kTicketsPerRun))
        return false;
    return last == 0 || nowSeconds() - last > kAutoShowGap;
}

void LayerShellGame::markShown() {
    setIntSetting(kShowTimeKey, nowSeconds());
}

void LayerShellGame::resetData() {
    endRun();
}

void LayerShellGame::addTicketsCapped(int n) {
    // The cap applies to the old balance, not to the sum: 8 plus 5 stores 13, which ticketCount
    // gives as 10 and the next call cuts to 10 before adding.
    setIntSetting(kTicketKey, std::min(storedTickets(), kTicketsPerRun) + n);
}

int LayerShellGame::ticketCount() {
    return std::min(storedTickets(), kTicketsPerRun);
}

int LayerShellGame::storedFloor() {
    return getIntSetting(kFloorKey, -1);
}

int LayerShellGame::currentFloor() {
    return std::min(storedFloor(), kTopFloor);
}

int LayerShellGame::ghostFloor() {
    return getIntSetting(kGhostKey, -1);
}

int LayerShellGame::treatIndex() {
    return std::clamp(getIntSetting(kTreatKey, 0), 0, kMaxTreatIndex);
}

int LayerShellGame::treatPrice() {
    return kTreatCosts[treatIndex()] * 100;
}

int LayerShellGame::startPrice() {
    // Three missing tickets cost 6000 coins; a stored surplus above ten costs nothing rather than
    // turning negative.
    return std::max(0, kTicketsPerRun - storedTickets()) * kTicketPrice;
}

bool LayerShellGame::startRun() {
    const int price = startPrice();
    // Checked before anything is written, so a refusal leaves tickets and floor as they were.
    if (price > CoinWallet::coins()) {
        engine::NotificationCenter::instance().postNotification("show_coins_store");
        return false;
    }
    setIntSetting(kTicketKey, 0);
    setIntSetting(kFloorKey, 0);
    setIntSetting(kGhostKey, -1);
    setIntSetting(kTreatKey, 0);
    setIntSetting(kGhostWaitsKey, 0);
    if (price > 0)
        CoinWallet::addCoins(-price);
    return true;
}

bool LayerShellGame::buyTreat() {
    const int index = treatIndex();
    const int price = treatPrice();
    if (price > CoinWallet::coins()) {
        engine::NotificationCenter::instance().postNotification("show_coins_store");
        return false;
    }
    // Price and index were read above, before this raises the index. From index 10 it stores 11,
    // which treatIndex reads as 10 again, so the price stays at 35000.
    setIntSetting(kTreatKey, index + 1);
    setIntSetting(kGhostWaitsKey, 0);
    CoinWallet::addCoins(-price);
    return true;
}

bool LayerShellGame::ghostWaits() {
    return getIntSetting(kGhostWaitsKey, 0) != 0 && storedFloor() >= 0;
}

int LayerShellGame::Pick::prize() const {
    return contents[static_cast<size_t>(touched)];
}

// Expects touched in 0..3. The ghost's place depends on the stored floor and the floor of its last
// find, so the draw must come before the floor is raised.
LayerShellGame::Pick LayerShellGame::drawPick(int touched) {
    using engine::Random;
    Pick pick;
    pick.touched = touched;
    for (int& c : pick.contents) {
        c = Random::next() % 13;
        // In the first five seconds of every ten, about a quarter of the draws are replaced by a
        // kind from 9 to 12.
        if (Random::next() % 100 <= 24 && nowSeconds() % 10 <= 4)
            c = Random::next() % 4 + 9;
        // Halves the share of kinds 12 and 7, including a 12 that the step above has just put in;
        // the replacement is a kind from 2 to 5.
        if ((c == 12 || c == 7) && Random::next() % 100 <= 49)
            c = Random::next() % 4 + 2;
    }
    const int stored = storedFloor();
    const int floor = currentFloor();
    const long long distance = static_cast<long long>(floor) - ghostFloor();
    int g = nowSeconds() % 4;
    // On the first four floors, and within two floors of the last find, a ghost that falls on the
    // touched shell moves to the next one.
    if (stored < 4 && g == touched)
        g = (touched + 1) % 4;
    if (distance <= 2 && g == touched)
        g = (touched + 1) % 4;
    // Ranges over 5..7 on floors 0 to 4 and drops to 2..4 from floor 25. With no find yet the
    // ghost floor is -1: floor 4 gives distance 5, which forces the ghost at threshold 5, and
    // floor 5 gives 6 against at most 6, which always does. Forcing overrides the moves above.
    const int threshold = Random::next() % 3 + 5 - (floor + 5) / 10;
    if (distance >= threshold) {
        g = touched;
        setIntSetting(kGhostKey, floor);
    } else if (g == touched) {
        setIntSetting(kGhostKey, floor);
    }
    pick.ghostShell = g;
    pick.contents[static_cast<size_t>(g)] = kGhost;
    return pick;
}

LayerShellGame::Counts LayerShellGame::loadRewards() {
    Counts counts{};
    const std::string text = getStringSetting(kRewardsKey, "");
    if (text.size() <= kShortestRewards)
        return counts;
    const auto pieces = splitString(text, "*", false);
    if (pieces.size() < counts.size())
        return counts;
    // Pieces past the thirteenth are ignored, and a negative number counts as zero.
    for (size_t k = 0; k < counts.size(); ++k)
        counts[k] = std::max(0, std::atoi(pieces[k].c_str()));
    return counts;
}

void LayerShellGame::saveRewards(const Counts& counts) {
    setStringSetting(kRewardsKey, joinIntList({counts.begin(), counts.end()}));
}

LayerShellGame::Counts LayerShellGame::shownCounts(const Counts& counts, bool withBonus) {
    Counts shown = counts;
    if (withBonus && topReached())
        shown[0] = std::max(shown[0], 1);
    return shown;
}

int LayerShellGame::amountOf(int kind, const Counts& counts, bool withBonus) {
    const Counts shown = shownCounts(counts, withBonus);
    const auto k = static_cast<size_t>(kind);
    int amount = kUnits[k] * shown[k];
    if (kind == 0 && withBonus && topReached())
        amount += kTopBonus;
    return amount;
}

std::string LayerShellGame::amountText(int kind, const Counts& counts, bool withBonus) {
    const auto k = static_cast<size_t>(kind);
    return std::string(kStartStrings[k]) + std::to_string(amountOf(kind, counts, withBonus)) + kEndStrings[k];
}

int LayerShellGame::shownKinds(const Counts& counts) {
    return static_cast<int>(std::count_if(counts.begin(), counts.end(), [](int c) { return c > 0; }));
}

engine::Vec2 LayerShellGame::rewardItemPos(int index, int spacing, int rowOffset, int f) {
    int x = 0;
    int y = -150;
    if (f <= 6) {
        x = (index - f / 2) * spacing;
    } else if (index < 6) {
        // Centres the upper six: with f = 8 and spacing 100 they run from -250 to 250, and the two
        // below sit at -50 and 50.
        x = (index - f / 2) * spacing + ((f - 6) * spacing) / 2;
        y = rowOffset - 115;
    } else {
        x = (index - 6 - (f - 6) / 2) * spacing;
        y = -185 - rowOffset;
    }
    // Halving an even count leaves the row half a step to the left. The lower row holds f - 6
    // items, which has the same parity, so one shift serves both rows.
    if (f % 2 == 0)
        x += spacing / 2;
    return {static_cast<float>(x), static_cast<float>(y)};
}

void LayerShellGame::payOut() {
    const Counts counts = loadRewards();
    for (int k = 0; k < kKinds; ++k) {
        // The bonus depends on the stored floor, so the amounts must be worked out before endRun
        // sets it to -1.
        const int amount = amountOf(k, counts, true);
        if (amount > 0)
            pay(k, amount);
    }
    endRun();
    saveRewards({});
}

LayerShellGame::Pick LayerShellGame::pickShell(int touched, Counts& counts) {
    const Pick pick = drawPick(touched);
    const int prize = pick.prize();
    // kGhost is one past the last index of counts, so this test also keeps the increment in range.
    // A ghost leaves both floor and winnings unchanged, and the run can go on from there after a
    // treat.
    if (prize < kGhost) {
        counts[static_cast<size_t>(prize)] += 1;
        setIntSetting(kFloorKey, currentFloor() + 1);
    } else {
        setIntSetting(kGhostWaitsKey, 1);
    }
    saveRewards(counts);
    return pick;
}

void LayerShellGame::giveUp() {
    endRun();
    saveRewards({});
}
