// The replay file. A 4-byte magic "PLRP" and a format version byte, stored plainly so that a
// reader can refuse a file before it decompresses anything, then one zstd frame holding the
// body: the header, the frames' ticks, the inputs, the marks, the checkpoints and the end, in
// that order (the README lays the body out field by field). Everything in the body is sized
// so that a minute of play stays a few kilobytes: frame numbers and ticks are deltas, runs of
// equal ticks are one token, numbers are varints.
//
// Decode treats the file as hostile: it reads only within the bytes it has, allocates only for
// what it has read (never from a count the file claims), checks every field against the
// bounds of ReplayLimits and against what came before it (frames in order, inputs inside the
// recorded frames, the end's frame count), and refuses the whole file with the first reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "replay/Replay.h"

class ReplayCompressor;

// A decoded replay, or the reason there is none.
struct ReplayDecoded {
    std::optional<Replay> replay;
    std::string reason;
};

class ReplayCodec {
public:
    static constexpr uint8_t kMagic[4] = {'P', 'L', 'R', 'P'};
    static constexpr uint8_t kFormatVersion = 2;
    static constexpr size_t kPrefixBytes = 5;

    // The body, uncompressed, replacing `body`'s contents.
    static void EncodeBody(const Replay& replay, std::vector<uint8_t>& body);
    // The whole file into `file` (its contents replaced), compressing with `compressor`;
    // false with the reason only when compression fails.
    static bool Encode(const Replay& replay, ReplayCompressor& compressor,
                       std::vector<uint8_t>& body, std::vector<uint8_t>& file,
                       std::string& failure);
    // The same with buffers and a compressor of its own.
    static std::optional<std::vector<uint8_t>> Encode(const Replay& replay);

    static ReplayDecoded Decode(const uint8_t* data, size_t size);
    static ReplayDecoded Decode(const std::vector<uint8_t>& file) {
        return Decode(file.data(), file.size());
    }
    // The body alone (as EncodeBody wrote it).
    static ReplayDecoded DecodeBody(const uint8_t* data, size_t size);
    // Reads the file at `path` (at most ReplayLimits::kMaxFileBytes) and decodes it.
    static ReplayDecoded ReadFile(const std::string& path);

    // Input kinds in the body: the low three bits of an input's first byte.
    enum class EventTag : uint8_t { Touch, Key, Focus, Pause, WallClock, Suspend };
};
