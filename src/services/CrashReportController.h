// Start-up of crash reporting: the SDK's dependency check, whose answer is kept.
#pragma once

#include "platform/crashreport.h"

class CrashReportController {
public:
    // What the check found; unavailable for an unknown reason until it answers.
    static inline DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    // Starts the asynchronous check; a failed one is logged and the game goes on.
    static void Initialize();
};
