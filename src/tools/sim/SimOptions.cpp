#include "tools/sim/SimOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {
constexpr int kMaxScreenSide = 16384;

// The whole of [first, last) as one number, or nothing.
template <class Number>
std::optional<Number> ParseNumber(const char* first, const char* last) {
    Number value{};
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last ? std::optional<Number>(value) : std::nullopt;
}

template <class Number>
std::optional<Number> ParseNumber(const std::string& word) {
    return ParseNumber<Number>(word.data(), word.data() + word.size());
}

std::optional<int> ParseSide(const char* first, const char* last) {
    const std::optional<int> side = ParseNumber<int>(first, last);
    return side && *side >= 1 && *side <= kMaxScreenSide ? side : std::nullopt;
}

std::optional<uint64_t> ParseSeed(const std::string& word) {
    return ParseNumber<uint64_t>(word);
}

std::optional<double> ParseSeconds(const std::string& word) {
    const std::optional<double> seconds = ParseNumber<double>(word);
    return seconds && std::isfinite(*seconds) && *seconds >= 0.0 ? seconds : std::nullopt;
}

// An option whose word `parse` reads (nothing when malformed: the option is refused with
// `expected`); `apply` receives the value.
template <class Value>
void AddParsed(CLI::App& app, const std::string& name, const std::string& help,
               const std::string& expected, std::optional<Value> (*parse)(const std::string&),
               std::function<void(Value)> apply) {
    app.add_option_function<std::string>(
           name, [parse, apply](const std::string& word) { apply(*parse(word)); }, help)
        ->check([parse, expected](const std::string& word) {
            return parse(word) ? std::string() : expected;
        });
}

// A word option whose words stand for enum values; any other word is refused by name.
template <class Enum>
void AddChoice(CLI::App& app, const std::string& name, Enum& value,
               const std::map<std::string, Enum>& choices, const std::string& help) {
    std::vector<std::string> words;
    for (const auto& choice : choices) {
        words.push_back(choice.first);
    }
    app.add_option_function<std::string>(
           name, [&value, choices](const std::string& word) { value = choices.at(word); }, help)
        ->check(CLI::IsMember(words));
}
}  // namespace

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

void SimOptions::AddTo(CLI::App& app) {
    AddParsed<uint64_t>(app, "--seed", "Seed every random source, so the run is reproducible",
                        "expected a whole number of 0 or more", ParseSeed,
                        [this](uint64_t value) { seed = value; });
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
    AddParsed<double>(app, "--autoplay", "Let the bot play for this many virtual seconds",
                      "expected a number of seconds of 0 or more", ParseSeconds,
                      [this](double seconds) { autoplaySeconds = seconds; });
    app.add_flag("--render", render, "Draw frames, so that screenshot lines can write PNGs");
    app.add_flag("--no-fsync", noFsync,
                 "Write saves atomically but without waiting for the disk (the default "
                 "temporary directory never waits)");
    AddChoice(app, "--ads", ads, {{"fill", SimAds::Fill}, {"fail", SimAds::Fail}},
              "Ad network fake: fill or fail (default fail)");
    AddChoice(app, "--services", services,
              {{"in", SimServices::In}, {"out", SimServices::Out}, {"refuse", SimServices::Refuse}},
              "Game services fake: in, out or refuse (default in)");
}

HeadlessSystemSettings SimOptions::SystemSettings(const std::string& dataDirectoryIn,
                                                  bool throwAway) const {
    HeadlessSystemSettings settings;
    settings.language = language;
    settings.platform = platform;
    settings.screenWidth = screen.width;
    settings.screenHeight = screen.height;
    settings.dataDirectory = dataDirectoryIn;
    settings.syncWrites = !noFsync && !throwAway;
    return settings;
}
