// Browser services on top of the desktop's SDL ones: the saves live in the browser's IndexedDB
// (read into the data folder before the game starts and stored again after every change), a
// second tab of the game on the same site writes nothing, the clipboard is the browser's, and
// addresses open in a new tab with no hold on the game's page. SDL already gives the language
// (navigator.languages). A phone's vibration motor and the reduced-motion preference come from
// the page.
#pragma once

#include <functional>
#include <string>

#include "platform/sdl/SdlSystem.h"

class WebSystem : public SdlSystem {
public:
    // Where the page keeps the saves folder.
    static constexpr const char* kDataPath = "/plimbo/";

    WebSystem();
    ~WebSystem() override;

    std::string PersistentDataPath() const override { return kDataPath; }
    std::string DataPath() const override { return kDataPath; }
    void OpenURL(const std::string& address) override;
    void SetClipboardText(const std::string& text) override;
    bool MayWriteFiles() const override { return !_secondTab; }
    void FilesChanged() override;
    bool HasVibrator() const override { return _canVibrate; }
    void Vibrate(int milliseconds) override;
    bool PrefersReducedMotion() const override;

    // Another tab of the game held the saves' lock when this one started.
    bool secondTab() const { return _secondTab; }
    // Called when the browser refuses to store the saves (no room): the game tells the player.
    void SetStoreRefused(std::function<void()> refused) { _storeRefused = std::move(refused); }
    void StoreRefused() const;

    static WebSystem* Current() { return _current; }

private:
    bool _secondTab;
    bool _canVibrate;
    std::function<void()> _storeRefused;
    static inline WebSystem* _current = nullptr;
};
