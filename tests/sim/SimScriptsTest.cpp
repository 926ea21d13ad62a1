// End-to-end: the real plimbo-sim runs each script of scripts/ with --seed 1, and the JSON
// lines it prints must match NAME.expected line for line, on the fields each expected line
// gives. Standard output must hold JSON lines only.
#include <gtest/gtest.h>

#include "sim/SimRunner.h"

namespace {
using namespace sim_runner;

struct ScriptCase {
    const char* name;
    int exitCode;
    const char* errorText;         // must appear on standard error
    bool returningPlayer = false;  // the tutorial was cleared in an earlier run
    const char* sample = nullptr;  // else the save folder plimbo-save's sample writes with these
    const char* options = "";      // more of plimbo-sim's options
};

// The leading space is part of the result because the caller appends it straight after the quoted
// script path. An empty result leaves the command line as it was.
std::string DataDirectoryOption(const ScriptCase& c) {
    if (c.sample != nullptr) {
        return " --data-dir " + Quote(SampleDirectory("sample", c.sample).string());
    }
    if (c.returningPlayer) {
        return " --data-dir " + Quote(ReturningPlayerDirectory("returning").string());
    }
    return {};
}

// GoogleTest finds this through argument-dependent lookup, so it must stay in the same namespace
// as ScriptCase. Without it a failing case would be shown as raw bytes instead of its script name.
void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.name;
}

class SimScriptsTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(SimScriptsTest, PrintsTheExpectedLines) {
    const ScriptCase& c = GetParam();
    const SimRun run = RunSim("--seed 1 --script " + Quote(Script(std::string(c.name) + ".sim")) +
                              DataDirectoryOption(c) + " " + c.options);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
    EXPECT_NE(run.errors.find(c.errorText), std::string::npos) << run.errors;
    ExpectMatches(run, ExpectedLines(c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SimScriptsTest,
    ::testing::Values(
        ScriptCase{"one_second", 0, "", true}, ScriptCase{"wait", 0, "", true},
        ScriptCase{"pause", 0, "", true}, ScriptCase{"focus", 0, "", true},
        ScriptCase{"back_key_fade", 0, ""}, ScriptCase{"tutorial", 0, ""},
        ScriptCase{"game_over_screen", 0, "", true}, ScriptCase{"back_to_title", 0, "", true},
        ScriptCase{"interstitial", 0, "", true}, ScriptCase{"settings_popup", 0, "", true},
        // A player of thirteen games, asked nothing yet, on a build with both
        // pages (the phone's); a build without them asks nothing.
        ScriptCase{"requests", 0, "", false, "--play-count 13 --requests-due --no-game",
                   "--platform android"},
        ScriptCase{"requests_no_page", 0, "", false, "--play-count 13 --requests-due --no-game"},
        ScriptCase{"quit", 0, "quit.sim:5: the game has quit"},
        ScriptCase{"malformed", 1, "malformed.sim:4: unknown command \"frmaes\""}),
    [](const auto& test) { return std::string(test.param.name); });

// The script named - is read from standard input, which the redirect feeds from the file. No
// --seed is given, so the fields in one_second.expected must also hold for the default seed.
TEST(SimTest, AScriptOnStandardInputPrintsOneSecondAsOneLine) {
    const SimRun run =
        RunSim("--data-dir " + Quote(ReturningPlayerDirectory("returning").string()) +
               " --script - <" + Quote(Script("one_second.sim")));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    ExpectMatches(run, ExpectedLines("one_second"));
}

TEST(SimTest, TheSameSeededScriptPrintsTheSameLinesTwice) {
    const std::string args = "--seed 1 --script " + Quote(Script("determinism.sim"));
    const SimRun first = RunSim(args);
    const SimRun second = RunSim(args);
    EXPECT_EQ(first.exitCode, 0) << first.errors;
    // Guards the comparison below, which two runs that printed nothing would also pass. That
    // comparison takes whole lines, not just the fields an expected file lists.
    EXPECT_EQ(first.lines.size(), 3u);
    EXPECT_EQ(first.lines, second.lines);
}

TEST(SimTest, TheDefaultDataDirectoryIsFreshAndRemovedAtExit) {
    const fs::path tmp = ScratchDirectory("tmpdir");
    // TMPDIR leads temporary files into an empty scratch folder, so anything the run left there
    // would show up in the check after it exits.
    const SimRun run =
        RunSim("--script " + Quote(Script("one_second.sim")), "TMPDIR=" + Quote(tmp));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(fs::is_empty(tmp));
}

TEST(SimTest, AGivenDataDirectoryIsCreatedAndKept) {
    // Two levels are missing below the scratch folder, so the program has to create the parent as
    // well as the last folder.
    const fs::path dir = ScratchDirectory("datadir") / "saves" / "deep";
    const SimRun run =
        RunSim("--data-dir " + Quote(dir) + " --script " + Quote(Script("wait.sim")));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(fs::is_directory(dir));
}

// A PNG's width and height, read from its header chunk; 0 x 0 when it is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& path) {
    const std::string bytes = ReadAll(path);
    // Reads four bytes, highest first, without a bounds check of its own. Width 270 is stored as
    // 00 00 01 0E, giving 0, 0, 1, then 256 + 14. The cast matters for 480, stored as 00 00 01 E0:
    // a signed char E0 would extend to FFFFFFE0 and overwrite the upper bits.
    const auto word = [&bytes](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) {
            value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    // The signature takes 8 bytes, the chunk length and type 4 each, so width starts at 16, height
    // at 20, and 24 bytes are needed. This check must come before the reads.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
        return {0, 0};
    }
    return {word(16), word(20)};
}

TEST(SimTest, ScreenshotWithRenderWritesAPngOfTheScreenSize) {
    const fs::path dir = ScratchDirectory("screenshot");
    const fs::path shot = dir / "shot.png";
    // The temporary stream is closed at the end of this statement, so the script is fully on disk
    // before the program opens it. Of its three commands just one may print a JSON line.
    std::ofstream(dir / "shot.sim") << "frames 5\nscreenshot " << shot.string() << "\ndump\n";
    const SimRun run =
        RunSim("--render --screen 270x480 --script " + Quote((dir / "shot.sim").string()));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(PngSize(shot), std::make_pair(270u, 480u));
}

TEST(SimTest, BadOptionsAreRefused) {
    for (const char* args : {"--seed -1", "--game-seed x", "--screen 1080", "--screen 0x100",
                             "--lang fr", "--platform web", "--autoplay -2", "--ads maybe",
                             "--services on", "--script /nonexistent/x.sim"}) {
        const SimRun run = RunSim(args);
        EXPECT_NE(run.exitCode, 0) << args;
        EXPECT_FALSE(run.errors.empty()) << args;
        EXPECT_TRUE(run.lines.empty()) << args;
    }
}
}  // namespace
