/*
 * Reads and writes the villa progress straight through the settings, with no cached copy, so each
 * call sees the latest stored value. Reads of villa numbers and piece counts are checked against
 * the villa tables before use. Progress moves in two steps: buyNextPiece raises a villa's count,
 * and once the count is full recordCompletion marks the villa and unlocks the next.
 */
#include "decorate/villa/VillaState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Settings.h"
#include "decorate/villa/VillaTables.h"

namespace {
constexpr const char* kStarKey = "top_star_num";
constexpr const char* kMaxPetKey = "maxPetIndex";
constexpr const char* kChosenKey = "villa2InIndex";
constexpr const char* kRedDotKey = "show_villa_red_dot";
constexpr const char* kFirstClearKey = "firstClearHouse";
// Doubles as the default for a missing key, so -1 is reserved and means that no coordinate was
// saved.
constexpr int kNoPosition = -1;

// The first argument is a plain prefix: "furnitureIndex_" with villa 2 gives "furnitureIndex_2".
// Changing a prefix cuts existing saves off from their values.
std::string villaKey(const char* format, int villa) {
    return format + std::to_string(villa);
}
std::string furnitureKey(int villa) {
    return villaKey("furnitureIndex_", villa);
}
std::string unlockKey(int villa) {
    return villaKey("unlock_pet_", villa);
}
std::string completeKey(int villa) {
    return villaKey("complete_pet_", villa);
}
std::string petXKey(int villa) {
    return villaKey("villa_game_cat_pos_x_", villa);
}
std::string petYKey(int villa) {
    return villaKey("villa_game_cat_pos_y_", villa);
}
}  // namespace

int VillaState::topStarCount() {
    return getIntSetting(kStarKey, 0);
}

void VillaState::setTopStarCount(int count) {
    setIntSetting(kStarKey, count);
}

int VillaState::furnitureIndex(int villa) {
    if (!villa::isVilla(villa))
        return 0;
    // The upper bound is the piece count itself, one past the last piece index, and means all
    // placed. For villa 0 with 24 pieces, a stored 30 reads as 24 and a stored -3 as 0.
    return std::clamp(getIntSetting(furnitureKey(villa), 0), 0, villa::shape(villa).pieces);
}

bool VillaState::isComplete(int villa) {
    return villa::isVilla(villa) && getBoolSetting(completeKey(villa), false);
}

bool VillaState::isUnlocked(int villa) {
    return villa::isVilla(villa) && getBoolSetting(unlockKey(villa), false);
}

int VillaState::maxPetIndex() {
    const int newest = getIntSetting(kMaxPetKey, 0);
    return villa::isVilla(newest) ? newest : 0;
}

int VillaState::takeChosenVilla() {
    const int chosen = getIntSetting(kChosenKey, -1);
    if (chosen == -1)
        return -1;
    // Cleared before the range check, so an invalid stored choice is used up as well.
    setIntSetting(kChosenKey, -1);
    return villa::isVilla(chosen) ? chosen : -1;
}

// An invalid villa stores -1 and so cancels an earlier choice.
void VillaState::chooseVilla(int villa) {
    setIntSetting(kChosenKey, villa::isVilla(villa) ? villa : -1);
}

bool VillaState::showRedDot() {
    return getBoolSetting(kRedDotKey, false);
}

void VillaState::setRedDot(bool shown) {
    setBoolSetting(kRedDotKey, shown);
}

bool VillaState::firstClearHouse() {
    return getBoolSetting(kFirstClearKey, false);
}

void VillaState::setFirstClearHouse() {
    setBoolSetting(kFirstClearKey, true);
}

bool VillaState::buyNextPiece(int villa) {
    if (!villa::isVilla(villa))
        return false;
    const int placed = furnitureIndex(villa);
    const int stars = topStarCount();
    if (placed >= villa::shape(villa).pieces || stars < villa::piecePrice(villa))
        return false;
    // Both writes come after both checks, so a refusal changes nothing. The count written builds
    // on the clamped read, which also replaces an out-of-range stored value.
    setIntSetting(furnitureKey(villa), placed + 1);
    setTopStarCount(stars - villa::starsTaken(villa));
    return true;
}

// Finishing villa 1 sets complete_pet_1, the red dot, maxPetIndex 2 and unlock_pet_2. For villa 4
// the newest stays 4 and no dot is set. A repeat call returns false, for villa 1 because the
// newest is now 2, for villa 4 because it is already complete.
bool VillaState::recordCompletion(int villa) {
    if (!villa::isVilla(villa) || villa != maxPetIndex() || isComplete(villa) ||
        furnitureIndex(villa) < villa::shape(villa).pieces)
        return false;
    setBoolSetting(completeKey(villa), true);
    const int newest = std::min(villa + 1, villa::kVillas - 1);
    if (villa < villa::kVillas - 1)
        setRedDot(true);
    setIntSetting(kMaxPetKey, newest);
    setBoolSetting(unlockKey(newest), true);
    return true;
}

bool VillaState::hasPetPosition(int villa) {
    return getIntSetting(petXKey(villa), kNoPosition) != kNoPosition;
}

// Both coordinates must be present; if either is missing the whole fallback is used, never a mix
// of the two.
engine::Vec2 VillaState::petPosition(int villa, engine::Vec2 fallback) {
    const int x = getIntSetting(petXKey(villa), kNoPosition);
    const int y = getIntSetting(petYKey(villa), kNoPosition);
    if (x == kNoPosition || y == kNoPosition)
        return fallback;
    return {static_cast<float>(x), static_cast<float>(y)};
}

void VillaState::savePetPosition(int villa, engine::Vec2 position) {
    // Settings hold whole numbers, so 654.6 is stored and read back as 655.
    setIntSetting(petXKey(villa), static_cast<int>(std::lround(position.x)));
    setIntSetting(petYKey(villa), static_cast<int>(std::lround(position.y)));
}
