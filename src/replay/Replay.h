// A recorded game: what decides it (the seeds, the ticks each frame took, the inputs with
// their frames) and what a checker compares (a state hash every second of game time, the end).
// Frame numbers count from 0, the first frame of the recording; an input belongs to the frame
// that applied it. These are plain values: ReplayWriter builds one as the game goes,
// ReplayCodec turns it into the file and back.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Which program recorded the game.
enum class ReplayEdition : uint8_t { Desktop, Web, Sim };
// The interface's language (the game's texts decide nothing else, but a watcher sees them).
enum class ReplayLanguage : uint8_t { English, Korean };

struct ReplayHeader {
    // The game rules' version (a replay of other rules cannot be checked by these).
    uint32_t rulesVersion = 0;
    ReplayEdition edition = ReplayEdition::Desktop;
    // The screen in pixels, 1 to 16384 a side (the taps' positions are in its pixels).
    uint16_t screenWidth = 1080;
    uint16_t screenHeight = 1920;
    ReplayLanguage language = ReplayLanguage::English;
    // The launch's seed (the colors, the title) and the seed of the recorded game.
    uint64_t launchSeed = 0;
    uint64_t gameSeed = 0;

    friend bool operator==(const ReplayHeader&, const ReplayHeader&) = default;
};

// `frames` frames in a row that each took `ticks` unscaled ticks (1/1,200,000,000 s).
struct ReplayTickRun {
    int64_t ticks = 0;
    int64_t frames = 0;

    friend bool operator==(const ReplayTickRun&, const ReplayTickRun&) = default;
};

// One input of a frame. Touch phases are numbered as the input seam's (Began, Moved,
// Stationary, Ended, Canceled); keys by the seam's key codes.
struct ReplayEvent {
    enum class Kind : uint8_t { Touch, Key, Focus, Pause, WallClock, Suspend };
    static constexpr uint8_t kTouchPhases = 5;
    static constexpr uint8_t kMaxFinger = 15;

    int64_t frame = 0;
    Kind kind = Kind::Touch;
    // Touch: phase and finger; key: code; focus, pause: 0 or 1; suspend: 1 from the frame on
    // which the game's updates stop running (minimised, focus lost), 0 from the one they run again.
    uint8_t code = 0;
    uint8_t finger = 0;
    // Touch: screen pixels, origin bottom-left, y up, exactly as the game read them.
    float x = 0.0f;
    float y = 0.0f;
    // Wall clock: the reading the game made, local 100-nanosecond ticks since 0001-01-01.
    int64_t clock = 0;

    friend bool operator==(const ReplayEvent&, const ReplayEvent&) = default;
};

// Where a snapshot of the game was saved, or where a launch continued from the last one with
// the seed that continue drew. A mark stands between frames: its frame is the number of frames
// recorded before it (a continue at launch, before any frame, stands at 0).
struct ReplayMark {
    enum class Kind : uint8_t { Snapshot, Continue };

    int64_t frame = 0;
    Kind kind = Kind::Snapshot;
    uint64_t seed = 0;  // Continue only

    friend bool operator==(const ReplayMark&, const ReplayMark&) = default;
};

// The game's state hash at the end of a frame, its low 32 bits: enough to name the first
// frame that differs, at half the room (the end keeps all 64).
struct ReplayCheckpoint {
    int64_t frame = 0;
    uint32_t stateHash = 0;

    friend bool operator==(const ReplayCheckpoint&, const ReplayCheckpoint&) = default;
};

// How the game ended.
struct ReplayEnd {
    float score = 0.0f;
    int32_t level = 1;
    int64_t frames = 0;
    uint64_t stateHash = 0;

    friend bool operator==(const ReplayEnd&, const ReplayEnd&) = default;
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayTickRun> ticks;
    std::vector<ReplayEvent> events;            // by frame, in the order the frame applied them
    std::vector<ReplayMark> marks;              // by frame
    std::vector<ReplayCheckpoint> checkpoints;  // by frame
    std::optional<ReplayEnd> end;  // none: the game was not finished (or the file stops early)

    // The frames recorded: the sum of the tick runs.
    int64_t FrameCount() const;
    // The ticks of frame `frame` (0 when there is no such frame); walks the runs.
    int64_t TicksOfFrame(int64_t frame) const;

    friend bool operator==(const Replay&, const Replay&) = default;
};
