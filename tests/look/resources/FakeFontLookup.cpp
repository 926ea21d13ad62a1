// Stands in for the desktop backend's fontconfig lookup: any family is found except those
// whose name starts with "Missing"; the fallback font is always there.
#include <list>
#include <string>

#include "platform/render.h"

Font* Font::Find(const std::string& fontconfigPattern) {
    static std::list<Font> found;
    const std::string family = fontconfigPattern.substr(0, fontconfigPattern.find(':'));
    if (family.rfind("Missing", 0) == 0) {
        return nullptr;
    }
    found.push_back(Font{family, family + ".ttf", 0});
    return &found.back();
}

Font* Font::AnyFont() {
    static Font fallback{"Fallback", "Fallback.ttf", 0};
    return &fallback;
}
