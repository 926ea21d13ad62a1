// The desktop's local leaderboard: the best scores survive restarts, a damaged file is an
// empty board with one log line, and what the game posts shows in hundredths.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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

// What a file holds is read as far as it can be; a file not read whole is logged once, kept
// aside before the next score is written over it, and nothing it held is lost.
TEST_F(LocalLeaderboardTest, ADamagedFileKeepsWhatCanBeReadAndIsMovedAsideBeforeTheNextWrite) {
    using Entries = std::vector<LeaderboardEntry>;
    const struct {
        std::string text;
        Entries entries;
        std::optional<uint64_t> posted;
        bool damaged;
    } cases[] = {
        // Sound files, the last line without its newline (an editor, another build).
        {"PLIMBO leaderboard 2\n1234 2024-05-01\n987 2024-04-30",
         {{1234, "2024-05-01"}, {987, "2024-04-30"}},
         {},
         false},
        {"PLIMBO leaderboard 1\n1234 2024-05-01", {{1234, "2024-05-01"}}, {}, false},
        {"PLIMBO leaderboard 2\r\n1234 2024-05-01\r\n\n", {{1234, "2024-05-01"}}, {}, false},
        {"PLIMBO leaderboard 2\nposted 9c3e1f0a5b7d2e48", {}, 0x9c3e1f0a5b7d2e48u, false},
        {"PLIMBO leaderboard 2\n5 9999-12-31\n4 0000-01-01\n",
         {{5, "9999-12-31"}, {4, "0000-01-01"}},
         {},
         false},
        {"PLIMBO leaderboard 2\n1234\n",
         {{1234, ""}},
         {},
         false},  // undated since an earlier damage
        // A date it cannot read keeps its score, undated.
        {"PLIMBO leaderboard 1\n1234 2024-05-0", {{1234, ""}}, {}, true},
        {"PLIMBO leaderboard 1\n1234 2024/05/01\n7 2024-05-01\n",
         {{1234, ""}, {7, "2024-05-01"}},
         {},
         true},
        {"PLIMBO leaderboard 2\n1234 10000-01-01\n", {{1234, ""}}, {}, true},
        {"PLIMBO leaderboard 2\n1234 2024-13-01\n", {{1234, ""}}, {}, true},
        {"PLIMBO leaderboard 2\n1234 -001-01-01\n", {{1234, ""}}, {}, true},
        // Lines it cannot read at all are skipped; the others stay.
        {"PLIMBO leaderboard 1\n12x4 2024-05-01\n55 2024-05-02\n", {{55, "2024-05-02"}}, {}, true},
        {"PLIMBO leaderboard 1\n99999999999999999999 2024-05-01\n", {}, {}, true},
        {"PLIMBO leaderboard 1\n 2024-05-01\n", {}, {}, true},
        {std::string("PLIMBO leaderboard 1\n1234\0 2024-05-01\n", 38), {}, {}, true},
        {"PLIMBO leaderboard 2\nposted 12ab\n1234 2024-05-01\n", {{1234, "2024-05-01"}}, {}, true},
        {"PLIMBO leaderboard 2\nposted 9C3E1F0A5B7D2E48\n1234 2024-05-01\n",
         {{1234, "2024-05-01"}},
         {},
         true},
        {"PLIMBO leaderboard 2\n1234 2024-05-01\nposted 9c3e1f0a5b7d2e48\n",
         {{1234, "2024-05-01"}},
         {},
         true},
        {"PLIMBO leaderboard 1\nposted 9c3e1f0a5b7d2e48\n1234 2024-05-01\n",
         {{1234, "2024-05-01"}},
         {},
         true},
        // Not a board at all.
        {"", {}, {}, true},
        {"PLIMBO leaderboard 3\n1234 2024-05-01\n", {}, {}, true},
        {"PLIMBO leaderboard", {}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        WriteFile(c.text);
        LogCapture log;
        LocalLeaderboard board(path);
        EXPECT_EQ(board.entries(), c.entries);
        EXPECT_EQ(board.posted(), c.posted);
        EXPECT_EQ(log.entries.size(), c.damaged ? 1u : 0u);

        ASSERT_TRUE(board.Report(42, "2024-05-03"));
        Entries expected = c.entries;
        expected.push_back({42, "2024-05-03"});
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.score > b.score; });
        EXPECT_EQ(LocalLeaderboard(path).entries(), expected);
        std::vector<std::string> copies;
        for (const auto& file : std::filesystem::directory_iterator(directory)) {
            if (file.path().filename() != LocalLeaderboard::kFileName) {
                copies.push_back(file.path().filename().string());
            }
        }
        if (c.damaged) {
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_TRUE(copies[0].starts_with("leaderboard.unreadable-1-")) << copies[0];
            std::ifstream in(directory + copies[0], std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
        } else {
            EXPECT_TRUE(copies.empty());
        }
        board.Report(43, "2024-05-04");  // written over at once from now on
        EXPECT_EQ(LocalLeaderboard(path).entries().size(), expected.size() + 1);
    }
}

// The damaged file stays where it is, and unwritten over, when it cannot be moved aside.
TEST_F(LocalLeaderboardTest, ADamagedFileThatCannotBeMovedAsideIsNotWrittenOver) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    WriteFile("PLIMBO leaderboard 2\n1234 2024-05-0\n");
    LocalLeaderboard board(path);
    std::filesystem::permissions(
        directory, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    LogCapture log;
    EXPECT_FALSE(board.Report(42, "2024-05-03"));
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "PLIMBO leaderboard 2\n1234 2024-05-0\n");
    EXPECT_EQ(board.entries().size(), 2u);  // kept for this run
}

