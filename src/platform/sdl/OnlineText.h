// What the online leaderboard screen says, in the device's language as the other service
// screens: the boards' tabs, the states of the list and the marks on its rows.
#pragma once

#include "platform/system.h"

struct OnlineText {
    const char* allTime;
    const char* today;
    const char* thisWeek;
    const char* loading;
    const char* offline;    // the service cannot be reached
    const char* noService;  // the game has no online service configured
    const char* checking;   // a run the service has not verified yet
    const char* you;        // the player's own name when the service gave none

    static const OnlineText& For(SystemLanguage language);
};
