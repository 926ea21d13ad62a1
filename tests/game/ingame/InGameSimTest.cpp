// End to end through the real plimbo-sim: the game scripts of the simulator's script folder
// must print their expected lines (on the fields each expected line gives), a game closed in
// the middle of a travel comes back under the pause pop-up and continues exactly as it was
// saved once RESUME is pressed, the camera fits the screen, and the autoplay bot plays
// reproducibly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/SimRunner.h"

namespace {
using namespace sim_runner;

SimRun RunScript(const std::string& name, const std::string& extra = {}) {
    return RunSim("--seed 1 --script " + Quote(Script(name + ".sim")) + " " + extra);
}

class GameScriptTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GameScriptTest, PrintsTheExpectedLines) {
    const SimRun run = RunScript(GetParam());
    EXPECT_EQ(run.exitCode, 0);
    ExpectMatches(run, ExpectedLines(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Game, GameScriptTest,
                         ::testing::Values("new_game", "first_boss", "tap_band", "game_over",
                                           "autoplay_taps"));

// The chain as saved, whether or not it was shown yet: a continued game shows every chain.
json Saved(json chain) {
    chain.erase("visible");
    return chain;
}

TEST(ContinueTest, ASecondRunResumesTheTravelInProgressAsSaved) {
    const std::string dataDir =
        " --data-dir " + Quote(ReturningPlayerDirectory("continue").string());
    const SimRun first = RunScript("continue_a", dataDir);
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(first.lines.size(), 1u);
    const json& saved = first.values[0];
    ASSERT_EQ(saved["moveState"], "ON_MOVE");
    ASSERT_GE(saved["level"], 8);

    const SimRun second = RunScript("continue_b", dataDir);
    ASSERT_EQ(second.exitCode, 0);
    ASSERT_EQ(second.lines.size(), 3u);
    const json& resumed = second.values[0];
    EXPECT_EQ(resumed["state"], "ON_PLAY");
    EXPECT_EQ(resumed["popup"], "pause");
    for (const char* field : {"level", "score", "best", "moveState", "createCount", "camera"}) {
        EXPECT_EQ(resumed[field], saved[field]) << field;
    }
    // Spawn warnings are not part of a snapshot.
    EXPECT_EQ(resumed["stage"]["scale"], saved["stage"]["scale"]);
    EXPECT_EQ(Saved(resumed["player"]), Saved(saved["player"]));
    ASSERT_EQ(resumed["enemies"].size(), saved["enemies"].size());
    for (size_t i = 0; i < saved["enemies"].size(); ++i) {
        EXPECT_EQ(Saved(resumed["enemies"][i]), Saved(saved["enemies"][i])) << "enemy " << i;
        EXPECT_EQ(resumed["enemies"][i]["visible"], true);
    }
    // Under the pause pop-up nothing moves until RESUME.
    const json& waiting = second.values[1];
    EXPECT_EQ(waiting["popup"], "pause");
    EXPECT_EQ(waiting["timeScale"], 0.0);
    EXPECT_EQ(Saved(waiting["player"]), Saved(saved["player"]));
    const json& later = second.values[2];
    EXPECT_EQ(later["popup"], nullptr);
    EXPECT_EQ(later["player"]["dir"], saved["player"]["dir"]);
    EXPECT_GT(later["player"]["moveDistance"].get<float>(),
              saved["player"]["moveDistance"].get<float>());
}

struct ScreenCase {
    const char* screen;
    float orthoSize;
};

// The visible width is the stage width on screens at least 1.5 times as tall as wide; wider
// screens see 1.5 times the stage width in height.
TEST(CameraFitTest, TheZoomFollowsTheScreenShape) {
    const ScreenCase cases[] = {{"1080x1920", 21.333334f}, {"1536x2048", 18.0f}};
    const fs::path script = ScratchDirectory("screens") / "dump.sim";
    std::ofstream(script) << "frames 1\ndump\n";
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.screen);
        const SimRun run =
            RunSim("--screen " + std::string(c.screen) + " --script " + Quote(script.string()));
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_EQ(run.values[0]["camera"]["width"].get<float>(), 24.0f);
        EXPECT_EQ(run.values[0]["camera"]["orthoSize"].get<float>(), c.orthoSize);
    }
}

// The game's fields of a dump: what its seed, frames and taps decide.
json Field(const json& line) {
    json field;
    for (const char* name : {"frame", "level", "score", "state", "createCount", "player", "enemies",
                             "camera", "stateHash"}) {
        field[name] = line[name];
    }
    return field;
}

json FirstGame(const std::string& options) {
    const SimRun run = RunSim(options + " --script " + Quote(Script("first_game.sim")));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.lines.size(), 1u);
    return run.lines.empty() ? json() : Field(run.values[0]);
}

TEST(GameSeedOptionTest, TheFirstGameIsItsSeedWhateverTheLaunchSeed) {
    const json given = FirstGame("--seed 1 --game-seed 9");
    EXPECT_EQ(FirstGame("--seed 2 --game-seed 9"), given);
    EXPECT_NE(FirstGame("--seed 1 --game-seed 10"), given);
    // Without the option a launch's first game plays with the launch seed.
    EXPECT_EQ(FirstGame("--seed 1"), FirstGame("--seed 5 --game-seed 1"));
}

TEST(AutoplayTest, ASeededBotPlaysTheSameGamesTwice) {
    const SimRun first = RunSim("--seed 7 --autoplay 120");
    const SimRun second = RunSim("--seed 7 --autoplay 120");
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(first.lines.size(), 1u);
    ASSERT_EQ(second.lines.size(), 1u);
    json a = first.values[0];
    json b = second.values[0];
    // The first-run tutorial and the requests hold the game while they are open.
    EXPECT_LE(a["fixedSteps"], 7200);
    EXPECT_GE(a["fixedSteps"], 6000);
    EXPECT_GE(a["games"], 1);
    EXPECT_GE(a["highestLevel"], 4);
    EXPECT_TRUE(a["wallTime"].is_number());
    a.erase("wallTime");
    b.erase("wallTime");
    EXPECT_EQ(a, b);
}

}  // namespace

// The names of the service calls in a dump line, with ReportScore's posted value.
std::vector<std::string> ServiceCalls(const json& line) {
    std::vector<std::string> calls;
    for (const json& call : line["services"]) {
        std::string text = call["call"].get<std::string>();
        if (text == "ReportScore") {
            text += " " + call["args"][0].get<std::string>();
        }
        calls.push_back(text);
    }
    return calls;
}

TEST(LeaderboardButtonTest, ASignedOutPlayerLogsInThenPostsTheScoreInHundredths) {
    const SimRun run = RunScript("leaderboard_button", "--services out");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.values[0]["score"], 2.5);
    // Nothing was posted at game over: the player had dismissed the log-in at start.
    EXPECT_EQ(ServiceCalls(run.values[1]), std::vector<std::string>{});
    EXPECT_EQ(ServiceCalls(run.values[2]),
              (std::vector<std::string>{"Authenticate", "ReportScore 250", "ShowLeaderboardUI"}));
}
