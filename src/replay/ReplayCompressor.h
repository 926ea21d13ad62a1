// zstd for the replay body. The compressor keeps its context, so that a game writing its
// replay at every move does not build one each time; decompression is bounded: it stops, with
// a reason, at the first byte past the cap, at damaged data, and at data that ends early.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ReplayCompressor {
public:
    ReplayCompressor();
    ~ReplayCompressor();
    ReplayCompressor(const ReplayCompressor&) = delete;
    ReplayCompressor& operator=(const ReplayCompressor&) = delete;

    // Appends the compressed `raw` to `out` as one zstd frame; false with the reason when zstd
    // fails (it only does when memory runs out).
    bool Compress(const std::vector<uint8_t>& raw, std::vector<uint8_t>& out, std::string& failure);

    // Replaces `raw` with the contents of the zstd frame that `data` must be exactly; false
    // with the reason when it is not, or when the contents would pass maxRawBytes.
    static bool Decompress(const uint8_t* data, size_t size, size_t maxRawBytes,
                           std::vector<uint8_t>& raw, std::string& failure);

    // zstd's default: higher levels save a tenth of the bytes at four times the time, and the
    // game writes its replay at every move.
    static constexpr int kLevel = 3;

private:
    void* _context;  // ZSTD_CCtx
};
