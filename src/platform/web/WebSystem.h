// Browser services on top of the desktop's SDL ones: the saves live in the browser's IndexedDB
// (mounted at the data folder before the game starts and stored again after every change), a
// second tab of the game on the same site writes nothing, and the clipboard is the browser's.
// SDL already gives the language (navigator.languages) and opens addresses in a new tab. A
// phone's vibration motor and the reduced-motion preference come from the page.
#pragma once

#include <string>

#include "platform/sdl/SdlSystem.h"

class WebSystem : public SdlSystem {
public:
    // Where the page mounts the IndexedDB folder.
    static constexpr const char* kDataPath = "/plimbo/";

    WebSystem();

    std::string PersistentDataPath() const override { return kDataPath; }
    std::string DataPath() const override { return kDataPath; }
    void SetClipboardText(const std::string& text) override;
    bool MayWriteFiles() const override { return !_secondTab; }
    void FilesChanged() override;
    bool HasVibrator() const override { return _canVibrate; }
    void Vibrate(int milliseconds) override;
    bool PrefersReducedMotion() const override;

    // Another tab of the game held the saves' lock when this one started.
    bool secondTab() const { return _secondTab; }

private:
    bool _secondTab;
    bool _canVibrate;
};
