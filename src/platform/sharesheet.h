// The platform's share sheet: hands a finished text, or an image file by path, to whatever the
// platform offers for sharing. The desktop copies the text to the clipboard and says so on
// screen. Without a backend a share is logged and goes nowhere.
#pragma once

#include <string>

class ShareSheetBackend {
public:
    virtual ~ShareSheetBackend() = default;
    // The text as given: line breaks and all, unescaped.
    virtual void ShareText(const std::string& text) = 0;
    virtual void ShareImageFile(const std::string& path) = 0;
};

struct ShareSheet {
    // nullptr removes the backend; the caller keeps ownership.
    static void Install(ShareSheetBackend* backend);
    static ShareSheetBackend* Backend();

    static void ShareText(const std::string& text);
    static void ShareImageFile(const std::string& path);
};
