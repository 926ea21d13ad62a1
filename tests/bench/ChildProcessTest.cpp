// The start-up benchmark trusts ChildProcess for the game's output, exit and peak memory; a
// program that hangs or fails must come back as a failure, never as a measurement.
#include "tools/bench/ChildProcess.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <thread>

namespace {
using namespace std::chrono_literals;

ChildRun Shell(const std::string& script, const ChildProcess::Environment& extra = {},
               std::chrono::milliseconds limit = 20s, const std::string& marker = "") {
    return ChildProcess::Run("/bin/sh", {"-c", script}, extra, limit, marker);
}

TEST(ChildProcess, ReadsStandardOutputAndErrorToTheEnd) {
    const ChildRun run = Shell("echo out; echo err >&2; echo last");
    EXPECT_TRUE(run.ok) << run.error;
    EXPECT_EQ(run.output, "out\nerr\nlast\n");
    EXPECT_GT(run.maxRssKiB, 0);
}

// The child's own peak is read while it runs: after the marker, before it exits.
TEST(ChildProcess, ReadsTheChildsPeakAtTheMarker) {
    const ChildRun marked = Shell("echo ready; sleep 0.2", {}, 20s, "ready");
    EXPECT_TRUE(marked.ok) << marked.error;
    EXPECT_GT(marked.markPeakKiB, 0);
    EXPECT_EQ(Shell("echo ready").markPeakKiB, 0);  // no marker asked for
}

TEST(ChildProcess, ExtraEnvironmentOverridesInherited) {
    setenv("PLIMBO_CHILD_TEST", "inherited", 1);
    const ChildRun run = Shell("echo \"$PLIMBO_CHILD_TEST $HOME_SET\"",
                               {{"PLIMBO_CHILD_TEST", "given"}, {"HOME_SET", "yes"}});
    unsetenv("PLIMBO_CHILD_TEST");
    EXPECT_EQ(run.output, "given yes\n");
}

TEST(ChildProcess, FailuresAreNotMeasurements) {
    struct Case {
        const char* script;
        const char* error;
    };
    for (const Case& c :
         {Case{"exit 3", "exited with status 3"}, Case{"kill -TERM $$", "killed by signal"}}) {
        const ChildRun run = Shell(c.script);
        EXPECT_FALSE(run.ok) << c.script;
        EXPECT_NE(run.error.find(c.error), std::string::npos) << run.error;
    }
    const ChildRun missing = ChildProcess::Run("/nonexistent/program", {}, {}, 20s);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("/nonexistent/program"), std::string::npos) << missing.error;
}

TEST(ChildProcess, KillsAProgramPastItsLimit) {
    const ChildRun run = Shell("echo started; exec sleep 30", {}, 300ms);
    EXPECT_FALSE(run.ok);
    EXPECT_NE(run.error.find("did not finish"), std::string::npos) << run.error;
    EXPECT_EQ(run.output, "started\n");
}
// The rest benchmark leaves the game running, reads its CPU time and times its exit.
TEST(ChildProcess, ABackgroundChildIsMeasuredAndStopped) {
    std::string error;
    const pid_t busy = ChildProcess::Start("/bin/sh", {"-c", "while :; do :; done"}, {}, error);
    ASSERT_GT(busy, 0) << error;
    // A loaded machine may give it its first 50 ms of a core late; it gets them.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (ChildProcess::CpuSeconds(busy) <= 0.05 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_GT(ChildProcess::CpuSeconds(busy), 0.05) << "it spins";
    EXPECT_TRUE(ChildProcess::Stop(busy, SIGTERM, 5s).has_value()) << "it ends on the signal";
    EXPECT_LT(ChildProcess::CpuSeconds(busy), 0.0) << "gone";

    const pid_t deaf = ChildProcess::Start("/bin/sh", {"-c", "trap '' TERM; sleep 30"}, {}, error);
    ASSERT_GT(deaf, 0) << error;
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(ChildProcess::Stop(deaf, SIGTERM, 200ms).has_value()) << "killed, not timed";

    EXPECT_EQ(ChildProcess::Start("/no/such/program", {}, {}, error), 0);
    EXPECT_NE(error.find("/no/such/program"), std::string::npos) << error;
}
}  // namespace
