// The desktop backend's own words to the player, in the two languages of the game: Korean for a
// Korean desktop, English for every other.
#pragma once

#include "platform/system.h"

struct DesktopTexts {
    // The notice shown the first time a save fails.
    static const char* SaveFailed(SystemLanguage language);
    // The message of a second copy started on a data folder another copy is using.
    static const char* AlreadyRunning(SystemLanguage language);
};
