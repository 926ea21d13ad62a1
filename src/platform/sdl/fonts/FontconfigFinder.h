// The desktop's fonts, found with fontconfig. It needs no SDL: the headless programs and the
// tests install it as well, so that text is laid out and drawn with the system's fonts.
#pragma once

#include "platform/font.h"

class FontconfigFinder : public FontFinder {
public:
    // Reads fontconfig's configuration and caches; the first answer waits for it otherwise.
    // Safe to call more than once.
    void Prepare() override;
    // A fontconfig pattern ("Comfortaa:bold"); fontconfig's closest font of another family is
    // no answer.
    std::optional<Font> Find(const std::string& pattern) override;
    // The best sans-serif match, else the first font listed.
    std::optional<Font> Any() override;
    FontFace Styled(const Font& font, FontStyle style) override;
};
