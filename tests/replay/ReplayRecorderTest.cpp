// A game's frames recorded, written, read back and handed out again are the frames the game
// saw: the touches (fingers that stay down, a finger that stops where the replay would not keep
// it, two fingers at once), the pointer mirrored from the first finger, keys, focus and pause
// changes, suspended frames and the wall clock's readings.
#include <gtest/gtest.h>

#include <filesystem>

#include "replay/ReplayCodec.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"

namespace {
constexpr int64_t kFrame = 20'000'000;

// A progress of fixed steps that the test moves on; the game ends when told.
struct FakeGame {
    int64_t steps = 0;
    int64_t snapshots = 0;
    ReplayGameEnd end;

    ReplayProgress Progress() {
        ReplayProgress progress;
        progress.fixedSteps = [this] { return steps; };
        progress.stateHash = [this] { return static_cast<uint64_t>(steps) * 31; };
        progress.snapshotsSaved = [this] { return snapshots; };
        progress.gameEnd = [this] { return end; };
        return progress;
    }
};

Touch At(int finger, TouchPhase phase, float x, float y, Vector2 delta = {}) {
    return Touch{finger, Vector2(x, y), delta, phase};
}

// What a touch screen's backend hands the loop, frame by frame.
std::vector<FrameInput> Frames() {
    std::vector<FrameInput> frames(9);
    for (FrameInput& f : frames) {
        f.ticks = kFrame;
        f.touchSupported = true;
    }
    frames[0].events = {{HostEvent::Kind::Focus, true}};
    frames[1].touches = {At(0, TouchPhase::Began, 10, 20)};
    frames[2].touches = {At(0, TouchPhase::Stationary, 10, 20)};
    frames[2].keys = {KeyCode::Space, KeyCode::Escape};
    frames[2].ticks = kFrame + 3;
    frames[3].touches = {At(0, TouchPhase::Moved, 15, 20, {5, 0}), At(1, TouchPhase::Began, 90, 9)};
    // A finger the backend reports still at a place it never moved to.
    frames[4].touches = {At(0, TouchPhase::Stationary, 16, 21), At(1, TouchPhase::Ended, 90, 9)};
    frames[4].clockReadings = {638'712'864'000'000'000, 638'712'864'000'000'001};
    frames[5].events = {{HostEvent::Kind::Focus, false}};
    frames[5].suspended = true;
    frames[5].touches = {At(0, TouchPhase::Canceled, 16, 21)};
    frames[6].suspended = true;
    frames[7].events = {{HostEvent::Kind::Focus, true}};
    frames[8].ticks = 7;
    for (FrameInput& f : frames) {
        // The first finger is the pointer; without one it stays where it last was.
        f.mousePosition = !f.touches.empty() ? f.touches.front().position : Vector2(16, 21);
        f.mouseButtons[0] = !f.touches.empty() && f.touches.front().phase != TouchPhase::Ended &&
                            f.touches.front().phase != TouchPhase::Canceled;
    }
    frames[0].mousePosition = Vector2();
    return frames;
}

TEST(ReplayRecorderTest, TheFramesComeBackAsTheGameSawThem) {
    const std::vector<FrameInput> frames = Frames();
    FakeGame game;
    ReplayWriter writer("unused", ReplayHeader{});
    ReplayRecorder recorder(writer, game.Progress());
    for (const FrameInput& f : frames) {
        game.steps += 20;  // a checkpoint every third frame
        recorder.FrameRan(f);
    }
    EXPECT_EQ(recorder._InexactFrames(), 0);
    EXPECT_EQ(writer.replay().checkpoints.size(), 3u);

    const ReplayDecoded decoded = ReplayCodec::Decode(writer.Encode());
    ASSERT_TRUE(decoded.replay) << decoded.reason;
    ReplayPlayer player(*decoded.replay);
    for (size_t i = 0; i < frames.size(); ++i) {
        FrameInput played;
        ASSERT_TRUE(player.NextFrame(played));
        EXPECT_EQ(played, frames[i]) << "frame " << i;
    }
    FrameInput none;
    EXPECT_FALSE(player.NextFrame(none));
}

TEST(ReplayRecorderTest, AStationaryFingerTheReplayKeepsByItselfIsNotRecorded) {
    FakeGame game;
    ReplayWriter writer("unused", ReplayHeader{});
    ReplayRecorder recorder(writer, game.Progress());
    std::vector<FrameInput> frames(100);
    for (FrameInput& f : frames) {
        f.ticks = kFrame;
        f.touchSupported = true;
        f.touches = {At(3, TouchPhase::Stationary, 5, 6)};
        f.mousePosition = Vector2(5, 6);
        f.mouseButtons[0] = true;
    }
    frames[0].touches[0].phase = TouchPhase::Began;
    for (const FrameInput& f : frames) {
        recorder.FrameRan(f);
    }
    EXPECT_EQ(writer.replay().events.size(), 1u);
    EXPECT_EQ(recorder._InexactFrames(), 0);
}

TEST(ReplayRecorderTest, InputTheReplayCannotGiveBackIsCountedAndTheGameEndsTheRecording) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("plimbo-recorder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "game.plrp").string();
    FakeGame game;
    ReplayWriter writer(path, ReplayHeader{});
    ReplayRecorder recorder(writer, game.Progress());
    FrameInput mouse;  // a desktop pointer without touch
    mouse.ticks = kFrame;
    mouse.mousePosition = Vector2(40, 50);
    recorder.FrameRan(mouse);
    EXPECT_EQ(recorder._InexactFrames(), 1);
    EXPECT_EQ(recorder._FirstInexactFrame(), 0);

    game.snapshots = 2;
    game.end = {true, 7.5f, 3};
    FrameInput last;
    last.ticks = kFrame;
    last.touchSupported = true;
    last.mousePosition = Vector2(40, 50);  // where the pointer was
    recorder.FrameRan(last);
    recorder.FrameRan(last);  // after the end: nothing more
    ASSERT_TRUE(writer.replay().end);
    EXPECT_EQ(writer.replay().end->score, 7.5f);
    EXPECT_EQ(writer.replay().end->level, 3);
    EXPECT_EQ(writer.replay().end->frames, 2);
    EXPECT_EQ(writer.replay().marks.size(), 2u);
    EXPECT_TRUE(recorder._Failure().empty());
    // The end was written as it came.
    const ReplayDecoded onDisk = ReplayCodec::ReadFile(path);
    ASSERT_TRUE(onDisk.replay) << onDisk.reason;
    EXPECT_EQ(*onDisk.replay, writer.replay());
    std::filesystem::remove_all(folder);
}
}  // namespace
