/*
 * Turns the settings into text and back, with one table of names and spellings serving both
 * directions. Parse checks the header line, then hands each further line to ReadLine, which fills
 * in a copy of the defaults; the first bad line discards that copy, so a caller never gets half a
 * file.
 */
#include "persistence/PlayerSettingsFile.h"

#include <array>

namespace {
// One setting: its name in the file, its two spellings (false first) and where it goes.
struct Field {
    std::string_view name;
    std::string_view off;
    std::string_view on;
    bool PlayerSettingsValues::*value;
};

// A row added here is both read and written; Format follows this order, while Parse accepts the
// lines in any order.
constexpr std::array<Field, 3> kFields = {{
    {"colors", "standard", "colorblind", &PlayerSettingsValues::colorBlindSafe},
    {"motion", "full", "reduced", &PlayerSettingsValues::reducedMotion},
    {"vibration", "off", "on", &PlayerSettingsValues::vibration},
}};

// Reads "NAME VALUE" into `values`; false when it is not one line of this version.
bool ReadLine(std::string_view line, PlayerSettingsValues& values,
              std::array<bool, kFields.size()>& seen) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) {
        return false;
    }
    const std::string_view name = line.substr(0, space);
    // Everything after the first space is the value: "motion reduced" sets reducedMotion to true,
    // but a second space or a trailing carriage return stays in the word and matches neither
    // spelling.
    const std::string_view word = line.substr(space + 1);
    for (size_t i = 0; i < kFields.size(); ++i) {
        const Field& field = kFields[i];
        if (name != field.name) {
            continue;
        }
        if (seen[i] || (word != field.off && word != field.on)) {
            return false;
        }
        seen[i] = true;
        values.*field.value = word == field.on;
        return true;
    }
    return false;
}
}  // namespace

std::optional<PlayerSettingsValues> PlayerSettingsFile::Parse(
    std::string_view text, const PlayerSettingsValues& defaults) {
    if (text.size() > kMaxBytes) {
        return std::nullopt;
    }
    PlayerSettingsValues values = defaults;
    std::array<bool, kFields.size()> seen{};
    bool header = true;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            return std::nullopt;  // a cut-off last line
        }
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        if (header) {
            if (line != kHeader) {
                return std::nullopt;
            }
            header = false;
        } else if (!ReadLine(line, values, seen)) {
            return std::nullopt;
        }
    }
    // A header with no settings after it passes and yields the defaults unchanged.
    if (header) {
        return std::nullopt;  // empty
    }
    return values;
}

// Ends the last line with a newline too, since Parse refuses a line without one.
std::string PlayerSettingsFile::Format(const PlayerSettingsValues& values) {
    std::string text(kHeader);
    text += '\n';
    for (const Field& field : kFields) {
        text += field.name;
        text += ' ';
        text += values.*field.value ? field.on : field.off;
        text += '\n';
    }
    return text;
}
