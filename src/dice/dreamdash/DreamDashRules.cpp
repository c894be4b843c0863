/*
 * Decides a dice roll in full when it is made and saves the outcome at once. rollDice spends a
 * die, walks the arrow round the ring, pays the cell it lands on, then adds the dropped coins to
 * the money and checks whether a stage has been reached. Progress lives in settings keys shared
 * with DreamDashState, while a stage reward or board prize waits in a separate EventState. A
 * waiting reward blocks further rolls until claimStageReward or collectBoardPrize clears it.
 * DreamDashBoard holds the dealt cells for display and for looking up the landing.
 */
#include "dice/dreamdash/DreamDashRules.h"

#include <algorithm>
#include <climits>
#include <string>

#include "app/Settings.h"
#include "app/Utilities.h"
#include "dice/dreamdash/DreamDashState.h"
#include "engine/Random.h"
#include "events/EventState.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
using State = DreamDashState;

// These strings name saved values, and several are repeated in DreamDashState.cpp. A key changed
// in one place only would split the state in two, and changing it in both loses what players have
// saved.
constexpr const char* kDealtKey = "initDeamData";
constexpr const char* kFirstRollKey = "firstDashTool";
constexpr const char* kGiftShownKey = "showGiftTime";
constexpr const char* kGiftTakenKey = "getGiftTime";
constexpr const char* kGiftCellKey = "timeGiftPos";
constexpr const char* kGiftEndKey = "giftTime_endTime";
constexpr const char* kArrowKey = "m_arrowIndex";
constexpr const char* kMoneyKey = "collect_money";
constexpr const char* kStageKey = "show_reward_times";
constexpr const char* kLapKey = "dice_index";
constexpr const char* kOldBoardKey = "dice_level_old";
constexpr const char* kLevelAnimationKey = "showDiceLevelAni";
constexpr const char* kLapDoneKey = "bCompleteAllBoards";

constexpr int kCoinsCell = 4000;
constexpr int kCoins2000 = 2000;
constexpr int kStageCoins = 2000;
constexpr int kStageKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20};

enum PendingSlot : std::size_t { kStage, kDice, kItem, kAmount, kPrize, kBoard, kPendingSlots };

// One slot for each PendingSlot, with the range it may hold; all zeros means nothing waits. The
// stage ends at 2 because the third stage is stored as a prize instead.
EventState& pendingState() {
    static EventState state("dream_dash_pending", std::vector<int>(kPendingSlots, 0),
                            {{kStage, {0, 2}},
                             {kDice, {0, 2}},
                             {kItem, {0, toInt(GameItem::FreeDrops)}},
                             {kAmount, {0, INT_MAX}},
                             {kPrize, {0, INT_MAX}},
                             {kBoard, {0, State::kBoards - 1}}});
    return state;
}

// The argument must not be 0, as it divides. Callers pass the size of a table or the width of a
// range and add the lower bound themselves.
int draw(int m) {
    return engine::Random::next() % m;
}

// Relies on the minutes items standing next to each other in GameItem. The draws below give these
// kinds an amount of 10 to 15 where others get a small count.
bool isMinutesItem(int kind) {
    return kind >= toInt(GameItem::UnlimitedLight) && kind <= toInt(GameItem::UnlimitedRobot);
}

// The kinds a deal puts on the board.
bool isSlotKind(int kind) {
    // LuckyBox (24) is the upper end, so a saved TimeGift (25) is refused: the gift is held beside
    // the slots in giftCell, not dealt into one.
    return (kind >= 0 && kind <= toInt(GameItem::Robot)) || kind == toInt(GameItem::Coins) ||
           (kind >= toInt(GameItem::DreamDashDice) && kind <= State::LuckyBox);
}

