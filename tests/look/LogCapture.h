// Collects log entries for the lifetime of a test, then restores the default sink.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"

class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            entries.emplace_back(level, std::string(message));
        });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::pair<LogLevel, std::string>> entries;
};
