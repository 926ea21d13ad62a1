// The desktop's local leaderboard: the best scores survive restarts, a damaged file is an
// empty board with one log line, and what the game posts shows in hundredths.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "look/LogCapture.h"
#include "platform/sdl/LocalGameServices.h"
#include "platform/sdl/LocalLeaderboard.h"
#include "platform/sdl/StandInText.h"
#include "platform/system.h"
#include "services/GameCenterController.h"

namespace {
class LocalLeaderboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/plimbo-board-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // The closing slash matters: file names are simply appended to this string, here and in
        // the tests.
        directory = std::string(pattern) + "/";
        path = directory + LocalLeaderboard::kFileName;
    }
    void TearDown() override { std::filesystem::remove_all(directory); }
    // Binary mode keeps the bytes as given, zero bytes included. The temporary stream closes at
    // the end of the statement, so the file is complete before a board reads it.
    void WriteFile(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    std::string directory;
    std::string path;
};

TEST_F(LocalLeaderboardTest, KeepsTheTenBestAcrossRuns) {
    {
        LocalLeaderboard board(path);
        // Twelve scores in mixed order. Each is among the ten best when it is reported: 600 pushes
        // out 100 and 400 pushes out 200, which leaves 300 as the last.
        for (int64_t score : {500, 100, 1200, 300, 900, 700, 1100, 200, 800, 1000, 600, 400}) {
            ASSERT_TRUE(board.Report(score, "2024-05-0" + std::to_string(score % 9 + 1)));
        }
    }
    // A second object on the same path, so what it holds can only come from the file.
    const LocalLeaderboard reopened(path);
    ASSERT_EQ(reopened.entries().size(), LocalLeaderboard::kKept);
    // The date is made from the score, which shows that the two stay together: 1200 % 9 + 1 = 4.
    EXPECT_EQ(reopened.entries().front(), (LeaderboardEntry{1200, "2024-05-04"}));
    EXPECT_EQ(reopened.entries().back().score, 300);
}

// Ties keep the order of reporting, so a new score has to beat an old one to stand above it.
TEST_F(LocalLeaderboardTest, AnEqualScoreGoesBelowTheEarlierOne) {
    LocalLeaderboard board(path);
    board.Report(700, "2024-01-01");
    board.Report(700, "2024-02-02");
    EXPECT_EQ(board.entries()[0].date, "2024-01-01");
    EXPECT_EQ(board.entries()[1].date, "2024-02-02");
}

TEST_F(LocalLeaderboardTest, ADamagedFileIsAnEmptyBoardLoggedOnceThenReplaced) {
    // One bad line voids the whole board, even if a good entry follows. The fingerprint must be 16
    // lowercase hex digits, stand ahead of the entries and belong to version 2. The score of
    // twenty nines does not fit int64_t. The last text is given its length of 38, as it would
    // otherwise end at the zero byte.
    const std::string damaged[] = {
        "",
        "PLIMBO leaderboard 1\n1234 2024-05-0",     // cut off mid-write by another program
        "PLIMBO leaderboard 3\n1234 2024-05-01\n",  // a version this build does not know
        "PLIMBO leaderboard 2\nposted 12ab\n1234 2024-05-01\n",
        "PLIMBO leaderboard 2\nposted 9C3E1F0A5B7D2E48\n1234 2024-05-01\n",
        "PLIMBO leaderboard 2\n1234 2024-05-01\nposted 9c3e1f0a5b7d2e48\n",
        "PLIMBO leaderboard 1\nposted 9c3e1f0a5b7d2e48\n1234 2024-05-01\n",
        "PLIMBO leaderboard 1\n12x4 2024-05-01\n",
        "PLIMBO leaderboard 1\n1234 2024/05/01\n",
        "PLIMBO leaderboard 1\n99999999999999999999 2024-05-01\n",
        "PLIMBO leaderboard 1\n 2024-05-01\n",
        std::string("PLIMBO leaderboard 1\n1234\0 2024-05-01\n", 38),
    };
    for (const std::string& text : damaged) {
        WriteFile(text);
        LogCapture log;
        LocalLeaderboard board(path);
        EXPECT_TRUE(board.entries().empty()) << text;
        EXPECT_EQ(log.entries.size(), 1u) << text;
        // Replaces the damaged text while the first board is still alive, so Report itself writes
        // the file. A new reader then finds just this entry.
        board.Report(42, "2024-05-01");
        EXPECT_EQ(LocalLeaderboard(path).entries().size(), 1u) << text;
    }
}

// The lines run upward from 0 to 11, the reverse of the board's order. Parse sorts first and trims
// afterwards, so 11 to 2 remain and the two lowest go; trimming first would lose the best ones.
TEST_F(LocalLeaderboardTest, AHandEditedBoardIsSortedAndTrimmed) {
    std::string text = "PLIMBO leaderboard 1\n";
    for (int i = 0; i < 12; ++i) {
        text += std::to_string(i) + " 2024-05-01\n";
    }
    const auto parsed = LocalLeaderboard::Parse(text);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->entries.size(), LocalLeaderboard::kKept);
    EXPECT_EQ(parsed->entries.front().score, 11);
    EXPECT_EQ(parsed->entries.back().score, 2);
    // A version 1 text has no fingerprint line, which is reported as absent and not as zero.
    EXPECT_FALSE(parsed->posted);
}

