// The fonts the web site packs, found by family instead of through fontconfig: the data file
// holds the font files and a list of which family and style each one draws, one line a file:
//     Comfortaa<TAB>bold<TAB>/fonts/Comfortaa-Bold.ttf
// Styles are "regular", "bold", "italic" and "bold italic"; '#' starts a comment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"

class FontFileTable {
public:
    struct Entry {
        std::string family;
        bool bold = false;
        bool italic = false;
        std::string file;
    };

    // A line that is not three fields with a known style is logged and skipped.
    static FontFileTable Parse(std::string_view text);

    // A pattern is a family, then ':' and style words ("Comfortaa:bold"); families compare
    // without case. The family's face closest to the asked style; nothing for another family.
    std::optional<Font> Find(std::string_view pattern) const;
    // The first listed font; nothing when the list is empty.
    std::optional<Font> Any() const;
    // The family's own face for the style when it has one, else the font's file with what it
    // lacks synthesised. The normal style is always the font's own file.
    FontFace Styled(const Font& font, FontStyle style) const;

    const std::vector<Entry>& entries() const { return _entries; }

private:
    const Entry* FaceOf(std::string_view family, bool bold, bool italic) const;
    const Entry* EntryOfFile(const std::string& file) const;

    std::vector<Entry> _entries;
};
