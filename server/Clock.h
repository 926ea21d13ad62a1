// The service's "now", in microseconds since 1970 UTC. Tests move it (an offset given at
// start) to cross a day's end without waiting; every time the database stores comes from here.
#pragma once

#include <cstdint>
#include <string>

class Clock {
public:
    explicit Clock(int64_t offsetMicros = 0) : _offset(offsetMicros) {}
    int64_t _Now() const;

    // "2027-01-03 01:47:59.123456+00": exact for timestamptz parameters.
    static std::string SqlTime(int64_t micros);
    // "2027-01-03T01:47:59Z": what the answers carry.
    static std::string IsoTime(int64_t micros);
    // The UTC day and the Monday-started week a moment falls in, as day and week numbers.
    static int64_t DayOf(int64_t micros);
    static int64_t WeekOf(int64_t micros);
    // The first moment of the month `monthsAhead` after the one `micros` is in.
    static int64_t MonthStart(int64_t micros, int monthsAhead);

private:
    int64_t _offset;
};
