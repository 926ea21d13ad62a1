// The crash-reporting SDK, of which the game only runs the start-up check that its
// dependencies are present (and fixed where they can be). The backend delivers the answer on
// the game's loop thread. Without a backend the check never answers.
#pragma once

#include <functional>

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

class CrashReportBackend {
public:
    using StatusCallback = std::function<void(DependencyStatus status)>;

    virtual ~CrashReportBackend() = default;
    virtual void CheckAndFixDependenciesAsync(StatusCallback callback) = 0;
};

struct CrashReport {
    static void Install(CrashReportBackend* backend);
    static CrashReportBackend* Backend();
    // "Available", "UnavailableMissing", ...: the status as logs show it.
    static const char* StatusName(DependencyStatus status);
};
