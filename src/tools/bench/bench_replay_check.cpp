// replay.check: checking and recording the real game's replays. The simulator beside this
// program records the autoplay bot's first games of three seeds (the long one's first ten
// minutes, unfinished), then each is checked by `plimbo-sim --verify` as a server would run
// it: a whole process, its start-up included, on one core. Measured: simulated seconds per
// wall second of the checks. Recording: the recorder's cost per frame of steady play (a finger
// resting on the glass, a checkpoint a second) and its allocations in those frames.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "Benchmark.h"
#include "ChildProcess.h"
#include "replay/ReplayRecorder.h"

namespace {
constexpr int64_t kFrameTicks = 20'000'000;
const std::chrono::milliseconds kLimit(300'000);

struct Game {
    const char* seed;
    const char* seconds;
};
// Seed 7's first game outlasts its ten minutes; 1 and 5 end within them.
constexpr Game kGames[] = {{"7", "600"}, {"1", "600"}, {"5", "600"}};

// The verdict line among the output (the log goes to the same pipe).
nlohmann::json VerdictOf(const std::string& output) {
    for (size_t start = 0; start < output.size();) {
        const size_t end = output.find('\n', start);
        const std::string line = output.substr(start, end - start);
        start = end == std::string::npos ? output.size() : end + 1;
        const nlohmann::json value = nlohmann::json::parse(line, nullptr, false);
        if (value.is_object() && value.contains("verdict")) {
            return value;
        }
    }
    return nullptr;
}

struct RecordingCost {
    double perFrameNs = 0.0;
    double allocationsPerFrame = 0.0;
};

RecordingCost MeasureRecording(const BenchOptions& options) {
    int64_t steps = 0;
    ReplayProgress progress;
    progress.fixedSteps = [&steps] { return steps; };
    progress.stateHash = [&steps] { return static_cast<uint64_t>(steps) * 0x9E3779B97F4A7C15ull; };
    progress.snapshotsSaved = [] { return int64_t{0}; };
    progress.gameEnd = [] { return ReplayGameEnd{}; };
    ReplayWriter writer("unused", ReplayHeader{});
    ReplayRecorder recorder(writer, progress);
    FrameInput frame;
    frame.ticks = kFrameTicks;
    frame.touchSupported = true;
    frame.touches.reserve(16);
    frame.touches.push_back({0, Vector2(540.25f, 960.5f), {}, TouchPhase::Began});
    frame.mousePosition = Vector2(540.25f, 960.5f);
    frame.mouseButtons[0] = true;
    recorder.FrameRan(frame);
    frame.touches[0].phase = TouchPhase::Stationary;
    for (int i = 0; i < options.warmup; ++i) {
        ++steps;
        recorder.FrameRan(frame);
    }
    const int frames = options.frames * 100;
    AllocCounter::MarkMainThread();
    const AllocCounts before = AllocCounter::Now();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        ++steps;
        recorder.FrameRan(frame);
    }
    RecordingCost cost;
    cost.perFrameNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        frames;
    cost.allocationsPerFrame = static_cast<double>(AllocCounter::Since(before).mainThread) / frames;
    return cost;
}

BenchResult Run(const BenchOptions& options) {
    BenchResult result;
    const std::string sim = ProgramPath("", "../sim/plimbo-sim");
    std::string directory =
        (std::filesystem::temp_directory_path() / "plimbo-bench-check-XXXXXX").string();
    if (mkdtemp(directory.data()) == nullptr) {
        result.ok = false;
        result.error =
            "cannot create a directory under " + std::filesystem::temp_directory_path().string();
        return result;
    }
    double simulated = 0.0;
    double wall = 0.0;
    std::string failure;
    for (const Game& game : kGames) {
        const std::string file = directory + "/seed-" + game.seed + ".plrp";
        const ChildRun recorded = ChildProcess::Run(
            sim, {"--no-fsync", "--seed", game.seed, "--autoplay", game.seconds, "--record", file},
            {}, kLimit);
        if (!recorded.ok) {
            failure = "recording seed " + std::string(game.seed) + ": " + recorded.error;
            break;
        }
        for (int round = 0; round < options.rounds; ++round) {
            const auto start = std::chrono::steady_clock::now();
            const ChildRun checked = ChildProcess::Run(sim, {"--verify", file}, {}, kLimit);
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const nlohmann::json verdict = VerdictOf(checked.output);
            if (!checked.ok || !verdict.is_object() || verdict["verdict"] != "ok") {
                failure = "the replay of seed " + std::string(game.seed) +
                          " did not verify: " + checked.output;
                break;
            }
            simulated += verdict["gameSeconds"].get<double>();
        }
        if (!failure.empty()) {
            break;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
    if (!failure.empty()) {
        result.ok = false;
        result.error = failure;
        return result;
    }
    const double speed = wall > 0.0 ? simulated / wall : 0.0;
    const RecordingCost recording = MeasureRecording(options);
    result.metrics = {
        {"verify_speed", speed, "simulated s per wall s"},
        {"verify_wall_per_simulated_hour", speed > 0.0 ? 3600.0 / speed : 0.0, "s"},
        {"verify_simulated", simulated, "s"},
        {"record_frame", recording.perFrameNs, "ns"},
        {"record_allocations_steady", recording.allocationsPerFrame, "per frame"},
    };
    result.notes = {
        {"games", "the autoplay bot's first games of seeds 7 (its first 10 min), 1 and 5"},
        {"verify", "plimbo-sim --verify FILE, a whole process each, start-up included"},
        {"web",
         "the WebAssembly checker: /usr/bin/time build/web/sim/plimbo-sim --verify FILE, "
         "gameSeconds of its line over the elapsed time"},
    };
    // 2000x real time: an hour of play checked in at most 1.8 s.
    result.targets = {{"verify_wall_per_simulated_hour", 1.8}, {"record_allocations_steady", 0.0}};
    return result;
}

const bool registered = BenchRegistry::Add(
    {"replay.check",
     "checking the real game's replays with plimbo-sim --verify (simulated seconds per wall "
     "second), recording's cost and allocations per steady frame",
     Run});
}  // namespace
