// Textures whose every texel is white with an alpha, their colour coming from the vertices or
// the colour modulation: the atlas and the text lines. In such a texture both 32-bit byte
// orders hold the same words, so all of them can take the one order the renderer draws without
// a swizzle: one shader program for every textured draw, and no texel converted.
#pragma once

#include <SDL.h>

namespace WhiteTexture {

// ABGR8888 where the renderer takes it and draws it as it is (OpenGL), otherwise ARGB8888
// (the software renderer's own order).
Uint32 Format(SDL_Renderer* renderer);

// Whether every pixel of a 32-bit surface is white, whatever its alpha.
bool IsWhite(const SDL_Surface& surface);

// The surface as a texture: its words as they are in Format(renderer) when it is an ARGB8888
// surface of white pixels, otherwise converted as SDL does. nullptr (SDL_GetError) on failure.
SDL_Texture* FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace WhiteTexture
