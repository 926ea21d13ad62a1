// The web edition's font finder behind the font seam: no fontconfig in the browser, so the
// fonts packed in the site's data file are found by family from the list packed beside them.
#pragma once

#include <string>

#include "platform/font.h"
#include "platform/web/FontFileTable.h"

class WebFontFinder : public FontFinder {
public:
    static constexpr const char* kFontList = "/fonts/fonts.txt";

    // Reads the list; without it (logged) no font is found.
    void Prepare() override;
    std::optional<Font> Find(const std::string& pattern) override;
    std::optional<Font> Any() override;
    FontFace Styled(const Font& font, FontStyle style) override;

private:
    const FontFileTable& Table();

    FontFileTable _table;
    bool _read = false;
};
