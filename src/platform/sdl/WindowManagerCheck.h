// Whether a window manager runs for the game's window. On a bare X server nobody answers a
// window's request to go full screen: SDL then reports the screen's size while the window keeps
// its own, and the picture is drawn for the one and clipped to the other.
#pragma once

struct SDL_Window;

class WindowManagerCheck {
public:
    // True when one runs or when the check cannot tell (not X11, or built without Xlib): then
    // the system's own full screen is used as before.
    static bool Runs(SDL_Window* window);
};
