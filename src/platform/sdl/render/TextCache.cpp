/*
 * Keeps lines of text rasterised in white, so that one texture can serve draws of different colors
 * and nearby sizes. Get rounds the requested size to a bucket and looks for a matching entry; on a
 * miss it takes one from Slot and fills it through Rasterise. Failures are kept too, so a failed
 * request is not retried while its entry remains. The use clock orders eviction, and the frame
 * number protects textures used in the current frame.
 */
#include "platform/sdl/render/TextCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/log.h"
#include "platform/sdl/render/WhiteTexture.h"

namespace {
constexpr int kBucketsPerOctave = 4;
constexpr float kMinLine = 6.0f;
constexpr float kMaxLine = 512.0f;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts, size_t capacity)
    : _renderer(renderer), _fonts(fonts), _capacity(std::max<size_t>(capacity, 1)) {
    // Adding entries up to this capacity moves none of them; growth beyond it can, so a Line
    // pointer is good only until the next Get.
    _entries.reserve(_capacity);
}

TextCache::~TextCache() {
    for (Entry& e : _entries) {
        if (e.line.texture != nullptr) {
            SDL_DestroyTexture(e.line.texture);
        }
    }
}

float TextCache::BucketPixels(int bucket) {
    return std::exp2(static_cast<float>(bucket) / kBucketsPerOctave);
}

// Rounds on a logarithmic scale: 40 pixels gives log2 of about 5.32, times 4 is 21.3, so bucket
// 21, rasterised at about 38 pixels. The clamp keeps buckets within 10 to 36.
int TextCache::BucketOf(float linePixels) {
    const float clamped = std::clamp(linePixels, kMinLine, kMaxLine);
    return static_cast<int>(std::lround(std::log2(clamped) * kBucketsPerOctave));
}

const TextCache::Line* TextCache::Get(const Font& font, FontStyle style, std::string_view text,
                                      float linePixels) {
    const int bucket = BucketOf(linePixels);
    const size_t hash = std::hash<std::string_view>{}(text);
    ++_clock;
    for (Entry& e : _entries) {
        // The hash rejects most mismatches cheaply; the text comparison at the end settles
        // collisions.
        if (e.hash == hash && e.bucket == bucket && e.font == &font && e.style == style &&
            e.text == text) {
            e.lastUse = _clock;
            e.lastFrame = _frame;
            return e.failed ? nullptr : &e.line;
        }
    }
    Entry& e = Slot();
    e.font = &font;
    e.style = style;
    e.bucket = bucket;
    e.hash = hash;
    e.text.assign(text);
    e.lastUse = _clock;
    e.lastFrame = _frame;
    Rasterise(e);
    return e.failed ? nullptr : &e.line;
}

// A fresh entry, or the least recently used one emptied for reuse. A frame that shows more
// strings than the capacity grows the cache rather than free a texture it is drawing.
TextCache::Entry& TextCache::Slot() {
    auto oldest =
        std::min_element(_entries.begin(), _entries.end(),
                         [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    // If even the least recently used entry belongs to this frame, the others do too, and none can
    // be reused.
    if (_entries.size() < _capacity || oldest == _entries.end() || oldest->lastFrame == _frame) {
        return _entries.emplace_back();
    }
    if (oldest->line.texture != nullptr) {
        SDL_DestroyTexture(oldest->line.texture);
    }
    *oldest = Entry{};
    return *oldest;
}

void TextCache::Rasterise(Entry& e) {
    ++_rasterised;
    const FontFace& face = Fonts::Styled(*e.font, e.style);
    TTF_Font* font = _fonts.Get(face, _fonts.PointSizeFor(face, BucketPixels(e.bucket)));
    SDL_Surface* surface =
        font ? TTF_RenderUTF8_Blended(font, e.text.c_str(), SDL_Color{255, 255, 255, 255})
             : nullptr;
    SDL_Texture* texture = surface ? WhiteTexture::FromSurface(_renderer, surface) : nullptr;
    if (texture == nullptr) {
        if (font != nullptr) {
            Log::Error("Cannot rasterise the text \"" + e.text + "\": " + SDL_GetError());
        }
        SDL_FreeSurface(surface);
        e.failed = true;
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The size is read from the surface, which is therefore freed only afterwards.
    e.line = {texture, surface->w, surface->h, FontCache::Metrics(font)};
    SDL_FreeSurface(surface);
}
