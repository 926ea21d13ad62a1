// What a script's commands act on: the host loop and the headless backends it drives, the
// options of the run, and the dump with the line sink it prints to.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/host.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/HeadlessSystem.h"
#include "tools/sim/SimDump.h"
#include "tools/sim/SimOptions.h"

struct SimBackends {
    HeadlessHost& host;
    HeadlessAudio& audio;
    HeadlessSystem& system;
};

class SimContext {
public:
    // Receives each JSON line, without its newline.
    using LineSink = std::function<void(const std::string& line)>;

    SimContext(HostLoop& loop, SimBackends backends, const SimOptions& options, const SimDump& dump,
               LineSink output)
        : _loop(loop),
          _backends(backends),
          _options(options),
          _dump(dump),
          _output(std::move(output)) {}

    HostLoop& loop() const { return _loop; }
    HeadlessHost& host() const { return _backends.host; }
    HeadlessAudio& audio() const { return _backends.audio; }
    HeadlessSystem& system() const { return _backends.system; }
    const SimOptions& options() const { return _options; }

    // Runs frames until count have run or the game has quit.
    void RunFrames(int64_t count);
    // Prints the dump as one line.
    void Dump();
    // Writes the current picture as PNG; throws ScriptError when it cannot.
    void Screenshot(const std::string& path);
    bool quit() const { return _loop.quitting(); }

private:
    HostLoop& _loop;
    SimBackends _backends;
    const SimOptions& _options;
    const SimDump& _dump;
    LineSink _output;
};
