// Textures whose texels are all white with some alpha, the atlas and the text lines: both byte
// orders hold the same words then, so they can all share the one format the renderer takes
// without converting. On a GL driver without a GPU each texture format that a picture meets is
// one more shader to make, which the first frame waits for.
#pragma once

#include <SDL.h>

namespace WhiteTexture {
// ABGR8888 where the renderer takes it (OpenGL takes it without converting), ARGB8888 on the
// software renderer and elsewhere.
Uint32 Format(SDL_Renderer* renderer);
// Whether every texel of a 32-bit surface is white, whatever its alpha.
bool IsWhite(const SDL_Surface& surface);
// A static texture of an ARGB8888 surface in that format when every texel is white; of any
// other surface as SDL makes it. nullptr (SDL's error set) when it cannot be made.
SDL_Texture* FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
}  // namespace WhiteTexture
