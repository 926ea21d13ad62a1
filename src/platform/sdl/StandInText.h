// What the desktop's stand-ins for a phone's system screens say (the leaderboard screen, the
// clipboard notice), in the device's language as a phone's own screens would: Korean for a
// Korean desktop, English for every other. With the fonts that draw them: the game's rounded
// faces, whose Korean one carries Hangul.
#pragma once

#include "platform/system.h"

struct StandInText {
    const char* leaderboard;
    const char* noScores;
    const char* achievements;
    const char* noAchievements;
    const char* unlocked;
    const char* closeHint;
    const char* tapHint;  // the close hint where the input is touch
    const char* copied;
    // fontconfig patterns, the first installed one used.
    const char* fonts[2];

    static const StandInText& For(SystemLanguage language);
};
