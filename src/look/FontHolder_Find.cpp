// Finding the authored fonts on the system, through the finder the backend installed.
#include <string>

#include "look/FontHolder.h"

#include "engine/log.h"
#include "platform/font.h"

Font* FontHolder::FindFont(const FontSource& source) {
    for (std::string_view pattern : source.patterns) {
        // EnglishSource leaves its second slot empty, so its search ends after one pattern, while
        // KoreanSource tries two.
        if (pattern.empty()) {
            continue;
        }
        if (Font* font = Font::Find(std::string(pattern))) {
            return font;
        }
    }
    Log::Error("Font " + std::string(source.family) + " not found; install the Debian package " +
               std::string(source.package));
    Font* fallback = Font::AnyFont();
    if (fallback == nullptr) {
        Log::Error("No font is installed; text will not be drawn.");
    }
    return fallback;
}

// Both fonts are looked up whatever the language, so a missing Korean font is logged even when
// English text is drawn.
void FontHolder::LoadGameFonts() {
    _font_English = FindFont(EnglishSource);
    _font_Korean = FindFont(KoreanSource);
}
