#include "platform/font.h"

#include <deque>
#include <utility>
#include <vector>

namespace {
// A platform without fonts: nothing is found, and text is not drawn.
class NoFonts : public FontFinder {
public:
    std::optional<Font> Find(const std::string& /*pattern*/) override { return std::nullopt; }
    std::optional<Font> Any() override { return std::nullopt; }
    FontFace Styled(const Font& font, FontStyle style) override {
        return Fonts::Synthesised(font, style);
    }
};

struct Registry {
    NoFonts none;
    FontFinder* finder = &none;
    std::deque<Font> fonts;  // stable addresses for the run
    std::vector<std::pair<std::string, Font*>> byPattern;
    Font* any = nullptr;
    bool anySearched = false;
    std::deque<std::pair<std::pair<const Font*, FontStyle>, FontFace>> styled;
};

Registry& State() {
    static Registry registry;
    return registry;
}

Font* Keep(Registry& s, std::optional<Font> font) {
    return font ? &s.fonts.emplace_back(std::move(*font)) : nullptr;
}
}  // namespace

void Fonts::Install(FontFinder* finder) {
    Registry& s = State();
    s.finder = finder != nullptr ? finder : &s.none;
}

void Fonts::Prepare() {
    State().finder->Prepare();
}

Font* Font::Find(const std::string& pattern) {
    Registry& s = State();
    for (const auto& [asked, font] : s.byPattern) {
        if (asked == pattern) {
            return font;
        }
    }
    Font* font = Keep(s, s.finder->Find(pattern));
    s.byPattern.emplace_back(pattern, font);
    return font;
}

Font* Font::AnyFont() {
    Registry& s = State();
    if (!s.anySearched) {
        s.anySearched = true;
        s.any = Keep(s, s.finder->Any());
    }
    return s.any;
}

const FontFace& Fonts::Styled(const Font& font, FontStyle style) {
    Registry& s = State();
    for (const auto& [key, face] : s.styled) {
        if (key.first == &font && key.second == style) {
            return face;
        }
    }
    FontFace face = s.finder->Styled(font, style);
    // A font found as its family's bold face has no heavier one: bold is drawn heavier still,
    // so that a bold label always stands out from the normal text of the same font.
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    if (bold && face.file == font.file && face.faceIndex == font.faceIndex) {
        face.syntheticBold = true;
    }
    return s.styled.emplace_back(std::make_pair(&font, style), face).second;
}

FontFace Fonts::Synthesised(const Font& font, FontStyle style) {
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    return {font.file, font.faceIndex, bold, italic};
}
