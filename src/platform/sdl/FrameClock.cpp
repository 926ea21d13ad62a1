/*
 * Scales counter readings by a reduced fraction fixed at construction; Advance subtracts
 * successive TicksAt results.
 */
#include "platform/sdl/FrameClock.h"

#include <limits>
#include <numeric>

FrameClock::FrameClock(uint64_t countsPerSecond, uint64_t originCounts) : _origin(originCounts) {
    const uint64_t ticks = static_cast<uint64_t>(TimeControl::kTicksPerSecond);
    // A rate of zero becomes 1, which keeps the divisor above zero.
    const uint64_t counts = countsPerSecond > 0 ? countsPerSecond : 1;
    const uint64_t g = std::gcd(ticks, counts);
    _num = ticks / g;
    _den = counts / g;
    _exact = _den <= std::numeric_limits<uint64_t>::max() / _num;
}

int64_t FrameClock::TicksAt(uint64_t counts) const {
    // A reading before the origin counts as zero instead of wrapping round.
    const uint64_t elapsed = counts > _origin ? counts - _origin : 0;
    if (!_exact) {
        return static_cast<int64_t>(static_cast<long double>(elapsed) * _num / _den);
    }
    // elapsed * num / den without overflow: whole denominators first, then the remainder.
    const uint64_t whole = elapsed / _den;
    const uint64_t rest = elapsed % _den;
    // rest is below _den, so its product fits whenever _exact holds. With 3/2, 7 counts give 3 * 3
    // + 1 * 3 / 2 = 10.
    return static_cast<int64_t>(whole * _num + rest * _num / _den);
}

int64_t FrameClock::Advance(uint64_t counts) {
    const int64_t now = TicksAt(counts);
    if (!_started) {
        _started = true;
        _last = now;
        return kFrameTicks;
    }
    const int64_t delta = now - _last;
    _last = now;
    return delta;
}
