/*
 * Turns each game-service request into an entry in one call list and, where a callback was given,
 * an immediate answer. Authenticate and SignOut move the signed-in flag, and ReportScore and
 * ReportProgress hand that flag back as their result, so the order of log-ins and sign-outs
 * decides what they answer.
 */
#include "platform/headless/HeadlessGameServices.h"

#include <cstdio>

HeadlessGameServices::HeadlessGameServices(Player player)
    : _player(player), _signedIn(player == Player::SignedIn) {}

std::vector<ServiceCall> HeadlessGameServices::TakeNewCalls() {
    // _calls only grows, so _taken stays a valid start index; when nothing was added the range is
    // empty.
    std::vector<ServiceCall> fresh(_calls.begin() + static_cast<std::ptrdiff_t>(_taken),
                                   _calls.end());
    _taken = _calls.size();
    return fresh;
}

void HeadlessGameServices::SetDebugLogEnabled(bool enabled) {
    Record("SetDebugLogEnabled", {enabled ? "true" : "false"});
}

void HeadlessGameServices::SignOut() {
    Record("SignOut");
    _signedIn = false;
}

void HeadlessGameServices::Authenticate(ResultCallback callback) {
    // Must be worked out before the counter goes up: a SignedOut player's first log-in sees 0 and
    // is dismissed, the second sees 1 and succeeds.
    const bool dismissed = _player == Player::SignedOut && _logIns == 0;
    ++_logIns;
    if (_player != Player::Refusing && !dismissed) {
        _signedIn = true;
    }
    Answer("Authenticate", {}, _signedIn, callback);
}

void HeadlessGameServices::ReportScore(int64_t score, const std::string& leaderboardId,
                                       ResultCallback callback) {
    Answer("ReportScore", {std::to_string(score), leaderboardId}, _signedIn, callback);
}

void HeadlessGameServices::ReportProgress(const std::string& achievementId, double progress,
                                          ResultCallback callback) {
    char number[32];
    // %g keeps six significant digits and drops trailing zeros, so 50.0 is recorded as "50".
    std::snprintf(number, sizeof number, "%g", progress);
    Answer("ReportProgress", {achievementId, number}, _signedIn, callback);
}

void HeadlessGameServices::CheckAndFixDependenciesAsync(StatusCallback callback) {
    const DependencyStatus status = DependencyStatus::Available;
    Record("CheckAndFixDependenciesAsync", {}, CrashReport::StatusName(status));
    if (callback) {
        callback(status);
    }
}

// Recorded before the answer runs, so the calls the answer makes come after it.
void HeadlessGameServices::Answer(std::string call, std::vector<std::string> arguments, bool result,
                                  const ResultCallback& callback) {
    Record(std::move(call), std::move(arguments), result ? "true" : "false");
    if (callback) {
        callback(result);
    }
}
