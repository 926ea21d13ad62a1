// The online game services against a fake network: one registration whose token survives
// restarts (and a damaged token file), tickets fetched ahead, each game posted once with its
// replay, failed posts kept and sent again after a growing pause, and the local board always.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "look/LogCapture.h"
#include "platform/sdl/LocalGameServices.h"
#include "platform/sdl/OnlineGameServices.h"
#include "platform/sdl/PendingRuns.h"
#include "platform/sdl/ServicePlayerFile.h"
#include "services/online/FakeHttpClient.h"

namespace {
const std::string kUrl = "http://127.0.0.1:8090";
const std::string kPlayer = R"({"player":"p7","token":"tok-123","name":"Brave Ball"})";
// The seed is 2^64 - 1, which fits neither a signed 64-bit integer nor a double exactly, so a
// reader that goes through either type changes it. The expiry is far enough ahead not to matter.
const std::string kTicket =
    R"({"ticket":"t1","seed":18446744073709551615,"expires":"2999-01-01T00:00:00Z"})";

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The online services wrap the local ones and take their network, clock and replay from the
// fixture. Time moves only when a test changes now, and answers arrive only when a test gives them
// and then polls.
class OnlineGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes the chosen name over the X's, so the pattern has to be a writable
        // array. The slash added below matters because file names are appended to the folder as
        // they are.
        char pattern[] = "/tmp/plimbo-online-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory = std::string(pattern) + "/";
        Launch();
    }
    void TearDown() override {
        // The online services were given a reference to the local ones, so they go first. The
        // folder is removed once neither object can still write to it.
        online.reset();
        local.reset();
        std::filesystem::remove_all(directory);
    }
    // A launch of the game on the same data folder.
    void Launch() {
        // The old online object must be gone before the local one it refers to is replaced. The
        // fake network is not reset, so requests from an earlier launch stay in its queue until a
        // test answers or clears them.
        online.reset();
        local = std::make_unique<LocalGameServices>(directory);
        online = std::make_unique<OnlineGameServices>(
            *local, http, kUrl, directory, SystemLanguage::English, [this] { return now; });
        online->SetReplayProvider([this] { return replay; });
    }
    // Registered, and the first game's ticket at hand.
    void Start() {
        // Each round is an answer followed by a poll. Polling the registration's answer sends the
        // ticket request, and polling that one's answer stores ticket t1. Nothing is left waiting
        // afterwards.
        online->Authenticate(nullptr);
        http.Answer(201, kPlayer);
        online->Poll();
        http.Answer(201, kTicket);
        online->Poll();
    }
    // A game with a ticket, to its game over.
    void PlayAGame(int64_t score) {
        // Claiming a ticket requests the next one at once. That request is answered here first, so
        // the run posted by ReportScore() is not queued behind it. Answer() takes the oldest
        // request, so the queue must be empty on entry.
        ASSERT_TRUE(online->ClaimTicket());
        http.Answer(201, R"({"ticket":"t)" + std::to_string(++tickets) +
                             R"(","seed":5,"expires":"2999-01-01T00:00:00Z"})");
        online->Poll();
        online->ReportScore(score, "board", nullptr);
    }

    std::string directory;
    FakeHttpClient http;
    double now = 1000.0;
    // The number of the last ticket handed out. Start() gives t1, so the first PlayAGame() plays
    // with t1 and receives t2.
    int tickets = 1;
    // What the replay provider returns at the moment it is asked. Resetting it stands for a game
    // that has no replay.
    std::optional<std::vector<uint8_t>> replay = Bytes("REPLAY");
    std::unique_ptr<LocalGameServices> local;
    std::unique_ptr<OnlineGameServices> online;
};

TEST_F(OnlineGameServicesTest, RegistersOnceAndKeepsTheTokenForTheNextLaunch) {
    online->Authenticate(nullptr);
    ASSERT_EQ(http.waiting.size(), 1u);
    const HttpRequest registration = http.Answer(201, kPlayer);
    EXPECT_EQ(registration.method, "POST");
    EXPECT_EQ(registration.url, kUrl + "/v1/players");
    EXPECT_FALSE(online->player());  // the answer waits for the loop
    online->Poll();
    ASSERT_TRUE(online->player());
    EXPECT_EQ(online->player()->token, "tok-123");
    ASSERT_EQ(http.waiting.size(), 1u);
    EXPECT_EQ(http.Next().url, kUrl + "/v1/tickets");
    EXPECT_EQ(FakeHttpClient::Header(http.Next(), "Authorization"), "Bearer tok-123");

    // Drops the first launch's ticket request, which would otherwise be counted together with
    // those of the second launch.
    http.waiting.clear();
    Launch();
    online->Authenticate(nullptr);
    ASSERT_EQ(http.waiting.size(), 1u);
    EXPECT_EQ(http.Next().url, kUrl + "/v1/tickets");  // no second registration
}