// Every board gets the five fixed kinds, and the random pool fills the rest: board 0 has 10 slots,
// so 5 picks are drawn. The cells come from a table; only the kinds lying on them are shuffled.
void deal(int board) {
    const int n = State::slotsPerBoard[static_cast<std::size_t>(board)];
    setBoolSetting(kDealtKey, true);
    std::vector<int> kinds(State::fixedKinds.begin(), State::fixedKinds.end());
    std::vector<int> picks(static_cast<std::size_t>(n) - State::fixedKinds.size());
    fillDistinctRandom(picks, static_cast<int>(State::randomPool.size()) + 1);
    // Picks count from 1, hence the shift. They are distinct positions in the pool, not distinct
    // kinds: 24 stands there twice, so a board can hold up to three lucky boxes with the fixed
    // one.
    for (int pick : picks)
        kinds.push_back(State::randomPool[static_cast<std::size_t>(std::max(pick, 1) - 1)]);
    std::vector<int> order(static_cast<std::size_t>(n));
    fillDistinctRandom(order, n + 1);
    // Until the first roll has been made, the leading slots take their kinds from a set list in
    // place of the shuffled ones.
    const bool firstGame = !getBoolSetting(kFirstRollKey, false);
    const std::vector<int>& cells = State::slotCells[static_cast<std::size_t>(board)];
    for (int j = 0; j < n; ++j) {
        const std::size_t slot = static_cast<std::size_t>(j);
        const int shuffled = kinds[static_cast<std::size_t>(std::clamp(order[slot], 1, n) - 1)];
        const bool first = firstGame && slot < State::firstGameKinds.size();
        setIntSetting(State::slotCellKey(j), cells[slot]);
        setIntSetting(State::slotKindKey(j), first ? State::firstGameKinds[slot] : shuffled);
    }
}

// The saved slots of the board; empty when one of them is not a cell of the ring with a dealt kind.
std::vector<DashSlot> readSlots(int board) {
    const int n = State::slotsPerBoard[static_cast<std::size_t>(board)];
    std::vector<DashSlot> slots;
    for (int j = 0; j < n; ++j) {
        const DashSlot slot{getIntSetting(State::slotCellKey(j), j), getIntSetting(State::slotKindKey(j), j)};
        // One bad slot rejects the whole board, which makes load deal again. A missing cell key
        // for slot 0 reads as cell 0 and is caught here too.
        if (slot.cell < 1 || slot.cell > State::kCells || !isSlotKind(slot.kind))
            return {};
        slots.push_back(slot);
    }
    return slots;
}

bool isGiftCell(int cell) {
    return std::find(State::giftCells.begin(), State::giftCells.end(), cell) != State::giftCells.end();
}

// Pays a lucky box or time gift prize: gold stars to the board, anything else on the reward road.
void grantPrize(int board, const DreamDashRules::Prize& prize) {
    if (prize.item == State::GoldStars)
        State::addGoldStars(board, prize.amount);
    else
        InventoryManager::grantReward(static_cast<GameItem>(prize.item), prize.amount);
}

// What a landing on a plain reward cell pays.
void grantCellReward(int board, DreamDashRoll& roll) {
    // The kind is reported as the item in each case, so the cases only differ in the amount and in
    // who is paid.
    roll.item = static_cast<GameItem>(roll.kind);
    switch (roll.kind) {
        case toInt(GameItem::Coins):
            roll.amount = kCoinsCell;
            CoinWallet::addCoins(kCoinsCell);
            return;
        case State::Coins2000:
            roll.amount = kCoins2000;
            CoinWallet::addCoins(kCoins2000);
            return;
        case toInt(GameItem::DreamDashDice):
            roll.amount = 1;
            State::addDice(1);
            return;
        case State::GoldStars:
            roll.amount = State::kStageGoldStars;
            State::addGoldStars(board, State::kStageGoldStars);
            return;
        default:
            roll.amount = 1;
            InventoryManager::addItem(roll.item, 1);
            return;
    }
}

