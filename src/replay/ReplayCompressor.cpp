/*
 * Packs and unpacks the replay's contents as a single zstd frame. Compress appends the frame to
 * what the buffer already holds, using a context that lives as long as the object, so one
 * compressor can serve many replays. Decompress needs no object: it makes a stream for the call
 * and grows the output in chunks until the frame is complete, the size limit is passed or the
 * input runs out. Both report failure by returning false with a reason.
 */
#include "replay/ReplayCompressor.h"

#include <zstd.h>

#include <algorithm>
#include <memory>

// Creation can fail and leave null here; Compress tests for that, and ZSTD_freeCCtx accepts null.
ReplayCompressor::ReplayCompressor() : _context(ZSTD_createCCtx()) {}

ReplayCompressor::~ReplayCompressor() {
    ZSTD_freeCCtx(static_cast<ZSTD_CCtx*>(_context));
}

bool ReplayCompressor::Compress(const std::vector<uint8_t>& raw, std::vector<uint8_t>& out,
                                std::string& failure) {
    if (_context == nullptr) {
        failure = "zstd could not make its context (out of memory)";
        return false;
    }
    const size_t start = out.size();
    // Room for the worst case, so one call can finish the frame; the buffer is cut to the bytes
    // written afterwards.
    out.resize(start + ZSTD_compressBound(raw.size()));
    auto* context = static_cast<ZSTD_CCtx*>(_context);
    // The frame carries a checksum of the contents: damage is told from data at once.
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, kLevel);
    ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
    ZSTD_CCtx_setParameter(context, ZSTD_c_windowLog, 21);  // within what a reader accepts
    const size_t written =
        ZSTD_compress2(context, out.data() + start, out.size() - start, raw.data(), raw.size());
    if (ZSTD_isError(written) != 0) {
        out.resize(start);
        failure = std::string("zstd could not compress: ") + ZSTD_getErrorName(written);
        return false;
    }
    out.resize(start + written);
    return true;
}

bool ReplayCompressor::Decompress(const uint8_t* data, size_t size, size_t maxRawBytes,
                                  std::vector<uint8_t>& raw, std::string& failure) {
    const std::unique_ptr<ZSTD_DStream, size_t (*)(ZSTD_DStream*)> stream(ZSTD_createDStream(),
                                                                          ZSTD_freeDStream);
    if (stream == nullptr) {
        failure = "zstd could not make its context (out of memory)";
        return false;
    }
    // The decoder's window is bounded too: a frame may not make it allocate more than 8 MB
    // (the writer's level uses 2 MB at most).
    ZSTD_DCtx_setParameter(stream.get(), ZSTD_d_windowLogMax, 23);
    raw.clear();
    ZSTD_inBuffer in{data, size, 0};
    constexpr size_t kChunk = 64 * 1024;
    size_t pending = 1;  // zstd's hint: 0 once a frame is complete
    while (true) {
        const size_t before = raw.size();
        if (before >= maxRawBytes + 1) {
            failure = "the contents are larger than " + std::to_string(maxRawBytes) + " bytes";
            return false;
        }
        // Lets the output reach one byte past the limit, which tells contents that just fit from
        // contents that are too large. With a limit of 100, 100 bytes pass and the 101st is
        // refused below.
        const size_t room = std::min(kChunk, maxRawBytes + 1 - before);
        raw.resize(before + room);
        ZSTD_outBuffer out{raw.data() + before, room, 0};
        pending = ZSTD_decompressStream(stream.get(), &out, &in);
        raw.resize(before + out.pos);
        if (ZSTD_isError(pending) != 0) {
            failure =
                std::string("the compressed data is damaged (") + ZSTD_getErrorName(pending) + ")";
            return false;
        }
        if (raw.size() > maxRawBytes) {
            failure = "the contents are larger than " + std::to_string(maxRawBytes) + " bytes";
            return false;
        }
        if (pending == 0) {
            break;  // the frame is complete
        }
        // All input is used and the decoder left output room unfilled, so it has nothing more to
        // give, yet the frame is not complete. A full chunk instead goes round again, as more
        // output may be waiting. Empty input ends here too.
        if (in.pos == in.size && out.pos < room) {
            failure = "the compressed data stops early (the file is truncated)";
            return false;
        }
    }
    if (in.pos != in.size) {
        failure = "there are bytes after the compressed data";
        return false;
    }
    return true;
}