TEST_F(OnlineGameServicesTest, AFailedRegistrationIsTriedAgainAfterAPause) {
    online->Authenticate(nullptr);
    http.Answer(0);
    online->Poll();
    EXPECT_TRUE(http.waiting.empty());
    // Half a second short of the pause nothing may go out. One more second puts the clock half a
    // second past it, and the next poll registers again.
    now += PendingRuns::PauseAfter(1) - 0.5;
    online->Poll();
    EXPECT_TRUE(http.waiting.empty());
    now += 1.0;
    online->Poll();
    ASSERT_EQ(http.waiting.size(), 1u);
    EXPECT_EQ(http.Next().url, kUrl + "/v1/players");
}

TEST_F(OnlineGameServicesTest, ADamagedTokenFileIsSetAsideAndThePlayerRegistersAnew) {
    // Each text breaks one rule: empty, not JSON, cut off, unknown version, no token, a path in
    // the player id, a line break in the token, an empty token, one byte over the size limit. The
    // id becomes part of a URL and the token part of a header, so their characters matter as much
    // as the JSON.
    const std::string damaged[] = {
        "",
        "not json",
        R"({"version":1,"player":"p7","token":"tok-123")",  // cut off
        R"({"version":2,"player":"p7","token":"tok-123","name":""})",
        R"({"version":1,"player":"p7","name":""})",
        R"({"version":1,"player":"../p7","token":"tok-123","name":""})",
        R"({"version":1,"player":"p7","token":"tok 123\r\nX-Evil: 1","name":""})",
        R"({"version":1,"player":"p7","token":"","name":""})",
        std::string(ServicePlayerFile::kMaxBytes + 1, ' '),
    };
    for (const std::string& text : damaged) {
        const std::string path = directory + ServicePlayerFile::kFileName;
        // Removes the copy set aside in the previous round, so that finding one below proves this
        // round made it.
        std::filesystem::remove(path + ".damaged");
        std::ofstream(path, std::ios::binary) << text;
        http.waiting.clear();
        // The capture starts before the launch because the player file is already read there:
        // player() is checked before Authenticate() is called.
        LogCapture log;
        Launch();
        EXPECT_FALSE(online->player()) << text;
        EXPECT_TRUE(std::filesystem::exists(path + ".damaged")) << text;
        online->Authenticate(nullptr);
        ASSERT_EQ(http.waiting.size(), 1u) << text;
        EXPECT_EQ(http.Next().url, kUrl + "/v1/players") << text;
        http.Answer(201, kPlayer);
        online->Poll();
        // Read back through a separate ServicePlayerFile, so this checks what is on disk and not
        // what the services hold in memory.
        EXPECT_EQ(ServicePlayerFile(path).Load(), (ServicePlayer{"p7", "tok-123", "Brave Ball"}))
            << text;
        EXPECT_FALSE(log.entries.empty()) << text;
    }
}

TEST_F(OnlineGameServicesTest, AnUnusableRegistrationAnswerKeepsNoPlayer) {
    // A good body under an error status, a broken document, a slash in the id, a space in the
    // token, and an array where an object belongs.
    const std::pair<int, std::string> answers[] = {
        {500, kPlayer},
        {201, "{"},
        {201, R"({"player":"p/7","token":"tok","name":"x"})"},
        {201, R"({"player":"p7","token":"a b","name":"x"})"},
        {201, R"(["p7","tok"])"},
    };
    for (const auto& [status, body] : answers) {
        // A new launch per case, so the retry pause left by one failure does not hold back the
        // next registration.
        Launch();
        online->Authenticate(nullptr);
        http.Answer(status, body);
        online->Poll();
        EXPECT_FALSE(online->player()) << body;
        EXPECT_FALSE(std::filesystem::exists(directory + ServicePlayerFile::kFileName)) << body;
        http.waiting.clear();
    }
}

