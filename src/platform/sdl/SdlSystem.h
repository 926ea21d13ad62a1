// Operating-system services on the desktop: the user's locale as the device language, the
// user's data directory for the saves, the screensaver as screen sleep, the desktop's URL
// opener and clipboard. The screen is the logical portrait screen the window letterboxes.
#pragma once

#include <functional>
#include <string>

#include "platform/system.h"

class SdlSystem : public SystemBackend {
public:
    // Reads the locale and works out the data directory (created on first use).
    SdlSystem();

    SystemLanguage Language() const override { return _language; }
    RuntimePlatform Platform() const override { return RuntimePlatform::Other; }
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    void SetSleepTimeout(SleepTimeout timeout) override;
    void OpenURL(const std::string& address) override;
    void Quit() override { _quitRequested = true; }
    bool QuitRequested() const override { return _quitRequested; }
    std::string PersistentDataPath() const override;
    std::string DataPath() const override { return PersistentDataPath(); }
    void SetClipboardText(const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    // Where notices are drawn: the window, once it exists (none: notices are only logged).
    void SetNoticeDisplay(std::function<void(const std::string&)> display) {
        _noticeDisplay = std::move(display);
    }
    // Tells the player, in a message box (or in the log without a display), that another copy
    // of the game uses the data folder.
    void ShowAlreadyRunning(const std::string& text) const;

    // The user's preferred locale as a language: the desktop's preferred locales first, then
    // LC_ALL, LC_MESSAGES and LANG.
    static SystemLanguage DetectLanguage();
    // PLIMBO_DATA_DIR if set, else $XDG_DATA_HOME/plimbo/, else ~/.local/share/plimbo/;
    // always ending in "/".
    static std::string ResolveDataPath();

private:
    SystemLanguage _language;
    std::string _dataPath;
    mutable bool _dataPathChecked = false;
    bool _quitRequested = false;
    std::function<void(const std::string&)> _noticeDisplay;
};
