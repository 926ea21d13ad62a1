// Reads the body of ReplayCodec_Write.cpp back, checking every field; the first fault refuses
// the file with a reason that names it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input.h"
#include "platform/system.h"
#include "replay/ReplayBytes.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayCompressor.h"
#include "replay/ReplayLimits.h"

namespace {
constexpr uint8_t kEditions = 3;
constexpr uint8_t kLanguages = 2;
// Tags 0 to 5, Touch to Suspend. The three tag bits could also hold 6 and 7, which Event refuses.
constexpr uint8_t kEventTags = 6;
constexpr uint8_t kMarkKinds = 2;
constexpr auto kKeyCodes = static_cast<uint8_t>(KeyCode::Count);

// Reads the sections in the order EncodeBody writes them, all from the one cursor `_in`. Ticks has
// to come before the lists and the end, because it counts `_frames`, against which they are
// checked.
class BodyReader {
public:
    BodyReader(const uint8_t* data, size_t size) : _in(data, size) {}

    // The chain stops at the first section that fails. `replay` may be half filled by then, so
    // DecodeBody hands back only the reason.
    bool Read(Replay& replay) {
        return Header(replay.header) && Ticks(replay) && Events(replay) && Marks(replay) &&
               Checkpoints(replay) && End(replay) && Finished();
    }
    const std::string& reason() const { return _reason; }

private:
    // Keeps the first reason and returns false, so a check can fail and leave in one statement.
    // The offset is where reading stopped, which is after the faulty field when that field was
    // read whole.
    bool Fail(const std::string& what) {
        if (_reason.empty()) {
            _reason = what + " (at byte " + std::to_string(_in.offset()) + " of the contents)";
        }
        return false;
    }
    bool Truncated(const char* where) {
        return Fail(std::string("the contents stop inside ") + where);
    }

    bool Header(ReplayHeader& header) {
        uint64_t rules = 0, width = 0, height = 0;
        uint8_t edition = 0, language = 0;
        if (!_in.Varint(rules) || !_in.Byte(edition) || !_in.Varint(width) || !_in.Varint(height) ||
            !_in.Byte(language) || !_in.Word64(header.launchSeed) || !_in.Word64(header.gameSeed)) {
            return Truncated("the header");
        }
        // The varints are checked at 64 bits, before the casts below narrow them: a width of 65537
        // would otherwise turn into 1.
        if (rules > std::numeric_limits<uint32_t>::max()) {
            return Fail("the rules' version " + std::to_string(rules) + " is out of range");
        }
        if (edition >= kEditions) {
            return Fail("unknown edition " + std::to_string(edition));
        }
        if (width < 1 || width > ReplayLimits::kMaxScreenSide || height < 1 ||
            height > ReplayLimits::kMaxScreenSide) {
            return Fail("the screen size " + std::to_string(width) + "x" + std::to_string(height) +
                        " is out of range");
        }
        if (language >= kLanguages) {
            return Fail("unknown language " + std::to_string(language));
        }
        header.rulesVersion = static_cast<uint32_t>(rules);
        header.edition = static_cast<ReplayEdition>(edition);
        header.screenWidth = static_cast<uint16_t>(width);
        header.screenHeight = static_cast<uint16_t>(height);
        header.language = static_cast<ReplayLanguage>(language);
        return true;
    }

