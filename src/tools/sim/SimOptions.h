// The simulator's command line. Every option has the desktop's behaviour as its default, so a
// bare run is the game as a player would start it, on a 1080 x 1920 screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/headless/HeadlessSystem.h"

namespace CLI {
class App;
}

// Which recording fake stands in for the ad network and for the game services.
enum class SimAds { Fill, Fail };
enum class SimServices { In, Out, Refuse };

struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

struct SimOptions {
    std::optional<uint64_t> seed;  // none: the launch seed comes from the secure source
    // The first game's seed (as a server's ticket gives one); none: derived from the launch seed.
    std::optional<uint64_t> gameSeed;
    ScreenSize screen;
    SystemLanguage language = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::Other;
    std::string dataDirectory;  // empty: a fresh temporary directory, removed at exit
    std::string scriptPath;     // empty: no script; "-": standard input
    std::optional<double> autoplaySeconds;
    bool render = false;
    bool noFsync = false;  // saves do not wait for the disk
    SimAds ads = SimAds::Fail;
    SimServices services = SimServices::In;
    // The virtual wall clock's start, in local 100-nanosecond ticks since 0001-01-01; it then
    // runs with the virtual time, so a seeded run writes the same save folder every time.
    int64_t wallClockStart = kDefaultWallClockStart;
    // Let another copy use the same data folder (for stress tests of the save files).
    bool noLock = false;
    // The replay modes (see SimReplayRun): the file to record the first game into, the file to
    // play, the file to check.
    std::string recordPath;
    std::string replayPath;
    std::string verifyPath;

    // 2025-01-01 00:00:00.
    static constexpr int64_t kDefaultWallClockStart = 638'712'864'000'000'000;

    // Declares the options on app; their values land here when app parses.
    void AddTo(CLI::App& app);
    // The device the headless system backend presents, saving into dataDirectoryIn; saves
    // wait for the disk only in a folder that outlives the run and without --no-fsync.
    HeadlessSystemSettings SystemSettings(const std::string& dataDirectoryIn,
                                          bool throwAway = false) const;

    // "1080x1920" into a size with sides of 1 to 16384; nothing when malformed.
    static std::optional<ScreenSize> ParseScreenSize(const std::string& text);
    // "YYYY-MM-DDTHH:MM:SS" (years 1 to 9999) into wall-clock ticks; nothing when malformed.
    static std::optional<int64_t> ParseWallClock(const std::string& text);
};
