// The typed view of a save stream: the record the game would load from it, as JSON.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "persistence/nrbf/NrbfStream.h"

class SaveDumpGame {
public:
    // {"class", "record"} or {"class", "error"} when the root is one of the five save classes;
    // null otherwise.
    static nlohmann::json Typed(const nrbf::Stream& stream);
    // A Single as the shortest decimal that reads back as the same float; NaN and the
    // infinities, which JSON lacks, as text.
    static nlohmann::json SingleJson(float value);
    // {"ticks", "kind", "text"} of a DateTime's 64 bits.
    static nlohmann::json DateTimeJson(uint64_t raw);
};
