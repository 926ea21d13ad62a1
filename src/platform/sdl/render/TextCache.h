// Strings other than plain numbers, each rasterised once into a texture of its own for a
// (font, style, text, size) and kept while it is in use. Sizes come in buckets a quarter
// octave apart, so a line is drawn within 10 % of the size it was rasterised at and a zoom does
// not rasterise it anew every frame. The least recently used texture goes first when full.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render.h"
#include "platform/sdl/render/FontCache.h"

class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;   // pixels of the rasterised line
        int height = 0;  // its texture's height; the baseline lies metrics.ascent below its top
        LineMetrics metrics;
    };

    TextCache(SDL_Renderer* renderer, FontCache& fonts, size_t capacity);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // Starts a frame: lines used from now on are kept at least until the next frame, since a
    // batch may still hold their textures.
    void BeginFrame() { ++_frame; }
    // The line rasterised for about `linePixels`; nullptr when it cannot be (logged once).
    const Line* Get(const Font& font, FontStyle style, std::string_view text, float linePixels);

    size_t size() const { return _entries.size(); }
    int64_t rasterised() const { return _rasterised; }

    // Line height of a size bucket, and the bucket of a line height.
    static float BucketPixels(int bucket);
    static int BucketOf(float linePixels);

private:
    struct Entry {
        const Font* font = nullptr;
        FontStyle style = FontStyle::Normal;
        int bucket = 0;
        size_t hash = 0;
        std::string text;
        Line line;
        uint64_t lastUse = 0;
        uint64_t lastFrame = 0;
        bool failed = false;
    };
    Entry& Slot();
    void Rasterise(Entry& entry);

    SDL_Renderer* _renderer;
    FontCache& _fonts;
    size_t _capacity;
    std::vector<Entry> _entries;
    uint64_t _clock = 0;
    uint64_t _frame = 1;
    int64_t _rasterised = 0;
};
