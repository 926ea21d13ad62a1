// Fonts found through fontconfig: the seam's Font::Find and Font::AnyFont, and the face that
// draws a font in a given style.
#pragma once

#include <string>

#include "platform/render.h"

// A font file and what the rasteriser must add because the family has no such face.
struct FontFace {
    std::string file;
    int faceIndex = 0;
    bool syntheticBold = false;
    bool syntheticItalic = false;
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

namespace FontLookup {
// The family's own bold or italic face when it has one, else the font's file with the style
// synthesised. Normal style is always the font's own file. Results are cached.
const FontFace& Styled(const Font& font, FontStyle style);
// Reads fontconfig's configuration and caches now, on whatever thread calls it; the first
// lookup waits for it otherwise. Safe to call more than once.
void Prepare();
}  // namespace FontLookup
