// A script command: its name, its usage line, how many words follow it, and how those words
// become an action. Compiling every line before the first frame runs means a typo on the last
// line fails the run at once, not after minutes of play.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "tools/sim/ScriptArgs.h"

class SimContext;

// Carries out one line; throws ScriptError when it cannot.
using SimAction = std::function<void(SimContext&)>;

struct SimCommand {
    std::string_view name;
    std::string_view usage;  // "tap X Y"
    size_t argumentCount;
    // Reads the arguments (throwing ScriptError when they are malformed) into an action.
    SimAction (*compile)(const ScriptArgs& args);
};

// Every command, in the order the usage text lists them.
std::span<const SimCommand> SimCommands();
const SimCommand* FindSimCommand(std::string_view name);
