// The game on the desktop: the SDL backends installed behind the seam, the authored scene,
// and the host loop until the window closes.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>

#include "platform/DataFolderLock.h"
#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/crashreport.h"
#include "platform/gameservices.h"
#include "platform/host.h"
#include "platform/java.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sdl/BackendShutdown.h"
#include "platform/sdl/LocalGameServices.h"
#include "platform/sdl/SdlAds.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlCrashReport.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlShareSheet.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWebView.h"
#include "platform/sdl/fonts/FontconfigFinder.h"
#include "platform/sdl/render/UITextMeasure.h"
#include "platform/sharesheet.h"
#include "platform/system.h"
#include "platform/webview.h"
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
    FontconfigFinder fonts;  // the window starts it while it opens
    Fonts::Install(&fonts);
    InstallUITextMeasure();  // interface labels measure with the real fonts
    SdlHost host;
    if (!host.Open()) {
        return 1;
    }
    SdlAudio audio;  // its device opens after the first frame
    Audio::Install(&audio);
    host.Attach(&system, &audio);
    system.SetNoticeDisplay([&host](const std::string& text) { host.ShowNotice(text); });
    // The ad network and the web view are inert here; there is no Java VM.
    SdlAds ads;
    Ads::Install(&ads);
    SdlWebView webViews;
    WebViews::Install(&webViews);
    NoJavaVM java;
    Java::Install(&java);
    SdlShareSheet shareSheet(host, system.Language());  // the clipboard, with a notice
    ShareSheet::Install(&shareSheet);
    // The local player and leaderboard; the service screens are drawn over the game. The
    // snapshot file "p" tells a game that ends again after a relaunch from a new one.
    LocalGameServices gameServices(System::dataPath(), System::dataPath() + "p", system.Language());
    GameServices::Install(&gameServices);
    host.SetOverlay(&gameServices.overlay());
    SdlCrashReport crashReport;
    CrashReport::Install(&crashReport);

    BuildMainScene();
    HostLoop loop(host);
    loop.Start();
    // The first picture goes up before the sound device opens, which can take a while; nothing
    // sounds before it. Without a sound device the game runs muted.
    const bool running = loop.RunFrame();
    audio.Open();
    if (firstFrameReport) {
        ReportFirstFrame(host);
    } else if (running) {
        loop.Run();
    }

    ShutDownBackends(host, audio, system);
    return 0;
}
