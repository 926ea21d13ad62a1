// A save folder as an attacker or a crash leaves it: whatever stands at a save file's name is
// logged at load, never blocks, is never written through, and is never lost: the next write
// moves it aside first. Leftover temporary files of dead writers go at start.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "persistence/AppConfig.h"
#include "persistence/PersistenceTestSupport.h"
#include "persistence/SaveDataCodec.h"
#include "persistence/UserData.h"
#include "platform/UnreadableCopies.h"

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Runs the real save code against a throw-away folder through a fake system, with the log
// captured. The tests plant something in the folder, load with UserData::Initialize, write through
// the setters, and then inspect the folder and the log entries.
class HostileSaveFolderTest : public testing::Test {
protected:
    // Runs once the members below are constructed, so the fake system is already in place.
    void SetUp() override { AppConfig::Initialize(); }
    std::string File(const std::string& name) const { return folder.File(name); }
    // The names in the folder that begin with `prefix`.
    std::vector<std::string> Named(const std::string& prefix) const {
        // Directory order is unspecified, so callers either expect a single name or sort the
        // result.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            // Searching back from position 0 can match only at the start, which makes this a
            // prefix test. An empty prefix matches each name in the folder.
            if (name.rfind(prefix, 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    }
    bool LogMentions(const std::string& text) const {
        for (const auto& entry : log.entries()) {
            if (entry.message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Declared first because the system is built from its path; it is also destroyed last, after
    // the log and the system.
    TempDirectory folder;
    FakeSystem system{folder.path().string()};
    LogCapture log;
};

Bytes BestOf(float best) {
    SaveData_Progress progress;
    progress._score_Best = best;
    return SaveDataCodec::Encode(progress);
}

// One kind of obstacle: how to plant it at a path, and the text the load error must contain. The
// planter also gets the folder, for links that need a target inside it.
struct Hostile {
    const char* name;
    std::function<void(const std::string& path, const TempDirectory& folder)> plant;
    const char* logged;  // what the load's error says about it
};

// Each planted at "d1"; a link's target holds a best of 87.5 that must stay untouched.
const std::vector<Hostile> kHostile = {
    {"a directory", [](const std::string& p, const TempDirectory&) { fs::create_directory(p); },
     "it is a directory"},
    {"a FIFO",
     [](const std::string& p, const TempDirectory&) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
     "it is a FIFO"},
    {"a link to a good file",
     [](const std::string& p, const TempDirectory& f) {
         WriteBytes(f.File("elsewhere"), BestOf(87.5f));
         fs::create_symlink(f.File("elsewhere"), p);
     },
     "it is a symbolic link"},
    {"a link to a device",
     [](const std::string& p, const TempDirectory&) { fs::create_symlink("/dev/zero", p); },
     "it is a symbolic link"},
    {"a looping link", [](const std::string& p, const TempDirectory&) { fs::create_symlink(p, p); },
     "it is a symbolic link"},
    {"a dangling link",
     [](const std::string& p, const TempDirectory& f) { fs::create_symlink(f.File("none"), p); },
     "it is a symbolic link"},
    {"an impossible best score",
     [](const std::string& p, const TempDirectory&) { WriteBytes(p, BestOf(3.0e9f)); },
     "a value no game reaches"},
};

TEST_F(HostileSaveFolderTest, WhateverStandsAtTheNameIsLoggedThenMovedAsideBeforeTheFirstWrite) {
    for (const Hostile& c : kHostile) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, including its moved copy, so the count of one copy
        // below belongs to this case alone. The folder itself goes too and has to be made again.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        c.plant(File("d1"), folder);
        // symlink_status describes the link and not its target, so a planted link is recorded as a
        // link. The moved copy is compared with this type below.
        const fs::file_status planted = fs::symlink_status(File("d1"));
        log.Clear();

        UserData::Initialize();  // must not block on the FIFO or follow the links
        // Even the link to a good file must give 0 and not the 87.5 its target holds, which shows
        // that the link was not followed.
        EXPECT_EQ(UserData::_Score_Best(), 0.0f);
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(LogMentions("d1")) << log.entries()[0].message;
        EXPECT_TRUE(LogMentions(c.logged)) << log.entries()[0].message;

        // The first write after the load triggers the move: the obstacle gets an unreadable name
        // and a regular d1 takes its place.
        UserData::Set_Score_Best(12.5f);
        const std::vector<std::string> copies = Named("d1.unreadable-");
        ASSERT_EQ(copies.size(), 1u);
        // The same type after the move shows that the object itself was renamed: a FIFO is still a
        // FIFO and a link still a link.
        EXPECT_EQ(fs::symlink_status(File(copies[0])).type(), planted.type());
        EXPECT_TRUE(LogMentions(copies[0]));
        const auto written = SaveDataCodec::Decode<SaveData_Progress>(ReadBytes(File("d1")));
        ASSERT_TRUE(written.record) << written.error;
        EXPECT_EQ(written.record->_score_Best, 12.5f);
        // Only the case of the link to a good file creates this target; the other cases skip the
        // check.
        if (fs::exists(File("elsewhere"))) {
            EXPECT_EQ(ReadBytes(File("elsewhere")), BestOf(87.5f));  // never written through
        }
        UserData::Set_Score_Best(13.0f);  // later writes go straight to the file
        EXPECT_EQ(Named("d1.unreadable-").size(), 1u);
    }
}

TEST_F(HostileSaveFolderTest, AFileTheGameCannotOpenKeepsItsBytes) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    WriteBytes(File("d1"), BestOf(87.5f));
    // With all permissions removed the load cannot open the file, although its content is a valid
    // record of 87.5.
    fs::permissions(File("d1"), fs::perms::none);
    UserData::Initialize();
    EXPECT_EQ(UserData::_Score_Best(), 0.0f);
    UserData::Set_Score_Best(37.89f);
    const std::vector<std::string> copies = Named("d1.unreadable-");
    ASSERT_EQ(copies.size(), 1u);
    // The moved file still has its permissions cleared, so the owner needs read access again
    // before the bytes can be compared.
    fs::permissions(File(copies[0]), fs::perms::owner_read);
    EXPECT_EQ(ReadBytes(File(copies[0])), BestOf(87.5f));
}

// The newest are the last made, whatever the clock said: two copies in one second, then the
// clock set back a day, and a copy named by an earlier build (by its time alone) goes first.
TEST_F(HostileSaveFolderTest, OnlyTheNewestFewUnreadableCopiesAreKept) {
    const DateTime first(637'000'000'000'000'000, DateTime::Kind::Local);
    // Its date in 2099 is later than the others, so pruning by date would keep this copy; it has
    // no sequence number and must go first.
    WriteBytes(File("ac.unreadable-20991231T235959"), Bytes{99});
    std::vector<std::string> made = {"ac.unreadable-20991231T235959"};
    // Makes two more copies than are kept. With the unnumbered one that is three too many, so the
    // unnumbered copy and numbers 1 and 2 must disappear.
    for (int i = 0; i < UnreadableCopies::kKeptCopies + 2; ++i) {
        WriteBytes(File("ac"), Bytes{static_cast<uint8_t>(i)});
        // Copies 0 and 1 get the same time; copy 2 is dated two days back, copy 3 three days, and
        // so on. Later copies thus carry earlier dates, and only the number gives the true order.
        const int64_t back = i < 2 ? 0 : -i * DateTime::kTicksPerDay;
        const DateTime when(first.Ticks() + back, first.kind());
        std::string failure;
        const auto copy = UnreadableCopies::MoveAside(File("ac"), when, &failure);
        ASSERT_TRUE(copy) << failure;
        made.push_back(fs::path(*copy).filename().string());
        // Numbering starts at 1 although the unnumbered copy is already there, and it goes on
        // rising while the dates fall.
        EXPECT_EQ(made.back(), "ac.unreadable-" + std::to_string(i + 1) + "-" + when.CompactText());
    }
    std::vector<std::string> kept = Named("ac.unreadable-");
    std::sort(kept.begin(), kept.end());
    // The names were added in the order of creation, so the tail of the list is the set that must
    // survive.
    std::vector<std::string> newest(made.end() - UnreadableCopies::kKeptCopies, made.end());
    std::sort(newest.begin(), newest.end());
    EXPECT_EQ(kept, newest);
    // The last pass had i equal to kKeptCopies + 1 and wrote that as its only byte, so the content
    // must match the newest name.
    EXPECT_EQ(ReadBytes(File(made.back())), Bytes{UnreadableCopies::kKeptCopies + 1});
}

TEST(UnreadableCopyNameTest, TheNumberIsReadOnlyFromNamesThatHaveOne) {
    // A number counts only as plain digits followed by a dash and a full timestamp. The largest
    // 64-bit value is accepted, and one more must give no number instead of wrapping round to 0.
    const struct {
        const char* afterTag;
        std::optional<uint64_t> sequence;
    } cases[] = {
        {"4-20261225T051933", 4u},
        {"18446744073709551615-20261225T051933", UINT64_MAX},
        {"20261225T051933", std::nullopt},    // an earlier build's name
        {"20261225T051933-2", std::nullopt},  // and its second copy of one second
        {"-20261225T051933", std::nullopt},
        {"+4-20261225T051933", std::nullopt},
        {"4x-20261225T051933", std::nullopt},
        {"4-2026", std::nullopt},
        {"18446744073709551616-20261225T051933", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnreadableCopies::Sequence(c.afterTag), c.sequence) << c.afterTag;
    }
}

TEST_F(HostileSaveFolderTest, DeadWritersLeftoversGoAtStartAndLiveOnesStay) {
    // The parent process is running during the test, so a temporary file bearing its number
    // belongs to a live writer.
    const std::string live = "p.tmp." + std::to_string(getppid()) + ".3";
    // Three forms count as left over: no process number, a number under which no process is
    // expected to run, and a suffix that is not a number.
    const std::vector<std::string> dead = {"p.tmp", "p.tmp.999999999.0", "PromoCondition.tmp.7x"};
    for (const std::string& name : dead) {
        WriteBytes(File(name), Bytes{1, 2, 3});
    }
    WriteBytes(File(live), Bytes{4});
    fs::create_symlink(File("target"), File("d2.tmp"));  // a link is removed, not followed
    WriteBytes(File("target"), Bytes{5});
    UserData::Initialize();
    for (const std::string& name : dead) {
        EXPECT_FALSE(fs::exists(File(name))) << name;
    }
    // Asks about the link itself: exists would follow it to the target, which is still there, and
    // so report true even if the link had stayed.
    EXPECT_FALSE(fs::is_symlink(File("d2.tmp")));
    EXPECT_EQ(ReadBytes(File("target")), Bytes{5});
    EXPECT_TRUE(fs::exists(File(live)));
}

TEST_F(HostileSaveFolderTest, AFifoOrLinkAtTheOldTemporaryNameNeitherBlocksNorIsWrittenThrough) {
    // Loading comes first because the start removes leftover temporary files and would clear away
    // the obstacles planted next.
    UserData::Initialize();
    ASSERT_EQ(mkfifo(File("d1.tmp").c_str(), 0600), 0);
    WriteBytes(File("target"), Bytes{5});
    fs::create_symlink(File("target"), File("d2.tmp"));
    UserData::Set_Score_Best(4.0f);
    UserData::Set_OnSound(false);
    // The value is read back from the file, so the write must have finished despite the FIFO at
    // the old temporary name.
    EXPECT_EQ(SaveDataCodec::Decode<SaveData_Progress>(ReadBytes(File("d1"))).record->_score_Best,
              4.0f);
    EXPECT_FALSE(SaveDataCodec::Decode<SaveData_Setting>(ReadBytes(File("d2"))).record->_onSound);
    EXPECT_EQ(ReadBytes(File("target")), Bytes{5});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(HostileSaveFolderTest, FailedWritesLogTheReasonOnceAndTellThePlayerOnce) {
    VirtualClock clock;
    // The fake device takes its time from this virtual clock, so the minute needed further down
    // passes without waiting.
    system.SetWallClock(637'000'000'000'000'000, clock);
    UserData::Initialize();
    int told = 0;
    // Holds a reference to a local variable, so the callback is cleared again before the test
    // returns.
    UserData::_callback_SaveFailed = [&told] { ++told; };
    fs::create_directory(File("d2"));  // appears after the load: every write of d2 fails
    for (int i = 0; i < 500; ++i) {
        UserData::Set_OnSound(i % 2 == 0);
    }
    // This write adds neither an error nor a failure: the totals below count only the writes of
    // the sound setting.
    UserData::Set_PlayCount(1);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(LogMentions("d2"));
    EXPECT_TRUE(LogMentions("Is a directory")) << log.entries()[0].message;
    EXPECT_EQ(told, 1);

    // A minute on, the next failure brings one summary of all the failures since.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        clock.AdvanceFrame();
    }
    // The loop failed 500 times, the first of them logged. This failure is number 501, so the
    // summary reports 500 more since the first. The next one is number 502 and falls within the
    // new quiet period, so it adds no entry.
    UserData::Set_OnSound(true);
    UserData::Set_OnSound(false);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(LogMentions("500 more failures, 501 in all"));
    EXPECT_EQ(told, 1);

    fs::remove(File("d2"));
    // With the directory gone the write succeeds, and the message counts 500 + 1 + 1 = 502
    // failures.
    UserData::Set_OnSound(true);
    EXPECT_TRUE(LogMentions("written again after 502 failed writes"));
    UserData::_callback_SaveFailed = nullptr;
}

TEST_F(HostileSaveFolderTest, ARunThatMayWriteNothingKeepsItsValuesQuietly) {
    system.writable = false;  // as a second tab of the browser edition
    UserData::Initialize();
    int told = 0;
    UserData::_callback_SaveFailed = [&told] { ++told; };
    UserData::Set_OnSound(false);
    UserData::Set_PlayCount(3);
    EXPECT_FALSE(UserData::_OnSound());
    EXPECT_EQ(UserData::_PlayCount(), 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(told, 0);
    // The empty prefix lists the whole folder, so no save, temporary file or moved copy may have
    // appeared.
    EXPECT_TRUE(Named("").empty());
    UserData::_callback_SaveFailed = nullptr;
}

}  // namespace
