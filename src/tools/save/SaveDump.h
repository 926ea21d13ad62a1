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
    // {"header", "libraries", "objects", "game"} for a well-formed stream; otherwise
    // {"error", "code", "offset"}. "game" holds the typed record when the root is one of the
    // five save classes, or the reason the game would not load it.
    static nlohmann::json Dump(std::span<const uint8_t> bytes);
    // The same for a stream the record layer has already read.
    static nlohmann::json Dump(const nrbf::Stream& stream);
    // One entry per save file, in the game's load order: {"file", "status", "reason"?}.
    static nlohmann::json Check(const std::string& directory);
};
