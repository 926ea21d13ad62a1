// Textures of white texels: which surfaces count as white, and that either kind still makes a
// texture of the surface's size.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/render/WhiteTexture.h"

namespace {
struct Case {
    const char* what;
    std::vector<uint32_t> pixels;  // ARGB8888 words, 3 wide
    int pitchWords;                // with words past the width that are not pixels
    bool white;
};

// The fourth word of a row is padding when the pitch is 4. In the last case the coloured word has
// index 6, which is row 1, column 2: the last pixel inside the width, so it counts.
const std::vector<Case> kCases = {
    {"opaque white", {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}, 3, true},
    {"white at every alpha", {0x00FFFFFFu, 0x80FFFFFFu, 0xFFFFFFFFu}, 3, true},
    {"a clear black pixel", {0xFFFFFFFFu, 0x00000000u, 0xFFFFFFFFu}, 3, false},
    {"one channel short of white", {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFEFFu}, 3, false},
    {"red and blue differ", {0xFFFF00FFu, 0xFFFFFFFFu, 0xFFFFFFFFu}, 3, false},
    {"colour only past the width", {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u}, 4, true},
    {"colour on the second row",
     {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF00FF00u,
      0xFFFFFFFFu},
     4,
     false},
};

TEST(WhiteTextureTest, TellsWhiteSurfacesFromColouredOnes) {
    for (const Case& c : kCases) {
        std::vector<uint32_t> pixels = c.pixels;
        // Whole rows of `pitchWords` words: 4 words at a pitch of 4 make one row, 8 make two.
        const int rows = static_cast<int>(pixels.size()) / c.pitchWords;
        // The surface reads the vector's memory instead of copying it, so `pixels` must outlive
        // it. SDL wants the pitch in bytes, hence 4 per word.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.data(), 3, rows, 32, c.pitchWords * 4, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr) << c.what;
        EXPECT_EQ(WhiteTexture::IsWhite(*surface), c.white) << c.what;
        SDL_FreeSurface(surface);
    }
}

TEST(WhiteTextureTest, MakesATextureOfEitherKind) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(WhiteTexture::Format(renderer), SDL_PIXELFORMAT_ARGB8888);
    // The first value is white at half alpha and the second is not white, so the loop takes both
    // kinds through FromSurface.
    for (const uint32_t pixel : {0x80FFFFFFu, 0xFF102030u}) {
        std::vector<uint32_t> pixels(6, pixel);
        // Three pixels of 4 bytes give the pitch of 12, and two such rows use up the 6 words.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 3, 2, 32, 12,
                                                                  SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* texture = WhiteTexture::FromSurface(renderer, surface);
        ASSERT_NE(texture, nullptr) << SDL_GetError();
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, 3);
        EXPECT_EQ(h, 2);
        SDL_DestroyTexture(texture);
        // The surface is still the caller's after FromSurface, so it is freed here.
        SDL_FreeSurface(surface);
    }
    // The software renderer draws into `target`, so it has to go before that surface does.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
}  // namespace
