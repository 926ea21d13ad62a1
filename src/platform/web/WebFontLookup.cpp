// The font lookup of the web build: the fonts packed in the site's data file, listed in
// /fonts/fonts.txt, found by family. Answers are kept for the run, as fonts live that long.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/render/FontLookup.h"
#include "platform/system.h"
#include "platform/web/FontFileTable.h"

namespace {
constexpr const char* kFontList = "/fonts/fonts.txt";

struct Registry {
    FontFileTable table;
    bool read = false;
    // The unique_ptr keeps each Font at its address while the vector grows, so pointers returned
    // by Font::Find stay good.
    std::vector<std::pair<std::string, std::unique_ptr<Font>>> byPattern;
    std::deque<std::pair<std::pair<const Font*, FontStyle>, FontFace>> styled;  // stable refs
    std::unique_ptr<Font> any;
};

Registry& State() {
    static Registry registry;
    if (!registry.read) {
        // Marked before reading: a failed read is not repeated, and every later lookup meets the
        // default-constructed table.
        registry.read = true;
        const auto bytes = System::ReadFile(kFontList);
        if (!bytes) {
            Log::Error(std::string("The site's font list ") + kFontList + " cannot be read");
        } else {
            registry.table = FontFileTable::Parse(
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        }
    }
    return registry;
}

std::unique_ptr<Font> Kept(const std::optional<Font>& font) {
    return font ? std::make_unique<Font>(*font) : nullptr;
}
}  // namespace

Font* Font::Find(const std::string& pattern) {
    Registry& s = State();
    for (const auto& entry : s.byPattern) {
        if (entry.first == pattern) {
            return entry.second.get();
        }
    }
    // A pattern without a match is kept as null, so asking for it again ends in the loop above and
    // does not search the table.
    s.byPattern.emplace_back(pattern, Kept(s.table.Find(pattern)));
    return s.byPattern.back().second.get();
}

Font* Font::AnyFont() {
    Registry& s = State();
    // Null also means no font was found, so in that case the table is asked again on each call.
    if (!s.any) {
        s.any = Kept(s.table.Any());
    }
    return s.any.get();
}

const FontFace& FontLookup::Styled(const Font& font, FontStyle style) {
    Registry& s = State();
    for (const auto& entry : s.styled) {
        // Fonts are compared by address, not by content, so a font must keep its address for as
        // long as its entry here is used.
        if (entry.first.first == &font && entry.first.second == style) {
            return entry.second;
        }
    }
    // Adding at the end of a deque leaves references to its elements valid, so faces returned
    // earlier survive.
    s.styled.push_back({{&font, style}, s.table.Styled(font, style)});
    return s.styled.back().second;
}

void FontLookup::Prepare() {
    State();
}
