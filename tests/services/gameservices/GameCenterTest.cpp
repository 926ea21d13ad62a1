// The game-services flow through the recording fake: what reaches the leaderboard, in which
// order the callbacks run, and that a refused log-in changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/startstate.h"
#include "look/LogCapture.h"
#include "persistence/AppConfig.h"
#include "platform/headless/HeadlessGameServices.h"
#include "services/GameCenterController.h"

namespace {
using Player = HeadlessGameServices::Player;
constexpr const char* kBoard = "CgkIboard00000000A";

// A service that takes the player's log-in but loses every score.
class LosingReports : public HeadlessGameServices {
public:
    // The player is signed in from the start, so the button goes straight to its post and the
    // failure under test is the report's, not the log-in's.
    LosingReports() : HeadlessGameServices(Player::SignedIn) {}
    // Replaces the recording version without calling it, so a lost score adds nothing to what
    // Calls() returns; the test using it checks the callback count instead.
    void ReportScore(int64_t /*score*/, const std::string& /*board*/,
                     ResultCallback callback) override {
        callback(false);
    }
};

// The service is a local of the test body and is destroyed before TearDown runs, so nothing in
// TearDown may go through fake.
class GameCenterTest : public ::testing::Test {
protected:
    // Install comes before Initialize because Initialize drives the installed service's start-up
    // calls. Those are then taken and dropped, so a test's first Calls() starts with its own
    // actions.
    void Use(HeadlessGameServices& services) {
        GameServices::Install(&services);
        AppConfig::Set_GameCenter_LeaderboardID(std::string(kBoard));
        GameCenterController::Initialize();
        fake = &services;
        fake->TakeNewCalls();  // the client's start-up
    }
    void TearDown() override { StartState::Restore(); }
    // The calls since the last look, with the button's callback marked where it ran.
    std::vector<std::string> Calls() {
        Flush();
        // The exchange empties log as it returns it, so a second Calls() in a test compares just
        // what happened in between. The callbacks count is not reset.
        return std::exchange(log, {});
    }
    // Turns newly recorded calls into text: the name, its arguments after spaces, then the result
    // if there is one. A call "ReportProgress" with "CgkIach" and "100" that succeeded becomes
    // "ReportProgress CgkIach 100 -> true"; one without a result, such as "Activate", stays bare.
    void Flush() {
        for (const ServiceCall& c : fake->TakeNewCalls()) {
            std::string line = c.call;
            for (const std::string& a : c.arguments) {
                line += " " + a;
            }
            log.push_back(c.result ? line + " -> " + *c.result : line);
        }
    }
    // The fake's calls reach log only when flushed, so without the flush in here "callback" would
    // be listed ahead of the "Authenticate -> true" that led to it. The action captures this and
    // must not outlive the fixture.
    GameCenter_Abstract::Action Callback() {
        return [this] {
            Flush();  // what came before the callback stays before it
            log.push_back("callback");
            ++callbacks;
        };
    }

    // Must be set, by Use or by the test itself, before Calls() or the action from Callback()
    // runs, as both dereference it.
    HeadlessGameServices* fake = nullptr;
    std::vector<std::string> log;
    int callbacks = 0;
};

// Sets up by hand, since Use would throw away the very start-up calls checked here.
TEST_F(GameCenterTest, StartsTheClientWithItsDebugLogOff) {
    HeadlessGameServices services(Player::SignedIn);
    GameServices::Install(&services);
    GameCenterController::Initialize();
    fake = &services;
    EXPECT_EQ(Calls(), (std::vector<std::string>{"InitializeClient", "SetDebugLogEnabled false",
                                                 "Activate"}));
}

// The log-in at start was dismissed: game over posts nothing, and the leaderboard button then
// logs in, calls back at once, posts, and opens the board once the post is in.
TEST_F(GameCenterTest, SignedOutButtonLogsInCallsBackPostsThenOpensTheBoard) {
    HeadlessGameServices services(Player::SignedOut);
    Use(services);
    // Uses up the one log-in this player dismisses; the button's log-in below is then accepted.
    GameCenterController::LogIn(nullptr);
    GameCenterController::Post_HighScore(12.349f * 100.0f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Authenticate -> false"}));

    GameCenterController::LogIn_and_PostHighScore(12.349f * 100.0f, Callback());
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Authenticate -> true", "callback",
                                        std::string("ReportScore 1234 ") + kBoard + " -> true",
                                        "ShowLeaderboardUI"}));
}

