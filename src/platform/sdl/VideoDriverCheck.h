// Without a display SDL falls back to drivers that draw nowhere (offscreen, dummy): the game
// would run unseen and never end. Those are refused unless someone asked for a driver by name.
#pragma once

struct VideoDriverCheck {
    // Whether the game may run on `current` (SDL's driver; null when none), given the driver
    // named in SDL_VIDEODRIVER (null or empty when none was asked for).
    static bool Usable(const char* current, const char* requested);
};
