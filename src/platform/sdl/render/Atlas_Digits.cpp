// The digits of the ball labels, rasterised once per font at every rung of the ladder, so a
// number on screen is a few quads of the atlas instead of a texture of its own.
#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "platform/sdl/render/Atlas.h"

namespace {
// The glyph's alpha into a cell of white texels, clipped to the cell.
void CopyAlpha(SDL_Surface* glyph, std::vector<uint32_t>& cell, int cellWidth, int width,
               int height) {
    std::fill(cell.begin(), cell.end(), 0x00FFFFFFu);
    SDL_LockSurface(glyph);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(glyph->pixels) + y * glyph->pitch);
        for (int x = 0; x < width; ++x) {
            cell[static_cast<size_t>(y * cellWidth + x)] = (row[x] & 0xFF000000u) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(glyph);
}
}  // namespace

// Bold digits are as heavy as the interface's bold text: the seam draws bold heavier than a
// font that is its family's bold face already.
FontFace Atlas::DigitFace(const Font& font, FontStyle style) {
    return Fonts::Styled(font, style);
}

bool Atlas::LoadDigits(FontCache& fonts, const Font& font, FontStyle style) {
    if (_texture == nullptr) {
        return false;
    }
    // The smallest size at once, to know that the font opens at all.
    for (DigitLevel& level : _digits) {
        level.loaded = false;
        level.glyphs = {};
    }
    _digitFont = &font;
    _digitFonts = &fonts;
    _digitStyle = style;
    if (!ShowDigitLevel(0)) {
        _digitFont = nullptr;
        return false;
    }
    _digits.front().loaded = true;
    return true;
}

bool Atlas::ShowDigitLevel(size_t level) {
    return EnsureRows(_digitRows[level]) &&
           LoadDigitLevel(*_digitFonts, DigitFace(*_digitFont, _digitStyle), level);
}

bool Atlas::LoadDigitLevel(FontCache& fonts, const FontFace& face, size_t level) {
    DigitLevel& digits = _digits[level];
    TTF_Font* font =
        fonts.Get(face, fonts.PointSizeFor(face, static_cast<float>(digits.linePixels)));
    if (font == nullptr) {
        return false;
    }
    digits.metrics = FontCache::Metrics(font);
    std::vector<uint32_t> cell;
    for (int d = 0; d < 10; ++d) {
        const Slot& slot = _slots[static_cast<size_t>(_digitSlots[level][static_cast<size_t>(d)])];
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>('0' + d),
                                                          SDL_Color{255, 255, 255, 255});
        SDL_Surface* glyph =
            rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(rendered);
        if (glyph == nullptr) {
            Log::Error(std::string("Cannot rasterise a digit: ") + TTF_GetError());
            return false;
        }
        const int width = std::min(glyph->w, slot.width);
        const int height = std::min(glyph->h, slot.height);
        cell.resize(static_cast<size_t>(slot.width) * static_cast<size_t>(slot.height));
        CopyAlpha(glyph, cell, slot.width, width, height);
        SDL_FreeSurface(glyph);
        const SDL_Rect rect{slot.x, slot.y, slot.width, slot.height};
        SDL_UpdateTexture(_texture.get(), &rect, cell.data(), slot.width * 4);
        ++_revision;

        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        TTF_GlyphMetrics32(font, static_cast<Uint32>('0' + d), &minX, &maxX, &minY, &maxY,
                           &advance);
        Glyph& g = digits.glyphs[static_cast<size_t>(d)];
        g.region = RegionOf({width, height, slot.x, slot.y}, 0.0f, 0.0f, 0.0f);
        g.width = static_cast<float>(width);
        g.height = static_cast<float>(height);
        g.advance = static_cast<float>(advance > 0 ? advance : width);
    }
    return true;
}
