/*
 * Stores the installed crash-report backend and names its statuses for the logs. Backend() returns
 * null until one is installed, so callers must check before starting the dependency check. The
 * pointer is not owned here.
 */
#include "platform/crashreport.h"
#include "engine/startstate.h"

namespace {
CrashReportBackend* g_backend = nullptr;
// The flag is never read; it exists so that its initialiser runs Keep on the pointer during static
// initialisation.
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(g_backend);
}  // namespace

void CrashReport::Install(CrashReportBackend* backend) {
    g_backend = backend;
}

CrashReportBackend* CrashReport::Backend() {
    return g_backend;
}

const char* CrashReport::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        // Shares the final return with values outside the enum, so the function never returns
        // null.
        case DependencyStatus::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}