TEST_F(OnlineGameServicesTest, TheNextGamesTicketIsFetchedAheadAndUsedOnce) {
    Start();
    ASSERT_TRUE(online->nextTicket());
    EXPECT_EQ(online->nextTicket()->seed, 18446744073709551615ull);  // all 64 bits
    const auto ticket = online->ClaimTicket();
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->ticket, "t1");
    ASSERT_EQ(http.waiting.size(), 1u);  // the next one at once
    EXPECT_EQ(http.Next().url, kUrl + "/v1/tickets");
    EXPECT_FALSE(online->ClaimTicket());  // not yet here: that game is an offline one
}

// Expiry is judged when the ticket is claimed, not when it arrives. nextTicket() still shows the
// old one, ClaimTicket() refuses it, and the refusal sends a request for a fresh one.
TEST_F(OnlineGameServicesTest, AnExpiredTicketIsNotPlayed) {
    online->Authenticate(nullptr);
    http.Answer(201, kPlayer);
    online->Poll();
    http.Answer(201, R"({"ticket":"old","seed":"42","expires":"2001-01-01T00:00:00Z"})");
    online->Poll();
    ASSERT_TRUE(online->nextTicket());
    EXPECT_EQ(online->nextTicket()->seed, 42u);  // a seed written as a string
    EXPECT_FALSE(online->ClaimTicket());
    ASSERT_EQ(http.waiting.size(), 1u);
    EXPECT_EQ(http.Next().url, kUrl + "/v1/tickets");
}

TEST_F(OnlineGameServicesTest, AGameOverPostsTheReplayWithItsTicketAndKeepsTheLocalScore) {
    Start();
    bool answered = false;
    ASSERT_TRUE(online->ClaimTicket());
    // The claim above queued a request for the next ticket. It is answered first so that the run's
    // post is the one request waiting afterwards.
    http.Answer(201, R"({"ticket":"t2","seed":5,"expires":"2999-01-01T00:00:00Z"})");
    online->Poll();
    online->ReportScore(1234, "board", [&](bool success) { answered = success; });
    EXPECT_TRUE(answered);  // at once, from the local board
    ASSERT_EQ(local->leaderboard().entries().size(), 1u);
    ASSERT_EQ(http.waiting.size(), 1u);
    const HttpRequest post = http.Answer(202, R"({"run":"r9","status":"queued"})");
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.url, kUrl + "/v1/runs");
    EXPECT_EQ(FakeHttpClient::Header(post, "Plimbo-Ticket"), "t1");
    EXPECT_EQ(FakeHttpClient::Header(post, "Content-Type"), "application/octet-stream");
    EXPECT_EQ(post.body, Bytes("REPLAY"));
    online->Poll();
    // Once the service has accepted the run, it moves from the unsent runs to those being checked,
    // under the id the service gave it.
    ASSERT_EQ(online->checking().size(), 1u);
    EXPECT_EQ(online->checking()[0].run, "r9");
    EXPECT_TRUE(online->pending().empty());

    // The game-over screen's own post of the same game goes to the local board only.
    online->ReportScore(12, "board", nullptr);
    // Ticket t2 is at hand, but no ClaimTicket() has started a game with it, so this report has
    // nothing to post with.
    EXPECT_TRUE(http.waiting.empty());
}

TEST_F(OnlineGameServicesTest, AGameWithoutTicketOrReplayStaysLocal) {
    online->Authenticate(nullptr);
    http.Answer(0);  // offline: no player, no ticket
    online->Poll();
    EXPECT_FALSE(online->ClaimTicket());
    online->ReportScore(500, "board", nullptr);
    EXPECT_TRUE(http.waiting.empty());
    EXPECT_EQ(local->leaderboard().entries().size(), 1u);

    // The same folder is used again: the 500 stays on the local board and the 700 makes it two.
    // The new launch also leaves behind the pause of the failed registration.
    Launch();
    Start();
    replay.reset();  // the game has no replay to give
    PlayAGame(700);
    EXPECT_TRUE(http.waiting.empty());
    EXPECT_EQ(local->leaderboard().entries().size(), 2u);
}

