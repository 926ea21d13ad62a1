// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace nrbf {

struct Utf8 {
    // Length of the sequence that starts with `lead` (1 to 4), or 0 if no sequence can.
    static size_t SequenceLength(uint8_t lead);
    // Decodes one whole sequence; false when it is malformed.
    static bool DecodeOne(std::string_view sequence, uint32_t& codePoint);
    static bool IsValid(std::string_view text);
    // The code point whose sequence starts at `at`, which then moves past it; nothing (and
    // `at` as it was) when no whole, well-formed sequence starts there.
    static std::optional<uint32_t> Next(std::string_view text, size_t& at);
};

}  // namespace nrbf
