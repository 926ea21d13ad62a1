// The icon font's glyphs the interface draws, in one place: the scene's templates use them and
// the web build packs exactly these glyphs of the icon font.
#pragma once

#include <array>

namespace IconGlyphs {
inline constexpr const char* kHelp = "\uE8FD";    // help_outline
inline constexpr const char* kSound = "\uE050";   // volume_up
inline constexpr const char* kStar = "\uE838";    // star
inline constexpr const char* kHome = "\uE88A";    // home
inline constexpr const char* kReplay = "\uE042";  // replay
inline constexpr const char* kUp = "\uE316";      // keyboard_arrow_up
inline constexpr const char* kDown = "\uE313";    // keyboard_arrow_down
inline constexpr const char* kLeft = "\uE314";    // keyboard_arrow_left
inline constexpr const char* kRight = "\uE315";   // keyboard_arrow_right
inline constexpr const char* kFacebook = "\uF234";
inline constexpr const char* kShare = "\uE80D";     // share
inline constexpr const char* kApps = "\uE5C3";      // apps
inline constexpr const char* kSettings = "\uE8B8";  // settings

inline constexpr std::array kAll = {kHelp, kSound, kStar,     kHome,  kReplay, kUp,      kDown,
                                    kLeft, kRight, kFacebook, kShare, kApps,   kSettings};
}  // namespace IconGlyphs
