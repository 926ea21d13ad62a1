// The device as the simulator presents it: settable language, platform, screen and data
// directory, and a record of every call that would leave the process (links, clipboard, quit,
// screen-sleep changes, notices, vibrations) instead of making it. A phone platform has a
// vibration motor; the desktop ("other") has none.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/VirtualClock.h"
#include "platform/system.h"

struct HeadlessSystemSettings {
    SystemLanguage language = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::Other;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string dataDirectory;   // the save directory; a trailing "/" is added when missing
    bool syncWrites = true;      // saves wait for the disk (fsync), as on the device
    bool reducedMotion = false;  // the system's reduced-motion preference
};

class HeadlessSystem : public SystemBackend {
public:
    explicit HeadlessSystem(HeadlessSystemSettings settings = {});

    void SetLanguage(SystemLanguage language) { _settings.language = language; }
    void SetPlatform(RuntimePlatform platform) { _settings.platform = platform; }
    void SetScreenSize(int width, int height);
    void SetDataDirectory(const std::string& directory);

    const std::vector<std::string>& openedURLs() const { return _openedURLs; }
    const std::vector<std::string>& clipboardTexts() const { return _clipboardTexts; }
    const std::vector<std::string>& notices() const { return _notices; }
    const std::vector<SleepTimeout>& sleepTimeouts() const { return _sleepTimeouts; }
    int quitCalls() const { return _quitCalls; }
    // The length of every vibration asked for, in milliseconds, oldest first.
    const std::vector<int>& vibrations() const { return _vibrations; }
    // The vibrations since the last call.
    std::vector<int> TakeNewVibrations();
    void SetPrefersReducedMotion(bool reduced) { _settings.reducedMotion = reduced; }
    // From now on the wall clock reads `startTicks` (100-nanosecond ticks since 0001-01-01,
    // local) plus the virtual time of `clock`, which must outlive this backend.
    void SetWallClock(int64_t startTicks, const VirtualClock& clock);

    SystemLanguage Language() const override { return _settings.language; }
    RuntimePlatform Platform() const override { return _settings.platform; }
    int ScreenWidth() const override { return _settings.screenWidth; }
    int ScreenHeight() const override { return _settings.screenHeight; }
    void SetSleepTimeout(SleepTimeout timeout) override { _sleepTimeouts.push_back(timeout); }
    void OpenURL(const std::string& address) override { _openedURLs.push_back(address); }
    void Quit() override { ++_quitCalls; }
    bool QuitRequested() const override { return _quitCalls > 0; }
    // The desktop keeps both directories in one place; so does the simulator.
    std::string PersistentDataPath() const override { return _settings.dataDirectory; }
    std::string DataPath() const override { return _settings.dataDirectory; }
    void SetClipboardText(const std::string& text) override { _clipboardTexts.push_back(text); }
    bool SyncsWrites() const override { return _settings.syncWrites; }
    void ShowNotice(const std::string& text) override { _notices.push_back(text); }
    // The virtual wall clock once set, the real one before.
    int64_t LocalClockTicks() const override;
    bool HasVibrator() const override { return _settings.platform != RuntimePlatform::Other; }
    void Vibrate(int milliseconds) override;
    bool PrefersReducedMotion() const override { return _settings.reducedMotion; }

private:
    HeadlessSystemSettings _settings;
    std::vector<std::string> _openedURLs;
    std::vector<std::string> _clipboardTexts;
    std::vector<std::string> _notices;
    std::vector<SleepTimeout> _sleepTimeouts;
    int _quitCalls = 0;
    std::vector<int> _vibrations;
    size_t _vibrationsTaken = 0;
    int64_t _wallClockStart = 0;
    const VirtualClock* _wallClock = nullptr;
};
