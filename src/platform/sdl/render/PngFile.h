// The one PNG writer: every picture the programs save (screenshots, window pictures, icons) is
// drawn into a fresh 32-bit surface and written here with its alpha.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

// Fills a width x height surface of SDL_PIXELFORMAT_ARGB8888; false (after logging why)
// writes nothing.
using PngDraw = std::function<bool(SDL_Surface& surface)>;

// Writes what `draw` makes to `path`; `what` names the picture in the log ("screenshot").
// False, logged, when the size is not positive or a step fails.
bool WritePng(const std::string& path, int width, int height, const PngDraw& draw,
              const std::string& what);

// Writes what the renderer holds now (drawn, not yet presented) at its output size, bars
// included.
bool WriteRendererPng(SDL_Renderer* renderer, const std::string& path, const std::string& what);
