// startup: how long the real game takes from its spawn to its first presented frame, and its
// peak memory, against the bare SDL program that opens the same window and presents one black
// frame. Both are spawned here with --first-frame-report, which makes them print the steady
// clock's reading (CLOCK_MONOTONIC, shared by every process) when that present returned, and
// quit; the start-up is that reading less the one taken just before the spawn, and the peak
// memory is the program's VmHWM read from /proc when that line arrives (wait4()'s ru_maxrss
// would include this process's own peak, see ChildProcess.h). The runs alternate (bare, new
// player, returning player, bare, ...) so that a change in the machine's load touches all three
// alike. A new player starts on an empty data folder; a returning one on the files a played
// game leaves, an unfinished level-16 game among them. One unmeasured round first fills the
// file cache.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Benchmark.h"
#include "ChildProcess.h"
#include "tools/save/SaveSamples.h"
#include "tools/sim/TemporaryDirectory.h"

namespace {
constexpr std::chrono::milliseconds kLaunchLimit{60'000};
constexpr const char* kReportLine = "first-frame-presented ";
// The game against the bare window: its start-up with many cores, with two or fewer (where
// the game's start-up threads have less room), and its peak memory.
constexpr double kTimeLimit = 1.3;
constexpr double kTimeLimitFewCores = 1.5;
constexpr double kPeakLimit = 1.3;

struct Launch {
    double startupMs = 0.0;
    double peakMiB = 0.0;
};

// The reading the program printed, in steady-clock nanoseconds.
std::optional<long long> ReportedPresent(const std::string& output) {
    const size_t at = output.find(kReportLine);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    try {
        return std::stoll(output.substr(at + std::char_traits<char>::length(kReportLine)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The last line a failed program wrote, for the report.
std::string LastLine(const std::string& output) {
    const size_t end = output.find_last_not_of('\n');
    if (end == std::string::npos) {
        return "no output";
    }
    const size_t start = output.rfind('\n', end);
    return output.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

// With a cold cache, Mesa compiles every shader the program meets anew, as on a first run.
std::optional<Launch> LaunchOnce(const std::string& program, const std::string& dataFolder,
                                 std::string& error, bool coldCache = false) {
    ChildProcess::Environment environment;
    if (!dataFolder.empty()) {
        environment.emplace_back("PLIMBO_DATA_DIR", dataFolder);
    }
    if (coldCache) {
        environment.emplace_back("MESA_SHADER_CACHE_DISABLE", "true");
    }
    const ChildRun run = ChildProcess::Run(program, {"--first-frame-report"}, environment,
                                           kLaunchLimit, kReportLine);
    const std::optional<long long> presented = ReportedPresent(run.output);
    if (!run.ok || !presented) {
        error = (run.ok ? program + " reported no first frame" : run.error) + " (" +
                LastLine(run.output) + ")";
        return std::nullopt;
    }
    const auto spawned =
        std::chrono::duration_cast<std::chrono::nanoseconds>(run.spawned.time_since_epoch())
            .count();
    if (run.markPeakKiB == 0) {
        error = program + "'s peak memory could not be read from /proc while it ran";
        return std::nullopt;
    }
    return Launch{static_cast<double>(*presented - spawned) / 1e6,
                  static_cast<double>(run.markPeakKiB) / 1024.0};
}

struct Series {
    std::vector<double> startupMs;
    std::vector<double> peakMiB;
    void Add(const Launch& launch) {
        startupMs.push_back(launch.startupMs);
        peakMiB.push_back(launch.peakMiB);
    }
    double startup() const { return SampleStats::Of(startupMs).median; }
    double peak() const { return SampleStats::Of(peakMiB).median; }
};

// The kinds of start-up, one launch each; a game launch gets a data folder of its own.
class Round {
public:
    Round(std::string bare, std::string game) : _bare(std::move(bare)), _game(std::move(game)) {}

    struct Series5 {
        Series* bare = nullptr;
        Series* fresh = nullptr;
        Series* returning = nullptr;
        Series* coldBare = nullptr;
        Series* coldFresh = nullptr;
    };

    bool Run(const Series5& into, std::string& error) const {
        const std::optional<TemporaryDirectory> empty =
            TemporaryDirectory::Create("plimbo-bench-new-");
        const std::optional<TemporaryDirectory> played =
            TemporaryDirectory::Create("plimbo-bench-played-");
        if (!empty || !played || !SaveSamples::WriteAll(played->path())) {
            error = "cannot prepare the data folders in the temporary directory";
            return false;
        }
        const std::optional<TemporaryDirectory> coldEmpty =
            TemporaryDirectory::Create("plimbo-bench-cold-");
        return coldEmpty && Add(LaunchOnce(_bare, "", error), into.bare) &&
               Add(LaunchOnce(_game, empty->path(), error), into.fresh) &&
               Add(LaunchOnce(_game, played->path(), error), into.returning) &&
               Add(LaunchOnce(_bare, "", error, true), into.coldBare) &&
               Add(LaunchOnce(_game, coldEmpty->path(), error, true), into.coldFresh);
    }

private:
    static bool Add(const std::optional<Launch>& launch, Series* series) {
        if (launch && series != nullptr) {
            series->Add(*launch);
        }
        return launch.has_value();
    }

    std::string _bare;
    std::string _game;
};

double Ratio(double a, double b) {
    return b > 0.0 ? a / b : 0.0;
}

BenchResult Run(const BenchOptions& options) {
    BenchResult result;
    const std::string bare = ProgramPath(options.bare, "bare/plimbo-bare");
    const std::string game = ProgramPath(options.game, "../../apps/desktop/plimbo");
    const Round round(bare, game);
    Series b;
    Series fresh;
    Series returning;
    Series coldBare;
    Series coldFresh;
    // Without a display not even the bare window opens: nothing to compare.
    if (std::string why; !LaunchOnce(bare, "", why)) {
        result.notes = {{"skipped", "the bare window does not open: " + why +
                                        "; run it under a display, e.g. Xvfb"}};
        return result;
    }
    if (!round.Run({}, result.error)) {
        result.ok = false;
        return result;
    }
    for (int i = 0; i < options.launches; ++i) {
        if (!round.Run({&b, &fresh, &returning, &coldBare, &coldFresh}, result.error)) {
            result.ok = false;
            return result;
        }
    }
    result.metrics = {
        {"bare_ms", b.startup(), "ms to first frame, median (bare SDL window)"},
        {"game_ms", fresh.startup(), "ms to first frame, median (new player)"},
        {"game_returning_ms", returning.startup(), "ms to first frame, median (returning)"},
        {"time_ratio", Ratio(fresh.startup(), b.startup()), "game / bare, new player"},
        {"time_ratio_returning", Ratio(returning.startup(), b.startup()),
         "game / bare, returning player"},
        {"bare_peak_mib", b.peak(), "MiB peak RSS to first frame, median"},
        {"game_peak_mib", fresh.peak(), "MiB peak RSS, median (new player)"},
        {"game_returning_peak_mib", returning.peak(), "MiB peak RSS, median (returning)"},
        {"peak_ratio", Ratio(fresh.peak(), b.peak()), "game / bare, new player"},
        {"peak_ratio_returning", Ratio(returning.peak(), b.peak()), "game / bare, returning"},
        {"bare_cold_ms", coldBare.startup(), "ms to first frame, median, cold shader cache"},
        {"game_cold_ms", coldFresh.startup(), "ms to first frame, median, new player, cold cache"},
        {"time_ratio_cold", Ratio(coldFresh.startup(), coldBare.startup()),
         "game / bare, new player, cold shader cache"},
    };
    const double timeLimit = CoresAvailable() > 2 ? kTimeLimit : kTimeLimitFewCores;
    result.targets = {{"time_ratio", timeLimit},
                      {"time_ratio_returning", timeLimit},
                      {"peak_ratio", kPeakLimit},
                      {"peak_ratio_returning", kPeakLimit}};
    result.notes = {{"launches", std::to_string(options.launches) +
                                     " of each, alternating, after one unmeasured round"},
                    {"cores", std::to_string(CoresAvailable()) + " available to this process"},
                    {"programs", game + " against " + bare},
                    {"display", [] {
                         const char* d = std::getenv("DISPLAY");
                         return d != nullptr ? std::string(d) : std::string("(none)");
                     }()}};
    return result;
}

const bool registered = BenchRegistry::Add(
    {"startup",
     "the game's spawn to first presented frame and its peak memory, against a bare SDL "
     "window",
     Run});
}  // namespace
