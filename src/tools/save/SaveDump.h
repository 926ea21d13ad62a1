// What plimbo-save prints: any MS-NRBF stream as JSON (its records, and for the game's own
// classes the typed values), and the state of a save folder as the game would load it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "persistence/nrbf/NrbfStream.h"

class SaveDump {
public:
    // A save file holds a few hundred objects; the dump takes streams of many more, but stops
    // where its JSON would grow past a few hundred megabytes.
    static constexpr uint64_t kMaxObjects = 100'000;
    static constexpr uint64_t kMaxArrayItems = uint64_t{1} << 20;

    // {"header", "libraries", "objects", "game"} for a well-formed stream; otherwise
    // {"error", "code", "offset"}. "game" holds the typed record when the root is one of the
    // five save classes, or the reason the game would not load it.
    static nlohmann::json Dump(std::span<const uint8_t> bytes);
    // The same for a stream the record layer has already read.
    static nlohmann::json Dump(const nrbf::Stream& stream);
    // One entry per save file, in the game's load order: {"file", "status", "reason"?}.
    static nlohmann::json Check(const std::string& directory);
    // `text` as valid UTF-8 for printing: every byte that is not part of a sound sequence
    // becomes "\\xNN" (a path on disk may hold any bytes).
    static std::string Printable(std::string_view text);
};
