// The game's log: debug, information, warning, error and exception entries. Messages go to a
// sink (standard error by default); tests and tools install their own to capture entries.
// Debug entries hold expected, harmless conditions (an inert ad network, a sound library's
// chatter); the default sink writes them only when PLIMBO_LOG is "debug".
#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Debug, Info, Warning, Error, Exception };

namespace Log {
using Sink = std::function<void(LogLevel, std::string_view)>;

void Debug(std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(std::string_view message);

// Replaces the sink; an empty sink restores the default (standard error).
void SetSink(Sink sink);
const char* LevelName(LogLevel level);
// Whether the default sink writes debug entries, for the value of PLIMBO_LOG (may be null).
bool DebugWanted(const char* setting);
}  // namespace Log
