#include "platform/web/WebFontFinder.h"

#include <string_view>

#include "engine/log.h"
#include "platform/system.h"

void WebFontFinder::Prepare() {
    Table();
}

const FontFileTable& WebFontFinder::Table() {
    if (!_read) {
        // Set before the read, so a list that cannot be read is tried and logged once and later
        // lookups go to the default-constructed table.
        _read = true;
        if (const auto bytes = System::ReadFile(kFontList)) {
            _table = FontFileTable::Parse(
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        } else {
            Log::Error(std::string("The site's font list ") + kFontList + " cannot be read");
        }
    }
    return _table;
}

std::optional<Font> WebFontFinder::Find(const std::string& pattern) {
    return Table().Find(pattern);
}

std::optional<Font> WebFontFinder::Any() {
    return Table().Any();
}

FontFace WebFontFinder::Styled(const Font& font, FontStyle style) {
    return Table().Styled(font, style);
}
