#include "platform/sdl/render/PngFile.h"

#include <SDL_image.h>

#include "engine/log.h"

bool WritePng(const std::string& path, int width, int height, const PngDraw& draw,
              const std::string& what) {
    if (width <= 0 || height <= 0) {
        Log::Error("A " + what + " needs a positive size");
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error("Cannot create a surface for the " + what + " " + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = draw(*surface);
    if (ok && IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error("Cannot write the " + what + " " + path + ": " + IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(surface);
    return ok;
}

bool WriteRendererPng(SDL_Renderer* renderer, const std::string& path, const std::string& what) {
    int width = 0;
    int height = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        Log::Error("No window to read the " + what + " " + path + " from");
        return false;
    }
    const auto read = [renderer, &path, &what](SDL_Surface& surface) {
        // Reads are relative to the viewport: the whole output, bars included.
        SDL_RenderSetViewport(renderer, nullptr);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface.pixels,
                                 surface.pitch) != 0) {
            Log::Error("Cannot read the window for the " + what + " " + path + ": " +
                       SDL_GetError());
            return false;
        }
        return true;
    };
    return WritePng(path, width, height, read, what);
}
