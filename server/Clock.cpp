/*
 * Turns microseconds since 1970 UTC into text and into day, week and month boundaries. Everything
 * but _Now is a pure function of its argument, so only _Now applies the offset. The divisions
 * round down, which keeps moments before 1970 in the right day.
 */
#include "Clock.h"

#include <chrono>
#include <cstdio>

namespace {
constexpr int64_t kMicrosPerDay = 86400LL * 1000000LL;

// Plain division rounds toward zero, so one microsecond before 1970 would land in day 0; the
// correction makes it -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

struct CivilTime {
    int year;
    unsigned month, day, hour, minute, second, micro;
};

CivilTime ToCivil(int64_t micros) {
    using namespace std::chrono;
    const int64_t days = FloorDiv(micros, kMicrosPerDay);
    // Never negative, since days was rounded down.
    const int64_t inDay = micros - days * kMicrosPerDay;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    const int64_t seconds = inDay / 1000000;
    return {static_cast<int>(ymd.year()),
            static_cast<unsigned>(ymd.month()),
            static_cast<unsigned>(ymd.day()),
            static_cast<unsigned>(seconds / 3600),
            static_cast<unsigned>(seconds / 60 % 60),
            static_cast<unsigned>(seconds % 60),
            static_cast<unsigned>(inDay % 1000000)};
}
}  // namespace

int64_t Clock::_Now() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() + _offset;
}

// The explicit +00 keeps the meaning independent of the database session's time zone.
std::string Clock::SqlTime(int64_t micros) {
    const CivilTime t = ToCivil(micros);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02u:%02u:%02u.%06u+00", t.year, t.month,
                  t.day, t.hour, t.minute, t.second, t.micro);
    return text;
}

std::string Clock::IsoTime(int64_t micros) {
    const CivilTime t = ToCivil(micros);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02u:%02u:%02uZ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

int64_t Clock::DayOf(int64_t micros) {
    return FloorDiv(micros, kMicrosPerDay);
}

// 1970-01-01 was a Thursday: day -3 is the Monday that starts week 0.
int64_t Clock::WeekOf(int64_t micros) {
    // Day 3, a Sunday, gives 6 / 7 = 0; day 4, the next Monday, gives 7 / 7 = 1.
    return FloorDiv(DayOf(micros) + 3, 7);
}

int64_t Clock::MonthStart(int64_t micros, int monthsAhead) {
    using namespace std::chrono;
    const CivilTime t = ToCivil(micros);
    // Adding months carries into the year: November 2026 plus 2 is January 2027.
    const year_month first = year_month{year{t.year}, month{t.month}} + months{monthsAhead};
    const sys_days day{first / 1};
    return static_cast<int64_t>(day.time_since_epoch().count()) * kMicrosPerDay;
}