    // Rebuilds the runs of equal ticks. Five frames of 16 ticks arrive as the tokens 64 and 7: 64
    // is even, and 64 >> 1 = 32 unzigzags to a change of +16, giving one frame of 16; 7 is odd,
    // and (7 >> 1) + 1 = 4 more frames join that run.
    bool Ticks(Replay& replay) {
        uint64_t tokens = 0;
        if (!_in.Varint(tokens)) {
            return Truncated("the frames");
        }
        int64_t previous = 0;
        for (uint64_t i = 0; i < tokens; ++i) {
            uint64_t token = 0;
            if (!_in.Varint(token)) {
                return Truncated("the frames");
            }
            if ((token & 1) != 0) {
                if (replay.ticks.empty()) {
                    return Fail("a run of frames repeats before any frame");
                }
                const uint64_t more = (token >> 1) + 1;
                // Compared with the room that is left rather than added first, so a huge count
                // cannot overflow `_frames`. The casts to signed below are sound only after this
                // check.
                if (more > static_cast<uint64_t>(ReplayLimits::kMaxFrames - _frames)) {
                    return Fail("more than " + std::to_string(ReplayLimits::kMaxFrames) +
                                " frames");
                }
                // A repeat lengthens the last run instead of adding entries, so memory grows with
                // the tokens read and not with the frames they stand for. `previous` stays as it
                // is, since the ticks are the same.
                replay.ticks.back().frames += static_cast<int64_t>(more);
                _frames += static_cast<int64_t>(more);
                continue;
            }
            const int64_t delta = ReplayBytes::UnZigZag(token >> 1);
            // The change is bounded before it is added. `previous` already lies between 0 and
            // kMaxFrameTicks, so the sum cannot overflow and the next check sees a true value.
            if (delta < -ReplayLimits::kMaxFrameTicks || delta > ReplayLimits::kMaxFrameTicks) {
                return Fail("a frame's ticks are out of range");
            }
            const int64_t ticks = previous + delta;
            if (ticks < 0 || ticks > ReplayLimits::kMaxFrameTicks) {
                return Fail("frame " + std::to_string(_frames) + " took " + std::to_string(ticks) +
                            " ticks, out of range");
            }
            if (_frames >= ReplayLimits::kMaxFrames) {
                return Fail("more than " + std::to_string(ReplayLimits::kMaxFrames) + " frames");
            }
            replay.ticks.push_back({ticks, 1});
            ++_frames;
            previous = ticks;
        }
        return true;
    }

    // The frame of the next entry of a list kept by frame: never before the previous one, and
    // before `limit`.
    bool NextFrame(int64_t& frame, int64_t limit, const char* what) {
        uint64_t delta = 0;
        if (!_in.Varint(delta)) {
            return Truncated(what);
        }
        // With a limit of 100 and the last entry at frame 97, the change may be at most 2, which
        // gives frame 99. The first test covers a limit of 0, a recording without frames: there
        // limit - 1 - frame is -1, and the cast would make it a huge allowance. A change of 0
        // passes, so several entries may share a frame.
        if (frame >= limit || delta > static_cast<uint64_t>(limit - 1 - frame)) {
            return Fail(std::string("an entry of ") + what + " stands past the recorded frames");
        }
        frame += static_cast<int64_t>(delta);
        return true;
    }

    bool Events(Replay& replay) {
        uint64_t count = 0;
        if (!_in.Varint(count)) {
            return Truncated("the inputs");
        }
        if (count > ReplayLimits::kMaxEvents) {
            return Fail(std::to_string(count) + " inputs, more than " +
                        std::to_string(ReplayLimits::kMaxEvents));
        }
        int64_t frame = 0;
        // Wall-clock readings are stored as changes from the reading before, so the running value
        // has to live across events. Like `frame`, it starts at 0, as in PutEvents.
        int64_t clock = 0;
        for (uint64_t i = 0; i < count; ++i) {
            ReplayEvent e;
            // The frame's change comes first in the bytes, then the event itself. Both calls set
            // the reason when they fail.
            if (!NextFrame(frame, _frames, "the inputs") || !Event(e, clock)) {
                return false;
            }
            e.frame = frame;
            replay.events.push_back(e);
        }
        return true;
    }

