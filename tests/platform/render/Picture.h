// A picture of the scene drawn by the software renderer, read pixel by pixel, and the few color
// comparisons the picture tests make.
#pragma once

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/math.h"
#include "platform/sdl/render/Screenshot.h"

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// A color as 0-255 bytes, rounded (alpha opaque).
inline Rgba Bytes(Color c) {
    return {static_cast<int>(std::lround(c.r * 255.0f)),
            static_cast<int>(std::lround(c.g * 255.0f)),
            static_cast<int>(std::lround(c.b * 255.0f)), 255};
}

// The sum of the red, green and blue differences.
inline int Distance(Rgba p, Rgba q) {
    return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
}

// An ARGB picture (row 0 at the top).
class Picture {
public:
    Picture(int width, int height)
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture() { SDL_FreeSurface(_surface); }

    bool Render() { return RenderSceneToSurface(_surface); }
    SDL_Surface* surface() const { return _surface; }
    int width() const { return _surface->w; }
    int height() const { return _surface->h; }
    Rgba At(int x, int y) const {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch);
        const uint32_t p = row[x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF), static_cast<int>(p >> 24)};
    }
    // A point of a view centred on the picture, y up, `pixelsPerUnit` pixels to its unit.
    Rgba AtCentred(Vector2 point, float pixelsPerUnit) const {
        return At(static_cast<int>(static_cast<float>(width()) * 0.5f + point.x * pixelsPerUnit),
                  static_cast<int>(static_cast<float>(height()) * 0.5f - point.y * pixelsPerUnit));
    }
    // World point to pixel under the default camera of a 200 x 200 screen drawn 1:1.
    Rgba AtWorld(float x, float y) const {
        return At(static_cast<int>(100.0f + x), static_cast<int>(100.0f - y));
    }

private:
    SDL_Surface* _surface;
};