// Here the callback waits for the post's success, whereas the signed-out path calls back right
// after the log-in, before the post.
TEST_F(GameCenterTest, SignedInButtonPostsAndCallsBackWithoutOpeningTheBoard) {
    HeadlessGameServices services(Player::SignedIn);
    Use(services);
    GameCenterController::LogIn_and_PostHighScore(12.349f * 100.0f, Callback());
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           std::string("ReportScore 1234 ") + kBoard + " -> true", "callback"}));
}

TEST_F(GameCenterTest, SignedInButtonWhosePostFailsDoesNotCallBack) {
    LosingReports services;
    Use(services);
    GameCenterController::LogIn_and_PostHighScore(5.0f, Callback());
    EXPECT_EQ(callbacks, 0);
}

TEST_F(GameCenterTest, RefusedLogInChangesNothing) {
    HeadlessGameServices services(Player::Refusing);
    Use(services);
    GameCenterController::Post_HighScore(250.0f);
    GameCenterController::LogIn_and_PostHighScore(250.0f, Callback());
    GameCenterController::Open_Leaderboard();
    GameCenterController::Open_Achievement();
    GameCenterController::UnlockAchievement("CgkIach", Callback());
    // Five requests give three log-in attempts: the button and the two screens each try one, while
    // the plain post and the unlock do nothing when signed out.
    EXPECT_EQ(Calls(), (std::vector<std::string>(3, "Authenticate -> false")));
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(services.IsAuthenticated());
}

TEST_F(GameCenterTest, ScreensOpenAfterALogInWhenSignedOut) {
    HeadlessGameServices services(Player::SignedOut);
    Use(services);
    services.Authenticate(nullptr);  // dismissed, as at start
    // Discards the dismissed log-in, so the list below holds one Authenticate: the achievements
    // screen logs in and the leaderboard finds the player already signed in.
    Calls();
    GameCenterController::Open_Achievement();
    GameCenterController::Open_Leaderboard();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Authenticate -> true", "ShowAchievementsUI",
                                                 "ShowLeaderboardUI"}));
}

TEST_F(GameCenterTest, UnlockingReportsFullProgressWhenSignedIn) {
    HeadlessGameServices services(Player::SignedIn);
    Use(services);
    GameCenterController::UnlockAchievement("CgkIach", Callback());
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"ReportProgress CgkIach 100 -> true", "callback"}));
}

TEST(LeaderboardScoreTest, FloatScoresAreTruncatedTowardZeroAndKeptInRange) {
    struct Case {
        float score;
        int64_t posted;
    };
    // Truncation differs from rounding down for negatives: -1.5 gives -1, not -2. Converting NaN
    // or a float beyond int64_t directly is undefined in C++, hence the cases for 0 and for the
    // clamped ends.
    const Case cases[] = {
        {12.349f * 100.0f, 1234},  // the game-over post: 1234.9 in float
        {12.349f, 12},
        {0.99f, 0},
        {-1.5f, -1},
        {std::nanf(""), 0},
        {1e30f, std::numeric_limits<int64_t>::max()},
        {-1e30f, std::numeric_limits<int64_t>::min()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int64_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameCenter_Abstract::ToLeaderboardScore(c.score), c.posted) << c.score;
    }
}

TEST(GameCenterControllerTest, CallsBeforeInitializeAreIgnored) {
    // The controller is static and may still be set up from an earlier test, so it is cleared to
    // get the state before Initialize.
    GameCenterController::_gamecenter.reset();
    LogCapture log;
    int calls = 0;
    GameCenterController::LogIn([&calls](bool) { ++calls; });
    GameCenterController::Post_HighScore(1.0f);
    // The log-in's callback is not run at all, not even with false, so a caller cannot wait on it;
    // the two ignored calls show up as two log lines.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.entries.size(), 2u);
}
}  // namespace
