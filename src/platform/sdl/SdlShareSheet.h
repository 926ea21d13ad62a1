// Sharing on the desktop: the text goes to the clipboard, and the window shows "Copied to
// clipboard" for a moment so the player knows where it went. An image file goes by its path.
#pragma once

#include <string>

#include "platform/sharesheet.h"

class SdlHost;

class SdlShareSheet : public ShareSheetBackend {
public:
    static constexpr const char* kCopiedNotice = "Copied to clipboard";

    // `host` shows the notice and must outlive the sheet.
    explicit SdlShareSheet(SdlHost& host) : _host(host) {}

    void ShareText(const std::string& text) override;
    void ShareImageFile(const std::string& path) override { ShareText(path); }

private:
    SdlHost& _host;
};
