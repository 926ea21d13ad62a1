// plimbo-glyphs: the characters the game can show, for packing fonts cut down to them (the
// web site's). `texts` prints every character of both languages' texts, the digits and the
// rest of printable ASCII, the stand-in screens' texts and the notices; `icons` prints the icon
// glyphs.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <set>
#include <string>

#include "platform/sdl/StandInText.h"
#include "scene/IconGlyphs.h"
#include "ui/NoticeText.h"
#include "ui/TextKeys.h"

namespace {
// The UTF-8 sequences of a text, one per character.
void AddCharacters(const std::string& text, std::set<std::string>& characters) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        if (lead >= 0x20 || lead == '\t') {
            characters.insert(text.substr(i, length));
        }
        i += length;
    }
}
}  // namespace

int main(int argc, char* argv[]) {
    CLI::App app{"Prints the characters PLIMBO can show"};
    std::string kind;
    app.add_option("kind", kind, "texts or icons")
        ->required()
        ->check(CLI::IsMember({"texts", "icons"}));
    CLI11_PARSE(app, argc, argv);

    std::set<std::string> characters;
    if (kind == "icons") {
        for (const char* glyph : IconGlyphs::kAll) {
            AddCharacters(glyph, characters);
        }
    } else {
        for (char c = ' '; c <= '~'; ++c) {
            characters.insert(std::string(1, c));
        }
        for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Korean}) {
            TextSet::Initialize(language);
            for (const TextKey& key : AllTextKeys()) {
                AddCharacters(key.Read(), characters);
            }
            // The stand-ins for the phone's own screens and notices.
            const StandInText& t = StandInText::For(language);
            for (const char* text : {t.leaderboard, t.noScores, t.achievements, t.noAchievements,
                                     t.unlocked, t.closeHint, t.tapHint, t.copied}) {
                AddCharacters(text, characters);
            }
            for (const std::string& text :
                 {NoticeText::NoAddress(language), NoticeText::SaveFailed(language),
                  NoticeText::AlreadyRunning(language)}) {
                AddCharacters(text, characters);
            }
        }
    }
    std::string all;
    for (const std::string& character : characters) {
        all += character;
    }
    std::printf("%s\n", all.c_str());
    return 0;
}
