/*
 * Carries out the commands that run frames, print state or save a picture, passing each on to the
 * loop, the dump or the host.
 */
#include "tools/sim/SimContext.h"

#include "tools/sim/ScriptError.h"

void SimContext::RunFrames(int64_t count) {
    // The count is tested first, so 0 runs no frame.
    for (int64_t i = 0; i < count && _loop.RunFrame(); ++i) {
    }
}

void SimContext::Dump() {
    _output(_dump.Collect(*this).dump());
}

void SimContext::Screenshot(const std::string& path) {
    if (!_options.render) {
        throw ScriptError("screenshot needs --render");
    }
    if (!host().canScreenshot()) {
        throw ScriptError("screenshot: this build has no renderer for screenshots");
    }
    if (!host().Screenshot(path)) {
        throw ScriptError("screenshot: could not write \"" + path + "\"");
    }
}
