#include "replay/ReplayProgress.h"

uint64_t ReplayProgress::Fold(uint64_t stateHash, int64_t elapsedTicks) {
    // splitmix64's finaliser over the two: every bit of either reaches every bit of the result.
    uint64_t z = stateHash ^ (static_cast<uint64_t>(elapsedTicks) * 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
