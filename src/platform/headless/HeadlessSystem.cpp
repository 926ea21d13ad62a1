/*
 * Holds the simulated device's settings to their rules and derives its wall clock from virtual
 * time. The constructor passes its settings through the same setters as later changes, so both get
 * the same corrections.
 */
#include "platform/headless/HeadlessSystem.h"

#include "engine/log.h"

HeadlessSystem::HeadlessSystem(HeadlessSystemSettings settings) : _settings(std::move(settings)) {
    SetScreenSize(_settings.screenWidth, _settings.screenHeight);
    SetDataDirectory(_settings.dataDirectory);
}

void HeadlessSystem::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Headless screen size must be positive; using 1080 x 1920");
        width = 1080;
        height = 1920;
    }
    _settings.screenWidth = width;
    _settings.screenHeight = height;
}

void HeadlessSystem::SetDataDirectory(const std::string& directory) {
    _settings.dataDirectory = directory;
    // An empty directory stays empty, since adding a slash would turn it into the filesystem root.
    if (!directory.empty() && directory.back() != '/') {
        _settings.dataDirectory.push_back('/');
    }
}

void HeadlessSystem::SetWallClock(int64_t startTicks, const VirtualClock& clock) {
    _wallClockStart = startTicks;
    _wallClock = &clock;
}

int64_t HeadlessSystem::LocalClockTicks() const {
    if (_wallClock == nullptr) {
        return SystemBackend::LocalClockTicks();
    }
    // The virtual clock counts 1.2e9 ticks a second, the wall clock 1e7.
    constexpr int64_t kPerWallTick = TimeControl::kTicksPerSecond / 10'000'000;
    // The divisor is 120, so one frame of 20,000,000 virtual ticks adds 166,666 wall ticks.
    // Dividing the running total, not each frame, keeps the rounding loss below one tick.
    return _wallClockStart + _wallClock->ticks() / kPerWallTick;
}

// Only what the device would do: no motor, no vibration.
void HeadlessSystem::Vibrate(int milliseconds) {
    if (HasVibrator()) {
        _vibrations.push_back(milliseconds);
    }
}

std::vector<int> HeadlessSystem::TakeNewVibrations() {
    std::vector<int> taken(_vibrations.begin() + static_cast<std::ptrdiff_t>(_vibrationsTaken),
                           _vibrations.end());
    // Moves the mark to the end, so a second call with no vibration in between returns an empty
    // list.
    _vibrationsTaken = _vibrations.size();
    return taken;
}
