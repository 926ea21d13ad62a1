/*
 * Reads the clock as local time in 100-nanosecond ticks, packs ticks and kind into one 64-bit word
 * and back, and shifts a date by whole days. Ticks out of range are clamped when computed but
 * refused when unpacked.
 */
#include "persistence/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>

DateTime DateTime::Now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t utcTicks =
        kUnixEpochTicks +
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch)));
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t offsetTicks = static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
    return {std::clamp<int64_t>(utcTicks + offsetTicks, 0, kMaxTicks), Kind::Local};
}

std::optional<DateTime> DateTime::FromBinary(uint64_t raw) {
    const auto ticks = static_cast<int64_t>(raw & ((uint64_t{1} << 62) - 1));
    const uint64_t kind = raw >> 62;
    if (ticks > kMaxTicks || kind > static_cast<uint64_t>(Kind::Local)) {
        return std::nullopt;
    }
    return DateTime(ticks, static_cast<Kind>(kind));
}

// The ticks must be non-negative and below 2^62, or they would spill into the kind's two bits.
uint64_t DateTime::ToBinary() const {
    return static_cast<uint64_t>(_ticks) | (static_cast<uint64_t>(_kind) << 62);
}

DateTime DateTime::AddDays(int32_t days) const {
    // Clamping the days first keeps the product from overflowing.
    constexpr int64_t kMaxDays = kMaxTicks / kTicksPerDay + 1;
    // The extra day in kMaxDays makes up for the division rounding down, so the largest span still
    // crosses the whole range.
    const int64_t span = std::clamp<int64_t>(days, -kMaxDays, kMaxDays) * kTicksPerDay;
    const int64_t ticks = std::clamp<int64_t>(_ticks + span, 0, kMaxTicks);
    return {ticks, _kind};
}
