// Every character the game shows has a glyph: each text of both languages in the font chosen
// for that language, and each icon of the title screen in the icon font. A missing glyph draws
// as an empty box on a player's screen and nowhere else, so it is checked here.
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "look/FontHolder.h"
#include "platform/font.h"
#include "platform/sdl/render/FontCache.h"
#include "scene/TitleTemplate.h"
#include "ui/TextKeys.h"

namespace {

// The code points of UTF-8 text; an invalid byte becomes U+FFFD, which no font here has.
std::vector<uint32_t> CodePoints(const std::string& text) {
    std::vector<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int k = 1; k < length; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        points.push_back(point);
        i += static_cast<size_t>(length);
    }
    return points;
}

class GlyphCoverageTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        if (TTF_WasInit() == 0) {
            ASSERT_EQ(TTF_Init(), 0);
        }
    }
    // The characters of `text` the font cannot draw; line breaks are layout, not glyphs.
    std::string Missing(const Font& font, const std::string& text) {
        TTF_Font* face = cache.Get(Fonts::Styled(font, FontStyle::Normal), 48);
        if (face == nullptr) {
            return "(font does not open)";
        }
        std::string missing;
        for (uint32_t point : CodePoints(text)) {
            if (point != '\n' && TTF_GlyphIsProvided32(face, point) == 0) {
                missing += " U+" + std::to_string(point);
            }
        }
        return missing;
    }

    FontCache cache;
};

TEST_F(GlyphCoverageTest, EveryTextHasItsGlyphsInItsLanguagesFont) {
    struct Language {
        SystemLanguage language;
        const FontHolder::FontSource& source;
    };
    const Language languages[] = {{SystemLanguage::English, FontHolder::EnglishSource},
                                  {SystemLanguage::Korean, FontHolder::KoreanSource}};
    for (const Language& l : languages) {
        Font* font = FontHolder::FindFont(l.source);
        ASSERT_NE(font, nullptr) << l.source.family;
        TextSet::Initialize(l.language);
        for (const TextKey& key : AllTextKeys()) {
            EXPECT_EQ(Missing(*font, key.Read()), "") << l.source.family << " " << key.name;
        }
    }
}

TEST_F(GlyphCoverageTest, EveryTitleIconHasItsGlyph) {
    BuildTitleScreen(guiRoot());
    int icons = 0;
    for (UISprite* sprite : UIFindActive<UISprite>(*root)) {
        if (sprite->shape != UISprite::Shape::Glyph) {
            continue;
        }
        ++icons;
        ASSERT_NE(sprite->font, nullptr) << sprite->gameObject().name;
        EXPECT_EQ(Missing(*sprite->font, sprite->glyph), "") << sprite->gameObject().name;
    }
    EXPECT_EQ(icons, 4);
}

}  // namespace
