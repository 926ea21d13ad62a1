/*
 * Passes every entry through Write, which hands it to the installed sink or, when there is none,
 * prints it to standard error. The sink lives in a function-local static, so logging works even
 * during static initialisation.
 */
#include "engine/log.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

void Write(LogLevel level, std::string_view message) {
    // An empty std::function tests false, which selects the default output. An installed sink
    // receives debug entries too, since the filter comes later.
    if (const Log::Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // The environment is read once, at the first entry that reaches the default output; later
    // changes have no effect.
    static const bool debug = Log::DebugWanted(std::getenv("PLIMBO_LOG"));
    if (level == LogLevel::Debug && !debug) {
        return;
    }
    // A string_view need not end in a null, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(message.size()),
                 message.data());
}
}  // namespace

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::Exception(std::string_view message) {
    Write(LogLevel::Exception, message);
}
void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "log";
}

bool Log::DebugWanted(const char* setting) {
    return setting != nullptr && std::string_view(setting) == "debug";
}
