/*
 * Answers font requests by building a fontconfig pattern, letting BestMatch resolve it, and
 * turning the result into a Font or FontFace. Every query goes through Ready first, which
 * initialises the library on first use. Because fontconfig substitutes freely, BestMatch checks
 * the family it got and notes whether bold or slant is real or merely synthesised; Styled relies
 * on that to choose between a real styled file and drawing the style itself.
 */
#include "platform/sdl/fonts/FontconfigFinder.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {
struct Match {
    std::string family;
    std::string file;
    int faceIndex = 0;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    // fontconfig's own synthesis: it reports the asked weight and slant with these set.
    bool emboldened = false;
    bool slanted = false;
};

// fontconfig keeps what it parsed of its configuration until FcFini; freeing it at exit keeps
// leak checkers quiet about a library that is in use for the whole run.
bool Ready() {
    // Runs once; a failed start is remembered too, so later calls return false without trying
    // again.
    static const bool ready = [] {
        if (FcInit() != FcTrue) {
            return false;
        }
        std::atexit(FcFini);
        return true;
    }();
    return ready;
}

std::string StringOf(FcPattern* pattern, const char* object, int index = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch || value == nullptr) {
        return {};
    }
    return reinterpret_cast<const char*>(value);
}

int IntegerOf(FcPattern* pattern, const char* object, int fallback) {
    int value = fallback;
    return FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch ? value : fallback;
}

bool HasFamily(FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    // A font can carry several family names, for instance one per language, so each is compared,
    // ignoring case.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) {
            return true;
        }
    }
    return false;
}

// fontconfig always answers with its closest font; a different family is no answer here.
// Consumes the pattern.
std::optional<Match> BestMatch(FcPattern* pattern, const std::string& requiredFamily) {
    // Both substitutions must come before FcFontMatch, which expects a pattern completed by them.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (font == nullptr) {
        return std::nullopt;
    }
    std::optional<Match> match;
    const std::string file = StringOf(font, FC_FILE);
    if (!file.empty() && (requiredFamily.empty() || HasFamily(font, requiredFamily))) {
        // Both stay at these values when the font has no such property. A matrix with a non-zero
        // xy shears the glyphs, which marks an upright face slanted artificially.
        FcBool embolden = FcFalse;
        FcMatrix* matrix = nullptr;
        match = Match{StringOf(font, FC_FAMILY),
                      file,
                      IntegerOf(font, FC_INDEX, 0),
                      IntegerOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR),
                      IntegerOf(font, FC_SLANT, FC_SLANT_ROMAN),
                      FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden) == FcResultMatch &&
                          embolden == FcTrue,
                      FcPatternGetMatrix(font, FC_MATRIX, 0, &matrix) == FcResultMatch &&
                          matrix != nullptr && matrix->xy != 0.0};
    }
    FcPatternDestroy(font);
    return match;
}

Font MakeFont(const Match& match) {
    return Font{match.family, match.file, match.faceIndex};
}

std::optional<Font> FindFamily(const std::string& text) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str()));
    if (pattern == nullptr) {
        return std::nullopt;
    }
    // Read before BestMatch, which adds substitute families to the pattern and then destroys it. A
    // pattern naming no family gives an empty string, and then any family is accepted.
    const std::string family = StringOf(pattern, FC_FAMILY);
    const std::optional<Match> match = BestMatch(pattern, family);
    return match ? std::optional<Font>(MakeFont(*match)) : std::nullopt;
}

std::optional<Font> FirstListedFont() {
    // An empty pattern matches every font; the object set limits what is returned to the three
    // properties read below.
    FcPattern* all = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, nullptr);
    FcFontSet* set = FcFontList(nullptr, all, objects);
    std::optional<Font> font;
    for (int i = 0; set != nullptr && i < set->nfont && !font; ++i) {
        const std::string file = StringOf(set->fonts[i], FC_FILE);
        if (!file.empty()) {
            font = MakeFont(
                {StringOf(set->fonts[i], FC_FAMILY), file, IntegerOf(set->fonts[i], FC_INDEX, 0)});
        }
    }
    if (set != nullptr) {
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    return font;
}

}  // namespace

void FontconfigFinder::Prepare() {
    Ready();
}

std::optional<Font> FontconfigFinder::Find(const std::string& pattern) {
    return Ready() ? FindFamily(pattern) : std::nullopt;
}

std::optional<Font> FontconfigFinder::Any() {
    if (!Ready()) {
        return std::nullopt;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    const std::optional<Match> match = pattern ? BestMatch(pattern, {}) : std::nullopt;
    return match ? std::optional<Font>(MakeFont(*match)) : FirstListedFont();
}

FontFace FontconfigFinder::Styled(const Font& font, FontStyle style) {
    FontFace face = Fonts::Synthesised(font, style);
    const bool bold = face.syntheticBold;
    const bool italic = face.syntheticItalic;
    // With no style left to synthesise there is no better file to look for.
    if ((!bold && !italic) || !Ready()) {
        return face;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    const std::optional<Match> match = BestMatch(pattern, font.family);
    if (!match) {
        return face;
    }
    // Demibold counts as bold and oblique as italic, since its slant value is higher, but only
    // when the file itself has the style.
    const bool hasBold = match->weight >= FC_WEIGHT_DEMIBOLD && !match->emboldened;
    const bool hasItalic = match->slant >= FC_SLANT_ITALIC && !match->slanted;
    // The file changes only if it brings at least one asked style for real. Asked for bold italic
    // in a family with just a bold file, this takes that file and leaves only the italic
    // synthetic; with neither style real, the original face stays.
    if ((bold && hasBold) || (italic && hasItalic)) {
        face = {match->file, match->faceIndex, bold && !hasBold, italic && !hasItalic};
    }
    return face;
}
