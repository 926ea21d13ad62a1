/*
 * Builds a complete line first and writes it to stderr under a mutex, so lines from different
 * threads do not mix.
 */
#include "ServiceLog.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "Clock.h"

namespace {
std::mutex gMutex;

void Write(const char* level, const std::string& message) {
    // The process id tells apart several servers writing to one log.
    const std::string line = Clock::IsoTime(Clock()._Now()) + " [" + std::to_string(getpid()) +
                             "] " + level + message + "\n";
    std::lock_guard lock(gMutex);
    std::fputs(line.c_str(), stderr);
}
}  // namespace

void ServiceLog::Info(const std::string& message) {
    Write("", message);
}
void ServiceLog::Warn(const std::string& message) {
    Write("warning: ", message);
}