void land(DreamDashBoard& board, DreamDashRoll& roll) {
    // The kind is read before a gift may be placed. A gift that appears on the very cell just
    // reached is therefore not collected by the same landing.
    roll.kind = board.kindAt(roll.landingCell);
    // Exactly 600 seconds left means that a countdown has just begun, usually by this very call,
    // since giftSecondsLeft starts one when due. The shown flag is tested first, so a gift already
    // placed leaves the countdown alone here.
    if (!getBoolSetting(kGiftShownKey, false) && State::giftSecondsLeft() == State::kGiftSeconds) {
        board.placeTimeGift();
        roll.giftPlacedAt = board.giftCell;
    }
    switch (roll.kind) {
        case -1:
            return;
        // Nothing is paid here. The amount goes into the money bar through bagMoney when rollDice
        // adds up the roll.
        case State::MoneyBag200:
        case State::MoneyBag400:
            roll.item = static_cast<GameItem>(roll.kind);
            roll.amount = roll.kind == State::MoneyBag200 ? 200 : 400;
            return;
        case State::LuckyBox: {
            const DreamDashRules::Prize prize = DreamDashRules::drawLuckyBox();
            roll.item = static_cast<GameItem>(prize.item);
            roll.amount = prize.amount;
            grantPrize(board.board, prize);
            return;
        }
        case State::TimeGift: {
            // kindAt goes by giftCell alone, so the flag is checked before paying; an inactive
            // gift leaves the roll's item at None.
            if (!board.giftActive)
                return;
            board.giftActive = false;
            board.giftCell = 0;
            setBoolSetting(kGiftTakenKey, true);
            const DreamDashRules::Prize prize = DreamDashRules::nextTimeGift();
            roll.item = static_cast<GameItem>(prize.item);
            roll.amount = prize.amount;
            grantPrize(board.board, prize);
            return;
        }
        default:
            grantCellReward(board.board, roll);
            return;
    }
}

// An end of 0 stands for no countdown. The next giftSecondsLeft call above the gift level then
// starts a full one, and with the shown flag down a landing can place a new gift.
void restartGiftCycle() {
    setDoubleSetting(kGiftEndKey, 0);
    setBoolSetting(kGiftShownKey, false);
    setBoolSetting(kGiftTakenKey, false);
}

// The third stage: the prize waits for its collect, and the state moves on to the next board (after
// the fifth, to the first board of the next lap). The surplus money is lost.
void completeBoard(DreamDashRoll& roll) {
    const int finished = roll.finishedBoard;
    // Gold stars count one for one as coins: board 0 finished with 4500 stars gives 12000 + 4500 =
    // 16500.
    roll.prize =
        saturatingAdd(State::moneyTotalData[static_cast<std::size_t>(finished)], State::goldStars(finished));
    DashPending pending;
    pending.prize = roll.prize;
    pending.board = finished;
    // The prize is saved before progress is reset below, while the finished board is still the
    // current one. Writing through values() needs the explicit save().
    std::vector<int>& values = pendingState().values();
    values[kPrize] = pending.prize;
    values[kBoard] = pending.board;
    pendingState().save();

    int lap = State::lap();
    int next = finished + 1;
    // Finishing board 4 in lap 1 stores lap 2 with board 0; finishing board 1 only stores board 2
    // under the same lap. The arrow is not touched and carries on from its cell.
    if (next == State::kBoards) {
        next = 0;
        ++lap;
        roll.lapFinished = true;
        setIntSetting(kLapKey, lap);
        setBoolSetting(kLapDoneKey, true);
    }
    setIntSetting(kMoneyKey, 0);
    setIntSetting(kStageKey, 0);
    // Makes the next load deal the new board. The DreamDashBoard in the caller's hands still shows
    // the finished one until then.
    setBoolSetting(kDealtKey, false);
    setIntSetting(kOldBoardKey, finished);
    setBoolSetting(kLevelAnimationKey, true);
    // Star keys carry the board number but no lap, so without this a second lap would start with
    // the stars of the first.
    setIntSetting(State::goldStarKey(next), 0);
    setIntSetting(State::levelKey(lap), next);
}

