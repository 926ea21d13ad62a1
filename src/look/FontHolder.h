// The font of the interface and the ball labels, chosen once from the device language. The
// two authored fonts come from system packages, found through the font seam; when one is
// missing the log names the package and any installed font stands in, so the game always starts.
#pragma once

#include <string_view>

#include "engine/render.h"
#include "engine/scene.h"
#include "platform/system.h"

class FontHolder : public Component {
public:
    ~FontHolder() override;
    // Korean selects the Korean font, every other language the English one.
    static void Initialize(SystemLanguage language);
    // The chosen font; nullptr before Initialize, without a holder, or when the system has
    // no font at all (text is then not drawn).
    static Font* GetFont() { return _currentFont; }

    // Where an authored font comes from: font patterns tried in order, and the
    // Debian package that provides them.
    struct FontSource {
        std::string_view family;
        std::string_view patterns[2];
        std::string_view package;
    };
    static constexpr FontSource EnglishSource{
        "Comfortaa", {"Comfortaa:bold", {}}, "fonts-comfortaa"};
    static constexpr FontSource KoreanSource{
        "NanumSquareRound", {"NanumSquareRound:bold", "NanumGothic:bold"}, "fonts-nanum"};

    // The first pattern that matches; otherwise logs the package to install and returns any
    // installed font (nullptr when there is none).
    static Font* FindFont(const FontSource& source);
    // Fills both authored fonts from their sources.
    void LoadGameFonts();

    Font* _font_English = nullptr;
    Font* _font_Korean = nullptr;

    static inline FontHolder* _instance = nullptr;
    static inline Font* _currentFont = nullptr;
};
