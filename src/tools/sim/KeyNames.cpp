/*
 * Turns a script's word into a key code: the table of whole words is searched first, then a single
 * character is mapped by its distance from the start of its range. Table words must match in case,
 * while a letter gives the same key in either case.
 */
#include "tools/sim/KeyNames.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<std::string_view, KeyCode>, 8> kNamedKeys = {{
    {"back", KeyCode::Escape},
    {"menu", KeyCode::Menu},
    {"space", KeyCode::Space},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"return", KeyCode::Return},
}};

// Relies on KeyCode numbering the letters, and the digits, in sequence: 'c' with base 'a' gives
// KeyCode::A + 2.
KeyCode Offset(KeyCode first, char c, char base) {
    return static_cast<KeyCode>(static_cast<int>(first) + (c - base));
}
}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (const auto& [keyName, code] : kNamedKeys) {
        if (name == keyName) {
            return code;
        }
    }
    // An empty name also ends here, so name[0] below exists.
    if (name.size() != 1) {
        return std::nullopt;
    }
    const char c = name[0];
    if (c >= 'a' && c <= 'z') {
        return Offset(KeyCode::A, c, 'a');
    }
    if (c >= 'A' && c <= 'Z') {
        return Offset(KeyCode::A, c, 'A');
    }
    if (c >= '0' && c <= '9') {
        return Offset(KeyCode::Alpha0, c, '0');
    }
    return std::nullopt;
}
