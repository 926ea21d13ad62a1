// The share sheet as the simulator presents it: every share is recorded in order, and its text
// goes to the system's clipboard as on the desktop, where the recording system keeps it.
#pragma once

#include <string>
#include <vector>

#include "platform/sharesheet.h"

class SystemBackend;

class HeadlessShareSheet : public ShareSheetBackend {
public:
    struct Shared {
        bool imageFile = false;  // a path rather than a text
        std::string text;
        friend bool operator==(const Shared&, const Shared&) = default;
    };

    // `system` receives the clipboard texts and must outlive the sheet.
    explicit HeadlessShareSheet(SystemBackend& system) : _system(system) {}

    void ShareText(const std::string& text) override;
    void ShareImageFile(const std::string& path) override;

    const std::vector<Shared>& shared() const { return _shared; }

private:
    void Record(bool imageFile, const std::string& text);

    SystemBackend& _system;
    std::vector<Shared> _shared;
};
