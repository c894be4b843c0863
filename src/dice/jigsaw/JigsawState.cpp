/*
 * Keeps the jigsaw board's progress in one saved list of integers and turns dice into rewards.
 * Tickets become dice in convertTickets(), roll() spends a die and records its face as pending,
 * and claimReward() pays what pendingReward() reads back from that record. Since the pending slot
 * is saved with the dice, a roll survives closing the board, and a new one is refused until it is
 * claimed. These functions write several slots directly and then save once, so the slots change
 * together.
 */
#include "dice/jigsaw/JigsawState.h"

#include <algorithm>
#include <cstdint>

#include "engine/Random.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
constexpr std::size_t kTickets = 0;
constexpr std::size_t kDice = 1;
constexpr std::size_t kFace = 2;
constexpr std::size_t kFirstPiece = 3;
constexpr std::size_t kNotice = 19;
constexpr std::size_t kGuide = 20;
constexpr std::size_t kPending = 21;
constexpr std::size_t kSlots = 22;
constexpr int kFaces = 6;

// A reset run starts with 2 dice and every other slot at 0.
std::vector<int> resetValues() {
    std::vector<int> values(kSlots, 0);
    values[kDice] = 2;
    return values;
}

// The face is used as an index without a check, so callers pass 0 to 5.
bool isPieceFace(int face) {
    return JigsawState::rewardItems[static_cast<std::size_t>(face)] == GameItem::None;
}
}  // namespace

// Faces 4 and 5 are a piece, paid by the board itself.
const std::array<GameItem, 6> JigsawState::rewardItems = {
    GameItem::Robot, GameItem::Coins, GameItem::Light, GameItem::Qualifier, GameItem::None, GameItem::None};

EventState& JigsawState::configs() {
    // An absent key reads as zeros: no dice before the first run starts.
    static EventState state("jigsaw_config", resetValues(),
                            {{kFace, {0, kFaces - 1}}, {kNotice, {0, 1}}, {kPending, {0, kFaces}}});
    return state;
}

EventClock& JigsawState::clock() {
    static EventClock clock(EActivitiesType::JigsawBoard, kSpan);
    return clock;
}

void JigsawState::reset() {
    // Read first, because the reset below overwrites the guide step with the rest.
    const int guide = guideStep();
    configs().reset();
    configs().set(kGuide, guide);
}

int JigsawState::tickets() {
    // A negative stored count reads as 0, so the ticket division never works on one.
    return std::max(0, configs().get(kTickets));
}
void JigsawState::addTickets(int n) {
    configs().add(kTickets, n);
}
int JigsawState::dice() {
    return std::max(0, configs().get(kDice));
}
void JigsawState::addDice(int n) {
    configs().add(kDice, n);
}
int JigsawState::lastFace() {
    return std::clamp(configs().get(kFace), 0, kFaces - 1);
}
bool JigsawState::hasPiece(int i) {
    return i >= 0 && i < kPieces && configs().get(kFirstPiece + static_cast<std::size_t>(i)) != 0;
}
int JigsawState::pieceCount() {
    int n = 0;
    for (int i = 0; i < kPieces; ++i)
        n += hasPiece(i) ? 1 : 0;
    return n;
}
bool JigsawState::convertShown() {
    return configs().get(kNotice) != 0;
}
int JigsawState::guideStep() {
    return configs().get(kGuide);
}
void JigsawState::setGuideStep(int step) {
    configs().set(kGuide, step);
}

int JigsawState::diceAhead() {
    return saturatingAdd(dice(), std::int64_t{tickets() / kTicketsPerSet} * kDicePerSet);
}

void JigsawState::convertTickets() {
    // With 37 tickets and 1 die, k is 3: the dice become 1 + 6 = 7 and 7 tickets stay for the next
    // set. The product is 64 bits wide before the saturating add.
    const int k = tickets() / kTicketsPerSet;
    if (k < 1)
        return;
    std::vector<int>& v = configs().values();
    v[kDice] = saturatingAdd(dice(), std::int64_t{k} * kDicePerSet);
    v[kTickets] = tickets() - k * kTicketsPerSet;
    configs().save();
}

