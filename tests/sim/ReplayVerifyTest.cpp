// The simulator as the replays' checker: honest replays of scripted and autoplayed games verify
// ok, and a replay changed in any way that matters is refused with its reason (a mismatch
// naming the frame, or unreadable).
#include <algorithm>
#include <random>

#include "replay/ReplayCodec.h"
#include "sim/SimRunner.h"

namespace {
using namespace sim_runner;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take each byte as it is, without skipping whitespace. A file that
    // cannot be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The verdict line of --verify, and its exit code.
struct Verdict {
    int exitCode = -1;
    json line;
};

Verdict Verify(const fs::path& file) {
    const SimRun run = RunSim("--verify " + Quote(file.string()));
    // The value is taken only when there is exactly one; a run that prints none or several leaves
    // the line null and fails the check below, with the simulator's errors as the message.
    Verdict verdict{run.exitCode, run.values.size() == 1 ? run.values[0] : json()};
    EXPECT_EQ(run.lines.size(), 1u) << run.errors;
    return verdict;
}

// Plays a game in the simulator and returns the replay it recorded. The name makes both the
// scratch directory and the file, so each recording should have its own.
fs::path Record(const std::string& name, const std::string& args) {
    const fs::path file = ScratchDirectory("replays-" + name) / (name + ".plrp");
    const SimRun run = RunSim(args + " --record " + Quote(file.string()));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return file;
}

Replay Decode(const fs::path& file) {
    const ReplayDecoded decoded = ReplayCodec::Decode(ReadBytes(file));
    EXPECT_TRUE(decoded.replay) << decoded.reason;
    // After a failed decode the caller gets an empty Replay, as the check above has already noted
    // the failure.
    return decoded.replay.value_or(Replay());
}

// Goes through the real encoder, so the changed replay is a well-formed file and can be refused
// only for what it says. The new file lies beside the recorded one, which stays as it was.
fs::path Rewrite(const fs::path& file, const std::string& name, const Replay& replay) {
    const fs::path changed = file.parent_path() / (name + ".plrp");
    WriteBytes(changed, ReplayCodec::Encode(replay).value());
    return changed;
}

// A tap of the game (its Began and the Ended on the frame after), one frame later.
Replay TapMovedByAFrame(Replay replay) {
    // Counts only touches with code 0: the earlier parts of the condition keep ++taps from running
    // for other events. Eleven are passed over and the twelfth is moved.
    int taps = 0;
    for (size_t i = 0; i + 1 < replay.events.size(); ++i) {
        ReplayEvent& began = replay.events[i];
        if (began.kind != ReplayEvent::Kind::Touch || began.code != 0 || ++taps < 12) {
            continue;  // the tutorial's and the first moves' taps are left alone
        }
        // The finger's next touch event moves as well, so the tap keeps its length: frames 100 and
        // 101 become 101 and 102.
        for (size_t j = i + 1; j < replay.events.size(); ++j) {
            ReplayEvent& ended = replay.events[j];
            if (ended.kind == ReplayEvent::Kind::Touch && ended.finger == began.finger) {
                ++ended.frame;
                break;
            }
        }
        ++began.frame;
        break;
    }
    // The moved events may now stand before events of an earlier frame. A stable sort restores the
    // order by frame and leaves events of the same frame in the order they had.
    std::stable_sort(replay.events.begin(), replay.events.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
    return replay;
}

// Frame `frame` took one tick more.
Replay FrameLongerByATick(Replay replay, int64_t frame) {
    // Rebuilds the run-length list frame by frame, joining neighbours with equal ticks. Ten frames
    // of 3 ticks with frame 4 changed become 4 frames of 3, 1 of 4 and 5 of 3. The number of
    // frames stays the same.
    std::vector<ReplayTickRun> runs;
    for (int64_t f = 0; f < replay.FrameCount(); ++f) {
        const int64_t ticks = replay.TicksOfFrame(f) + (f == frame ? 1 : 0);
        if (!runs.empty() && runs.back().ticks == ticks) {
            ++runs.back().frames;
        } else {
            runs.push_back({ticks, 1});
        }
    }
    replay.ticks = runs;
    return replay;
}

TEST(ReplayVerify, HonestReplaysOfScriptedAndAutoplayedGamesVerifyOk) {
    struct Game {
        std::string name;
        std::string args;
        bool finished;
    };
    // Eight seconds or steps of autoplay do not reach the end of the game, so the last entry
    // checks that an unfinished replay verifies too.
    const Game games[] = {
        {"scripted-3", "--seed 3 --script " + Quote(Script("recorded_game.sim")), true},
        {"scripted-8", "--seed 8 --script " + Quote(Script("recorded_game.sim")), true},
        {"autoplay-1", "--seed 1 --autoplay 300", true},
        {"autoplay-2", "--seed 2 --autoplay 300", true},
        {"autoplay-9-korean", "--seed 9 --lang ko --screen 720x1280 --autoplay 300", true},
        {"autoplay-unfinished", "--seed 4 --autoplay 8", false},
    };
    for (const Game& game : games) {
        SCOPED_TRACE(game.name);
        const fs::path file = Record(game.name, game.args);
        // The file is also decoded here, so the verdict's numbers are compared with the replay's
        // own contents and not only with each other.
        const Replay replay = Decode(file);
        const Verdict verdict = Verify(file);
        EXPECT_EQ(verdict.exitCode, 0) << verdict.line;
        EXPECT_EQ(verdict.line["verdict"], "ok");
        EXPECT_EQ(verdict.line["finished"], game.finished);
        EXPECT_EQ(verdict.line["frames"], replay.FrameCount());
        EXPECT_EQ(verdict.line["seed"], replay.header.gameSeed);
        EXPECT_EQ(verdict.line["rules"], replay.header.rulesVersion);
        EXPECT_GT(verdict.line["gameSeconds"].get<double>(), 1.0);
        if (game.finished) {
            // Read back as a float so that it can equal the recorded score exactly.
            EXPECT_EQ(verdict.line["score"].get<float>(), replay.end->score);
            EXPECT_EQ(verdict.line["level"], replay.end->level);
        }
    }
}

TEST(ReplayVerify, AChangedReplayIsRefusedWithItsReason) {
    const fs::path honest = Record("tampered", "--seed 5 --autoplay 300");
    const Replay replay = Decode(honest);
    // The end is dereferenced below, and the frame count makes sure that there is enough play for
    // a twelfth tap and a middle frame to change.
    ASSERT_TRUE(replay.end);
    ASSERT_GT(replay.FrameCount(), 600);

    Replay raised = replay;
    raised.end->score += 1.0f;
    Replay otherRules = replay;
    otherRules.header.rulesVersion = 999;
    std::vector<uint8_t> truncated = ReadBytes(honest);
    truncated.resize(truncated.size() / 2);
    std::vector<uint8_t> noise(4096);
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(26);
    std::generate(noise.begin(), noise.end(), [&] { return static_cast<uint8_t>(random()); });
    const fs::path folder = honest.parent_path();
    WriteBytes(folder / "truncated.plrp", truncated);
    WriteBytes(folder / "noise.plrp", noise);

    struct Case {
        std::string name;
        fs::path file;
        std::string verdict;
        std::string reason;  // a part of the reason
    };
    // The first three files still decode, and playing them shows the difference, so they are
    // mismatches. The others are turned down as unreadable, among them a well-formed file that
    // names another rules' version.
    const Case cases[] = {
        {"a tap moved by one frame", Rewrite(honest, "tap", TapMovedByAFrame(replay)), "mismatch",
         "differs"},
        {"a frame's ticks changed by one tick",
         Rewrite(honest, "tick", FrameLongerByATick(replay, replay.FrameCount() / 2)), "mismatch",
         "differs"},
        {"a raised score", Rewrite(honest, "score", raised), "mismatch", "final score"},
        {"another rules' version", Rewrite(honest, "rules", otherRules), "unreadable",
         "version 999"},
        {"a truncated file", folder / "truncated.plrp", "unreadable", "truncated"},
        {"random bytes", folder / "noise.plrp", "unreadable", "not a replay"},
        {"no file", folder / "missing.plrp", "unreadable", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdict verdict = Verify(c.file);
        EXPECT_EQ(verdict.line["verdict"], c.verdict) << verdict.line;
        EXPECT_NE(verdict.line["reason"].get<std::string>().find(c.reason), std::string::npos)
            << verdict.line;
        EXPECT_FALSE(verdict.line["reason"].get<std::string>().empty());
        // A mismatch exits with 1 and names a frame inside the replay. The honest replay's count
        // serves as the bound because none of the changes adds or removes a frame.
        if (c.verdict == "mismatch") {
            EXPECT_EQ(verdict.exitCode, 1);
            ASSERT_TRUE(verdict.line["frame"].is_number_integer()) << verdict.line;
            EXPECT_GE(verdict.line["frame"].get<int64_t>(), 0);
            EXPECT_LT(verdict.line["frame"].get<int64_t>(), replay.FrameCount());
        } else {
            // An unreadable replay exits with 2, and its frame is null.
            EXPECT_EQ(verdict.exitCode, 2);
            EXPECT_TRUE(verdict.line["frame"].is_null());
        }
    }
}

// Each of these argument lists plays or starts something that --record must turn down with an
// error and without leaving a file. All cases use the same path, so a file written by one would
// fail the later ones too.
TEST(ReplayVerify, RunsThatAReplayCannotHoldAreNotRecorded) {
    const fs::path folder = ScratchDirectory("refused-records");
    const std::string record = " --record " + Quote((folder / "r.plrp").string());
    const std::string cases[] = {
        "--seed 1 --script " + Quote(Script("game_over.sim")),  // call lines
        "--seed 1",                                             // nothing to play
        "--seed 1 --autoplay 5 --data-dir " + Quote((folder / "data").string()),
        "--seed 1 --autoplay 5 --clock 2030-01-01T00:00:00",
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        const SimRun run = RunSim(args + record);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find("plimbo-sim: "), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists(folder / "r.plrp"));
    }
}

TEST(ReplayVerify, AReplayPlaysHeadlessWithAScriptsDumps) {
    const fs::path file =
        Record("watched", "--seed 3 --script " + Quote(Script("recorded_game.sim")));
    const Replay replay = Decode(file);
    const fs::path script = file.parent_path() / "dump.sim";
    // The stream is a temporary and closes at the end of this statement, so the script is
    // completely on disk before the simulator is started.
    std::ofstream(script) << "frames 200\ndump\n";
    const SimRun run =
        RunSim("--replay " + Quote(file.string()) + " --script " + Quote(script.string()));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // The script has one dump, so exactly one value is printed.
    ASSERT_EQ(run.values.size(), 1u);
    EXPECT_EQ(run.values[0]["gui"], "INGAME");

    // Without a script the same replay plays to its end and prints nothing.
    const SimRun bare = RunSim("--replay " + Quote(file.string()));
    EXPECT_EQ(bare.exitCode, 0) << bare.errors;
    EXPECT_TRUE(bare.lines.empty());
}
}  // namespace
