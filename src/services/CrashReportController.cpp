/*
 * Asks the crash-reporting SDK to check its dependencies and keeps the answer in dependencyStatus.
 */
#include "services/CrashReportController.h"

#include <string>

#include "engine/log.h"
#include "engine/startstate.h"

void CrashReportController::Initialize() {
    CrashReportBackend* sdk = CrashReport::Backend();
    if (sdk == nullptr) {
        return;  // no SDK on this build: the check never answers
    }
    sdk->CheckAndFixDependenciesAsync([](DependencyStatus status) {
        // The answer is stored before it is tested, so a failed check is kept as well as logged.
        // The field is static and the callback captures nothing, so it may run after Initialize
        // has returned.
        dependencyStatus = status;
        if (status != DependencyStatus::Available) {
            Log::Error(std::string("Could not resolve all crash-reporting dependencies: ") +
                       CrashReport::StatusName(status));
        }
    });
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Keep(CrashReportController::dependencyStatus);
}  // namespace
