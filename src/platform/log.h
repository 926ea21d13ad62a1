// The game's log: information, warning, error and exception entries. Messages go to a sink
// (standard error by default); tests and tools install their own to capture entries.
#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {
using Sink = std::function<void(LogLevel, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(std::string_view message);

// Replaces the sink; an empty sink restores the default (standard error).
void SetSink(Sink sink);
const char* LevelName(LogLevel level);
}  // namespace Log