TEST_F(OnlineGameServicesTest, AFailedPostIsSentAgainAfterAGrowingPauseAndSurvivesARestart) {
    Start();
    PlayAGame(100);
    // No answer at all. The run stays in the unsent list, and the first pause starts.
    http.Answer(0);
    online->Poll();
    EXPECT_EQ(online->pending().runs().size(), 1u);
    now += PendingRuns::PauseAfter(1) - 0.5;
    online->Poll();
    EXPECT_TRUE(http.waiting.empty());
    now += 1.0;
    online->Poll();
    ASSERT_EQ(http.waiting.size(), 1u);
    // A 503 counts as a failure to retry, like silence. It is the second in a row, so the pause
    // doubles.
    http.Answer(503);
    online->Poll();
    EXPECT_DOUBLE_EQ(online->pending().nextTry(), now + PendingRuns::PauseAfter(2));
    EXPECT_DOUBLE_EQ(PendingRuns::PauseAfter(2), 2 * PendingRuns::PauseAfter(1));

    Launch();  // the run is in the data folder
    ASSERT_EQ(online->pending().runs().size(), 1u);
    // The ticket, the replay and the score all have to survive the restart, because the post is
    // rebuilt from them.
    EXPECT_EQ(online->pending().runs()[0], (PendingRun{"t1", Bytes("REPLAY"), 100}));
    online->Authenticate(nullptr);
    online->Poll();
    ASSERT_EQ(http.waiting.size(), 2u);  // the ticket, and the run at once
    // Answers are given in the order of the requests, so the ticket's comes first and the run's
    // second.
    http.Answer(201, kTicket);
    const HttpRequest post = http.Answer(202, R"({"run":"r1","status":"queued"})");
    EXPECT_EQ(FakeHttpClient::Header(post, "Plimbo-Ticket"), "t1");
    online->Poll();
    EXPECT_TRUE(online->pending().empty());
    // The last run taken off the list also removes its file, so a later launch finds nothing to
    // send.
    EXPECT_FALSE(std::filesystem::exists(directory + PendingRuns::kFileName));
}

TEST_F(OnlineGameServicesTest, AtMostTheLastTwentyPostsAreKept) {
    Start();
    // Scores 0 to 24 are played and each post fails. Twenty runs are kept and the oldest are
    // dropped first, so 0 to 4 go and the list runs from 5 to 24.
    for (int game = 0; game < 25; ++game) {
        PlayAGame(game);
        // A new game sends the oldest kept run, not necessarily its own. Failing it here empties
        // the queue, which the next PlayAGame() relies on.
        if (!http.waiting.empty() && http.Next().url == kUrl + "/v1/runs") {
            http.Answer(0);
            online->Poll();
        }
    }
    ASSERT_EQ(online->pending().runs().size(), PendingRuns::kKept);
    EXPECT_EQ(online->pending().runs().front().score, 5);
    EXPECT_EQ(online->pending().runs().back().score, 24);
    // The doubling stops at a ceiling, so even thirty failures in a row give a bounded wait.
    EXPECT_EQ(PendingRuns::PauseAfter(30), PendingRuns::kLongestPause);
}

TEST_F(OnlineGameServicesTest, ARefusedPostIsDroppedAndTheNextGoesOut) {
    Start();
    PlayAGame(100);
    http.Answer(0);
    online->Poll();
    PlayAGame(200);  // a new run goes out at once, the oldest first
    ASSERT_EQ(http.waiting.size(), 1u);
    LogCapture log;
    // A 409 is final: the run is dropped instead of retried. The same poll sends the next run
    // without a pause.
    const HttpRequest first = http.Answer(409, R"({"error":"ticket used"})");
    EXPECT_EQ(FakeHttpClient::Header(first, "Plimbo-Ticket"), "t1");
    online->Poll();
    ASSERT_EQ(http.waiting.size(), 1u);
    EXPECT_EQ(FakeHttpClient::Header(http.Next(), "Plimbo-Ticket"), "t2");
    ASSERT_EQ(log.entries.size(), 1u);
    // The log line carries the service's own reason, so a dropped run can be explained later.
    EXPECT_NE(log.entries[0].second.find("ticket used"), std::string::npos);
    EXPECT_EQ(log.entries[0].second.find("tok-123"), std::string::npos);  // never the token
}

TEST_F(OnlineGameServicesTest, AForgottenTokenRegistersAnew) {
    Start();
    ASSERT_TRUE(online->ClaimTicket());
    // This answers the request for the next ticket. A 401 there drops the player, sets the file
    // aside and registers again, all within one poll.
    http.Answer(401, R"({"error":"bad token"})");
    online->Poll();
    EXPECT_FALSE(online->player());
    ASSERT_EQ(http.waiting.size(), 1u);
    EXPECT_EQ(http.Next().url, kUrl + "/v1/players");
    EXPECT_TRUE(std::filesystem::exists(directory + ServicePlayerFile::kFileName + ".damaged"));
}

