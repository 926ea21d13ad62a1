#include "platform/web/FontFileTable.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"

namespace {
bool SameWord(std::string_view a, std::string_view b) {
    // The sizes must match first, because std::equal reads as many characters of b as a has. The
    // casts keep bytes above 127 from reaching tolower as negative values, which is undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        // After the last tab, npos - start exceeds what is left, so substr takes the rest. Two
        // tabs in a row give an empty middle field, which ReadStyle accepts as regular.
        fields.push_back(Trimmed(line.substr(start, tab - start)));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// "bold italic" and the like, as the two flags; false when a word is unknown.
bool ReadStyle(std::string_view words, bool& bold, bool& italic) {
    bold = false;
    italic = false;
    for (size_t start = 0; start < words.size();) {
        size_t end = words.find_first_of(" ,:", start);
        if (end == std::string_view::npos) {
            end = words.size();
        }
        const std::string_view word = words.substr(start, end - start);
        if (SameWord(word, "bold")) {
            bold = true;
        } else if (SameWord(word, "italic")) {
            italic = true;
        } else if (!word.empty() && !SameWord(word, "regular")) {
            // Flags set by earlier words stay set: "bold heavy" returns false with bold true.
            // Parse drops such a line, while Find ignores the result and uses the flags.
            return false;
        }
        start = end + 1;
    }
    return true;
}
}  // namespace

FontFileTable FontFileTable::Parse(std::string_view text) {
    FontFileTable table;
    int lineNumber = 0;
    // A last line without a newline ends at text.size(), which moves start one past it and stops
    // the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so a warning gives the line's place
        // in the whole text.
        ++lineNumber;
        line = Trimmed(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = Fields(line);
        Entry entry;
        if (fields.size() != 3 || fields[0].empty() || fields[2].empty() ||
            !ReadStyle(fields[1], entry.bold, entry.italic)) {
            Log::Warning("Font list line " + std::to_string(lineNumber) +
                         " is not family, style and file; skipped");
            continue;
        }
        // The fields are views into the caller's text; the entry's strings copy them, so the table
        // can outlive it.
        entry.family = fields[0];
        entry.file = fields[2];
        table._entries.push_back(std::move(entry));
    }
    return table;
}

const FontFileTable::Entry* FontFileTable::FaceOf(std::string_view family, bool bold,
                                                  bool italic) const {
    for (const Entry& entry : _entries) {
        if (SameWord(entry.family, family) && entry.bold == bold && entry.italic == italic) {
            return &entry;
        }
    }
    return nullptr;
}

const FontFileTable::Entry* FontFileTable::EntryOfFile(const std::string& file) const {
    for (const Entry& entry : _entries) {
        if (entry.file == file) {
            return &entry;
        }
    }
    return nullptr;
}

std::optional<Font> FontFileTable::Find(std::string_view pattern) const {
    const size_t colon = pattern.find(':');
    const std::string_view family = Trimmed(pattern.substr(0, colon));
    bool bold = false;
    bool italic = false;
    if (colon != std::string_view::npos) {
        ReadStyle(pattern.substr(colon + 1), bold, italic);  // unknown words ask nothing
    }
    // The asked style first, then the one with fewer differences, then any face of the family.
    const Entry* found = FaceOf(family, bold, italic);
    // Bold is kept in preference to italic: "bold italic" tries bold italic, bold, italic, then
    // regular.
    if (found == nullptr) {
        found = FaceOf(family, bold, !italic);
    }
    if (found == nullptr) {
        found = FaceOf(family, !bold, italic);
    }
    if (found == nullptr) {
        found = FaceOf(family, !bold, !italic);
    }
    if (found == nullptr) {
        return std::nullopt;
    }
    return Font{found->family, found->file, 0};
}

std::optional<Font> FontFileTable::Any() const {
    if (_entries.empty()) {
        return std::nullopt;
    }
    return Font{_entries.front().family, _entries.front().file, 0};
}

FontFace FontFileTable::Styled(const Font& font, FontStyle style) const {
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    if (!bold && !italic) {
        return {font.file, font.faceIndex};
    }
    if (const Entry* own = FaceOf(font.family, bold, italic)) {
        return {own->file, 0};
    }
    // Only what the file's entry lacks is flagged: bold italic asked of a file listed as bold sets
    // just the italic flag. A file that is not in the table counts as having neither.
    const Entry* current = EntryOfFile(font.file);
    const bool hasBold = current != nullptr && current->bold;
    const bool hasItalic = current != nullptr && current->italic;
    return {font.file, font.faceIndex, bold && !hasBold, italic && !hasItalic};
}
