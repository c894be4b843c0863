/*
 * Draws come from one process-wide generator, unless scripted values are queued, which are handed
 * out first. Device seeds have a state of their own, so asking for one does not shift the sequence
 * of draws.
 */
#include "engine/Random.h"

#include <chrono>
#include <fstream>

namespace engine {
namespace {

// 64-bit LCG (Knuth's MMIX constants). The output takes the high 31 bits: the low bits of a
// power-of-two LCG repeat quickly, and the rules draw "mod 2" and "mod 4".
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

std::uint64_t stateFor(unsigned seed) {
    return static_cast<std::uint64_t>(seed) * kMultiplier + kIncrement;
}

}  // namespace

std::uint64_t Random::state_ = stateFor(1);
std::deque<int> Random::scripted_;
std::optional<std::uint64_t> Random::deviceState_;

void Random::seed(unsigned value) {
    state_ = stateFor(value);
}

int Random::next() {
    // Scripted draws leave state_ alone, so the seeded sequence goes on where it stood once the
    // queue is empty.
    if (!scripted_.empty()) {
        const int value = scripted_.front();
        scripted_.pop_front();
        return value;
    }
    state_ = state_ * kMultiplier + kIncrement;
    // Shifting by 33 leaves 31 bits, so the result fits an int and is never negative.
    return static_cast<int>(state_ >> 33);
}

void Random::script(std::vector<int> draws) {
    scripted_.assign(draws.begin(), draws.end());
}

void Random::seedDevice(unsigned value) {
    deviceState_ = stateFor(value);
}

unsigned Random::deviceSeed() {
    if (deviceState_) {
        *deviceState_ = *deviceState_ * kMultiplier + kIncrement;
        return static_cast<unsigned>(*deviceState_ >> 32);
    }
    unsigned value = 0;
    std::ifstream device("/dev/urandom", std::ios::binary);
    // A device that cannot be opened or gives too few bytes falls through to the clock.
    if (device.read(reinterpret_cast<char*>(&value), sizeof value)) {
        return value;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<unsigned>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

void Random::reset() {
    seed(1);
    scripted_.clear();
    deviceState_.reset();
}

}  // namespace engine
