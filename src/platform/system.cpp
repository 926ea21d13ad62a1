/*
 * Holds the installed system backend and routes calls to it. Backend() stops the program without
 * one, while the write policy, change notice and clock functions test the pointer themselves and
 * fall back to defaults, so file code also works with no backend.
 */
#include "platform/system.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/startstate.h"

namespace {
SystemBackend* g_backend = nullptr;
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(g_backend);
// The game reads the backend's clock through the frame's input.
[[maybe_unused]] const bool g_clockInstalled = (WallClock::Install(&System::LocalClockTicks), true);
}  // namespace

void System::Install(SystemBackend* backend) {
    g_backend = backend;
    // The same object also serves as the screen source, so both pointers must change together,
    // null included.
    Screen::Install(backend);
}

bool System::HasBackend() {
    return g_backend != nullptr;
}

SystemBackend& System::Backend() {
    if (g_backend == nullptr) {
        std::fprintf(stderr, "[error] no system backend installed\n");
        std::abort();
    }
    return *g_backend;
}

SystemLanguage System::LanguageFromLocale(std::string_view locale) {
    // "ko_KR.UTF-8" is cut to "ko"; a shorter name such as "C" stays whole, matches no code and
    // reaches the last line.
    const std::string_view code = locale.substr(0, 2);
    if (code == "ko")
        return SystemLanguage::Korean;
    if (code == "en")
        return SystemLanguage::English;
    if (code == "ja")
        return SystemLanguage::Japanese;
    if (code == "zh")
        return SystemLanguage::Chinese;
    if (code == "fr")
        return SystemLanguage::French;
    if (code == "de")
        return SystemLanguage::German;
    if (code == "es")
        return SystemLanguage::Spanish;
    return locale.empty() || locale == "C" || locale == "POSIX" ? SystemLanguage::English
                                                                : SystemLanguage::Unknown;
}

int64_t SystemBackend::LocalClockTicks() const {
    // Must not call System::LocalClockTicks(), which would come back here through the backend and
    // recurse without end.
    return System::RealLocalClockTicks();
}

bool System::WritesAreSynced() {
    return g_backend == nullptr || g_backend->SyncsWrites();
}

bool System::MayWriteFiles() {
    return g_backend == nullptr || g_backend->MayWriteFiles();
}

void System::FilesChanged() {
    if (g_backend != nullptr) {
        g_backend->FilesChanged();
    }
}

int64_t System::LocalClockTicks() {
    return g_backend != nullptr ? g_backend->LocalClockTicks() : RealLocalClockTicks();
}

int64_t System::RealLocalClockTicks() {
    constexpr int64_t kTicksPerSecond = 10'000'000;
    constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const std::time_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // Whole ticks since 1970 keep the fraction of a second; tm_gmtoff, seconds east of UTC with
    // daylight saving included, shifts them to local time: at UTC+9, 32,400 s adds 324,000,000,000
    // ticks.
    return kUnixEpochTicks +
           std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100 +
           static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}
