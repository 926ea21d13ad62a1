// Sharing in the browser: the phone's share sheet where the browser has the Web Share API,
// otherwise the clipboard and the desktop's "Copied to clipboard" notice once the copy is made.
// The game's share texts end with the store's address on a line of its own; where no store is
// configured (the web edition's default) that line is empty, and the site's own address takes
// its place, so that a shared text always leads back to the game.
#pragma once

#include <string>

#include "platform/sdl/StandInText.h"
#include "platform/sharesheet.h"
#include "platform/system.h"

class SdlHost;

class WebShareSheet : public ShareSheetBackend {
public:
    // `host` shows the notice and must outlive the sheet.
    WebShareSheet(SdlHost& host, SystemLanguage language);
    ~WebShareSheet() override;
    WebShareSheet(const WebShareSheet&) = delete;
    WebShareSheet& operator=(const WebShareSheet&) = delete;

    void ShareText(const std::string& text) override;
    // `text` with `address` on its empty last line; any other text as it is.
    static std::string WithAddress(const std::string& text, const std::string& address);
    void ShareImageFile(const std::string& path) override { ShareText(path); }

    // The page's word that a copy reached the clipboard.
    void Copied();
    static WebShareSheet* Current() { return _current; }

private:
    SdlHost& _host;
    const StandInText& _texts;
    static inline WebShareSheet* _current = nullptr;
};
