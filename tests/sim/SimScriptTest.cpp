// The script: what compiles, how bad lines are reported, and what the core commands and the
// dump do when run against a tiny scene.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <sstream>

#include "sim/HeadlessRig.h"
#include "tools/sim/KeyNames.h"
#include "tools/sim/SimContext.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/SimScript.h"
#include "tools/sim/TemporaryDirectory.h"

namespace {
// What a compilation gave, in plain values. The line count is 0 when it failed.
struct Compiled {
    bool ok;
    size_t lines;
    std::string errors;
};

Compiled Compile(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream errors;
    // The name passed here is the prefix of the error messages, as in "t.sim:3: ".
    const std::optional<SimScript> script = SimScript::Compile(in, "t.sim", errors);
    return {script.has_value(), script ? script->lineCount() : 0, errors.str()};
}

TEST(SimScriptCompileTest, EveryCommandCompilesAndCommentsAndBlankLinesAreSkipped) {
    const Compiled c = Compile(
        "# a comment line\n"
        "frames 0\n"
        "\n"
        "wait 2   # trailing comment\n"
        "tap -5 1e3\ntouch began 1 2\ntouch moved 1 2\ntouch ended 1 2\ntouch canceled 0 0\n"
        "key menu\n\t key Q\nkey 7\nfocus 0\npause 1\ndump\nscreenshot a.png\nquit\r\n");
    EXPECT_TRUE(c.ok) << c.errors;
    // 15 commands: the comment line and the blank line do not count. The text also covers a tab
    // indent, an exponent, a trailing comment and a Windows line end.
    EXPECT_EQ(c.lines, 15u);
}

TEST(SimScriptCompileTest, EachBadLineIsReportedWithItsNumber) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The values of 600000001 are one past the limit. The 20-digit number does not fit in 64 bits,
    // so it is reported as no whole number instead of as too large.
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"frames", "frames takes 1 argument: frames N"},
        {"dump now", "dump takes 0 arguments: dump"},
        {"frames -1", "\"-1\" is not a whole number of 0 or more: frames N"},
        {"frames 1.5", "\"1.5\" is not a whole number"},
        {"frames 12abc", "\"12abc\" is not a whole number"},
        {"wait -0.5", "\"-0.5\" is not a number of seconds"},
        {"wait nan", "\"nan\" is not a number of seconds"},
        {"tap 1 inf", "\"inf\" is not a number: tap X Y"},
        {"touch press 1 2", "\"press\" is not a touch phase"},
        {"key f1", "\"f1\" is not a key"},
        {"focus yes", "\"yes\" is not 0 or 1: focus 0|1"},
        {"pause 2", "\"2\" is not 0 or 1: pause 0|1"},
        {"frames 600000001", "\"600000001\" is more than 600000000: frames N"},
        {"frames 99999999999999999999", "is not a whole number"},
        {"wait 1e308", "\"1e308\" is more than 10000000 seconds"},
        {"autoplay 600000001", "is more than 600000000"},
    };
    for (const Case& c : cases) {
        // The bad line comes third, after a command and a blank line, which shows that blank lines
        // count in the numbering although they are not compiled.
        const Compiled result = Compile("frames 1\n\n" + std::string(c.line) + "\n");
        EXPECT_FALSE(result.ok) << c.line;
        EXPECT_NE(result.errors.find("t.sim:3: "), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
    // A line past the length limit ends the reading there: a stream without line ends (a
    // device, a binary file) cannot fill memory.
    const Compiled endless = Compile("frames 1\n" + std::string(100000, 'x'));
    EXPECT_FALSE(endless.ok);
    EXPECT_NE(endless.errors.find("t.sim:2: the line is longer than 4096 characters"),
              std::string::npos)
        << endless.errors;
    const Compiled two = Compile("bad\nframes 1\nworse 2\n");
    EXPECT_EQ(std::count(two.errors.begin(), two.errors.end(), '\n'), 2) << two.errors;
    EXPECT_NE(two.errors.find("t.sim:3:"), std::string::npos);
}

TEST(SimScriptKeyNamesTest, NamesMapToTheirKeys) {
    const std::pair<const char*, KeyCode> cases[] = {
        {"back", KeyCode::Escape}, {"menu", KeyCode::Menu},      {"space", KeyCode::Space},
        {"up", KeyCode::UpArrow},  {"left", KeyCode::LeftArrow}, {"a", KeyCode::A},
        {"Z", KeyCode::Z},         {"0", KeyCode::Alpha0},       {"9", KeyCode::Alpha9},
    };
    // Letters work in either case, and digits map to the Alpha keys. Unknown and empty names give
    // nullopt instead of a default key.
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
    EXPECT_EQ(KeyFromName("escape-ish"), std::nullopt);
    EXPECT_EQ(KeyFromName(""), std::nullopt);
}

// Runs scripts against the probe scene and keeps the JSON lines they print.
class SimScriptRunTest : public ::testing::Test {
protected:
    // Adds the standard fields first, so a contributor that a test adds later comes after them in
    // the dump.
    SimScriptRunTest() { AddSimDumpContributors(dump); }

    // False means either that the text did not compile or that a line failed while running; both
    // write to the same errors stream. The rig lives on between calls, while line numbers start
    // again at 1.
    bool Run(const std::string& text) {
        std::istringstream in(text);
        const std::optional<SimScript> script = SimScript::Compile(in, "t.sim", errors);
        return script && script->Run(sim, errors);
    }
    // at() throws when fewer lines were printed, so a missing dump fails the test instead of
    // reading past the end.
    DumpFields Line(size_t index) const { return DumpFields::parse(lines.at(index)); }

    HeadlessRig rig;
    SimOptions options;
    SimDump dump;
    std::vector<std::string> lines;
    std::ostringstream errors;
    // Must stay the last member, since it is built from the ones above. Tests may still change
    // options and dump afterwards and the context sees it.
    SimContext sim{rig.loop,
                   {rig.host, rig.audio, rig.system},
                   options,
                   dump,
                   [this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(SimScriptRunTest, SixtyFramesAreOneSecond) {
    ASSERT_TRUE(Run("frames 60\ndump\n")) << errors.str();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Line(0)["frame"], 60);
    EXPECT_EQ(Line(0)["time"], 1.0);
    EXPECT_EQ(Line(0)["timeScale"], 1.0);
    // The output callback gets a bare line; ending it is left to whoever prints it.
    EXPECT_EQ(lines[0].find('\n'), std::string::npos);
}

TEST_F(SimScriptRunTest, WaitRunsTheNearestWholeNumberOfFrames) {
    // At 60 frames a second, 0.5 gives 30 frames. 0.0083 × 60 = 0.498 rounds to 0, so the count
    // stays at 30, and 0.0084 × 60 = 0.504 rounds to 1, which makes 31.
    ASSERT_TRUE(Run("wait 0.5\ndump\nwait 0.0083\ndump\nwait 0.0084\ndump\n"));
    EXPECT_EQ(Line(0)["frame"], 30);
    EXPECT_EQ(Line(1)["frame"], 30);
    EXPECT_EQ(Line(2)["frame"], 31);
}

TEST_F(SimScriptRunTest, InputCommandsReachTheNextFrame) {
    // The tap and the key are only queued by their lines; the second frames command is what
    // delivers both, on the same frame.
    ASSERT_TRUE(Run("frames 1\ntap 10 20\nkey back\nframes 1\n"));
    ASSERT_EQ(rig.lastFrame().touches.size(), 1u);
    EXPECT_EQ(rig.lastFrame().touches[0].phase, TouchPhase::Began);
    EXPECT_TRUE(rig.lastFrame().escapeDown);
}

TEST_F(SimScriptRunTest, QuitEndsTheRunAndTheRestIsNotRun) {
    // A quit counts as a successful run even though a line is left over. That line prints nothing
    // but is named in the errors.
    EXPECT_TRUE(Run("frames 2\nquit\ndump\n"));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(rig.probe->events.back(), "pause1");
    EXPECT_NE(errors.str().find("t.sim:3: the game has quit"), std::string::npos) << errors.str();
}

TEST_F(SimScriptRunTest, AFailingLineStopsTheRunWithItsNumber) {
    // This script compiles; the screenshot fails only when it runs, because render is off. So the
    // first frame has run, and the dump after the failure has not.
    EXPECT_FALSE(Run("frames 1\nscreenshot a.png\ndump\n"));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(errors.str(), "t.sim:2: screenshot needs --render\n");
}

TEST_F(SimScriptRunTest, ScreenshotsWithRenderGoToTheRenderer) {
    options.render = true;
    std::string written;
    rig.host.SetScreenshotRenderer([&](const std::string& path, int, int) {
        written = path;
        return path != "fail.png";
    });
    EXPECT_TRUE(Run("frames 1\nscreenshot a.png\n"));
    EXPECT_EQ(written, "a.png");
    // The renderer returning false makes the command, and with it the run, fail. This is a new
    // script, so the line number is 1 again.
    EXPECT_FALSE(Run("screenshot fail.png\n"));
    EXPECT_NE(errors.str().find("t.sim:1: screenshot: could not write \"fail.png\""),
              std::string::npos);
}

TEST_F(SimScriptRunTest, ContributorsAddFieldsInOrderAndCannotOverwrite) {
    dump.Add("extra", [](const SimContext&, DumpFields& fields) {
        fields["extraField"] = 4;
        fields["frame"] = -1;  // taken by the clock: dropped, with an error logged
    });
    ASSERT_TRUE(Run("frames 3\ndump\n"));
    const DumpFields line = Line(0);
    EXPECT_EQ(line["frame"], 3);
    EXPECT_EQ(line["extraField"], 4);
    // Fields keep the order in which they were added. The refused second "frame" neither changes
    // the value nor moves the field from the front.
    EXPECT_EQ(line.begin().key(), "frame");
    EXPECT_EQ((--line.end()).key(), "extraField");
}

TEST_F(SimScriptRunTest, SoundsListTheClipsPlayedSinceThePreviousDump) {
    AudioClip clip("Success", 100, std::vector<int16_t>(10));
    AudioSource* source = rig.probe->gameObject().AddComponent<AudioSource>();
    source->clip = &clip;
    source->Play();
    // Played twice before a dump, so the clip must be listed twice: repeats are not merged. The
    // second dump has nothing new and still prints an empty array.
    source->Play();
    ASSERT_TRUE(Run("dump\ndump\n"));
    EXPECT_EQ(Line(0)["sounds"], DumpFields::parse(R"(["Success","Success"])"));
    EXPECT_EQ(Line(1)["sounds"], DumpFields::array());
}

TEST(SimDumpTest, FloatsPrintAsTheirShortestDecimal) {
    // 0.1f widened to double would print as 0.10000000149011612. The text needs just enough digits
    // to give the same float again, and a whole number keeps its ".0".
    EXPECT_EQ(DumpFields(SimDump::JsonFloat(0.1f)).dump(), "0.1");
    EXPECT_EQ(DumpFields(SimDump::JsonFloat(1.0f)).dump(), "1.0");
    EXPECT_EQ(DumpFields(SimDump::JsonFloat(0.24000047f)).dump(), "0.24000047");
}
}  // namespace

namespace {
TEST(SimOptionsTest, SavesWaitForTheDiskOnlyInAKeptFolderWithoutNoFsync) {
    struct Case {
        std::vector<std::string> arguments;
        bool throwAway;
        bool syncs;
    };
    // Of the four combinations only a kept folder without the flag waits for the disk: either the
    // flag or a throwaway folder is enough to turn it off.
    const Case cases[] = {
        {{}, false, true},
        {{"--no-fsync"}, false, false},
        {{}, true, false},
        {{"--no-fsync"}, true, false},
    };
    for (const Case& c : cases) {
        CLI::App app;
        SimOptions options;
        options.AddTo(app);
        std::vector<std::string> argv = c.arguments;
        std::reverse(argv.begin(), argv.end());  // CLI11 takes them last first
        app.parse(argv);
        EXPECT_EQ(options.SystemSettings("saves", c.throwAway).syncWrites, c.syncs)
            << c.arguments.size() << " " << c.throwAway;
    }
}

TEST(SimOptionsTest, AWriteThatDoesNotWaitForTheDiskIsStillWhole) {
    const std::string folder = ::testing::TempDir();
    HeadlessSystem system({.dataDirectory = folder, .syncWrites = false});
    System::Install(&system);
    const std::string path = folder + "/unsynced";
    EXPECT_TRUE(System::WriteFileAtomic(path, {1, 2, 3}));
    EXPECT_EQ(System::ReadFile(path), (std::vector<uint8_t>{1, 2, 3}));
    // No file with the added .tmp ending may be left beside the finished one.
    EXPECT_FALSE(System::FileExists(path + ".tmp"));
    System::DeleteFile(path);
    // The installed system is a local of this test, so it is uninstalled before it goes out of
    // scope.
    System::Install(nullptr);
}
}  // namespace

namespace {
TEST(TemporaryDirectoryTest, AnInMemoryFolderIsMadeAndGoesWithItsOwner) {
    // Kept outside the inner block, so that the folder can be looked for after its owner has been
    // destroyed.
    std::string path;
    {
        const std::optional<TemporaryDirectory> folder =
            TemporaryDirectory::CreateInMemory("plimbo-test-");
        ASSERT_TRUE(folder.has_value());
        path = folder->path();
        EXPECT_TRUE(System::DirectoryExists(path));
        EXPECT_NE(path.find("plimbo-test-"), std::string::npos) << path;
    }
    EXPECT_FALSE(System::DirectoryExists(path));
}
}  // namespace