    bool Event(ReplayEvent& e, int64_t& clock) {
        uint8_t first = 0;
        if (!_in.Byte(first)) {
            return Truncated("the inputs");
        }
        // The low three bits are the kind and the upper five a small value: byte 10 is tag 2,
        // Focus, with value 1.
        const uint8_t tag = first & 7;
        const uint8_t value = first >> 3;
        if (tag >= kEventTags) {
            return Fail("unknown input kind " + std::to_string(tag));
        }
        // A plain cast, so ReplayEvent::Kind has to keep the numbering the files were written
        // with; reordering it would change the meaning of recorded inputs.
        e.kind = static_cast<ReplayEvent::Kind>(tag);
        switch (e.kind) {
            case ReplayEvent::Kind::Touch:
                if (!_in.Byte(e.finger) || !_in.Float(e.x) || !_in.Float(e.y)) {
                    return Truncated("the inputs");
                }
                // The phase comes from the first byte's upper bits and the finger from a byte of
                // its own; both are checked before the event is accepted.
                if (value >= ReplayEvent::kTouchPhases || e.finger > ReplayEvent::kMaxFinger) {
                    return Fail("a touch has an unknown phase or finger");
                }
                // A float is read as raw bits, so the bytes can spell a NaN or an infinity, which
                // must not reach the game as a position.
                if (!std::isfinite(e.x) || !std::isfinite(e.y)) {
                    return Fail("a touch is not at a finite position");
                }
                e.code = value;
                return true;
            case ReplayEvent::Kind::Key:
                if (!_in.Byte(e.code)) {
                    return Truncated("the inputs");
                }
                // A key's code has its own byte, so the upper bits of the first byte must be zero.
                if (value != 0 || e.code >= kKeyCodes) {
                    return Fail("unknown key " + std::to_string(e.code));
                }
                return true;
            case ReplayEvent::Kind::Focus:
            case ReplayEvent::Kind::Pause:
            case ReplayEvent::Kind::Suspend:
                if (value > 1) {
                    return Fail("a focus, pause or suspend change is neither on nor off");
                }
                e.code = value;
                return true;
            case ReplayEvent::Kind::WallClock: {
                int64_t delta = 0;
                if (!_in.Signed(delta)) {
                    return Truncated("the inputs");
                }
                // The order matters: `delta` is bounded first, and `clock` is already within 0 and
                // kMaxClockTicks, so clock + delta cannot overflow when it is tested. A negative
                // change is fine as long as the reading stays at 0 or above.
                if (value != 0 || delta < -ReplayLimits::kMaxClockTicks ||
                    delta > ReplayLimits::kMaxClockTicks || clock + delta < 0 ||
                    clock + delta > ReplayLimits::kMaxClockTicks) {
                    return Fail("a wall-clock reading is out of range");
                }
                clock += delta;
                e.clock = clock;
                return true;
            }
        }
        return Fail("unknown input kind");
    }

    bool Marks(Replay& replay) {
        uint64_t count = 0;
        if (!_in.Varint(count)) {
            return Truncated("the marks");
        }
        if (count > ReplayLimits::kMaxMarks) {
            return Fail(std::to_string(count) + " marks, more than " +
                        std::to_string(ReplayLimits::kMaxMarks));
        }
        int64_t frame = 0;
        for (uint64_t i = 0; i < count; ++i) {
            ReplayMark mark;
            uint8_t kind = 0;
            // A mark may stand after the last frame: a continue before the next one.
            if (!NextFrame(frame, _frames + 1, "the marks") || !_in.Byte(kind)) {
                // NextFrame has already given its reason if it was the one to fail. An empty
                // reason means that the kind's byte was missing.
                return _reason.empty() ? Truncated("the marks") : false;
            }
            if (kind >= kMarkKinds) {
                return Fail("unknown mark " + std::to_string(kind));
            }
            mark.frame = frame;
            mark.kind = static_cast<ReplayMark::Kind>(kind);
            // A seed follows only a Continue mark, so reading one for another kind would shift
            // everything after it.
            if (mark.kind == ReplayMark::Kind::Continue && !_in.Word64(mark.seed)) {
                return Truncated("the marks");
            }
            replay.marks.push_back(mark);
        }
        return true;
    }

    bool Checkpoints(Replay& replay) {
        uint64_t count = 0;
        if (!_in.Varint(count)) {
            return Truncated("the checkpoints");
        }
        if (count > ReplayLimits::kMaxCheckpoints) {
            return Fail(std::to_string(count) + " checkpoints, more than " +
                        std::to_string(ReplayLimits::kMaxCheckpoints));
        }
        int64_t frame = 0;
        for (uint64_t i = 0; i < count; ++i) {
            ReplayCheckpoint checkpoint;
            // Here the limit is `_frames` itself: unlike a mark, a checkpoint has to belong to a
            // recorded frame.
            if (!NextFrame(frame, _frames, "the checkpoints")) {
                return false;
            }
            if (!_in.Word32(checkpoint.stateHash)) {
                return Truncated("the checkpoints");
            }
            checkpoint.frame = frame;
            replay.checkpoints.push_back(checkpoint);
        }
        return true;
    }

