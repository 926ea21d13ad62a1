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
#include "platform/DataFolderLock.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/HeadlessShareSheet.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/sharesheet.h"
#include "platform/system.h"
#include "scene/MainScene.h"
#include "tools/sim/JsonOutput.h"
#include "tools/sim/SimAutoplay.h"
#include "tools/sim/SimContext.h"
#include "tools/sim/SimRendering.h"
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

bool RunGame(const SimOptions& options, const SimScript& script, const std::string& dataDirectory,
             bool throwAway, JsonOutput& output) {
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

    SimDump dump;
    AddSimDumpContributors(dump);
    SimContext sim(loop, {host, audio, system}, options, dump,
                   [&output](const std::string& line) { output.WriteLine(line); });
    const bool ok = script.Run(sim, std::cerr);
    if (ok && options.autoplaySeconds) {
        const AutoplaySummary summary = SimAutoplay(sim).Run(*options.autoplaySeconds);
        output.WriteLine(SimAutoplay::SummaryLine(summary));
    }
    return ok;
}

int Run(const SimOptions& options) {
    const std::optional<SimScript> script = LoadScript(options.scriptPath);
    if (!script) {
        return 1;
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
    return RunGame(options, *script, dataDirectory, fresh, output) ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    CLI::App app("Runs PLIMBO without a window from a script and prints its state as JSON lines.",
                 "plimbo-sim");
    options.AddTo(app);
    CLI11_PARSE(app, argc, argv);
    try {
        return Run(options);
    } catch (const std::exception& e) {
        Log::Exception(std::string("plimbo-sim stopped: ") + e.what());
        return 1;
    }
}
