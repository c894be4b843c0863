#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace engine {

// The seedable C-style generator the game's rules draw from. Deterministic for a seed, so a test can
// replay a deal; tests can also script the exact draws. Used from the main thread only.
class Random {
  public:
    static constexpr int kMax = 2147483647;

    static void seed(unsigned value);
    // 0..kMax: the next scripted value if any, else the generator's next number.
    static int next();
    // The next draws return these values in order (replacing any still pending). The generator's own
    // sequence is left where it was, and seeding keeps the script (the rules reseed before drawing).
    static void script(std::vector<int> draws);
    // Whether scripted draws are still pending: draws from other generators take them first.
    static bool hasScripted() { return !scripted_.empty(); }
    // A seed from /dev/urandom, or from the clock when the device cannot be read; after seedDevice,
    // the next number of a generator of its own instead, so that a whole run can be replayed.
    static unsigned deviceSeed();
    static void seedDevice(unsigned value);
    // Back to the start-up state: seed 1, nothing scripted, device seeds from the device.
    static void reset();

  private:
    static std::uint64_t state_;
    static std::deque<int> scripted_;
    static std::optional<std::uint64_t> deviceState_;
};

}  // namespace engine