// The format holds years 0000 to 9999: a clock beyond them writes the nearest date it holds.
TEST(LocalLeaderboardDateTest, DatesAreClampedToTheYearsTheFormatHolds) {
    const long long kDay = 86'400;
    const struct {
        long long time;
        const char* date;
    } cases[] = {
        {0, "1970-01-01"},
        {1'714'564'800, "2024-05-01"},
        {253'402'257'600, "9999-12-31"},               // 9999-12-31 12:00
        {253'402'300'800 + 2 * kDay, "9999-12-31"},    // in the year 10000
        {-62'167'219'200 - 400 * kDay, "0000-01-01"},  // before year 0
        {INT64_MAX, "9999-12-31"},
        {INT64_MIN, "0000-01-01"},
    };
    const char* zone = std::getenv("TZ");
    const std::string saved = zone != nullptr ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    for (const auto& c : cases) {
        EXPECT_EQ(LocalLeaderboard::DateOf(static_cast<std::time_t>(c.time)), c.date) << c.time;
    }
    if (zone != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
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
    const LocalLeaderboard::Board board{
        {{1234, "2024-05-01"}, {987, "2024-04-30"}, {55, ""}}, 0x9c3e1f0a5b7d2e48u, 0};
    const std::string text = LocalLeaderboard::Format(board);
    EXPECT_EQ(text,
              "PLIMBO leaderboard 2\nposted 9c3e1f0a5b7d2e48\n1234 2024-05-01\n987 2024-04-30\n"
              "55\n");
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
    LocalGameServices services(directory);
    GameServices::Install(&services);
    GameCenterController::Initialize();
    GameCenterController::Post_HighScore(12.349f * 100.0f);
    GameCenterController::Open_Leaderboard();
    GameServices::Install(nullptr);
    GameCenterController::_gamecenter.reset();

    EXPECT_EQ(LocalLeaderboard(path).entries().at(0).score, 1234);
    ASSERT_TRUE(services.overlay().IsOpen());
    EXPECT_EQ(services.overlay().title(), "Leaderboard");
    EXPECT_EQ(services.overlay().rows().at(0).rank, "1.");
    EXPECT_EQ(services.overlay().rows().at(0).entry, "12.34");
}
// The board lists the score the game-over screen showed, which the post's hundredths truncate;
// a note that is not this post's score (more than a hundredth away) is not used.
TEST_F(LocalLeaderboardTest, TheBoardListsTheScoreTheScreenShowed) {
    const struct {
        float score;
        float posted;  // what the game posts: the score in hundredths
        int64_t listed;
        const char* shown;
    } cases[] = {
        {5.935f, 5.935f * 100.0f, 594, "5.94"}, {12.349f, 12.349f * 100.0f, 1235, "12.35"},
        {2.5f, 2.5f * 100.0f, 250, "2.50"},     {0.29f, 0.29f * 100.0f, 29, "0.29"},
        {7.77f, 3.0f * 100.0f, 300, "3.00"},  // a post of another score keeps its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        LocalGameServices services(directory);
        GameServices::Install(&services);
        GameCenterController::Initialize();
        GameCenterController::Note_ShownScore(c.score);
        GameCenterController::Post_HighScore(c.posted);
        GameCenterController::Open_Leaderboard();
        GameServices::Install(nullptr);
        GameCenterController::_gamecenter.reset();
        EXPECT_EQ(LocalLeaderboard(path).entries().at(0).score, c.listed);
        EXPECT_EQ(services.overlay().rows().at(0).entry, c.shown);
    }
}

// A launch tells a stored game that already ended (its score is on the board) from one to
// continue, across launches.
TEST_F(LocalLeaderboardTest, TheStoredGameIsOverOnceItsScoreIsPosted) {
    const std::string snapshot = directory + "p";
    std::ofstream(snapshot, std::ios::binary) << "a move of the game";
    {
        LocalGameServices services(directory, snapshot);
        EXPECT_FALSE(services.PostedStoredGame());
        services.ReportScore(250, "", nullptr);
        EXPECT_TRUE(services.PostedStoredGame());
    }
    EXPECT_TRUE(LocalGameServices(directory, snapshot).PostedStoredGame());
    EXPECT_FALSE(LocalGameServices(directory).PostedStoredGame());  // no snapshot file named
    std::ofstream(snapshot, std::ios::binary) << "the next game's first move";
    EXPECT_FALSE(LocalGameServices(directory, snapshot).PostedStoredGame());
    std::filesystem::remove(snapshot);
    EXPECT_FALSE(LocalGameServices(directory, snapshot).PostedStoredGame());
}

// The stand-in screen speaks the desktop's language, as a phone's own screens do.
TEST_F(LocalLeaderboardTest, TheLeaderboardScreenSpeaksTheDesktopsLanguage) {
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
        LocalGameServices services(directory, {}, c.language);
        services.ShowLeaderboardUI();
        EXPECT_EQ(services.overlay().title(), c.title);
        EXPECT_TRUE(services.overlay().rows().empty());
        EXPECT_STREQ(StandInText::For(c.language).noScores, c.empty);
    }
}
}  // namespace
