// save.p: the cost of the game's most frequent save, "p" holding a level-16 snapshot (about
// sixty chains), written on every tap and every turn end. Measured: the write as the game does
// it (encode, synced temporary file, rename, synced directory), the same write without the two
// fsyncs, the encoding alone, and decoding the file back into the game's records. The files go
// to a fresh directory under the current one, so the fsyncs hit the disk the run happens on.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Benchmark.h"
#include "persistence/SaveDataCodec.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveFile.h"
#include "platform/system.h"
#include "tools/save/SaveSamples.h"

namespace {
template <typename Work>
SampleStats Microseconds(const BenchOptions& options, Work&& work) {
    for (int i = 0; i < options.warmup; ++i) {
        work();
    }
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(options.frames));
    for (int i = 0; i < options.frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::micro> spent =
            std::chrono::steady_clock::now() - start;
        samples.push_back(spent.count());
    }
    return SampleStats::Of(std::move(samples));
}

size_t BallCount(const PlayStatus& status) {
    size_t balls = status._playerData->_ballData_List.size();
    for (const auto& enemy : status._enemyData_List) {
        balls += enemy->_ballData_List.size();
    }
    return balls;
}

BenchResult Run(const BenchOptions& options) {
    BenchResult result;
    std::string directory = (std::filesystem::current_path() / "plimbo-bench-save-XXXXXX").string();
    if (mkdtemp(directory.data()) == nullptr) {
        result.ok = false;
        result.error =
            "cannot create a directory under " + std::filesystem::current_path().string();
        return result;
    }
    const std::string path = directory + "/p";
    SaveData_PlayStatus record;
    record._playStatus = SaveSamples::Snapshot();
    const std::vector<uint8_t> bytes = SaveDataCodec::Encode(record);
    bool allOk = true;

    const SampleStats durable =
        Microseconds(options, [&] { allOk &= SaveFile::Store(path, record); });
    const SampleStats unsynced = Microseconds(options, [&] {
        allOk &= System::WriteFileAtomic(path, SaveDataCodec::Encode(record), false);
    });
    const SampleStats encode =
        Microseconds(options, [&] { allOk &= !SaveDataCodec::Encode(record).empty(); });
    const SampleStats decode = Microseconds(options, [&] {
        allOk &= SaveDataCodec::Decode<SaveData_PlayStatus>(bytes).record != nullptr;
    });
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
    if (!allOk) {
        result.ok = false;
        result.error = "a save or a decode failed in " + directory;
        return result;
    }
    result.metrics = {
        {"write_p_median", durable.median, "us"},
        {"write_p_p99", durable.p99, "us"},
        {"write_p_no_fsync_median", unsynced.median, "us"},
        {"encode_p_median", encode.median, "us"},
        {"decode_p_median", decode.median, "us"},
        {"p_size", static_cast<double>(bytes.size()), "bytes"},
    };
    result.notes = {
        {"snapshot", "level 16, " + std::to_string(record._playStatus->_enemyData_List.size() + 1) +
                         " chains, " + std::to_string(BallCount(*record._playStatus)) + " balls"},
        {"directory", std::filesystem::current_path().string()},
        {"iterations", std::to_string(options.warmup) + " warm-up, " +
                           std::to_string(options.frames) + " timed, each"},
    };
    return result;
}

const bool registered = BenchRegistry::Add(
    {"save.p",
     "writing the level-16 snapshot file \"p\" with and without fsync, encoding and decoding it",
     Run});
}  // namespace
