// A date and time as the game stores it: a count of 100-nanosecond ticks since 0001-01-01
// 00:00 and a kind (unspecified, UTC or local). Times taken from the clock are local. Two times
// compare by their ticks alone, whatever their kinds.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

class DateTime {
public:
    enum class Kind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // end of 9999-12-31
    // Ticks at 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, Kind kind) : _ticks(ticks), _kind(kind) {}

    // The local time now.
    static DateTime Now();
    // The stored 64 bits (ticks in the low 62, kind above), or nothing when out of range.
    static std::optional<DateTime> FromBinary(uint64_t raw);
    uint64_t ToBinary() const;

    int64_t Ticks() const { return _ticks; }
    Kind kind() const { return _kind; }
    // "YYYYMMDDTHHMMSS": the date and time of day, in the calendar the ticks count in.
    std::string CompactText() const;
    // Whole days later (earlier when negative), clamped to the representable range.
    DateTime AddDays(int32_t days) const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a._ticks <=> b._ticks;
    }

private:
    int64_t _ticks = 0;
    Kind _kind = Kind::Unspecified;
};
