/*
 * Keeps one account per path, opened by the first failure and dropped by the next success, so a
 * failure after a good write is logged at once again.
 */
#include "persistence/SaveFailureLog.h"

#include "engine/log.h"

void SaveFailureLog::Failed(const std::string& path, const std::string& reason, DateTime now) {
    Account& account = _files[path];
    ++account.total;
    if (account.total == 1) {
        Log::Error("Cannot write save file " + path + " (" + reason +
                   "); the value is kept in memory");
        account.lastLineTicks = now.Ticks();
        return;
    }
    // Failures at 0, 20 and 70 seconds give the first line, silence, then "2 more failures, 3 in
    // all".
    ++account.unreported;
    const int64_t since = now.Ticks() - account.lastLineTicks;
    // A clock set back makes `since` negative; without that test the summaries would stop until
    // the old time came round again.
    if (since >= kSummaryTicks || since < 0) {
        Log::Error("Cannot write save file " + path + ": " + std::to_string(account.unreported) +
                   " more failures, " + std::to_string(account.total) + " in all (" + reason + ")");
        account.lastLineTicks = now.Ticks();
        account.unreported = 0;
    }
}

void SaveFailureLog::Succeeded(const std::string& path) {
    const auto found = _files.find(path);
    if (found == _files.end()) {
        return;
    }
    Log::Info("Save file " + path + " written again after " + std::to_string(found->second.total) +
              " failed writes");
    _files.erase(found);
}
