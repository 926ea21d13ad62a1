/*
 * Stores each share with a flag telling image paths from plain text, then copies the same string
 * to the clipboard.
 */
#include "platform/headless/HeadlessShareSheet.h"

#include "platform/system.h"

void HeadlessShareSheet::ShareText(const std::string& text) {
    Record(false, text);
}

void HeadlessShareSheet::ShareImageFile(const std::string& path) {
    Record(true, path);
}

void HeadlessShareSheet::Record(bool imageFile, const std::string& text) {
    _shared.push_back({imageFile, text});
    _system.SetClipboardText(text);
}
