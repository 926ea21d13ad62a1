// The bare window: the least a program can do to show the game's window. It starts SDL's video
// the way the game's host does, opens a window of the same size with the same flags and hints,
// makes a renderer with the same driver preference and flags, and draws the first frame as the
// game does. The bare programs on the desktop and in the browser are built on it.
//
// It deliberately shares no code with the game: whatever the game links in or does before its
// first frame is what the comparison shows. Keep it in step with the host's window set-up.
#pragma once

#include <SDL.h>

namespace BareWindow {

struct Opened {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// SDL's video, the window and its renderer; on failure prints why, leaves SDL closed and
// returns nulls.
Opened Open();

// As the game's first frame: events first, then the picture cleared to black and presented.
void DrawFirstFrame(SDL_Renderer* renderer);

void Close(const Opened& opened);

}  // namespace BareWindow
