/*
 * Passes share requests to the one installed backend, held in a file-wide pointer. Both share
 * calls fetch it through Target(), which logs a warning and yields null when none is installed, so
 * the request is dropped; Backend() reads the pointer without logging.
 */
#include "platform/sharesheet.h"

#include "engine/log.h"
#include "engine/startstate.h"

namespace {
ShareSheetBackend* g_shareSheet = nullptr;

ShareSheetBackend* Target() {
    if (g_shareSheet == nullptr) {
        Log::Warning("ShareSheet: no share sheet on this platform; nothing was shared.");
    }
    return g_shareSheet;
}
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(g_shareSheet);
}  // namespace

void ShareSheet::Install(ShareSheetBackend* backend) {
    g_shareSheet = backend;
}

ShareSheetBackend* ShareSheet::Backend() {
    return g_shareSheet;
}

void ShareSheet::ShareText(const std::string& text) {
    if (ShareSheetBackend* backend = Target()) {
        backend->ShareText(text);
    }
}

void ShareSheet::ShareImageFile(const std::string& path) {
    if (ShareSheetBackend* backend = Target()) {
        backend->ShareImageFile(path);
    }
}
