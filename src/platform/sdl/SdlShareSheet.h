// Sharing on the desktop: the text goes to the clipboard, and the window shows "Copied to
// clipboard" (in the desktop's language) for a moment so the player knows where it went. An
// image file goes by its path.
#pragma once

#include <string>

#include "platform/sdl/StandInText.h"
#include "platform/sharesheet.h"

class SdlHost;

class SdlShareSheet : public ShareSheetBackend {
public:
    // `host` shows the notice and must outlive the sheet.
    explicit SdlShareSheet(SdlHost& host, SystemLanguage language = SystemLanguage::English)
        : _host(host), _texts(StandInText::For(language)) {}

    void ShareText(const std::string& text) override;
    void ShareImageFile(const std::string& path) override { ShareText(path); }

private:
    SdlHost& _host;
    const StandInText& _texts;
};
