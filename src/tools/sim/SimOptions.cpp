/*
 * Declares the simulator's command line and turns its words into typed options. Each parser
 * returns nothing for a malformed word; AddParsed uses that answer to refuse the option and, once
 * it has passed, to store the value. Options with a fixed set of words go through AddChoice
 * instead. AddTo ties the fields of one SimOptions object to the CLI app, so it must run before
 * the app parses, and SystemSettings is useful only afterwards.
 */
#include "tools/sim/SimOptions.h"
#include "engine/floattext.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "tools/sim/SimLimits.h"

namespace {
constexpr int kMaxScreenSide = 16384;

// The whole of [first, last) as one number, or nothing.
template <class Number>
std::optional<Number> ParseNumber(const char* first, const char* last) {
    // Both branches demand that the whole range is the number.
    Number value{};
    if constexpr (std::is_floating_point_v<Number>) {
        return FloatText::Parse(std::string_view(first, static_cast<size_t>(last - first)), value)
                   ? std::optional<Number>(value)
                   : std::nullopt;
    } else {
        const auto [end, error] = std::from_chars(first, last, value);
        // Testing end refuses trailing characters such as "12a", and error covers an empty range
        // and a number too large for the type.
        return error == std::errc() && end == last ? std::optional<Number>(value) : std::nullopt;
    }
}

template <class Number>
std::optional<Number> ParseNumber(const std::string& word) {
    return ParseNumber<Number>(word.data(), word.data() + word.size());
}

std::optional<int> ParseSide(const char* first, const char* last) {
    const std::optional<int> side = ParseNumber<int>(first, last);
    // The upper bound is also written out in the --screen error text; change both together.
    return side && *side >= 1 && *side <= kMaxScreenSide ? side : std::nullopt;
}

// A minus sign is refused, since from_chars does not accept one for an unsigned type, and so is a
// value above 2^64 - 1.
std::optional<uint64_t> ParseSeed(const std::string& word) {
    return ParseNumber<uint64_t>(word);
}

std::optional<double> ParseSeconds(const std::string& word) {
    const std::optional<double> seconds = ParseNumber<double>(word);
    // The limits are inclusive. The isfinite test keeps out NaN and infinity, should the parser
    // accept them as words.
    return seconds && std::isfinite(*seconds) && *seconds >= 0.0 &&
                   *seconds <= SimLimits::kMaxSeconds
               ? seconds
               : std::nullopt;
}

// An option whose word `parse` reads (nothing when malformed: the option is refused with
// `expected`); `apply` receives the value.
template <class Value>
void AddParsed(CLI::App& app, const std::string& name, const std::string& help,
               const std::string& expected, std::optional<Value> (*parse)(const std::string&),
               std::function<void(Value)> apply) {
    // The word is parsed twice: CLI11 runs the check first and the callback only if it passed, so
    // the optional dereferenced here holds a value. Without the check a bad word would dereference
    // an empty one.
    app.add_option_function<std::string>(
           name, [parse, apply](const std::string& word) { apply(*parse(word)); }, help)
        ->check([parse, expected](const std::string& word) {
            // CLI11 takes an empty string as success and any other text as the error message.
            return parse(word) ? std::string() : expected;
        });
}

// A word option whose words stand for enum values; any other word is refused by name.
template <class Enum>
void AddChoice(CLI::App& app, const std::string& name, Enum& value,
               const std::map<std::string, Enum>& choices, const std::string& help) {
    // A std::map is sorted, so the words are offered alphabetically, not in the order the caller
    // wrote them.
    std::vector<std::string> words;
    for (const auto& choice : choices) {
        words.push_back(choice.first);
    }
    // The callback keeps a reference to value, which must outlive the parse, but its own copy of
    // choices. IsMember lets only known words through, so at() finds its key.
    app.add_option_function<std::string>(
           name, [&value, choices](const std::string& word) { value = choices.at(word); }, help)
        ->check(CLI::IsMember(words));
}
}  // namespace

// Splits at the first x: "1080x1920" gives 1080 and 1920. In "10x20x30" the second part is
// "20x30", which is not a whole number, so the text is refused. An empty side fails in the same
// way.
std::optional<ScreenSize> SimOptions::ParseScreenSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const char* begin = text.data();
    const std::optional<int> width = ParseSide(begin, begin + x);
    const std::optional<int> height = ParseSide(begin + x + 1, begin + text.size());
    if (!width || !height) {
        return std::nullopt;
    }
    return ScreenSize{*width, *height};
}

