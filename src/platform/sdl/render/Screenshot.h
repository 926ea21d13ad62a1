// Pictures of the current scene without a window, drawn by SDL's software renderer. Pixels
// differ slightly from the window's driver: compare regions and colors with a tolerance.
#pragma once

#include <SDL.h>

#include <string>

// Draws the scene into the surface (any 32-bit format), the logical screen letterboxed into
// it on black. False (logged) on failure.
bool RenderSceneToSurface(SDL_Surface* target);

// Draws the scene at width x height and writes it as a PNG file. False (logged) on failure.
bool RenderSceneToPng(const std::string& path, int width, int height);