// The answer depends on the pieces held now: a piece face gives a piece at 15 collected and coins
// at 16. An item left at None is how Roll::piece() recognises a piece.
JigsawState::Roll JigsawState::rollOf(int face, bool notice) {
    Roll roll;
    roll.face = face;
    roll.notice = notice;
    const GameItem item = rewardItems[static_cast<std::size_t>(face)];
    if (isPieceFace(face) && pieceCount() >= kPieces) {
        // Every piece is in: 2000 coins instead, after the notice has been shown once.
        roll.item = GameItem::Coins;
        roll.count = kFaceCoins;
    } else if (item != GameItem::None) {
        roll.item = item;
        roll.count = item == GameItem::Coins ? kFaceCoins : 1;
    }
    return roll;
}

std::optional<JigsawState::Roll> JigsawState::roll() {
    if (dice() < 1 || pendingReward())
        return std::nullopt;
    const int face = engine::Random::next() % kFaces;
    // Asked before the notice slot is set below; afterwards convertShown() would be true and the
    // notice would never come.
    const bool notice = isPieceFace(face) && pieceCount() >= kPieces && !convertShown();
    std::vector<int>& v = configs().values();
    v[kDice] = dice() - 1;
    v[kFace] = face;
    v[kPending] = face + 1;
    if (notice)
        v[kNotice] = 1;
    configs().save();
    return rollOf(face, notice);
}

std::optional<JigsawState::Roll> JigsawState::pendingReward() {
    // An empty slot gives -1 here, which the range check turns into no reward.
    const int face = configs().get(kPending) - 1;
    if (face < 0 || face >= kFaces)
        return std::nullopt;
    // The notice was recorded with the roll; a reward waiting after it pays its coins.
    return rollOf(face, false);
}

int JigsawState::claimReward() {
    const std::optional<Roll> roll = pendingReward();
    if (!roll)
        return -1;
    std::vector<int>& v = configs().values();
    v[kPending] = 0;
    int added = -1;
    if (roll->piece()) {
        const int r = engine::Random::next();
        // Walks the ring of 16 once from a random start: starting at 14 with 14, 15 and 0
        // collected, it takes piece 1.
        for (int k = 0; k < kPieces && added < 0; ++k) {
            const int piece = (r + k) % kPieces;
            if (!hasPiece(piece))
                added = piece;
        }
        if (added >= 0)
            v[kFirstPiece + static_cast<std::size_t>(added)] = 1;
    }
    // The cleared slot is saved before anything is paid, so a second call finds nothing to pay.
    configs().save();
    if (roll->item != GameItem::None)
        InventoryManager::addItem(roll->item, roll->count);
    // pieceCount() already includes the new piece, so the chest is paid by the claim that brings
    // the count to exactly 5, 11 or 16.
    if (added >= 0)
        if (const auto chest = milestone(pieceCount()))
            for (const ChestReward& reward : *chest)
                if (reward.item != GameItem::None)
                    InventoryManager::grantReward(reward.item, reward.count);
    return added;
}

std::optional<std::array<JigsawState::ChestReward, 3>> JigsawState::milestone(int pieces) {
    using C = ChestReward;
    switch (pieces) {
        case 5:
            // The None entry only fills the third place; claimReward() skips it.
            return std::array<C, 3>{C{GameItem::Undo, 2}, C{GameItem::AddFive, 1}, C{GameItem::None, 0}};
        case 11:
            return std::array<C, 3>{C{GameItem::WildBooster, 1}, C{GameItem::Undo, 3},
                                    C{GameItem::RandomRadio, 1}};
        case 16:
            return std::array<C, 3>{C{GameItem::WildBooster, 2}, C{GameItem::AddFive, 2},
                                    C{GameItem::RandomRadio, 1}};
        default:
            return std::nullopt;
    }
}
