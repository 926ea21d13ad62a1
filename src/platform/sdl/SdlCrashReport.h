// Crash reporting on the desktop: nothing to install, so the dependency check reports them
// available at once.
#pragma once

#include "platform/crashreport.h"

class SdlCrashReport : public CrashReportBackend {
public:
    void CheckAndFixDependenciesAsync(StatusCallback callback) override {
        if (callback) {
            callback(DependencyStatus::Available);
        }
    }
};
