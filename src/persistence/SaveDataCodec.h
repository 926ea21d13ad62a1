// The five save records to and from the bytes of their files: one MS-NRBF object graph each,
// laid out as the .NET binary formatter lays out equivalent .NET classes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "persistence/SaveData.h"

namespace nrbf {
struct Stream;
}

class SaveDataCodec {
public:
    template <typename T>
    struct Decoded {
        std::shared_ptr<T> record;  // null when the bytes do not hold a T
        std::string error;  // why not: a malformed stream (with its offset) or another class
    };

    // Empty when `data` is none of the five record classes.
    static std::vector<uint8_t> Encode(const SaveData& data);
    // For each of the five record classes.
    template <typename T>
    static Decoded<T> Decode(std::span<const uint8_t> bytes);
    // The same from a stream the record layer has already read.
    template <typename T>
    static Decoded<T> Decode(const nrbf::Stream& stream);
};
