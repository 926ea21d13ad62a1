#include "platform/DateTime.h"

#include <algorithm>
#include <cstdio>

#include "engine/clock.h"

DateTime DateTime::Now() {
    // The backend's clock, read through the frame's input: the simulator's is virtual, and a
    // replay hands back the readings of the game it replays.
    return {std::clamp<int64_t>(WallClock::Now(), 0, kMaxTicks), Kind::Local};
}

std::optional<DateTime> DateTime::FromBinary(uint64_t raw) {
    const auto ticks = static_cast<int64_t>(raw & ((uint64_t{1} << 62) - 1));
    const uint64_t kind = raw >> 62;
    if (ticks > kMaxTicks || kind > static_cast<uint64_t>(Kind::Local)) {
        return std::nullopt;
    }
    return DateTime(ticks, static_cast<Kind>(kind));
}

uint64_t DateTime::ToBinary() const {
    return static_cast<uint64_t>(_ticks) | (static_cast<uint64_t>(_kind) << 62);
}

DateTime DateTime::AddDays(int32_t days) const {
    // Clamping the days first keeps the product from overflowing.
    constexpr int64_t kMaxDays = kMaxTicks / kTicksPerDay + 1;
    const int64_t span = std::clamp<int64_t>(days, -kMaxDays, kMaxDays) * kTicksPerDay;
    const int64_t ticks = std::clamp<int64_t>(_ticks + span, 0, kMaxTicks);
    return {ticks, _kind};
}

std::string DateTime::CompactText() const {
    // Days since 0001-01-01 to a civil date (the proleptic Gregorian calendar's 400-year eras).
    const int64_t days = _ticks / kTicksPerDay + 306;  // counted from 0000-03-01
    const int64_t era = days / 146'097;
    const int64_t dayOfEra = days - era * 146'097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;  // March is 0
    const int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    const int64_t seconds = (_ticks % kTicksPerDay) / kTicksPerSecond;
    char text[128];
    std::snprintf(text, sizeof text, "%04lld%02lld%02lldT%02lld%02lld%02lld",
                  static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}
