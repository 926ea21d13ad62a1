// Fonts: what the game asks for by name ("Comfortaa:bold": a family, then style words after
// ':') and the file that draws it. A backend installs the finder that knows the system's fonts
// (fontconfig on the desktop); with none installed, no font is found. Every answer is kept for
// the run, so a finder is asked once per pattern and once per font and style, and fonts handed
// out stay valid until the program ends.
#pragma once

#include <optional>
#include <string>

#include "engine/fontstyle.h"

class Font {
public:
    std::string family;
    std::string file;
    int faceIndex = 0;
    // The font of the pattern's family; nullptr when that family is not installed (no other
    // family stands in). Fonts live for the whole run.
    static Font* Find(const std::string& pattern);
    // Any installed font; nullptr only when the system has none at all.
    static Font* AnyFont();
};

// A font file and what the rasteriser must add because the family has no such face.
struct FontFace {
    std::string file;
    int faceIndex = 0;
    bool syntheticBold = false;
    bool syntheticItalic = false;
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

// The backend's side. Answers need not be cached: the seam keeps them.
class FontFinder {
public:
    virtual ~FontFinder() = default;
    // Reads what the finder needs before its first answer. It may run on another thread while
    // nothing asks the finder anything.
    virtual void Prepare() {}
    // The font of the pattern's family, or nothing when that family is not installed.
    virtual std::optional<Font> Find(const std::string& pattern) = 0;
    // Any installed font, or nothing when there is none.
    virtual std::optional<Font> Any() = 0;
    // The family's own face for the style when it has one, else the font's file with the style
    // synthesised. The normal style is always the font's own file.
    virtual FontFace Styled(const Font& font, FontStyle style) = 0;
};

struct Fonts {
    // nullptr puts back the start state: no fonts. Install before the first lookup: answers
    // already given are kept.
    static void Install(FontFinder* finder);
    // The installed finder's preparation; see FontFinder::Prepare.
    static void Prepare();
    // The face that draws `font` in `style`; the reference stays valid for the run. Bold is
    // always heavier than normal: on a font that is its family's bold face it is synthesised.
    static const FontFace& Styled(const Font& font, FontStyle style);
    // The font's own file in the style, every asked style synthesised: what a finder that knows
    // no other faces answers.
    static FontFace Synthesised(const Font& font, FontStyle style);
};
