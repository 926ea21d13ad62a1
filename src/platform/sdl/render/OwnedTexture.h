// An SDL texture that goes with its owner.
#pragma once

#include <SDL.h>

#include <memory>

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using OwnedTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;
