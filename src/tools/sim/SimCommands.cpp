// The script's commands, one row each. A new command is a compile function and a row here.
#include <array>
#include <cmath>

#include "tools/sim/KeyNames.h"
#include "tools/sim/ScriptError.h"
#include "tools/sim/SimAutoplay.h"
#include "tools/sim/SimCommand.h"
#include "tools/sim/SimContext.h"
#include "tools/sim/SimGameCommands.h"
#include "tools/sim/SimInterface.h"
#include "tools/sim/SimSettings.h"

namespace {
SimAction CompileFrames(const ScriptArgs& args) {
    const int64_t frames = args.Count(0);
    return [frames](SimContext& sim) { sim.RunFrames(frames); };
}

SimAction CompileWait(const ScriptArgs& args) {
    // Virtual real time: whole frames of 1/60 s, the nearest count to the seconds given.
    const double frames = std::round(args.Seconds(0) * 60.0);
    if (frames > 9.0e15) {
        throw ScriptError("\"" + args.Word(0) + "\" is too many seconds");
    }
    return [count = static_cast<int64_t>(frames)](SimContext& sim) { sim.RunFrames(count); };
}

Vector2 ReadPoint(const ScriptArgs& args, size_t first) {
    return {args.Coordinate(first), args.Coordinate(first + 1)};
}

SimAction CompileTap(const ScriptArgs& args) {
    const Vector2 point = ReadPoint(args, 0);
    return [point](SimContext& sim) { sim.host().input().Tap(point); };
}

TouchPhase ReadPhase(const std::string& word) {
    static constexpr std::array<std::pair<std::string_view, TouchPhase>, 4> kPhases = {{
        {"began", TouchPhase::Began},
        {"moved", TouchPhase::Moved},
        {"ended", TouchPhase::Ended},
        {"canceled", TouchPhase::Canceled},
    }};
    for (const auto& [name, phase] : kPhases) {
        if (word == name) {
            return phase;
        }
    }
    throw ScriptError("\"" + word + "\" is not a touch phase (began, moved, ended, canceled)");
}

SimAction CompileTouch(const ScriptArgs& args) {
    const TouchPhase phase = ReadPhase(args.Word(0));
    const Vector2 point = ReadPoint(args, 1);
    return [phase, point](SimContext& sim) { sim.host().input().Finger(phase, point); };
}

SimAction CompileKey(const ScriptArgs& args) {
    const std::optional<KeyCode> key = KeyFromName(args.Word(0));
    if (!key) {
        throw ScriptError("\"" + args.Word(0) +
                          "\" is not a key (back, menu, space, up, down, left, right, return, a-z, "
                          "0-9)");
    }
    return [code = *key](SimContext& sim) { sim.host().input().PressKey(code); };
}

SimAction CompileFocus(const ScriptArgs& args) {
    return [on = args.Flag(0)](SimContext& sim) { sim.host().QueueFocus(on); };
}

SimAction CompilePause(const ScriptArgs& args) {
    return [on = args.Flag(0)](SimContext& sim) { sim.host().QueuePause(on); };
}

SimAction CompileDump(const ScriptArgs& /*args*/) {
    return [](SimContext& sim) { sim.Dump(); };
}

SimAction CompileScreenshot(const ScriptArgs& args) {
    return [path = args.Word(0)](SimContext& sim) { sim.Screenshot(path); };
}

// The bot plays on until it has pressed the game-over screen's restart button N times (at most
// twenty minutes of virtual time a game); the last press is released in one more frame, which
// leaves the fade-out, any request and the next game to the script.
SimAction CompileAutoplay(const ScriptArgs& args) {
    constexpr double kLongestGameSeconds = 1200.0;
    return [games = args.Count(0)](SimContext& sim) {
        SimAutoplay(sim).Run(kLongestGameSeconds * static_cast<double>(games), games);
        sim.RunFrames(1);
    };
}

SimAction CompileQuit(const ScriptArgs& /*args*/) {
    // The events go out with the next frame, which is the last.
    return [](SimContext& sim) {
        sim.host().QueueQuit();
        sim.RunFrames(1);
    };
}

constexpr std::array<SimCommand, 15> kCommands = {{
    {"frames", "frames N", 1, CompileFrames},
    {"wait", "wait SECONDS", 1, CompileWait},
    {"tap", "tap X Y", 2, CompileTap},
    {"tapworld", "tapworld X Y", 2, CompileTapWorld},
    {"click", "click NAME", 1, CompileClick},
    {"touch", "touch began|moved|ended|canceled X Y", 3, CompileTouch},
    {"key", "key NAME", 1, CompileKey},
    {"call", "call OP", 1, CompileCall},
    {"setting", "setting colors|motion|vibration VALUE", 2, CompileSetting},
    {"focus", "focus 0|1", 1, CompileFocus},
    {"pause", "pause 0|1", 1, CompilePause},
    {"dump", "dump", 0, CompileDump},
    {"screenshot", "screenshot FILE", 1, CompileScreenshot},
    {"autoplay", "autoplay GAMES", 1, CompileAutoplay},
    {"quit", "quit", 0, CompileQuit},
}};
}  // namespace

std::span<const SimCommand> SimCommands() {
    return kCommands;
}

const SimCommand* FindSimCommand(std::string_view name) {
    for (const SimCommand& command : kCommands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}
