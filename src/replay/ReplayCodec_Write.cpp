// The body as the README describes it; see ReplayCodec_Read.cpp for the checks that mirror it.
#include "replay/ReplayBytes.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayCompressor.h"

using namespace ReplayBytes;

namespace {
// The order and widths of these fields are the format: BodyReader::Header reads them back in the
// same sequence, so a change here needs the same change there and a new kFormatVersion.
void PutHeader(const ReplayHeader& header, std::vector<uint8_t>& out) {
    PutVarint(out, header.rulesVersion);
    PutByte(out, static_cast<uint8_t>(header.edition));
    PutVarint(out, header.screenWidth);
    PutVarint(out, header.screenHeight);
    PutByte(out, static_cast<uint8_t>(header.language));
    PutWord64(out, header.launchSeed);
    PutWord64(out, header.gameSeed);
}

// A token a frame: the change of ticks against the frame before, zigzagged and shifted left
// by one; or, with the low bit set, (n - 1) << 1 for n more frames of the same ticks.
void PutTicks(const std::vector<ReplayTickRun>& runs, std::vector<uint8_t>& out) {
    // The reader needs the number of tokens before the first one. A run of one frame takes one
    // token, a longer run two: 5 frames of 16 ticks and then 1 of 17 make 3. Every run must hold
    // at least one frame, because its first token stands for one.
    size_t tokens = 0;
    for (const ReplayTickRun& run : runs) {
        tokens += run.frames > 1 ? 2 : 1;
    }
    PutVarint(out, tokens);
    int64_t previous = 0;
    for (const ReplayTickRun& run : runs) {
        // Going from 16 ticks to 15 is a change of -1, which zigzags to 1 and is written as 2. The
        // shift leaves the low bit clear, which marks a change and not a repeat.
        PutVarint(out, ZigZag(run.ticks - previous) << 1);
        if (run.frames > 1) {
            // Two less than the run: the first token already gave one frame, and a stored 0 means
            // one more. A run of 60 writes 58 << 1 | 1 = 117, which reads back as 58 + 1 = 59
            // further frames.
            PutVarint(out, (static_cast<uint64_t>(run.frames - 2) << 1) | 1);
        }
        previous = run.ticks;
    }
}

void PutEvents(const std::vector<ReplayEvent>& events, std::vector<uint8_t>& out) {
    PutVarint(out, events.size());
    int64_t frame = 0;
    int64_t clock = 0;
    for (const ReplayEvent& e : events) {
        // Events must be in frame order. A step backwards would wrap to a huge unsigned number,
        // which the reader refuses.
        PutVarint(out, static_cast<uint64_t>(e.frame - frame));
        frame = e.frame;
        const auto tag = static_cast<uint8_t>(e.kind);
        switch (e.kind) {
            case ReplayEvent::Kind::Touch:
                // The code shares its byte with the three tag bits, so it has to fit in the upper
                // five, 0 to 31.
                PutByte(out, static_cast<uint8_t>(tag | (e.code << 3)));
                PutByte(out, e.finger);
                PutFloat(out, e.x);
                PutFloat(out, e.y);
                break;
            case ReplayEvent::Kind::Key:
                PutByte(out, tag);
                PutByte(out, e.code);
                break;
            case ReplayEvent::Kind::Focus:
            case ReplayEvent::Kind::Pause:
            case ReplayEvent::Kind::Suspend:
                PutByte(out, static_cast<uint8_t>(tag | (e.code << 3)));
                break;
            case ReplayEvent::Kind::WallClock:
                PutByte(out, tag);
                // Signed, unlike the frame's change, because a wall clock can be set back.
                PutSigned(out, e.clock - clock);
                clock = e.clock;
                break;
        }
    }
}

void PutMarks(const std::vector<ReplayMark>& marks, std::vector<uint8_t>& out) {
    PutVarint(out, marks.size());
    int64_t frame = 0;
    for (const ReplayMark& mark : marks) {
        PutVarint(out, static_cast<uint64_t>(mark.frame - frame));
        frame = mark.frame;
        PutByte(out, static_cast<uint8_t>(mark.kind));
        if (mark.kind == ReplayMark::Kind::Continue) {
            PutWord64(out, mark.seed);
        }
    }
}

void PutCheckpoints(const std::vector<ReplayCheckpoint>& checkpoints, std::vector<uint8_t>& out) {
    PutVarint(out, checkpoints.size());
    int64_t frame = 0;
    for (const ReplayCheckpoint& checkpoint : checkpoints) {
        PutVarint(out, static_cast<uint64_t>(checkpoint.frame - frame));
        frame = checkpoint.frame;
        PutWord32(out, checkpoint.stateHash);
    }
}

void PutEnd(const std::optional<ReplayEnd>& end, std::vector<uint8_t>& out) {
    PutByte(out, end ? 1 : 0);
    if (end) {
        PutFloat(out, end->score);
        PutVarint(out, static_cast<uint64_t>(end->level));
        PutVarint(out, static_cast<uint64_t>(end->frames));
        PutWord64(out, end->stateHash);
    }
}
}  // namespace

void ReplayCodec::EncodeBody(const Replay& replay, std::vector<uint8_t>& body) {
    body.clear();
    PutHeader(replay.header, body);
    PutTicks(replay.ticks, body);
    PutEvents(replay.events, body);
    PutMarks(replay.marks, body);
    PutCheckpoints(replay.checkpoints, body);
    PutEnd(replay.end, body);
}

// `body` is scratch space that a caller can keep between calls to reuse its memory. If compression
// fails, `file` is left holding just the five prefix bytes.
bool ReplayCodec::Encode(const Replay& replay, ReplayCompressor& compressor,
                         std::vector<uint8_t>& body, std::vector<uint8_t>& file,
                         std::string& failure) {
    EncodeBody(replay, body);
    file.assign(std::begin(kMagic), std::end(kMagic));
    file.push_back(kFormatVersion);
    // Compress appends, so the plain prefix written above stays in front of the frame.
    return compressor.Compress(body, file, failure);
}

std::optional<std::vector<uint8_t>> ReplayCodec::Encode(const Replay& replay) {
    ReplayCompressor compressor;
    std::vector<uint8_t> body;
    std::vector<uint8_t> file;
    std::string failure;
    if (!Encode(replay, compressor, body, file, failure)) {
        return std::nullopt;
    }
    return file;
}
