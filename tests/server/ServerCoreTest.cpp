// The service's pure parts: names, score keys and rank counts, cursors, the checker's contract,
// the clock's days and weeks, the rate buckets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include "Board.h"
#include "BoardCache.h"
#include "CheckerRun.h"
#include "Clock.h"
#include "PlayerName.h"
#include "RankKey.h"
#include "RateLimiter.h"
#include "ScoreText.h"

// The bounds are counted in characters, not bytes: three letters pass whether they take four bytes
// ("Zoë") or nine ("플림보"), while two are too short and 25 too long.
TEST(PlayerNameTest, ChecksLengthAndCharacters) {
    struct Case {
        std::string name;
        const char* problem;
    };
    // Several literals are cut in two after a hex escape because such an escape swallows every hex
    // digit behind it: "\x01bc" would be read as one oversized escape, not as a control byte
    // followed by "bc".
    const Case cases[] = {
        {"Zoë", nullptr},
        {"플림보", nullptr},
        {"Brave Otter", nullptr},
        {"ab", "name is too short"},
        {std::string(25, 'x'), "name is too long"},
        {std::string(200, 'x'), "name is too long"},
        {"a\x01"
         "bc",
         "name has a control character"},
        {"ab\xc2\x85"
         "c",
         "name has a control character"},  // U+0085
        {"ab\xe2\x80\x8b"
         "c",
         "name has an invisible character"},  // U+200B
        {"ab\xe2\x80\xae"
         "c",
         "name has an invisible character"},  // U+202E
        {"ab\xef\xbb\xbf"
         "c",
         "name has an invisible character"},  // U+FEFF
        {"ab\xf3\xa0\x80\x81"
         "c",
         "name has an invisible character"},  // U+E0001
        {"ab\xc0\xaf"
         "c",
         "name is not valid UTF-8"},  // overlong '/'
        {"ab\xed\xa0\x80"
         "c",
         "name is not valid UTF-8"},                        // a surrogate
        {"ab\xf4\x90\x80\x80", "name is not valid UTF-8"},  // past U+10FFFF
        {"abc\xe2\x82", "name is not valid UTF-8"},         // cut short
        {" abc", "name starts or ends with a space"},
        {"a  bc", "name has two spaces in a row"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> problem = PlayerName::Problem(c.name);
        // A null problem marks a name that must pass. For the others value_or turns a wrongly
        // accepted name into a readable "(none)" mismatch, so an empty optional is not
        // dereferenced.
        if (c.problem) {
            EXPECT_EQ(problem.value_or("(none)"), c.problem) << c.name;
        } else {
            EXPECT_FALSE(problem) << c.name << ": " << *problem;
        }
    }
}

TEST(PlayerNameTest, GeneratedNamesPassTheChecks) {
    // Generate takes no seed, so the test samples it 200 times, and a failure prints the name
    // because the run cannot be repeated.
    for (int i = 0; i < 200; ++i) {
        const std::string name = PlayerName::Generate();
        EXPECT_FALSE(PlayerName::Problem(name)) << name;
    }
}

TEST(RankKeyTest, KeysSortAsScores) {
    // The list must stay ascending, since only neighbours are compared. The two negatives catch a
    // key made of raw float bits, which sort backwards below zero, and 3e38 lies close to the
    // largest float.
    const float scores[] = {-5.5f, -0.25f, 0.0f, 0.01f, 1.0f, 1.005f, 99.99f, 1e6f, 3e38f};
    for (size_t i = 1; i < std::size(scores); ++i) {
        EXPECT_LT(RankKey::FromScore(scores[i - 1]), RankKey::FromScore(scores[i])) << scores[i];
    }
}

// The counts above a key, summed over the sibling ranges, are exactly the keys above it.
TEST(RankKeyTest, SiblingRangesCountExactlyTheBetterKeys) {
    // A fixed seed gives the same keys on every run. The scores are quarter steps from 0 to
    // 1249.75, few enough values that keys repeat, so ties are covered as well.
    std::mt19937 random(7);
    std::vector<int64_t> keys;
    for (int i = 0; i < 3000; ++i) {
        keys.push_back(RankKey::FromScore(static_cast<float>(random() % 5000) * 0.25f));
    }
    keys.push_back(RankKey::FromScore(0.0f));
    // Stands in for stored counts: how many keys share a prefix at a level. The ordering by level,
    // then prefix, keeps each level's entries together, which the range walk below depends on.
    std::map<std::pair<int, int64_t>, int64_t> counts;
    for (const int64_t k : keys) {
        for (int level = 0; level < RankKey::kLevels; ++level) {
            ++counts[{level, RankKey::PrefixOf(k, level)}];
        }
    }
    for (int probe = 0; probe < 200; ++probe) {
        const int64_t key = keys[random() % keys.size()];
        int64_t better = 0;
        for (const RankKey::SiblingRange& r : RankKey::GreaterRanges(key)) {
            // A range excludes its after and includes its last: upper_bound steps over after
            // itself, and the loop ends past last or where the next level's entries begin.
            for (auto it = counts.upper_bound({r.level, r.after});
                 it != counts.end() && it->first.first == r.level && it->first.second <= r.last;
                 ++it) {
                better += it->second;
            }
        }
        // The comparison is strict, so a player's equals do not push the rank down. If two ranges
        // overlapped, or one were left out, the sum would differ from this direct count.
        EXPECT_EQ(better,
                  std::count_if(keys.begin(), keys.end(), [&](int64_t k) { return k > key; }));
    }
}

TEST(BoardTest, CursorsReadBackAndRejectJunk) {
    // The sort key is the lowest 32-bit value and the time is in microseconds, far beyond 32 bits,
    // so a narrowed field or a lost minus sign would not read back.
    const Board::Position p{-2147483648LL, 1767225600123456LL, 42};
    const std::optional<Board::Position> back = Board::ParseCursor(Board::CursorText(p));
    ASSERT_TRUE(back);
    EXPECT_EQ(std::tie(back->sortKey, back->reachedUs, back->player),
              std::tie(p.sortKey, p.reachedUs, p.player));
    // Beyond missing and extra fields, the list holds what lenient number parsing lets through:
    // trailing text, a leading space, and a first field too large for 64 bits.
    for (const char* junk :
         {"", "1.2", "1.2.3.4", "a.b.c", "1..3", "1.2.3x", " 1.2.3", "99999999999999999999.1.1"}) {
        EXPECT_FALSE(Board::ParseCursor(junk)) << junk;
    }
    EXPECT_EQ(Board::Parse("week"), Board::Week);
    EXPECT_FALSE(Board::Parse("month"));
}

TEST(ScoreTextTest, TwoDecimalsAsTheGameOverScreen) {
    EXPECT_EQ(ScoreText(15.25f), "15.25");
    EXPECT_EQ(ScoreText(0.0f), "0.00");
    // The float nearest 1.005 is slightly below it, about 1.004999995, so plain two-decimal
    // formatting would give 1.00. The expected text rounds it up.
    EXPECT_EQ(ScoreText(1.005f), "1.01");
    EXPECT_EQ(ScoreText(1000.0f), "1000.00");
}

TEST(ClockTest, DaysWeeksAndMonthsInUtc) {
    constexpr int64_t kDay = 86400LL * 1000000;
    const int64_t sunday = 20457LL * kDay + 23 * 3600LL * 1000000;  // 2026-01-04 23:00 UTC
    EXPECT_EQ(Clock::SqlTime(sunday), "2026-01-04 23:00:00.000000+00");
    EXPECT_EQ(Clock::IsoTime(sunday), "2026-01-04T23:00:00Z");
    EXPECT_EQ(Clock::DayOf(sunday), 20457);
    // Two hours after Sunday 23:00 is Monday 01:00, already the next week, so weeks begin on
    // Monday.
    EXPECT_EQ(Clock::WeekOf(sunday) + 1, Clock::WeekOf(sunday + 2 * 3600LL * 1000000));
    // Six days back and an hour on is Tuesday 2025-12-30 00:00, the same week as the Sunday: a
    // week runs on across the new year.
    EXPECT_EQ(Clock::WeekOf(sunday), Clock::WeekOf(sunday - 6 * kDay + 3600LL * 1000000));
    EXPECT_EQ(Clock::SqlTime(Clock::MonthStart(sunday, 0)), "2026-01-01 00:00:00.000000+00");
    EXPECT_EQ(Clock::SqlTime(Clock::MonthStart(sunday, 12)), "2027-01-01 00:00:00.000000+00");
    // One microsecond before the epoch must round down to the previous second; division that
    // truncates toward zero would land in 1970.
    EXPECT_EQ(Clock::SqlTime(-1), "1969-12-31 23:59:59.999999+00");
}

TEST(RateLimiterTest, ABurstThenTheRate) {
    // Two tokens a second, at most three held. A new key starts with a full bucket, so three calls
    // pass at the same instant and the fourth does not.
    RateLimiter limiter({2.0, 3.0});
    int64_t now = 1000000;
    EXPECT_TRUE(limiter.Allow("a", now));
    EXPECT_TRUE(limiter.Allow("a", now));
    EXPECT_TRUE(limiter.Allow("a", now));
    EXPECT_FALSE(limiter.Allow("a", now));
    EXPECT_TRUE(limiter.Allow("b", now));  // each key its own bucket
    now += 500000;                         // half a second: one token back
    EXPECT_TRUE(limiter.Allow("a", now));
    EXPECT_FALSE(limiter.Allow("a", now));
}

TEST(CheckerRunTest, ReadsTheContract) {
    using K = CheckerVerdict::Kind;
    struct Case {
        const char* line;
        int exit;
        K kind;
    };
    // Exit codes 0, 1 and 2 go with ok, mismatch and unreadable. A line counts only if it agrees
    // with its code; everything else becomes Failed, including a crash's output with 139.
    const Case cases[] = {
        {R"({"verdict":"ok","score":12.5,"level":3,"frames":900,"seed":18446744073709551615,"rules":1,"gameSeconds":15.0})",
         0, K::Ok},
        {R"({"verdict":"mismatch","reason":"ball 2 off","frame":412})", 1, K::Mismatch},
        {R"({"verdict":"unreadable","reason":"bad header"})", 2, K::Unreadable},
        {R"({"verdict":"ok","score":12.5})", 0, K::Failed},  // an ok without its fields
        {R"({"verdict":"ok","score":12.5,"level":3,"seed":1,"rules":1,"gameSeconds":15.0})", 1,
         K::Failed},  // the exit code contradicts the verdict
        {R"({"verdict":"maybe"})", 0, K::Failed},
        {"Segmentation fault", 139, K::Failed},
        {"", 0, K::Failed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckerRun::Parse(c.line, c.exit).kind, c.kind) << c.line;
    }
    const CheckerVerdict ok = CheckerRun::Parse(cases[0].line, 0);
    // The largest 64-bit seed must come back exactly; read through a double, it would be rounded.
    EXPECT_EQ(ok.seed, 18446744073709551615ull);
    EXPECT_EQ(ok.score, 12.5f);
    EXPECT_EQ(CheckerRun::Parse(cases[1].line, 1).frame, 412);
    EXPECT_TRUE(ok.finished) << "a checker that does not say takes the game as whole";
    const std::string cut =
        R"({"verdict":"ok","score":2.0,"level":1,"seed":1,"rules":1,"gameSeconds":9.0,"finished":false})";
    EXPECT_FALSE(CheckerRun::Parse(cut, 0).finished);
}

TEST(CheckerRunTest, RunsTheCheckerAndStopsOneThatHangs) {
    const std::string honest =
        "plimbo-test-replay\nseed 9\nrules 1\nseconds 2\nlevel 1\ntap 4\nclaim 1.0\n";
    const CheckerVerdict ok = CheckerRun::Check(FAKE_CHECKER, honest, 20);
    EXPECT_EQ(ok.kind, CheckerVerdict::Kind::Ok) << ok.reason;
    EXPECT_EQ(ok.seed, 9u);
    EXPECT_EQ(CheckerRun::Check(FAKE_CHECKER, "garbage", 20).kind,
              CheckerVerdict::Kind::Unreadable);
    // The limit is in seconds: the added line asks for a 30 second sleep, and half a second is
    // allowed.
    const CheckerVerdict slow = CheckerRun::Check(FAKE_CHECKER, honest + "sleep 30\n", 0.5);
    EXPECT_EQ(slow.kind, CheckerVerdict::Kind::TimedOut);
    EXPECT_EQ(slow.reason, "verification took too long");
    // A checker that cannot be started gives a Failed verdict, so the caller sees neither an
    // exception nor a judgement on the replay.
    EXPECT_EQ(CheckerRun::Check("/nonexistent/checker", honest, 5).kind,
              CheckerVerdict::Kind::Failed);
}

TEST(BoardCacheTest, KeepsAnAnswerForItsLifetimeOnly) {
    BoardCache cache(1000000, 2);
    cache.Store("top", "first", 0);
    // The caller passes the time in. An answer stored at 0 with a lifetime of 1000000 is served up
    // to 999999 and gone at 1000000 itself.
    EXPECT_EQ(cache.Find("top", 999999).value_or(""), "first");
    EXPECT_FALSE(cache.Find("top", 1000000));
    EXPECT_FALSE(cache.Find("other", 0));
    // A lifetime of zero switches the cache off: even a look at the moment of storing finds
    // nothing.
    BoardCache never(0, 2);
    never.Store("top", "first", 0);
    EXPECT_FALSE(never.Find("top", 0));
}