// Money runs on through the stages of a board, so the targets are multiples: 800, 1600 and 2400 on
// board 0. A roll advances one stage at most, and it brings 628 at best (12 steps of 19 and a 400
// bag), less than the smallest stage.
void reachStage(DreamDashBoard& board, DreamDashRoll& roll) {
    const int stage = State::stage();
    const std::int64_t target =
        std::int64_t{State::moneyData[static_cast<std::size_t>(board.board)]} * (stage + 1);
    if (roll.moneyAfter < target) {
        setIntSetting(kMoneyKey, roll.moneyAfter);
        return;
    }
    roll.stageReached = stage + 1;
    if (roll.stageReached < State::kStages) {
        roll.stageReward = DreamDashRules::drawStageReward();
        // The drawn amounts are stored, not drawn again at the claim, so reopening the board can't
        // change the reward.
        std::vector<int>& values = pendingState().values();
        values[kStage] = roll.stageReached;
        values[kDice] = roll.stageReward.dice;
        values[kItem] = roll.stageReward.item;
        values[kAmount] = roll.stageReward.amount;
        values[kBoard] = board.board;
        pendingState().save();
        setIntSetting(kMoneyKey, roll.moneyAfter);
        setIntSetting(kStageKey, roll.stageReached);
    } else {
        roll.finishedBoard = board.board;
        completeBoard(roll);
    }
    // A gift still lying on the board keeps its cell and flags across the stage; otherwise
    // reaching a stage opens a new gift cycle.
    if (!board.giftActive)
        restartGiftCycle();
}
}  // namespace

// For other kinds the amount has been paid elsewhere, so it must not count towards the bar.
int DreamDashRoll::bagMoney() const {
    return kind == State::MoneyBag200 || kind == State::MoneyBag400 ? amount : 0;
}

// The result has no gift on it, even if one was placed earlier; placeTimeGift has to be called to
// put it back.
DreamDashBoard DreamDashBoard::load() {
    DreamDashBoard result;
    result.lap = State::lap();
    result.board = State::board();
    if (!getBoolSetting(kDealtKey, false))
        deal(result.board);
    result.slots = readSlots(result.board);
    if (result.slots.empty()) {
        deal(result.board);
        result.slots = readSlots(result.board);
    }
    return result;
}

// Cells count from 1. The early return matters because giftCell is 0 while no gift is placed, and
// cell 0 would otherwise match it.
int DreamDashBoard::slotAt(int cell) const {
    if (cell < 1)
        return -1;
    for (std::size_t j = 0; j < slots.size(); ++j)
        if (slots[j].cell == cell)
            return static_cast<int>(j);
    return giftCell == cell ? kSlotGift : -1;
}

int DreamDashBoard::kindAt(int cell) const {
    const int slot = slotAt(cell);
    // kSlotGift is 100, far past the slots, so it has to be sorted out before the value is used as
    // an index.
    if (slot == kSlotGift)
        return State::TimeGift;
    return slot < 0 ? -1 : slots[static_cast<std::size_t>(slot)].kind;
}

void DreamDashBoard::placeTimeGift() {
    int cell = getIntSetting(kGiftCellKey, 0);
    // A placed gift returns to its saved cell when the board is opened again. A saved cell outside
    // the gift cells is replaced by a new draw.
    if (!getBoolSetting(kGiftShownKey, false) || !isGiftCell(cell)) {
        cell = State::giftCells[static_cast<std::size_t>(draw(static_cast<int>(State::giftCells.size())))];
        setIntSetting(kGiftCellKey, cell);
        setBoolSetting(kGiftShownKey, true);
    }
    giftCell = cell;
    giftActive = true;
}

