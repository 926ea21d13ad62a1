/*
 * FromSurface copies pixel words straight into a texture of the format that Format picks, but only
 * once IsWhite has shown that swapping red and blue changes nothing; other surfaces go through
 * SDL's own conversion.
 */
#include "platform/sdl/render/WhiteTexture.h"

#include <cstdint>

namespace {
// Masks off alpha, the top byte in both formats: 0x80FFFFFF passes as white, 0x80FFFF00 does not.
constexpr uint32_t kWhite = 0x00FFFFFFu;
}  // namespace

namespace WhiteTexture {

bool IsWhite(const SDL_Surface& surface) {
    if (surface.format == nullptr || surface.format->BytesPerPixel != 4) {
        return false;
    }
    // Rows are stepped by the pitch, in bytes, as it may exceed four times the width.
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & kWhite) != kWhite) {
                return false;
            }
        }
    }
    return true;
}

Uint32 Format(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return SDL_PIXELFORMAT_ARGB8888;
    }
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888) {
            return SDL_PIXELFORMAT_ABGR8888;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    // The order matters: IsWhite reads the pixels directly, so a surface that needs locking has to
    // be turned away before it.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface) ||
        !IsWhite(*surface)) {
        return SDL_CreateTextureFromSurface(renderer, surface);
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, Format(renderer), SDL_TEXTUREACCESS_STATIC,
                                             surface->w, surface->h);
    if (texture != nullptr &&
        SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace WhiteTexture
