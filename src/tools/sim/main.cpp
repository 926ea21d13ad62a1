// plimbo-sim: runs the real game without a window, at 60 frames of exactly 1/60 s per virtual
// second and as fast as the machine allows, from a script; `dump` lines print the state as
// JSON on standard output. Log lines go to standard error.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "engine/host.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "game/GameSeed.h"
#include "game/RulesVersion.h"
#include "platform/DataFolderLock.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/HeadlessShareSheet.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/sharesheet.h"
#include "platform/system.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"
#include "scene/MainScene.h"
#include "tools/sim/JsonOutput.h"
#include "tools/sim/SimAutoplay.h"
#include "tools/sim/SimContext.h"
#include "tools/sim/SimRendering.h"
#include "tools/sim/SimReplayProgress.h"
#include "tools/sim/SimReplayRun.h"
#include "tools/sim/SimScript.h"
#include "tools/sim/SimServiceFakes.h"
#include "tools/sim/SimVendorFakes.h"
#include "tools/sim/TemporaryDirectory.h"

namespace {
// No script is an empty one: the game starts and the run ends.
std::optional<SimScript> LoadScript(const std::string& path) {
    if (path.empty()) {
        std::istringstream none;
        return SimScript::Compile(none, "(none)", std::cerr);
    }
    if (path == "-") {
        return SimScript::Compile(std::cin, "<stdin>", std::cerr);
    }
    if (!System::FileExists(path)) {
        std::cerr << "plimbo-sim: the script " << path << " is not a readable file\n";
        return std::nullopt;
    }
    std::ifstream file(path);
    if (!file) {
        std::cerr << "plimbo-sim: cannot read the script " << path << '\n';
        return std::nullopt;
    }
    return SimScript::Compile(file, path, std::cerr);
}

// The installed backends, for exactly the lifetime of the run.
class BackendInstall {
public:
    BackendInstall(HeadlessSystem& system, HeadlessAudio& audio) {
        System::Install(&system);
        Audio::Install(&audio);
        InstallSimFonts();
    }
    ~BackendInstall() {
        // The scene goes first: its sources and objects still reach the backends.
        RoutineRunner::Clear();
        Scene::Clear();
        ShareSheet::Install(nullptr);
        Audio::Install(nullptr);
        System::Install(nullptr);
        Fonts::Install(nullptr);
    }
    BackendInstall(const BackendInstall&) = delete;
    BackendInstall& operator=(const BackendInstall&) = delete;
};

// What a run does with replays: records its first game, or plays (and checks) a recorded one.
struct ReplayRole {
    const Replay* replay = nullptr;  // --replay, --verify
    bool verify = false;
    int exitCode = 0;  // --verify's verdict
    bool verdictPrinted = false;
};

// Runs the launch: the script, then the autoplay bot, or a replay's frames to their end.
bool RunGame(const SimOptions& options, const SimScript& script, const std::string& dataDirectory,
             bool throwAway, JsonOutput& output, ReplayRole& role) {
    Random::SetGlobalSeed(options.seed);
    if (options.gameSeed) {
        GameSeed::Set_Next(*options.gameSeed);
    }
    HeadlessSystem system(options.SystemSettings(dataDirectory, throwAway));
    HeadlessHost host(system);
    HeadlessAudio audio(host.clock());
    system.SetWallClock(options.wallClockStart, host.clock());
    if (options.render && !InstallSimScreenshots(host)) {
        return false;
    }
    const SimVendorFakes vendors(options.ads);
    const SimServiceFakes services(options.services);
    HeadlessShareSheet shareSheet(system);  // shares land on the recorded clipboard
    const BackendInstall installed(system, audio);
    ShareSheet::Install(&shareSheet);

    BuildMainScene();
    HostLoop loop(host);
    loop.Start();

    SimReplayProgress progress(loop);
    std::optional<ReplayWriter> writer;
    std::optional<ReplayRecorder> recorder;
    std::optional<ReplayPlayer> player;
    std::optional<ReplayCheck> check;
    if (!options.recordPath.empty()) {
        writer.emplace(options.recordPath, SimReplayRun::HeaderFor(options));
        recorder.emplace(*writer, progress.Progress());
        loop.SetInputRecorder(&*recorder);
    } else if (role.replay != nullptr) {
        player.emplace(*role.replay);
        loop.SetInputSource(&*player);
        if (role.verify) {
            check.emplace(*role.replay, *player, progress.Progress());
            loop.SetInputRecorder(&*check);
        }
    }

    SimDump dump;
    AddSimDumpContributors(dump);
    SimContext sim(loop, {host, audio, system}, options, dump,
                   [&output](const std::string& line) { output.WriteLine(line); });
    bool ok = script.Run(sim, std::cerr);
    if (ok && options.autoplaySeconds) {
        const AutoplaySummary summary = SimAutoplay(sim).Run(*options.autoplaySeconds);
        output.WriteLine(SimAutoplay::SummaryLine(summary));
    }
    if (player) {
        sim.RunFrames(INT64_MAX);  // the rest of the recording, after the script's lines
    }
    if (check) {
        check->Finish();
        output.WriteLine(SimReplayRun::Verdict(*role.replay, *check, loop.fixedSteps()));
        role.exitCode = check->_Mismatch() ? SimReplayRun::kMismatch : SimReplayRun::kOk;
        role.verdictPrinted = true;
    }
    if (recorder) {
        if (!recorder->_Failure().empty()) {
            ok = false;
        } else if (!recorder->_Finished() && !recorder->Write()) {
            ok = false;  // the game in progress, unfinished
        }
    }
    return ok;
}

// Reads the replay of --replay or --verify; on failure the reason, with the replay when the
// file itself was read (a replay of other rules).
struct ReplayRead {
    std::optional<Replay> replay;
    std::string failure;
};

ReplayRead ReadReplay(const std::string& path) {
    ReplayDecoded decoded = ReplayCodec::ReadFile(path);
    ReplayRead read;
    if (!decoded.replay) {
        read.failure = decoded.reason;
        return read;
    }
    if (decoded.replay->header.rulesVersion != kRulesVersion) {
        read.failure = "the replay was recorded under the rules' version " +
                       std::to_string(decoded.replay->header.rulesVersion) +
                       " and this checker plays version " + std::to_string(kRulesVersion);
    }
    read.replay = std::move(decoded.replay);
    return read;
}

int RunOnce(const SimOptions& given, ReplayRole& role) {
    SimOptions options = given;
    ReplayRead read;
    if (!given.recordPath.empty()) {
        if (const auto refusal = SimReplayRun::RecordRefusal(given)) {
            std::cerr << "plimbo-sim: " << *refusal << '\n';
            return 1;
        }
    } else if (!given.replayPath.empty() || !given.verifyPath.empty()) {
        if (const auto refusal = SimReplayRun::PlayRefusal(given)) {
            std::cerr << "plimbo-sim: " << *refusal << '\n';
            return 1;
        }
        role.verify = !given.verifyPath.empty();
        read = ReadReplay(role.verify ? given.verifyPath : given.replayPath);
        if (!read.failure.empty()) {
            if (role.verify) {
                JsonOutput output;
                output.WriteLine(
                    SimReplayRun::Unreadable(read.failure, read.replay ? &*read.replay : nullptr));
                role.verdictPrinted = true;
            } else {
                std::cerr << "plimbo-sim: the replay cannot be played: " << read.failure << '\n';
            }
            return SimReplayRun::kUnreadable;
        }
        role.replay = &*read.replay;
        options = SimReplayRun::OptionsToPlay(given, read.replay->header);
    }
    const std::optional<SimScript> script = LoadScript(options.scriptPath);
    if (!script) {
        return 1;
    }
    // A call line runs the game's code between frames, where no frame's input can carry it.
    if (!options.recordPath.empty()) {
        if (const int line = script->FirstLineOf("call"); line != 0) {
            std::cerr << "plimbo-sim: " << options.scriptPath << ":" << line
                      << ": a call line cannot be recorded (a replay holds only the inputs); "
                         "use click and tap lines\n";
            return 1;
        }
    }
    JsonOutput output;
    const bool fresh = options.dataDirectory.empty();
    const std::optional<TemporaryDirectory> temporary =
        fresh ? TemporaryDirectory::CreateInMemory("plimbo-sim-") : std::nullopt;
    if (fresh && !temporary) {
        return 1;
    }
    const std::string dataDirectory = fresh ? temporary->path() : options.dataDirectory;
    if (!System::CreateDirectories(dataDirectory)) {
        Log::Error("Cannot create the data directory " + dataDirectory);
        return 1;
    }
    DataFolderLock folderLock;
    if (!options.noLock) {
        const std::string folder =
            dataDirectory.back() == '/' ? dataDirectory : dataDirectory + "/";
        switch (folderLock.Acquire(folder)) {
            case DataFolderLock::Result::Acquired:
                break;
            case DataFolderLock::Result::HeldElsewhere:
                Log::Error("Another copy of the game is using the data folder " + folder);
                return 1;
            case DataFolderLock::Result::Unavailable:
                Log::Warning("Cannot lock the data folder (" + folderLock.reason() + ")");
                break;
        }
    }
    if (!RunGame(options, *script, dataDirectory, fresh, output, role)) {
        return 1;
    }
    return role.exitCode;
}

// --verify exits 0, 1 or 2 only with its verdict printed; anything else that stops the check
// exits kCannotCheck.
int Run(const SimOptions& options) {
    ReplayRole role;
    int code = 1;
    try {
        code = RunOnce(options, role);
    } catch (const std::exception& e) {
        Log::Exception(std::string("plimbo-sim stopped: ") + e.what());
    }
    return options.verifyPath.empty() || role.verdictPrinted ? code : SimReplayRun::kCannotCheck;
}
}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    CLI::App app("Runs PLIMBO without a window from a script and prints its state as JSON lines.",
                 "plimbo-sim");
    options.AddTo(app);
    CLI11_PARSE(app, argc, argv);
    return Run(options);
}