// Converts a local date and time to ticks of a ten-millionth of a second since
// 0001-01-01T00:00:00. The length is tested before any character, because the fixed indexes below
// rely on all 19 being there.
std::optional<int64_t> SimOptions::ParseWallClock(const std::string& text) {
    // Fixed columns: 0000-00-00T00:00:00.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const char* s = text.data();
    const auto year = ParseNumber<int>(s, s + 4);
    const auto month = ParseNumber<int>(s + 5, s + 7);
    const auto day = ParseNumber<int>(s + 8, s + 10);
    const auto hour = ParseNumber<int>(s + 11, s + 13);
    const auto minute = ParseNumber<int>(s + 14, s + 16);
    const auto second = ParseNumber<int>(s + 17, s + 19);
    // A second of 60 is refused, so leap seconds cannot be given. The month must be checked here,
    // before it indexes kDays.
    if (!year || !month || !day || !hour || !minute || !second || *year < 1 || *month < 1 ||
        *month > 12 || *day < 1 || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years; 1900 is not.
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    if (*day > kDays[*month - 1] + (leap && *month == 2 ? 1 : 0)) {
        return std::nullopt;
    }
    // Days since 0000-03-01 (400-year eras of the proleptic Gregorian calendar), then since
    // 0001-01-01.
    const int64_t y = *year - (*month <= 2 ? 1 : 0);
    // The year counted here starts in March, so January and February belong to the year before.
    // The smallest y is 0, for January of year 1, so the division never meets a negative number.
    const int64_t era = y / 400;
    const int64_t yearOfEra = y - era * 400;
    // Months count from March = 0 to February = 11, which puts the leap day at the end of the
    // year. The fraction gives the days before the month: 0 for March, 31 for April, 61 for May,
    // 306 for January.
    const int64_t dayOfYear = (153 * (*month + (*month > 2 ? -3 : 9)) + 2) / 5 + *day - 1;
    // No term for 400 is needed: the extra leap day is the last day of the era, number 146096, and
    // is reached through dayOfYear.
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // From 0000-03-01 to 0001-01-01 is 306 days, so the first of January of year 1 becomes day 0.
    // For 2025-01-01, era is 5 and dayOfEra is 9072, which gives 730485 + 9072 - 306 = 739251.
    const int64_t days = era * 146'097 + dayOfEra - 306;
    constexpr int64_t kTicksPerSecond = 10'000'000;
    // days is 64 bits wide, which carries the whole product: 739251 days make
    // 638,712,864,000,000,000 ticks, far beyond the int range.
    return ((days * 24 + *hour) * 60 + *minute) * 60 * kTicksPerSecond +
           (*second) * kTicksPerSecond;
}

// The callbacks capture this and the plain options bind to the fields, so the object must stay at
// the same address until the app has parsed. An option that is not given leaves its field at its
// default.
void SimOptions::AddTo(CLI::App& app) {
    AddParsed<uint64_t>(app, "--seed", "Seed every random source, so the run is reproducible",
                        "expected a whole number of 0 or more", ParseSeed,
                        [this](uint64_t value) { seed = value; });
    AddParsed<uint64_t>(app, "--game-seed",
                        "The first game's seed (default: derived from the launch seed)",
                        "expected a whole number of 0 or more", ParseSeed,
                        [this](uint64_t value) { gameSeed = value; });
    AddParsed<ScreenSize>(app, "--screen", "Virtual screen size in pixels, WxH (default 1080x1920)",
                          "expected WxH with sides of 1 to 16384, for example 1080x1920",
                          ParseScreenSize, [this](ScreenSize size) { screen = size; });
    AddChoice(app, "--lang", language,
              {{"en", SystemLanguage::English}, {"ko", SystemLanguage::Korean}},
              "Device language: en or ko (default en)");
    AddChoice(app, "--platform", platform,
              {{"other", RuntimePlatform::Other},
               {"android", RuntimePlatform::Android},
               {"ios", RuntimePlatform::IPhonePlayer}},
              "Running platform: other, android or ios (default other)");
    app.add_option(
        "--data-dir", dataDirectory,
        "Save directory (default: a fresh temporary directory in memory, removed at exit)");
    app.add_option("--script", scriptPath, "Script to run, or - for standard input");
    // The bound in the error text repeats SimLimits::kMaxSeconds; change both together.
    AddParsed<double>(app, "--autoplay", "Let the bot play for this many virtual seconds",
                      "expected a number of seconds from 0 to 10000000", ParseSeconds,
                      [this](double seconds) { autoplaySeconds = seconds; });
    app.add_flag("--render", render, "Draw frames, so that screenshot lines can write PNGs");
    app.add_flag("--no-fsync", noFsync,
                 "Write saves atomically but without waiting for the disk (the default "
                 "temporary directory never waits)");
    AddChoice(app, "--ads", ads, {{"fill", SimAds::Fill}, {"fail", SimAds::Fail}},
              "Ad network fake: fill or fail (default fail)");
    AddParsed<int64_t>(app, "--clock",
                       "The virtual wall clock's start, local time (default 2025-01-01T00:00:00)",
                       "expected YYYY-MM-DDTHH:MM:SS, for example 2025-01-01T00:00:00",
                       ParseWallClock, [this](int64_t ticks) { wallClockStart = ticks; });
    app.add_flag("--no-lock", noLock,
                 "Let another copy use the same data folder (for stress tests of the saves)");
    app.add_option("--record", recordPath,
                   "Write the replay of the run's first game (with --script or --autoplay)");
    app.add_option("--replay", replayPath,
                   "Play a replay headless (a --script's dump and screenshot lines apply)");
    app.add_option("--verify", verifyPath,
                   "Play a replay headless and print its verdict as one JSON line; exit 0 ok, "
                   "1 mismatch, 2 unreadable");
    AddChoice(app, "--services", services,
              {{"in", SimServices::In}, {"out", SimServices::Out}, {"refuse", SimServices::Refuse}},
              "Game services fake: in, out or refuse (default in)");
}

// The directory is a parameter and is used instead of the dataDirectory field, so the caller can
// pass a temporary one. throwAway tells that its contents need not survive.
HeadlessSystemSettings SimOptions::SystemSettings(const std::string& dataDirectoryIn,
                                                  bool throwAway) const {
    HeadlessSystemSettings settings;
    settings.language = language;
    settings.platform = platform;
    settings.screenWidth = screen.width;
    settings.screenHeight = screen.height;
    settings.dataDirectory = dataDirectoryIn;
    // Waiting for the disk is on only if the directory is kept and --no-fsync was not given.
    settings.syncWrites = !noFsync && !throwAway;
    return settings;
}
