// The one texture the world is drawn from. Every picture in it is white with an alpha
// channel and takes its color from the vertices, so discs, shadows, bands, trails, lines and
// the digits of the ball labels all go out in depth order in one geometry call.
//
// SDL_Renderer has no mipmaps, so the round shapes and the digits are stored at a ladder of
// sizes half an octave apart; a shape is drawn from the size nearest its size on screen, which
// keeps its anti-aliased rim one to two pixels wide at any zoom.
//
// The texture grows as the pictures are first asked for: it starts with the white texel alone
// in its top rows, which is all that interface shapes and fills need; the first shape picture
// brings in the rows of every shape, with the digit sizes that fit in the gaps between them;
// the rarely seen large digits lie below and come in only when one of them is first shown.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render.h"
#include "platform/sdl/render/FontCache.h"
#include "platform/sdl/render/OwnedTexture.h"

class SkylinePacker;

class Atlas {
public:
    // Texture coordinates of a picture drawn over the unit square, and how far (as a fraction
    // of the square) the picture reaches past each side of it: a disc's smooth rim lies just
    // outside the square, so its quad is grown by `reach`.
    struct Region {
        float u0 = 0.0f;
        float v0 = 0.0f;
        float u1 = 0.0f;
        float v1 = 0.0f;
        float reach = 0.0f;
    };
    struct Glyph {
        Region region;
        float width = 0.0f;  // pixels of its level
        float height = 0.0f;
        float advance = 0.0f;  // pen advance, pixels of its level
    };
    struct DigitLevel {
        int linePixels = 0;
        bool loaded = false;  // rasterised on first use
        LineMetrics metrics;
        std::array<Glyph, 10> glyphs{};
    };

    // Lays out every picture; nothing is drawn before Upload.
    Atlas();
    // Lays out every picture and makes the texture at once.
    explicit Atlas(SDL_Renderer* renderer);

    // Makes the texture with the rows asked for so far; false (logged) when it cannot be made.
    bool Upload(SDL_Renderer* renderer);
    // Frees the textures that growing replaced. Until then they stay valid, so a frame that
    // made the texture grow halfway can still draw what it placed before; call it when no
    // drawing in hand uses them any more.
    void ReleaseReplaced() { _replaced.clear(); }

    // False when the texture could not be made (logged); nothing can be drawn then.
    bool ok() const { return _texture != nullptr; }
    SDL_Texture* texture() const { return _texture.get(); }
    int width() const { return _width; }
    // The texture's rows now; the texture coordinates are fractions of it.
    int height() const { return _height; }
    // The rows the texture takes when it holds every digit size.
    int fullHeight() const { return _fullHeight; }
    // The rows that hold every shape picture.
    int pictureRows() const { return _eagerHeight; }
    // The rows the texture must have before the digits of `level` can be drawn.
    int RowsFor(size_t level) const { return _digitRows[level]; }
    size_t digitLevels() const { return _digits.size(); }
    // Counts the texture's changes: its upload, every digit size drawn into it since, and
    // every growth.
    uint64_t revision() const { return _revision; }

    // The shape pictures bring their rows into the texture when first asked for.
    const Region& Disc(float pixelDiameter);
    const Region& SoftDisc(float pixelDiameter);
    // Opaque at the bottom (v1), clear at the top (v0).
    const Region& Band();
    SDL_FPoint White() const { return _white; }

    // The atlas holds the digits of one font and style at a time.
    bool HoldsDigitsOf(const Font* font, FontStyle style) const {
        return _digitFont == font && _digitStyle == style && font != nullptr;
    }
    bool hasDigits() const { return _digitFont != nullptr; }
    // Makes the atlas hold 0-9 of the font, replacing earlier digits; false (logged) when the
    // font cannot be opened. Each size is rasterised when first asked for (most are never
    // seen), from `fonts`, which must outlive the atlas.
    bool LoadDigits(FontCache& fonts, const Font& font, FontStyle style);
    // The digits rasterised nearest to a line of `linePixels`; a size that fails to rasterise
    // (logged once) has empty glyphs and draws nothing.
    const DigitLevel& Digits(float linePixels);

private:
    struct Slot {
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
    };
    using Texture = OwnedTexture;

    int AddSlot(int width, int height);
    void PlaceSlot(SkylinePacker& packer, int index);
    void Pack();
    void PackDigits(SkylinePacker& packer);
    void Rasterise(std::vector<uint32_t>& pixels, int rows) const;
    // The regions of the pictures, as fractions of the texture's rows now.
    void PlacePictures();
    // A texture of `rows` with the pictures drawn in and the rest clear.
    Texture MakeTexture(int rows) const;
    // Takes in at least `rows`, drawing again what the old texture held; false (logged) when
    // the taller texture cannot be made. Without a texture yet only the layout grows.
    bool EnsureRows(int rows);
    // insetU, insetV: texels the coordinates stay inside the slot.
    Region RegionOf(const Slot& slot, float insetU, float insetV, float reach) const;
    bool LoadDigitLevel(FontCache& fonts, const FontFace& face, size_t level);
    // Draws the digits of `level` in the atlas's font, growing the texture first if need be.
    bool ShowDigitLevel(size_t level);
    static FontFace DigitFace(const Font& font, FontStyle style);

    Texture _texture;
    std::vector<Texture> _replaced;  // until ReleaseReplaced
    SDL_Renderer* _renderer = nullptr;
    int _width = 0;
    int _height = 0;
    int _whiteRows = 0;    // the top rows, down to the white texel's gutter
    int _eagerHeight = 0;  // the rows that hold every shape picture
    int _fullHeight = 0;
    std::vector<int> _digitRows;  // per digit level: the rows down to its cells' bottom
    std::vector<Slot> _slots;
    std::vector<int> _discSlots;
    std::vector<int> _softSlots;
    std::vector<std::array<int, 10>> _digitSlots;
    int _bandSlot = 0;
    int _whiteSlot = 0;
    std::vector<Region> _discs;
    std::vector<Region> _softDiscs;
    std::vector<DigitLevel> _digits;
    Region _band;
    SDL_FPoint _white{0.0f, 0.0f};
    const Font* _digitFont = nullptr;
    FontCache* _digitFonts = nullptr;
    FontStyle _digitStyle = FontStyle::Normal;
    uint64_t _revision = 0;
};
