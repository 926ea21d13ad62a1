// One opaque white texel, sampled nearest, for geometry that takes its color from its
// vertices alone (the trails). It has the atlas's pixel format, so every textured draw keeps
// one shader program (a browser's GL links each program on first use), and nearest sampling
// of one texel costs a software rasteriser far less per pixel than the atlas's linear filter.
#pragma once

#include <SDL.h>

#include "platform/sdl/render/OwnedTexture.h"

class FlatTexture {
public:
    // False (logged) when it cannot be made.
    bool Make(SDL_Renderer* renderer);

    SDL_Texture* texture() const { return _texture.get(); }
    // Where to sample it: any point of the texture is the white texel.
    static SDL_FPoint White() { return {0.5f, 0.5f}; }

private:
    OwnedTexture _texture;
};
