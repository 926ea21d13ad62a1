// replay.record: what recording a game costs. Ten minutes of play (a tap every two seconds and
// a snapshot with it, a checkpoint a second) recorded with frames of three kinds: the
// simulator's steady 1/60 s; a real clock read to the nanosecond, within 0.05 ms of 1/60 s;
// and a real clock read to a tenth of a millisecond, within 0.5 ms. Measured: the file's bytes
// per minute of each, the time to record a frame and the allocations of steady frames, and the
// time to write the ten-minute file (encode, compress, atomic synced write) and to read it.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "Benchmark.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayWriter.h"

namespace {
constexpr int kSeconds = 600;
constexpr int64_t kFrameTicks = 20'000'000;

struct Clock {
    int64_t jitter;   // ticks either way
    int64_t quantum;  // the clock's resolution in ticks
};

// The frames' ticks of a clock, from a fixed sequence so that every run measures the same.
int64_t FrameTicks(const Clock& clock, uint64_t& state) {
    if (clock.jitter == 0) {
        return kFrameTicks;
    }
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    const int64_t steps = clock.jitter / clock.quantum;
    const auto pick = static_cast<int64_t>((state >> 33) % static_cast<uint64_t>(2 * steps + 1));
    return kFrameTicks + (pick - steps) * clock.quantum;
}

void Play(ReplayWriter& writer, const Clock& clock) {
    uint64_t state = 1;
    for (int frame = 0; frame < kSeconds * 60; ++frame) {
        writer.BeginFrame(FrameTicks(clock, state));
        if (frame % 120 == 7) {
            writer.AddTouch(0, 0, 540.25f + static_cast<float>(frame % 7), 960.5f);
            writer.MarkSnapshot();
        } else if (frame % 120 == 9) {
            writer.AddTouch(3, 0, 540.25f, 960.5f);
        }
        if (frame % 60 == 59) {
            writer.AddCheckpoint(0x9E3779B97F4A7C15ull * static_cast<uint64_t>(frame));
        }
    }
    writer.Finish(57.14f, 60, 1);
}

double BytesPerMinute(const Clock& clock) {
    ReplayWriter writer("unused", ReplayHeader{});
    Play(writer, clock);
    return static_cast<double>(writer.Encode().size()) / (kSeconds / 60.0);
}

BenchResult Run(const BenchOptions& options) {
    BenchResult result;
    std::string directory =
        (std::filesystem::current_path() / "plimbo-bench-replay-XXXXXX").string();
    if (mkdtemp(directory.data()) == nullptr) {
        result.ok = false;
        result.error =
            "cannot create a directory under " + std::filesystem::current_path().string();
        return result;
    }
    const double steady = BytesPerMinute({0, 1});
    const double nanosecond = BytesPerMinute({60'000, 1});
    const double tenth = BytesPerMinute({600'000, 120'000});

    // Recording: steady frames after the warm-up, counted for allocations.
    ReplayWriter writer(directory + "/game", ReplayHeader{});
    for (int i = 0; i < options.warmup; ++i) {
        writer.BeginFrame(kFrameTicks);
    }
    const int frames = options.frames * 100;
    AllocCounter::MarkMainThread();
    const AllocCounts before = AllocCounter::Now();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        writer.BeginFrame(kFrameTicks);
    }
    const double perFrameNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        frames;
    const AllocCounts allocations = AllocCounter::Since(before);

    ReplayWriter game(directory + "/game", ReplayHeader{});
    Play(game, {600'000, 120'000});
    std::vector<double> encodes;
    std::vector<double> writes;
    std::vector<double> reads;
    bool ok = true;
    for (int i = 0; i < 20; ++i) {
        const auto e = std::chrono::steady_clock::now();
        ok &= !game.Encode().empty();
        encodes.push_back(Milliseconds(std::chrono::steady_clock::now() - e));
        const auto w = std::chrono::steady_clock::now();
        ok &= game.Write();
        writes.push_back(Milliseconds(std::chrono::steady_clock::now() - w));
        const auto r = std::chrono::steady_clock::now();
        ok &= ReplayCodec::ReadFile(directory + "/game").replay.has_value();
        reads.push_back(Milliseconds(std::chrono::steady_clock::now() - r));
    }
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
    if (!ok) {
        result.ok = false;
        result.error = "a replay write or read failed in " + directory;
        return result;
    }
    result.metrics = {
        {"bytes_per_minute_steady", steady, "bytes"},
        {"bytes_per_minute_clock_1ns", nanosecond, "bytes"},
        {"bytes_per_minute_clock_0.1ms", tenth, "bytes"},
        {"record_frame", perFrameNs, "ns"},
        {"allocations_steady", static_cast<double>(allocations.mainThread) / frames, "per frame"},
        {"encode_10min_median", SampleStats::Of(encodes).median, "ms"},
        {"write_10min_median", SampleStats::Of(writes).median, "ms"},
        {"read_10min_median", SampleStats::Of(reads).median, "ms"},
    };
    result.notes = {
        {"play", "10 minutes, a tap and a snapshot every 2 s, a checkpoint every second"},
        {"clocks", "steady 1/60 s; within 0.05 ms read to 1 ns; within 0.5 ms read to 0.1 ms"},
        {"directory", std::filesystem::current_path().string()},
    };
    result.targets = {{"bytes_per_minute_clock_0.1ms", 5120.0},
                      {"bytes_per_minute_steady", 5120.0},
                      {"allocations_steady", 0.0}};
    return result;
}

const bool registered = BenchRegistry::Add(
    {"replay.record",
     "the bytes a minute of play takes in a replay, recording's cost per frame, writing and "
     "reading a ten-minute replay",
     Run});
}  // namespace
