/*
 * Keeps the slots in memory after the first read and writes the whole list back on a change.
 */
#include "play/GameConfigStore.h"

#include <algorithm>
#include <vector>

#include "app/ProcessState.h"
#include "app/Settings.h"
#include "play/Saturating.h"

namespace {
constexpr const char* kKey = "game_config";
constexpr size_t kSlots = 5;

std::vector<int> slots;

// Emptying the list makes the next access read the setting again.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] { slots.clear(); });

// Keeps every stored slot, even past the five the game reads; a text of one piece is ignored.
std::vector<int>& loaded() {
    if (slots.empty()) {
        const std::string text = getStringSetting(kKey, "");
        // One piece more than there are stars: "3*0*170" has three, and five slots are still asked
        // for.
        const size_t pieces = std::count(text.begin(), text.end(), '*') + 1;
        slots = getIntListSetting(kKey, std::max(kSlots, pieces), 2);
    }
    return slots;
}

int& slot(EGameConfig which) {
    auto& values = loaded();
    const auto index = static_cast<size_t>(which);
    // resize may move the storage, so a reference from an earlier call must not be kept across
    // this one.
    if (index >= values.size())
        values.resize(index + 1, 0);
    return values[index];
}
}  // namespace

int GameConfigStore::get(EGameConfig which) {
    return slot(which);
}

void GameConfigStore::set(EGameConfig which, int value) {
    int& held = slot(which);
    if (held == value)
        return;
    held = value;
    setIntListSetting(kKey, slots);
}

void GameConfigStore::change(EGameConfig which, int delta) {
    int& held = slot(which);
    held = saturatingAdd(held, delta);
    setIntListSetting(kKey, slots);
}
