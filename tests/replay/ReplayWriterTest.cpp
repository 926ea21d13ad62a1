// The writer as the game uses it: inputs belong to the frame they came in, the file on disk
// is always a whole replay up to the last write (a game killed later loses only what came
// after it), and what a replay cannot hold is refused at the source.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "replay/ReplayCodec.h"
#include "replay/ReplaySamples.h"

namespace fs = std::filesystem;

namespace {
class ReplayWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() /
            ("plimbo-replay-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string PathOf(const char* name) const { return (folder / name).string(); }

    fs::path folder;
};

TEST_F(ReplayWriterTest, AKilledGameLeavesTheReplayOfItsLastWrite) {
    ReplayWriter writer(PathOf("game"), ReplaySamples::Header());
    ReplaySamples::Play(writer, 30, 60'000);
    std::string failure;
    ASSERT_TRUE(writer.Write(&failure)) << failure;
    const Replay written = writer.replay();
    // More play, never written: the process dies here.
    ReplaySamples::Play(writer, 5, 60'000);

    const ReplayDecoded read = ReplayCodec::ReadFile(PathOf("game"));
    ASSERT_TRUE(read.replay.has_value()) << read.reason;
    EXPECT_EQ(*read.replay, written);
    EXPECT_EQ(read.replay->FrameCount(), 1800);
    // Only the replay is left in the folder: no temporary file of the write.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(ReplayWriterTest, InputsAndCheckpointsBelongToTheFrameTheyCameIn) {
    ReplayWriter writer(PathOf("game"), ReplaySamples::Header());
    EXPECT_FALSE(writer.AddKey(0));  // no frame yet
    EXPECT_TRUE(writer.MarkContinue(5));
    writer.BeginFrame(20'000'000);
    writer.BeginFrame(20'000'000);
    EXPECT_TRUE(writer.AddKey(2));
    EXPECT_TRUE(writer.AddCheckpoint(0x1122334455667788ull));
    EXPECT_TRUE(writer.MarkSnapshot());
    writer.BeginFrame(19'999'000);
    EXPECT_TRUE(writer.Finish(2.5f, 4, 9));

    const Replay& replay = writer.replay();
    EXPECT_EQ(replay.ticks, (std::vector<ReplayTickRun>{{20'000'000, 2}, {19'999'000, 1}}));
    ASSERT_EQ(replay.events.size(), 1u);
    EXPECT_EQ(replay.events[0].frame, 1);
    EXPECT_EQ(replay.checkpoints, (std::vector<ReplayCheckpoint>{{1, 0x55667788u}}));
    EXPECT_EQ(replay.marks, (std::vector<ReplayMark>{{0, ReplayMark::Kind::Continue, 5},
                                                     {2, ReplayMark::Kind::Snapshot, 0}}));
    EXPECT_EQ(replay.end, (ReplayEnd{2.5f, 4, 3, 9}));
    // Nothing comes after the end.
    EXPECT_FALSE(writer.BeginFrame(20'000'000));
    EXPECT_FALSE(writer.AddCheckpoint(1));
}

TEST_F(ReplayWriterTest, ValuesAReplayCannotHoldAreRefused) {
    ReplayWriter writer(PathOf("game"), ReplaySamples::Header());
    EXPECT_FALSE(writer.BeginFrame(-1));
    writer.BeginFrame(1);
    EXPECT_FALSE(writer.AddTouch(5, 0, 1.0f, 1.0f));   // no such phase
    EXPECT_FALSE(writer.AddTouch(0, 16, 1.0f, 1.0f));  // no such finger
    EXPECT_FALSE(writer.AddTouch(0, 0, std::nanf(""), 1.0f));
    EXPECT_FALSE(writer.AddKey(200));
    EXPECT_FALSE(writer.AddWallClock(-1));
    EXPECT_FALSE(writer.Finish(-1.0f, 1, 0));
    EXPECT_FALSE(writer.Finish(1.0f, 0, 0));
    EXPECT_TRUE(writer.replay().events.empty());
    EXPECT_FALSE(writer.replay().end.has_value());
}

TEST_F(ReplayWriterTest, AFailedWriteSaysWhyAndLeavesTheFileAsItWas) {
    ReplayWriter writer(PathOf("missing-folder/game"), ReplaySamples::Header());
    writer.BeginFrame(20'000'000);
    std::string failure;
    EXPECT_FALSE(writer.Write(&failure));
    EXPECT_FALSE(failure.empty());
    EXPECT_FALSE(fs::exists(folder / "missing-folder"));
}
}  // namespace