TEST_F(OnlineGameServicesTest, TheBoardShowsTheTopThePlayersPlaceAndTheRunsBeingChecked) {
    Start();
    PlayAGame(4321);
    http.Answer(202, R"({"run":"r5","status":"queued"})");
    online->Poll();
    online->ShowLeaderboardUI();
    ServiceOverlay& screen = local->overlay();
    ASSERT_TRUE(screen.IsOpen());
    EXPECT_EQ(screen.emptyText(), "Loading…");
    // The top of the board, the places around the player, and the state of run r5, in that order.
    // The answers below depend on it.
    ASSERT_EQ(http.waiting.size(), 3u);
    // One score comes as a number and one as a string, and both are accepted. The digits are cut,
    // not rounded: 88.126 shows as 88.12.
    EXPECT_EQ(http.Answer(200, R"({"entries":[
        {"rank":1,"player":"a","name":"Ace","score":99.5,"at":"x","run":"ra"},
        {"rank":2,"player":"b","name":"B\u200Bee","score":"88.126","at":"x","run":"rb"}],
        "next":null})")
                  .url,
              kUrl + "/v1/leaderboards/all?limit=10");
    EXPECT_EQ(http.Answer(200, R"({"entries":[
        {"rank":40,"player":"z","name":"Zed","score":12,"at":"x","run":"rz"},
        {"rank":41,"player":"p7","name":"Brave Ball","score":11.5,"at":"x","run":"r1"}]})")
                  .url,
              kUrl + "/v1/leaderboards/all/around/p7?n=2");
    EXPECT_EQ(http.Answer(200, R"({"run":"r5","status":"queued"})").url, kUrl + "/v1/runs/r5");
    online->Poll();
    const auto& rows = screen.rows();
    // Two rows from the top, a "…" row for the gap between places 2 and 40, two rows around the
    // player, and the run still being checked.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].entry, "99.50");
    EXPECT_EQ(rows[0].note, "Ace");
    EXPECT_EQ(rows[0].run, "ra");
    EXPECT_EQ(rows[1].entry, "88.12");
    EXPECT_EQ(rows[1].note, "Bee");  // the invisible space dropped
    EXPECT_EQ(rows[2].entry, "…");
    EXPECT_EQ(rows[3].rank, "40.");
    EXPECT_TRUE(rows[4].mine);
    EXPECT_EQ(rows[4].run, "r1");
    // This row has no score from the service yet. It shows the reported 4321 as hundredths, 43.21.
    EXPECT_EQ(rows[5].entry, "43.21");
    EXPECT_EQ(rows[5].note, "being checked");
    EXPECT_TRUE(screen.status().empty());

    screen.ChooseTab(1);  // today's board
    ASSERT_EQ(http.waiting.size(), 3u);
    EXPECT_EQ(http.Next().url, kUrl + "/v1/leaderboards/day?limit=10");
    // Neither board request gets an answer, so the screen falls back to the local board and says
    // so. The run's own answer still counts: "verified" takes it off the list being checked.
    http.Answer(0);
    http.Answer(0);
    http.Answer(200, R"({"run":"r5","status":"verified"})");
    online->Poll();
    EXPECT_EQ(screen.status(), "Offline: the scores of this device");
    ASSERT_EQ(screen.rows().size(), 1u);  // this device's board
    EXPECT_EQ(screen.rows()[0].entry, "43.21");
    EXPECT_TRUE(online->checking().empty());
}

TEST_F(OnlineGameServicesTest, ALateAnswerForAnotherBoardIsIgnored) {
    Start();
    online->ShowLeaderboardUI();
    local->overlay().ChooseTab(2);
    // Two requests for the first board and two for the one just chosen. No run is being checked,
    // so neither board adds a third.
    ASSERT_EQ(http.waiting.size(), 4u);
    // These belong to the board already left. They are delivered like the others, but the row
    // "Old" must not appear, and the screen keeps waiting for its own answers.
    http.Answer(200, R"({"entries":[{"rank":1,"player":"a","name":"Old","score":1,"run":"r"}]})");
    http.Answer(200, R"({"entries":[]})");
    online->Poll();
    EXPECT_EQ(local->overlay().emptyText(), "Loading…");
    EXPECT_EQ(http.Next().url, kUrl + "/v1/leaderboards/week?limit=10");
    http.Answer(200, R"({"entries":[]})");
    // A 404 here means the player has no place on this board. It is not a network failure, so the
    // status line stays empty and no local board is shown.
    http.Answer(404, R"({"error":"no score"})");  // no place on this board yet
    online->Poll();
    EXPECT_TRUE(local->overlay().rows().empty());
    EXPECT_EQ(local->overlay().emptyText(), "No scores yet");
    EXPECT_TRUE(local->overlay().status().empty());
}
}  // namespace
