/*
 * Maps the game's state onto one flat list of integers held by the EventState in configs(). Slots
 * below 7 are single values, 7..81 hold the drawn numbers in order, 82..131 the numbers of both
 * cards and 132..181 their marks. From slot 7 up a 0 means nothing drawn, dealt or marked, so
 * zeroing that part gives an empty stage. The reward tables are constants beside it, looked up by
 * stage, pack or offer.
 */
#include "panda/bingo/PandaBingoState.h"

#include <algorithm>

namespace {
constexpr std::size_t kTickets = 0;
constexpr std::size_t kStage = 1;
constexpr std::size_t kBought = 3;
constexpr std::size_t kGuide = 4;
constexpr std::size_t kSale = 5;
constexpr std::size_t kStageDone = 6;
constexpr std::size_t kHistory = 7;
constexpr std::size_t kNumbersOf[2] = {82, 107};
constexpr std::size_t kMarksOf[2] = {132, 157};
constexpr std::size_t kFirstCleared = kHistory;

constexpr GameItem item(int value) {
    return static_cast<GameItem>(value);
}

std::vector<int> resetValues() {
    std::vector<int> values(PandaBingoState::kSlots, 0);
    values[kTickets] = 10;
    values[kStage] = 1;
    return values;
}

// Tickets and every slot used as a stage, a step, a flag, a number or a mark.
std::vector<EventState::SlotRange> ranges() {
    std::vector<EventState::SlotRange> result = {{kTickets, {0, EventState::Range{}.max}},
                                                 {kStage, {1, PandaBingoState::kStages}},
                                                 {kBought, {0, 1}},
                                                 {kGuide, {0, 5}},
                                                 {kSale, {0, PandaBingoState::kSaleOffers - 1}},
                                                 {kStageDone, {0, 1}}};
    // The history and both cards' numbers lie side by side in 7..131, so one loop gives them all
    // 0..75, with 0 for an empty place.
    for (std::size_t slot = kHistory; slot < kMarksOf[0]; ++slot)
        result.push_back({slot, {0, PandaBingoState::kNumbers}});
    for (std::size_t slot = kMarksOf[0]; slot < PandaBingoState::kSlots; ++slot)
        result.push_back({slot, {0, 1}});
    return result;
}

// The stage's drawn numbers are read as a list of distinct numbers: a repeat, or a number after a gap,
// cannot have been drawn and is dropped. A card that is no dealt card is dealt again when it is next
// played.
bool repairHistory(std::vector<int>& values) {
    const auto first = values.begin() + kHistory;
    const auto last = values.begin() + kNumbersOf[0];
    std::array<bool, PandaBingoState::kNumbers + 1> seen{};
    std::vector<int> kept;
    // A saved 5, 9, 5, 0, 12 becomes 5, 9 and then zeros. Each value is used as an index into
    // seen, so it must already be within 0..75.
    for (auto it = first; it != last && *it != 0; ++it)
        if (!seen[static_cast<std::size_t>(*it)]) {
            seen[static_cast<std::size_t>(*it)] = true;
            kept.push_back(*it);
        }
    // Padding with zeros back to 75 places makes the copy overwrite what was dropped.
    kept.resize(static_cast<std::size_t>(last - first), 0);
    std::copy(kept.begin(), kept.end(), first);
    return false;
}

std::size_t cardIndex(int card) {
    return card == 1 ? 1 : 0;
}

// The cell accessors rely on this: a read outside the card gives 0 or false and a write is
// ignored, so a cell of -1 does not reach a neighbouring slot.
bool validCell(int cell) {
    return cell >= 0 && cell < PandaBingoState::kCells;
}
}  // namespace

// Row 0 is stage 1. The third entry is left empty where kThreeRewardMask has no bit for the stage,
// and stageRewards cuts it off.
const std::array<std::array<ShownReward, 3>, PandaBingoState::kStages> PandaBingoState::rewardItems = {{
    {{{GameItem::Coins, 1500}, {item(3), 1}, {}}},
    {{{GameItem::Coins, 3000}, {item(4), 1}, {}}},
    {{{GameItem::Coins, 5000}, {item(5), 1}, {}}},
    {{{GameItem::Coins, 10000}, {item(0), 1}, {item(2), 2}}},
    {{{GameItem::Coins, 3000}, {item(3), 2}, {}}},
    {{{GameItem::Coins, 4000}, {item(4), 2}, {}}},
    {{{GameItem::Coins, 5000}, {item(5), 2}, {}}},
    {{{GameItem::Coins, 10000}, {item(1), 2}, {item(6), 1}}},
    {{{GameItem::Coins, 4000}, {item(3), 2}, {}}},
    {{{GameItem::Coins, 6000}, {item(4), 0}, {}}},
    {{{GameItem::Coins, 8000}, {item(5), 2}, {item(6), 2}}},
    {{{GameItem::Coins, 20000}, {item(1), 1}, {item(0), 1}}},
}};

