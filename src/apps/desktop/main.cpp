// The game on the desktop: the SDL backends installed behind the seam, the authored scene,
// and the host loop until the window closes.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/host.h"
#include "engine/log.h"
#include "platform/DataFolderLock.h"
#include "platform/sdl/CurlHttpClient.h"
#include "platform/sdl/LocalGameServices.h"
#include "platform/sdl/OnlineGameServices.h"
#include "platform/sdl/SdlGameBackends.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlShareSheet.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/ServiceAddress.h"
#include "platform/sdl/fonts/FontconfigFinder.h"
#include "platform/system.h"
#include "scene/MainScene.h"
#include "ui/NoticeText.h"

namespace {
// Start-up measurement: the steady clock's reading (CLOCK_MONOTONIC, in nanoseconds) when the
// first frame's present returned, as one line on standard output.
void ReportFirstFrame(const SdlHost& host) {
    if (const auto presented = host.firstPresented()) {
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(presented->time_since_epoch());
        std::printf("first-frame-presented %lld\n", static_cast<long long>(ns.count()));
        std::fflush(stdout);
    }
}
}  // namespace

int main(int argc, char* argv[]) {
    CLI::App app{"PLIMBO"};
    bool firstFrameReport = false;
    app.add_flag("--first-frame-report", firstFrameReport,
                 "show one frame, print when it was presented (CLOCK_MONOTONIC nanoseconds) "
                 "and quit");
    CLI11_PARSE(app, argc, argv);

    SdlSystem system;
    System::Install(&system);
    // One copy per data folder, before anything reads a save.
    DataFolderLock folderLock;
    switch (folderLock.Acquire(System::persistentDataPath())) {
        case DataFolderLock::Result::Acquired:
            break;
        case DataFolderLock::Result::HeldElsewhere:
            system.ShowAlreadyRunning(NoticeText::AlreadyRunning(system.Language()));
            System::Install(nullptr);
            return 1;
        case DataFolderLock::Result::Unavailable:
            Log::Warning("Cannot lock the data folder (" + folderLock.reason() +
                         "); another copy could use it too");
            break;
    }
    FontconfigFinder fonts;
    SdlHost host;
    SdlShareSheet shareSheet(host, system.Language());  // the clipboard, with a notice
    // The local player and leaderboard. The snapshot file "p" tells a game that ends again
    // after a relaunch from a new one.
    LocalGameServices gameServices(System::dataPath(), System::dataPath() + "p", system.Language());
    // With an online service the scores go there too, through libcurl; the local board stays
    // as the one the game hears from and the one shown offline.
    std::unique_ptr<CurlHttpClient> http;
    std::unique_ptr<OnlineGameServices> online;
    if (const std::optional<std::string> url =
            ServiceAddress::Configured(std::getenv("PLIMBO_SERVICES_URL"))) {
        http = std::make_unique<CurlHttpClient>();
        online = std::make_unique<OnlineGameServices>(gameServices, *http, *url, System::dataPath(),
                                                      system.Language());
    }
    SdlGameBackends backends(host, {system, fonts, shareSheet, gameServices, online.get(),
                                    online ? std::function<void()>([&online] { online->Poll(); })
                                           : std::function<void()>()});
    if (!backends.Install()) {
        return 1;
    }

    BuildMainScene();
    HostLoop loop(host);
    loop.Start();
    // The first picture goes up before the sound device opens, which can take a while; nothing
    // sounds before it. Without a sound device the game runs muted.
    const bool running = loop.RunFrame();
    backends.audio().Open();
    if (firstFrameReport) {
        ReportFirstFrame(host);
    } else if (running) {
        loop.Run();
    }
    return 0;
}
