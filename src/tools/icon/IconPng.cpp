#include "tools/icon/IconPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log.h"

bool WriteIconPng(const IconImage& image, const std::string& path) {
    if (image.empty()) {
        Log::Error("No icon picture to write to " + path);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32,
                                                          SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        Log::Error(std::string("Cannot create a surface for ") + path + ": " + SDL_GetError());
        return false;
    }
    SDL_LockSurface(surface);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < image.width(); ++x) {
            const IconPixel& p = image.at(x, y);
            const uint32_t packed = (uint32_t{p.a} << 24) | (uint32_t{p.b} << 16) |
                                    (uint32_t{p.g} << 8) | uint32_t{p.r};
            reinterpret_cast<uint32_t*>(row)[x] = packed;
        }
    }
    SDL_UnlockSurface(surface);
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) {
        Log::Error("Cannot write the icon " + path + ": " + IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}
