// The player's settings file: a few lines of text, versioned by its first line, one setting a
// line as "NAME VALUE". Read as hostile input: anything but the exact form (another version, an
// unknown or repeated name, an unknown value, a cut-off line, stray bytes) is no settings file
// at all, and the game takes its defaults. A name missing from a good file keeps its default,
// so a setting added later reads from an older file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct PlayerSettingsValues {
    bool colorBlindSafe = false;
    bool reducedMotion = false;
    bool vibration = true;

    bool operator==(const PlayerSettingsValues&) const = default;
};

class PlayerSettingsFile {
public:
    static constexpr std::string_view kHeader = "plimbo-settings 1";
    // A good file is under a hundred bytes.
    static constexpr size_t kMaxBytes = 4096;

    // The settings in `text`, names it lacks taken from `defaults`; nothing when it is not a
    // settings file.
    static std::optional<PlayerSettingsValues> Parse(std::string_view text,
                                                     const PlayerSettingsValues& defaults);
    static std::string Format(const PlayerSettingsValues& values);
};
