// The log of failed writes, one account per file. A folder that cannot be written fails every
// save, thousands in an hour of play; the log shows the first failure of each file with its
// reason, then at most one summary line a minute while the failures go on, and one line when
// the file is written again.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/DateTime.h"

class SaveFailureLog {
public:
    static constexpr int64_t kSummaryTicks = 60 * DateTime::kTicksPerSecond;

    void Failed(const std::string& path, const std::string& reason, DateTime now);
    void Succeeded(const std::string& path);
    void Clear() { _files.clear(); }

private:
    struct Account {
        int64_t lastLineTicks = 0;
        int64_t unreported = 0;  // failures since the last line
        int64_t total = 0;
    };
    std::unordered_map<std::string, Account> _files;
};