    bool End(Replay& replay) {
        uint8_t present = 0;
        if (!_in.Byte(present)) {
            return Truncated("the end");
        }
        if (present > 1) {
            return Fail("the end is neither there nor missing");
        }
        // An unfinished game stores the single byte 0 here, and `replay.end` stays empty.
        if (present == 0) {
            return true;
        }
        ReplayEnd end;
        uint64_t level = 0, frames = 0;
        if (!_in.Float(end.score) || !_in.Varint(level) || !_in.Varint(frames) ||
            !_in.Word64(end.stateHash)) {
            return Truncated("the end");
        }
        // A NaN would pass the comparison with zero, so being finite is tested as well.
        if (!std::isfinite(end.score) || end.score < 0.0f) {
            return Fail("the final score is not a score");
        }
        if (level < 1 || level > static_cast<uint64_t>(ReplayLimits::kMaxLevel)) {
            return Fail("the final level " + std::to_string(level) + " is out of range");
        }
        // The count is stored again in the end and has to equal what Ticks added up, so
        // ReplayCheck can take end->frames - 1 as the index of the last recorded frame.
        if (frames != static_cast<uint64_t>(_frames)) {
            return Fail("the end counts " + std::to_string(frames) + " frames, the file holds " +
                        std::to_string(_frames));
        }
        end.level = static_cast<int32_t>(level);
        end.frames = _frames;
        replay.end = end;
        return true;
    }

    // Bytes left over mean that the contents are not what the sections described, so they refuse
    // the file too.
    bool Finished() { return _in.AtEnd() || Fail("there are bytes after the end"); }

    ByteSource _in;
    std::string _reason;
    // Frames counted by Ticks, between 0 and kMaxFrames; the later sections only read it.
    int64_t _frames = 0;
};
}  // namespace

ReplayDecoded ReplayCodec::DecodeBody(const uint8_t* data, size_t size) {
    BodyReader reader(data, size);
    Replay replay;
    if (!reader.Read(replay)) {
        return {std::nullopt, reader.reason()};
    }
    return {std::move(replay), {}};
}

// Runs the cheap checks first: size, magic and version are settled before anything is
// decompressed. Each failure returns a reason and no replay.
ReplayDecoded ReplayCodec::Decode(const uint8_t* data, size_t size) {
    if (size > ReplayLimits::kMaxFileBytes) {
        return {std::nullopt, "the file is larger than " +
                                  std::to_string(ReplayLimits::kMaxFileBytes) + " bytes"};
    }
    // The length is tested first, so neither the magic nor the version byte at data[4] is read
    // from a file shorter than the five-byte prefix.
    if (size < kPrefixBytes || !std::equal(std::begin(kMagic), std::end(kMagic), data)) {
        return {std::nullopt, "not a replay (no PLRP at its start)"};
    }
    if (data[4] != kFormatVersion) {
        return {std::nullopt, "format version " + std::to_string(data[4]) +
                                  " (this game reads version " + std::to_string(kFormatVersion) +
                                  ")"};
    }
    std::vector<uint8_t> body;
    std::string failure;
    // kMaxRawBytes caps what the contents may grow to, since a small compressed file can unpack to
    // a very large one.
    if (!ReplayCompressor::Decompress(data + kPrefixBytes, size - kPrefixBytes,
                                      ReplayLimits::kMaxRawBytes, body, failure)) {
        return {std::nullopt, failure};
    }
    return DecodeBody(body.data(), body.size());
}

ReplayDecoded ReplayCodec::ReadFile(const std::string& path) {
    std::string failure;
    const std::optional<std::vector<uint8_t>> bytes =
        System::ReadFile(path, ReplayLimits::kMaxFileBytes, &failure);
    if (!bytes) {
        return {std::nullopt, "cannot read " + path + ": " + failure};
    }
    return Decode(*bytes);
}