TEST_F(LocalLeaderboardTest, TheFingerprintOfThePostedGameSurvivesTheFile) {
    const LocalLeaderboard::Board board{{{1234, "2024-05-01"}, {987, "2024-04-30"}},
                                        0x9c3e1f0a5b7d2e48u};
    // The exact text is compared because existing files depend on it: a board with a fingerprint
    // is written as version 2, with the fingerprint ahead of the entries.
    const std::string text = LocalLeaderboard::Format(board);
    EXPECT_EQ(text,
              "PLIMBO leaderboard 2\nposted 9c3e1f0a5b7d2e48\n1234 2024-05-01\n987 2024-04-30\n");
    const auto parsed = LocalLeaderboard::Parse(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->entries, board.entries);
    EXPECT_EQ(parsed->posted, board.posted);
}

// A game closed on its game-over screen continues from its unchanged snapshot at the next
// launch, ends again and is posted again: still one entry. A new snapshot is a new game.
TEST_F(LocalLeaderboardTest, AGamePostedAgainFromTheSameSnapshotIsOneEntry) {
    const std::string snapshot = directory + "p";
    std::ofstream(snapshot, std::ios::binary) << "the fatal move's start";
    // Builds new services for each post, so only the board file and the snapshot file carry over
    // from one to the next. Returns the number of entries afterwards.
    const auto post = [this, &snapshot](int64_t score) {
        LocalGameServices services(directory, snapshot);  // a launch of its own
        services.ReportScore(score, "", nullptr);
        return services.leaderboard().entries().size();
    };
    EXPECT_EQ(post(250), 1u);
    EXPECT_EQ(post(250), 1u);
    EXPECT_EQ(post(310), 1u);  // the continued game ended otherwise: the same game all the same
    std::ofstream(snapshot, std::ios::binary) << "another game's move";
    EXPECT_EQ(post(180), 2u);
    std::filesystem::remove(snapshot);  // no snapshot: nothing tells the games apart
    // Without a snapshot even two equal scores on the same day stay separate entries.
    EXPECT_EQ(post(120), 3u);
    EXPECT_EQ(post(120), 4u);
    // The first post of a game stands: the 310 posted later from the same snapshot did not replace
    // the 250, although it was higher.
    EXPECT_EQ(LocalLeaderboard(path).entries().front(),
              (LeaderboardEntry{250, LocalLeaderboard::Today()}));
}

TEST_F(LocalLeaderboardTest, ABoardOfTheFirstVersionIsStillRead) {
    WriteFile("PLIMBO leaderboard 1\n1234 2024-05-01\n");
    LocalLeaderboard board(path);
    ASSERT_EQ(board.entries().size(), 1u);
    EXPECT_FALSE(board.posted());
    // Adds a fingerprint to a board that had none; reading it back from the path shows that the
    // older file was upgraded by the write.
    board.Report(42, "2024-05-02", 7u);
    EXPECT_EQ(LocalLeaderboard(path).posted(), 7u);
}

TEST(LocalScoreTextTest, ShowsHundredthsWithTwoDecimals) {
    EXPECT_EQ(LocalGameServices::ScoreText(1234), "12.34");
    EXPECT_EQ(LocalGameServices::ScoreText(5), "0.05");
    EXPECT_EQ(LocalGameServices::ScoreText(-250), "-2.50");
    // The size of INT64_MIN does not fit int64_t, so simply negating it would overflow. The sign
    // must also survive below one whole point, where the whole part is zero.
    EXPECT_EQ(LocalGameServices::ScoreText(INT64_MIN), "-92233720368547758.08");
}

// The whole path on the desktop: the game-over post of 12.349 is on the board as 1234.
TEST_F(LocalLeaderboardTest, AGameOverPostReachesTheBoardInHundredths) {
    // No snapshot is passed, so the post is not tied to an earlier game.
    LocalGameServices services(directory);
    GameServices::Install(&services);
    GameCenterController::Initialize();
    GameCenterController::Post_HighScore(12.349f * 100.0f);
    GameCenterController::Open_Leaderboard();
    // The services are a local of this test, so the global pointer is dropped before they go out
    // of scope, and the static controller object with it. The checks below read the services
    // directly.
    GameServices::Install(nullptr);
    GameCenterController::_gamecenter.reset();

    EXPECT_EQ(LocalLeaderboard(path).entries().at(0).score, 1234);
    ASSERT_TRUE(services.overlay().IsOpen());
    EXPECT_EQ(services.overlay().title(), "Leaderboard");
    // Uses at, so a missing row throws and fails the test instead of reading past the end.
    EXPECT_EQ(services.overlay().rows().at(0).rank, "1.");
    EXPECT_EQ(services.overlay().rows().at(0).entry, "12.34");
}
// The stand-in screen speaks the desktop's language, as a phone's own screens do.
TEST_F(LocalLeaderboardTest, TheLeaderboardScreenSpeaksTheDesktopsLanguage) {
    // Japanese gets the English texts, as does any language listed here other than Korean.
    const struct {
        SystemLanguage language;
        const char* title;
        const char* empty;
    } cases[] = {
        {SystemLanguage::English, "Leaderboard", "No scores yet"},
        {SystemLanguage::Japanese, "Leaderboard", "No scores yet"},
        {SystemLanguage::Korean, "리더보드", "아직 기록이 없어요"},
    };
    for (const auto& c : cases) {
        // The directory has no board file, so the screen opens without rows in each round.
        LocalGameServices services(directory, {}, c.language);
        services.ShowLeaderboardUI();
        EXPECT_EQ(services.overlay().title(), c.title);
        EXPECT_TRUE(services.overlay().rows().empty());
        EXPECT_STREQ(StandInText::For(c.language).noScores, c.empty);
    }
}
}  // namespace
