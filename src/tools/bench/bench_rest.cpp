// cpu.rest: what the real game's window costs when nothing moves, in CPU per wall second
// (100 % is one core), beside the bare SDL program in the same run: at rest (its first frame
// drawn, waiting for events) and clearing and presenting the same window 60 times a second.
// The game is spawned as a player starts it and driven as a player would, with xdotool: at
// rest on the title; a continued game, which comes back under the pause pop-up; that game
// playing with nobody tapping (Escape closes the pop-up); minimised (the window unmapped, as a
// window manager minimises). Then the window is asked to close (SIGTERM, which SDL turns into
// a quit event) and the time to the process's exit is the closing time.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Benchmark.h"
#include "ChildProcess.h"
#include "tools/save/SaveSamples.h"
#include "tools/sim/TemporaryDirectory.h"

namespace {
using namespace std::chrono_literals;

constexpr auto kSettle = 2500ms;  // after a launch or a change, before measuring
constexpr auto kMeasure = 5s;
constexpr auto kCloseLimit = 10s;
constexpr double kRestLimit = 5.0;       // % of one core
constexpr double kMinimisedLimit = 1.0;  // % of one core
constexpr double kRestRatioLimit = 1.5;  // the title at rest against the bare window at rest

// Percent of one core the process used over `wall`, from now.
double CpuPercent(pid_t pid, std::chrono::milliseconds wall) {
    const double before = ChildProcess::CpuSeconds(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(wall);
    const double after = ChildProcess::CpuSeconds(pid);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return before < 0.0 || after < 0.0 ? -1.0 : 100.0 * (after - before) / seconds;
}

// xdotool's output, or nothing when it failed.
std::optional<std::string> Xdotool(const std::vector<std::string>& arguments) {
    const ChildRun run = ChildProcess::Run("/usr/bin/xdotool", arguments, {}, 10s);
    return run.ok ? std::optional<std::string>(run.output) : std::nullopt;
}

// The visible window of the process, as xdotool names it.
std::optional<std::string> WindowOf(pid_t pid) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        const std::optional<std::string> found =
            Xdotool({"search", "--onlyvisible", "--pid", std::to_string(pid)});
        if (found && !found->empty()) {
            return found->substr(0, found->find('\n'));
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

// The pointer over the window, so that its key presses reach it on a server without a window
// manager, then one key.
bool PressKey(const std::string& window, const std::string& key) {
    return Xdotool({"mousemove", "--window", window, "20", "20"}) && Xdotool({"key", key});
}

struct Launch {
    pid_t pid = 0;
    std::string window;
};

std::optional<Launch> Spawn(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& dataFolder, std::string& error) {
    ChildProcess::Environment environment;
    if (!dataFolder.empty()) {
        environment.emplace_back("PLIMBO_DATA_DIR", dataFolder);
    }
    Launch launch;
    launch.pid = ChildProcess::Start(program, arguments, environment, error);
    if (launch.pid == 0) {
        return std::nullopt;
    }
    const std::optional<std::string> window = WindowOf(launch.pid);
    if (!window) {
        ChildProcess::Stop(launch.pid, SIGKILL, 1s);
        error = program + " showed no window";
        return std::nullopt;
    }
    launch.window = *window;
    std::this_thread::sleep_for(kSettle);
    return launch;
}

struct Figures {
    double bareRest = 0.0;
    double bare = 0.0;
    double title = 0.0;
    double minimised = 0.0;
    double playing = 0.0;
    double paused = 0.0;
    double closeMs = 0.0;
};

bool MeasureBare(const std::string& bare, Figures& f, std::string& error) {
    const std::optional<Launch> resting = Spawn(bare, {}, "", error);
    if (!resting) {
        return false;
    }
    f.bareRest = CpuPercent(resting->pid, kMeasure);
    ChildProcess::Stop(resting->pid, SIGTERM, kCloseLimit);
    const std::optional<Launch> launch = Spawn(bare, {"--loop"}, "", error);
    if (!launch) {
        return false;
    }
    f.bare = CpuPercent(launch->pid, kMeasure);
    ChildProcess::Stop(launch->pid, SIGTERM, kCloseLimit);
    return true;
}

// The smallest share the process clock tells apart over one measurement (one clock tick):
// below it two figures are both "nothing", and their ratio says nothing.
double Resolution() {
    const double tick = 1.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return 100.0 * tick / std::chrono::duration<double>(kMeasure).count();
}

// The title at rest, then minimised, then closed.
bool MeasureTitle(const std::string& game, const std::string& folder, Figures& f,
                  std::string& error) {
    const std::optional<Launch> launch = Spawn(game, {}, folder, error);
    if (!launch) {
        return false;
    }
    f.title = CpuPercent(launch->pid, kMeasure);
    Xdotool({"windowunmap", launch->window});
    std::this_thread::sleep_for(kSettle);
    f.minimised = CpuPercent(launch->pid, kMeasure);
    Xdotool({"windowmap", launch->window});
    std::this_thread::sleep_for(kSettle);
    const std::optional<double> closed = ChildProcess::Stop(launch->pid, SIGTERM, kCloseLimit);
    f.closeMs = closed ? *closed : -1.0;
    return true;
}

// A continued game under the pause pop-up it comes back with, then playing with nobody
// tapping once Escape has closed the pop-up.
bool MeasurePlay(const std::string& game, const std::string& folder, Figures& f,
                 std::string& error) {
    const std::optional<Launch> launch = Spawn(game, {}, folder, error);
    if (!launch) {
        return false;
    }
    f.paused = CpuPercent(launch->pid, kMeasure);
    if (!PressKey(launch->window, "Escape")) {
        ChildProcess::Stop(launch->pid, SIGKILL, 1s);
        error = "xdotool could not press Escape in the game's window";
        return false;
    }
    std::this_thread::sleep_for(kSettle);
    f.playing = CpuPercent(launch->pid, kMeasure);
    ChildProcess::Stop(launch->pid, SIGTERM, kCloseLimit);
    return true;
}

BenchResult Run(const BenchOptions& options) {
    BenchResult result;
    const std::string bare = ProgramPath(options.bare, "bare/plimbo-bare");
    const std::string game = ProgramPath(options.game, "../../apps/desktop/plimbo");
    if (access("/usr/bin/xdotool", X_OK) != 0 || !Xdotool({"getmouselocation"})) {
        result.notes = {{"skipped", "needs a display and xdotool; run it under Xvfb"}};
        return result;
    }
    const std::optional<TemporaryDirectory> resting = TemporaryDirectory::Create("plimbo-rest-");
    const std::optional<TemporaryDirectory> playing = TemporaryDirectory::Create("plimbo-play-");
    // A returning player: on the title without a stored game, or straight back into one.
    if (!resting || !playing || !SaveSamples::WriteAll(resting->path()) ||
        !SaveSamples::WriteAll(playing->path()) ||
        std::remove((resting->path() + "/p").c_str()) != 0) {
        result.ok = false;
        result.error = "cannot prepare the data folders in the temporary directory";
        return result;
    }
    Figures f;
    if (!MeasureBare(bare, f, result.error) ||
        !MeasureTitle(game, resting->path(), f, result.error) ||
        !MeasurePlay(game, playing->path(), f, result.error)) {
        result.ok = false;
        return result;
    }
    const double floor = Resolution();
    result.metrics = {
        {"bare_rest_cpu", f.bareRest, "% of a core, the first frame drawn, waiting for events"},
        {"bare_60fps_cpu", f.bare, "% of a core, clear and present 60 times a second"},
        {"title_cpu", f.title, "% of a core, the title at rest"},
        {"title_vs_bare_rest", std::max(f.title, floor) / std::max(f.bareRest, floor),
         "x, the title at rest against the bare window at rest"},
        {"paused_cpu", f.paused, "% of a core, the pause pop-up at rest"},
        {"minimised_cpu", f.minimised, "% of a core, the window minimised"},
        {"playing_cpu", f.playing, "% of a core, a continued game, nobody tapping"},
        {"close_ms", f.closeMs, "ms from the close request to the process's exit"},
    };
    result.targets = {{"title_cpu", kRestLimit},
                      {"title_vs_bare_rest", kRestRatioLimit},
                      {"paused_cpu", kRestLimit},
                      {"minimised_cpu", kMinimisedLimit}};
    result.notes = {
        {"measured", std::to_string(kMeasure.count()) + " s each, after " +
                         std::to_string(kSettle.count()) + " ms to settle"},
        {"resolution",
         std::to_string(floor) + " % of a core (one clock tick); the ratio counts less as that"},
        {"cores", std::to_string(CoresAvailable()) + " available to this process"},
        {"load", std::to_string(LoadAverage()) + " (1 min) at the end"}};
    return result;
}

const bool registered = BenchRegistry::Add(
    {"cpu.rest",
     "CPU of the real window at rest (title, pause), minimised and playing, against a bare "
     "window presenting 60 frames a second; and how long closing takes",
     Run});
}  // namespace