const std::array<ShownReward, 3> PandaBingoState::topRewardItems = {
    {{GameItem::Coins, 77777}, {item(0), 5}, {item(1), 5}}};

const std::array<std::vector<ShownReward>, 3> PandaBingoState::shopRewardItems = {{
    {{GameItem::PandaBingoTickets, 60}},
    {{GameItem::PandaBingoTickets, 100}, {GameItem::Coins, 15000}, {item(1), 2}},
    {{GameItem::PandaBingoTickets, 240}, {GameItem::Coins, 60000}, {item(0), 6}, {item(2), 6}},
}};

const std::array<std::vector<ShownReward>, PandaBingoState::kSaleOffers> PandaBingoState::saleRewardItems = {{
    {{GameItem::PandaBingoTickets, 20}},
    {{GameItem::Coins, 2000}, {item(2), 2}},
    {{GameItem::Coins, 50000}},
    {{GameItem::PandaBingoTickets, 400}},
    {{item(3), 2}, {item(4), 2}, {item(5), 2}, {item(6), 2}},
}};

EventState& PandaBingoState::configs() {
    static EventState state("panda_bingo_config", resetValues(), ranges(), repairHistory);
    return state;
}

EventClock& PandaBingoState::clock() {
    static EventClock clock(EActivitiesType::PandaBingo, 86400);
    return clock;
}

void PandaBingoState::startNextStage() {
    // Working on the list itself lets one save cover the new stage number and the cleared slots
    // together. Tickets, tutorial step and sale step are left as they are.
    std::vector<int>& values = configs().values();
    values[kStage] = values[kStage] >= kStages ? 1 : values[kStage] + 1;
    values[kBought] = 0;
    std::fill(values.begin() + kFirstCleared, values.begin() + kSlots, 0);
    configs().save();
}

void PandaBingoState::advanceSaleStep() {
    // Step 4 gives 5, which is past the last offer, and so goes back to 0.
    const int next = saleStep() + 1;
    configs().set(kSale, next >= kSaleOffers ? 0 : next);
}

int PandaBingoState::calledNumber(int index) {
    return index >= 0 && index < kNumbers ? configs().get(kHistory + static_cast<std::size_t>(index)) : 0;
}

void PandaBingoState::setCalledNumber(int index, int value) {
    if (index >= 0 && index < kNumbers)
        configs().set(kHistory + static_cast<std::size_t>(index), std::max(value, 0));
}

int PandaBingoState::calledCount() {
    int count = 0;
    // Counting stops at the first 0, so the history must have no gaps; decideDraw keeps it so by
    // writing each new number at index calledCount().
    while (count < kNumbers && calledNumber(count) != 0)
        ++count;
    return count;
}

int PandaBingoState::cellNumber(int card, int cell) {
    return validCell(cell) ? configs().get(kNumbersOf[cardIndex(card)] + static_cast<std::size_t>(cell)) : 0;
}

void PandaBingoState::setCellNumber(int card, int cell, int value) {
    if (validCell(cell))
        configs().set(kNumbersOf[cardIndex(card)] + static_cast<std::size_t>(cell), std::max(value, 0));
}

bool PandaBingoState::cellMarked(int card, int cell) {
    // The centre counts before a saved mark is read, so its slot can stay 0, as dealing leaves it.
    return cell == kCentre || (validCell(cell) && configs().get(kMarksOf[cardIndex(card)] +
                                                                static_cast<std::size_t>(cell)) != 0);
}

void PandaBingoState::setCellMark(int card, int cell, int value) {
    if (validCell(cell))
        configs().set(kMarksOf[cardIndex(card)] + static_cast<std::size_t>(cell), std::max(value, 0));
}

std::vector<ShownReward> PandaBingoState::stageRewards(int stage) {
    if (stage < 1 || stage > kStages)
        return {};
    const auto& row = rewardItems[static_cast<std::size_t>(stage - 1)];
    // Bit stage - 1 decides: for stage 4, 3208 >> 3 is 401, odd, so three rewards; for stage 5,
    // 3208 >> 4 is 200, even, so two.
    const std::size_t count = (kThreeRewardMask >> (stage - 1)) & 1 ? 3 : 2;
    return {row.begin(), row.begin() + static_cast<std::ptrdiff_t>(count)};
}

PlaysAffordable PandaBingoState::playsAffordable() {
    static const std::vector<int> costs(8, kDrawCost);
    // The leading :: reaches the free function, which this member's name hides; without it the
    // call would find only the member, which takes no arguments.
    return ::playsAffordable(tickets(), stage(), costs, kDrawCost);
}
