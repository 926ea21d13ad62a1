// plimbo-bench: runs the registered benchmarks and reports their figures as one table on
// standard output, or as one JSON document with --json.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "Benchmark.h"
#include "platform/font.h"
#include "platform/sdl/fonts/FontconfigFinder.h"

namespace {
// SDL's video for the whole run: benchmarks open and close windows, and restarting the video
// subsystem between them is slow and, under a bare X server, unreliable.
struct SdlSession {
    SdlSession() { SDL_InitSubSystem(SDL_INIT_VIDEO); }
    // SDL_Quit shuts down every SDL subsystem, not just video, so nothing may use SDL once this
    // object is gone.
    ~SdlSession() { SDL_Quit(); }
    // A copy's destructor would call SDL_Quit a second time, while the first session may still be
    // in use.
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// One finished run. The benchmark is borrowed, not owned, so it must stay alive until the report
// has been printed.
struct Ran {
    const Benchmark* benchmark;
    BenchResult result;
};

// An empty list selects every benchmark. Otherwise a name must match in full or up to a dot:
// "draw" selects "draw" and "draw.text" but not "drawing".
bool Selected(const Benchmark& b, const std::vector<std::string>& only) {
    if (only.empty()) {
        return true;
    }
    for (const std::string& name : only) {
        // rfind with position 0 can match only at the start of the name, which makes it a prefix
        // test.
        if (b.name == name || b.name.rfind(name + ".", 0) == 0) {
            return true;
        }
    }
    return false;
}

// Every target of the benchmarks that ran, with the figure measured against it.
struct Verdict {
    std::string benchmark;
    BenchTarget target;
    std::optional<double> value;  // nothing when the metric was not measured
    // The limit is an upper bound and is itself allowed: with a limit of 16, a value of 16 passes
    // and 16.1 does not. A metric that was not measured does not pass.
    bool pass() const { return value && *value <= target.limit; }
};

// Joins each target to the metric of the same name within the same benchmark. The ok flag is not
// consulted, so a failed benchmark's targets are listed too, without a value if it left no such
// metric.
std::vector<Verdict> Verdicts(const std::vector<Ran>& ran) {
    std::vector<Verdict> verdicts;
    for (const Ran& r : ran) {
        for (const BenchTarget& t : r.result.targets) {
            Verdict v{r.benchmark->name, t, std::nullopt};
            for (const BenchMetric& m : r.result.metrics) {
                // The search runs on after a match, so the last of several metrics with one name
                // supplies the value.
                if (m.name == t.metric) {
                    v.value = m.value;
                }
            }
            verdicts.push_back(v);
        }
    }
    return verdicts;
}

void PrintSummary(const std::vector<Verdict>& verdicts) {
    // Without targets even the heading is left out.
    if (verdicts.empty()) {
        return;
    }
    std::printf("\n%-16s %-26s %14s %10s  %s\n", "target", "metric", "value", "limit", "verdict");
    for (const Verdict& v : verdicts) {
        // The value becomes text first so that a dash can take its place in the same column.
        // to_string writes six decimals, so 12.5 appears as 12.500000 beside a limit of 12.500.
        const std::string value = v.value ? std::to_string(*v.value) : "-";
        std::printf("%-16s %-26s %14s %10.3f  %s\n", v.benchmark.c_str(), v.target.metric.c_str(),
                    value.c_str(), v.target.limit,
                    v.value ? (v.pass() ? "pass" : "FAIL") : "not measured");
    }
}

void PrintTable(const std::vector<Ran>& ran) {
    std::printf("%-16s %-26s %14s  %s\n", "benchmark", "metric", "value", "unit");
    for (const Ran& r : ran) {
        if (!r.result.ok) {
            // A failed benchmark gets a single row, with its error in the unit column.
            std::printf("%-16s %-26s %14s  %s\n", r.benchmark->name.c_str(), "(not run)", "-",
                        r.result.error.c_str());
            // Skips only the metric rows: notes are printed by the next loop whether or not the
            // benchmark succeeded.
            continue;
        }
        for (const BenchMetric& m : r.result.metrics) {
            std::printf("%-16s %-26s %14.3f  %s\n", r.benchmark->name.c_str(), m.name.c_str(),
                        m.value, m.unit.c_str());
        }
    }
    // Notes have free-form lengths, so they follow in a loop of their own and leave the columns
    // above unbroken.
    for (const Ran& r : ran) {
        for (const auto& [key, value] : r.result.notes) {
            std::printf("%s: %s = %s\n", r.benchmark->name.c_str(), key.c_str(), value.c_str());
        }
    }
    PrintSummary(Verdicts(ran));
}

void PrintJson(const std::vector<Ran>& ran, const BenchOptions& options) {
    nlohmann::json out;
    out["options"] = {{"frames", options.frames},
                      {"warmup", options.warmup},
                      {"rounds", options.rounds},
                      {"launches", options.launches}};
    // Created as an array up front, because a JSON value that is never filled would be written as
    // null instead of [].
    out["benchmarks"] = nlohmann::json::array();
    for (const Ran& r : ran) {
        nlohmann::json b{{"name", r.benchmark->name},
                         {"description", r.benchmark->description},
                         {"ok", r.result.ok}};
        // The "error" key exists only for failed benchmarks; readers should test "ok" first.
        if (!r.result.ok) {
            b["error"] = r.result.error;
        }
        b["metrics"] = nlohmann::json::array();
        for (const BenchMetric& m : r.result.metrics) {
            b["metrics"].push_back({{"name", m.name}, {"value", m.value}, {"unit", m.unit}});
        }
        b["notes"] = nlohmann::json::object();
        for (const auto& [key, value] : r.result.notes) {
            b["notes"][key] = value;
        }
        out["benchmarks"].push_back(std::move(b));
    }
    out["targets"] = nlohmann::json::array();
    for (const Verdict& v : Verdicts(ran)) {
        // An unmeasured metric gives a null value with "pass" false, which tells it apart from a
        // measured figure over its limit.
        out["targets"].push_back({{"benchmark", v.benchmark},
                                  {"metric", v.target.metric},
                                  {"limit", v.target.limit},
                                  {"value", v.value ? nlohmann::json(*v.value) : nlohmann::json()},
                                  {"pass", v.pass()}});
    }
    std::cout << out.dump(2) << "\n";
}
}  // namespace

// Parses the options, runs the selected benchmarks one after another and prints a single report at
// the end. The exit code is 0 when all of them ran, 1 when one reports an error and 2 when none
// was selected. A missed target shows in the report but does not change the code.
int main(int argc, char** argv) {
    AllocCounter::MarkMainThread();
    CLI::App app{"PLIMBO benchmarks: frame cost, allocations and more, as one report"};
    BenchOptions options;
    bool json = false;
    bool list = false;
    std::vector<std::string> only;
    app.add_flag("--json", json, "print the report as JSON");
    app.add_flag("--list", list, "list the benchmarks and exit");
    app.add_option("--only", only, "run only these benchmarks (a name, or a prefix before '.')");
    app.add_option("--frames", options.frames, "measured frames per round")
        ->check(CLI::PositiveNumber);
    // Zero is accepted here, since a run may go without warm-up; the other counts must be
    // positive.
    app.add_option("--warmup", options.warmup, "frames before measuring")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--rounds", options.rounds, "alternating rounds of compared modes")
        ->check(CLI::PositiveNumber);
    app.add_option("--launches", options.launches, "start-ups of each program, alternating")
        ->check(CLI::PositiveNumber);
    app.add_option("--game", options.game, "the game's executable (default: the build tree's)");
    app.add_option("--bare", options.bare,
                   "the bare SDL window program (default: the build tree's)");
    // The macro returns from main by itself on --help or a bad argument, so nothing below runs in
    // those cases.
    CLI11_PARSE(app, argc, argv);

    // Handled before SDL starts, so listing needs no display.
    if (list) {
        for (const Benchmark& b : BenchRegistry::All()) {
            std::printf("%-16s %s\n", b.name.c_str(), b.description.c_str());
        }
        return 0;
    }
    // Declared before the fonts and the results, so it is destroyed after them and video lasts
    // through all the benchmarks.
    const SdlSession sdl;
    FontconfigFinder fonts;
    Fonts::Install(&fonts);
    std::vector<Ran> ran;
    // Benchmarks run in the registry's order, whatever the order of the names given to --only.
    for (const Benchmark& b : BenchRegistry::All()) {
        if (Selected(b, only)) {
            ran.push_back({&b, b.run(options)});
        }
    }
    if (ran.empty()) {
        std::fprintf(stderr, "No benchmark matches; --list shows them\n");
        return 2;
    }
    Fonts::Install(nullptr);
    json ? PrintJson(ran, options) : PrintTable(ran);
    // Checked only after printing, so that one failure does not hide the figures of the others.
    for (const Ran& r : ran) {
        if (!r.result.ok) {
            return 1;
        }
    }
    return 0;
}
