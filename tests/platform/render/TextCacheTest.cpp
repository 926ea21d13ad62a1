// Cached text lines: rasterised once, reused, the least recently used dropped when full, and
// never one that the frame being drawn still uses.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/render/TextCache.h"

namespace {
class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        font = Font::Find("Comfortaa");
        ASSERT_NE(font, nullptr) << "fonts-comfortaa is not installed";
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    void TearDown() override {
        fonts.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    std::unique_ptr<FontCache> fonts = std::make_unique<FontCache>();
    Font* font = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(TextCacheTest, RasterisesEachLineOncePerSizeBucket) {
    TextCache cache(renderer, *fonts, 8);
    cache.BeginFrame();
    const TextCache::Line* first = cache.Get(*font, FontStyle::Normal, "Score", 40.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width, 0);
    EXPECT_EQ(cache.Get(*font, FontStyle::Normal, "Score", 41.0f), first);  // same bucket
    EXPECT_EQ(cache.rasterised(), 1);
    EXPECT_NE(cache.Get(*font, FontStyle::Bold, "Score", 40.0f), first);
    EXPECT_NE(cache.Get(*font, FontStyle::Normal, "Score", 80.0f), first);
    EXPECT_EQ(cache.rasterised(), 3);
}

TEST_F(TextCacheTest, DropsTheLeastRecentlyUsedLineButNoneOfThisFrame) {
    TextCache cache(renderer, *fonts, 3);
    cache.BeginFrame();
    for (const char* text : {"a", "b", "c"}) {
        cache.Get(*font, FontStyle::Normal, text, 30.0f);
    }
    cache.BeginFrame();
    cache.Get(*font, FontStyle::Normal, "a", 30.0f);
    cache.Get(*font, FontStyle::Normal, "d", 30.0f);  // "b" goes
    EXPECT_EQ(cache.size(), 3u);
    cache.Get(*font, FontStyle::Normal, "a", 30.0f);
    cache.Get(*font, FontStyle::Normal, "c", 30.0f);
    EXPECT_EQ(cache.rasterised(), 4);  // "a" and "c" were kept
    cache.Get(*font, FontStyle::Normal, "b", 30.0f);
    EXPECT_EQ(cache.rasterised(), 5);
    // Every line is in use this frame: the cache grows rather than free a drawn texture.
    EXPECT_EQ(cache.size(), 4u);
}
}  // namespace