namespace DreamDashRules {

std::optional<DreamDashRoll> rollDice(DreamDashBoard& board) {
    const DashPending waiting = pending();
    const int dice = State::diceCount();
    // Waiting rewards are checked before anything is spent or saved, so a refused roll changes
    // nothing.
    if (waiting.hasStageReward() || waiting.hasPrize() || dice < 1)
        return std::nullopt;
    DreamDashRoll roll;
    roll.diceLeft = dice - 1;
    State::setDiceCount(roll.diceLeft);
    roll.firstRoll = !getBoolSetting(kFirstRollKey, false);
    if (roll.firstRoll) {
        setBoolSetting(kFirstRollKey, true);
        // On a fresh run these six steps lead from index 0 to cell 6, where the first game's list
        // puts a 200 money bag.
        roll.dice = {2, 4};
    } else {
        roll.dice[0] = draw(6) + 1;
        roll.dice[1] = draw(6) + 1;
    }
    roll.fromIndex = State::arrowIndex();
    int index = roll.fromIndex;
    // The landing cell runs from 1 to 30 and the index from 0 to 29, so cell 30 is index 0. From
    // index 28, four steps pass cells 29, 30 and 1 and end on cell 2 with index 2. Each step drops
    // 11 to 19 coins.
    for (int step = 0; step < roll.steps(); ++step) {
        roll.landingCell = index + 1;
        index = index == State::kCells - 1 ? 0 : roll.landingCell;
        roll.stepCoins.push_back(draw(9) + 11);
    }
    roll.toIndex = index;
    setIntSetting(kArrowKey, index);
    // Must come before the money is summed, as bagMoney reads the kind and amount set here. It
    // must also precede reachStage, so that stars won by this landing count in the prize of a
    // board it completes.
    land(board, roll);
    roll.moneyBefore = State::money();
    // With 700 in the bar, a 200 bag and three steps of 15 give 945, which passes the 800 of board
    // 0's first stage. The sum is 64 bits wide and clamped afterwards.
    std::int64_t money = roll.moneyBefore + std::int64_t{roll.bagMoney()};
    for (int coin : roll.stepCoins)
        money += coin;
    roll.moneyAfter = clampToInt(money);
    reachStage(board, roll);
    return roll;
}

DashPending pending() {
    EventState& state = pendingState();
    DashPending result;
    result.stage = state.get(kStage);
    result.reward = {state.get(kDice), state.get(kItem), state.get(kAmount)};
    result.prize = state.get(kPrize);
    result.board = state.get(kBoard);
    return result;
}

bool claimStageReward() {
    const DashPending waiting = pending();
    if (!waiting.hasStageReward())
        return false;
    // Cleared and saved before paying, so a second call finds nothing. The amounts come from the
    // copy taken above.
    std::vector<int>& values = pendingState().values();
    values[kStage] = values[kDice] = values[kItem] = values[kAmount] = 0;
    pendingState().save();
    // The current board is still the one that earned the reward: stages 1 and 2 don't advance it,
    // and no roll is possible before this claim.
    State::addGoldStars(State::board(), State::kStageGoldStars);
    State::addDice(waiting.reward.dice);
    InventoryManager::addItem(static_cast<GameItem>(waiting.reward.item), waiting.reward.amount);
    return true;
}

int collectBoardPrize() {
    const DashPending waiting = pending();
    if (!waiting.hasPrize())
        return 0;
    pendingState().set(kPrize, 0);
    CoinWallet::addCoins(waiting.prize);
    return waiting.prize;
}

// Gives one or two dice and an item whose amount depends on its kind: 10 to 15 for minutes items,
// 2000 for coins, otherwise 1 or 2.
DashStageReward drawStageReward() {
    DashStageReward reward;
    reward.dice = draw(2) + 1;
    reward.item = kStageKinds[draw(static_cast<int>(std::size(kStageKinds)))];
    if (isMinutesItem(reward.item))
        reward.amount = draw(6) + 10;
    else if (reward.item == toInt(GameItem::Coins))
        reward.amount = kStageCoins;
    else
        reward.amount = draw(2) + 1;
    return reward;
}

Prize drawLuckyBox() {
    Prize prize;
    prize.item =
        State::prizeTable[static_cast<std::size_t>(draw(static_cast<int>(State::prizeTable.size())))];
    if (isMinutesItem(prize.item))
        prize.amount = draw(6) + 10;
    else if (prize.item == toInt(GameItem::Coins) || prize.item == State::GoldStars)
        prize.amount = draw(26) * 100 + 2000;
    else
        prize.amount = draw(2) + 1;
    return prize;
}

Prize nextTimeGift() {
    Prize prize;
    // Prizes follow the table in order rather than by chance: the sixteenth gift of a process gets
    // the first entry again. Only the amount is drawn, for coins and stars from 1000 to 3500.
    const int k = State::timeGiftCount++;
    prize.item = State::prizeTable[static_cast<std::size_t>(k % static_cast<int>(State::prizeTable.size()))];
    if (isMinutesItem(prize.item))
        prize.amount = draw(6) + 10;
    else if (prize.item == toInt(GameItem::Coins) || prize.item == State::GoldStars)
        prize.amount = draw(26) * 100 + 1000;
    else
        prize.amount = 1;
    return prize;
}

}  // namespace DreamDashRules
