/*
 * Creates the one-texel texture, fills it and sets its blending and sampling; when creation fails,
 * the texture stays null and nothing more is done.
 */
#include "platform/sdl/render/FlatTexture.h"

#include <cstdint>
#include <string>

#include "engine/log.h"
#include "platform/sdl/render/WhiteTexture.h"

bool FlatTexture::Make(SDL_Renderer* renderer) {
    const Uint32 format = WhiteTexture::Format(renderer);
    _texture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, 1, 1));
    if (_texture == nullptr) {
        Log::Error(std::string("Cannot make the trail texture: ") + SDL_GetError());
        return false;
    }
    const uint8_t white[4] = {255, 255, 255, 255};  // opaque white in any RGBA order
    // One row of one texel, so the pitch is the texel's size, which must not exceed the four bytes
    // above.
    SDL_UpdateTexture(_texture.get(), nullptr, white, SDL_BYTESPERPIXEL(format));
    SDL_SetTextureBlendMode(_texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_texture.get(), SDL_ScaleModeNearest);
    return true;
}
