// The store as the game uses it: properties over five records, each set writing its file at
// once, and every way a save folder can be found on start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "persistence/AppConfig.h"
#include "persistence/PersistenceTestSupport.h"
#include "persistence/SaveDataCodec.h"
#include "persistence/UserData.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Drives UserData against a temporary folder and compares three views of each value: the getter,
// the file decoded afresh and the log. Launch stands for a start of the game and can be repeated
// within a test, which replaces the values in memory with what the folder holds. SetUp only
// prepares the configuration, so a test can plant files before it calls Launch. Errors are counted
// in the shared log, which has to be cleared before the step under test.
class UserDataTest : public testing::Test {
protected:
    void SetUp() override {
        AppConfig::Initialize();
        // Drops whatever the configuration logged, as some tests expect an empty log after Launch.
        log.Clear();
    }
    // A launch of the game: the records loaded from whatever the folder holds.
    void Launch() {
        // Default expiry times are taken from the clock during Initialize, so the two readings
        // around it bound the values a test may accept.
        launchStart = DateTime::Now();
        UserData::Initialize();
        launchEnd = DateTime::Now();
    }
    std::string File(const std::string& name) const { return folder.File(name); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
    size_t FileCount() const {
        // Counts every entry directly in the folder, directories included, so a leftover temporary
        // file would raise the number.
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder.path()),
                                                 std::filesystem::directory_iterator()));
    }
    // Decodes the file itself, past the records UserData holds in memory, to show what the last
    // set really wrote.
    template <typename T>
    std::shared_ptr<T> OnDisk(const std::string& name) const {
        const Bytes bytes = ReadBytes(File(name));
        return SaveDataCodec::Decode<T>(bytes).record;
    }
    void ExpectLaunchTime(DateTime time) const {
        EXPECT_GE(time, launchStart);
        EXPECT_LE(time, launchEnd);
        EXPECT_EQ(time.kind(), DateTime::Kind::Local);
    }

    TempDirectory folder;
    FakeSystem system{folder.path().string()};
    LogCapture log;
    DateTime launchStart;
    DateTime launchEnd;
};

TEST_F(UserDataTest, FirstRunHasDefaultsAndCreatesNothing) {
    Launch();
    EXPECT_EQ(UserData::_Score_Best(), 0.0f);
    EXPECT_FALSE(UserData::_IsTutorialCleared());
    EXPECT_TRUE(UserData::_OnSound());
    EXPECT_TRUE(UserData::_ShowRequesetRating());
    EXPECT_EQ(UserData::_PlayCount(), 0);
    EXPECT_FALSE(UserData::_IsRated());
    EXPECT_FALSE(UserData::_IsFacebookVisited());
    ExpectLaunchTime(UserData::_ExpiredTime_RequestRate());
    // Equal, not merely close: two separate clock readings could differ, so both defaults have to
    // share one.
    EXPECT_EQ(UserData::_ExpiredTime_RequestRate(), UserData::_ExpiredTime_RequestFacebookVisit());
    EXPECT_EQ(UserData::_AC_ElapsedTime(), 0.0f);
    EXPECT_EQ(UserData::_PlayStatus(), nullptr);
    EXPECT_EQ(FileCount(), 0u);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(UserDataTest, EverySetterWritesItsRecordAtOnce) {
    Launch();
    const DateTime tomorrow = DateTime::Now().AddDays(1);
    auto status = std::make_shared<PlayStatus>();
    // Each value set here differs from its first-run default, so one that was not saved shows up
    // after the second launch. The two expiry times also differ from each other, which would
    // reveal a swap.
    UserData::Set_Score_Best(42.5f);
    UserData::Set_IsTutorialCleared(true);
    UserData::Set_OnSound(false);
    UserData::Set_ShowRequesetRating(false);
    UserData::Set_PlayCount(16);
    UserData::Set_IsRated(true);
    UserData::Set_IsFacebookVisited(true);
    UserData::Set_ExpiredTime_RequestRate(tomorrow);
    UserData::Set_ExpiredTime_RequestFacebookVisit(tomorrow.AddDays(1));
    UserData::Set_AC_ElapsedTime(88.0f);
    UserData::Set_PlayStatus(status);
    for (const char* name : {"d1", "d2", "PromoCondition", "ac", "p"}) {
        EXPECT_TRUE(Exists(name)) << name;
    }
    // Eleven setters share five files, since several properties belong to one record.
    EXPECT_EQ(FileCount(), 5u);  // no temporary file left behind

    // Loads the records again, so the checks below see the files and not values left in memory.
    Launch();
    EXPECT_EQ(UserData::_Score_Best(), 42.5f);
    EXPECT_TRUE(UserData::_IsTutorialCleared());
    EXPECT_FALSE(UserData::_OnSound());
    EXPECT_FALSE(UserData::_ShowRequesetRating());
    EXPECT_EQ(UserData::_PlayCount(), 16);
    EXPECT_TRUE(UserData::_IsRated());
    EXPECT_TRUE(UserData::_IsFacebookVisited());
    EXPECT_EQ(UserData::_ExpiredTime_RequestRate(), tomorrow);
    EXPECT_EQ(UserData::_ExpiredTime_RequestFacebookVisit(), tomorrow.AddDays(1));
    EXPECT_EQ(UserData::_AC_ElapsedTime(), 88.0f);
    ASSERT_NE(UserData::_PlayStatus(), nullptr);
    // A newly made PlayStatus already holds one enemy entry, and it has to survive the round trip.
    EXPECT_EQ(UserData::_PlayStatus()->_enemyData_List.size(), 1u);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(UserDataTest, SettingAnUnchangedValueStillWrites) {
    Launch();
    UserData::Set_OnSound(true);  // already true
    EXPECT_TRUE(Exists("d2"));
    // Spoils the file behind the store's back. If a set with an equal value were skipped, these
    // two bytes would still be there and would not decode to a record.
    WriteBytes(File("d2"), {0xDE, 0xAD});
    UserData::Set_OnSound(true);
    ASSERT_NE(OnDisk<SaveData_Setting>("d2"), nullptr);
}

TEST_F(UserDataTest, SoundOffRewritesAllThreeFlags) {
    Launch();
    UserData::Set_IsTutorialCleared(true);
    UserData::Set_OnSound(false);
    const auto setting = OnDisk<SaveData_Setting>("d2");
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->_tutorialPlayed);
    EXPECT_FALSE(setting->_onSound);
    // Never set in this test: the default true is written along with the two changed flags.
    EXPECT_TRUE(setting->_showRequestRating);
}

TEST_F(UserDataTest, PlayCountTwiceEndsWithTheLastValue) {
    Launch();
    UserData::Set_PlayCount(UserData::_PlayCount() + 1);
    // The getter has to see the first set at once: 0 + 1 gives 1, then 1 + 1 gives 2.
    UserData::Set_PlayCount(UserData::_PlayCount() + 1);
    ASSERT_NE(OnDisk<SaveData_PromoCondition>("PromoCondition"), nullptr);
    EXPECT_EQ(OnDisk<SaveData_PromoCondition>("PromoCondition")->_playCount, 2);
}

TEST_F(UserDataTest, ClearingThePlayStatusWritesANullSnapshot) {
    Launch();
    UserData::Set_PlayStatus(std::make_shared<PlayStatus>());
    UserData::Set_PlayStatus(nullptr);
    const auto record = OnDisk<SaveData_PlayStatus>("p");
    // The record exists and only its snapshot is null, so clearing rewrites the file instead of
    // deleting it.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->_playStatus, nullptr);
    Launch();
    EXPECT_EQ(UserData::_PlayStatus(), nullptr);
}

TEST_F(UserDataTest, ThePlayStatusIsKeptByReference) {
    Launch();
    auto status = std::make_shared<PlayStatus>();
    UserData::Set_PlayStatus(status);
    status->_createCount = 9;  // reaches the file only with the next set
    EXPECT_EQ(UserData::_PlayStatus(), status);
    // The file still has the 2 of a newly made PlayStatus, encoded at the first set, while the
    // shared object already says 9.
    EXPECT_EQ(OnDisk<SaveData_PlayStatus>("p")->_playStatus->_createCount, 2);
    UserData::Set_PlayStatus(status);
    EXPECT_EQ(OnDisk<SaveData_PlayStatus>("p")->_playStatus->_createCount, 9);
}

struct DamagedCase {
    const char* name;
    const char* file;
    std::function<Bytes()> content;
};

Bytes Truncated(const SaveData& data) {
    Bytes bytes = SaveDataCodec::Encode(data);
    // Needs an encoding of at least 9 bytes; with a shorter one the unsigned subtraction would
    // wrap to a huge size.
    bytes.resize(bytes.size() - 9);
    return bytes;
}

TEST_F(UserDataTest, DamagedFilesLoadAsDefaultsAndStayUntilTheNextSet) {
    SaveData_PromoCondition promo;
    // Not the default, so a truncated file that was read halfway would give 12 where the test
    // expects 0.
    promo._playCount = 12;
    SaveData_AC ac;
    ac._elapsedTime = 55.0f;
    const std::vector<DamagedCase> cases = {
        {"zero-length", "PromoCondition", [] { return Bytes(); }},
        {"truncated", "PromoCondition", [&] { return Truncated(promo); }},
        {"garbage", "PromoCondition", [] { return Bytes{'P', 'L', 'I', 'M', 'B', 'O', 0, 1, 2}; }},
        {"another class", "d1", [&] { return SaveDataCodec::Encode(ac); }},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the folder itself as well, hence the line that creates it again; each case then
        // starts with its one damaged file.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        const Bytes damaged = c.content();
        WriteBytes(File(c.file), damaged);
        log.Clear();
        Launch();
        EXPECT_EQ(UserData::_PlayCount(), 0);
        ExpectLaunchTime(UserData::_ExpiredTime_RequestRate());
        EXPECT_EQ(UserData::_Score_Best(), 0.0f);
        // Files that are absent log nothing, so the single error belongs to the damaged one.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_NE(log.entries()[0].message.find(c.file), std::string::npos);
        // Loading must leave the damaged bytes as they are and, by the count below, create no
        // other file.
        EXPECT_EQ(ReadBytes(File(c.file)), damaged);
        EXPECT_EQ(FileCount(), 1u);
        // The next set of one of the record's properties replaces the damaged file.
        UserData::Set_PlayCount(3);
        // Both records are set in every case: one set replaces the damaged file, the other creates
        // a file that was absent.
        UserData::Set_Score_Best(7.0f);
        EXPECT_NE(OnDisk<SaveData_PromoCondition>("PromoCondition"), nullptr);
        EXPECT_NE(OnDisk<SaveData_Progress>("d1"), nullptr);
    }
}

TEST_F(UserDataTest, AFailedWriteIsLoggedAndTheValueKept) {
    Launch();
    // A directory where the file belongs: the rename over it fails.
    std::filesystem::create_directory(File("d2"));
    UserData::Set_OnSound(false);
    EXPECT_FALSE(UserData::_OnSound());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.entries()[0].message.find("d2"), std::string::npos);

    // The directory is empty, so a plain remove is enough to clear the way for the file.
    std::filesystem::remove(File("d2"));
    // Sets a different flag of the same record, which also brings the sound value whose write
    // failed to disk.
    UserData::Set_IsTutorialCleared(true);  // writes the whole record again
    const auto setting = OnDisk<SaveData_Setting>("d2");
    ASSERT_NE(setting, nullptr);
    EXPECT_FALSE(setting->_onSound);
    EXPECT_TRUE(setting->_tutorialPlayed);
}

TEST_F(UserDataTest, LoadReadsOneRecord) {
    Launch();
    UserData::Set_AC_ElapsedTime(12.0f);
    EXPECT_EQ(UserData::Load<SaveData_AC>()->_elapsedTime, 12.0f);
    EXPECT_EQ(UserData::Load<SaveData_Progress>()->_score_Best, 0.0f);  // no file: fresh
}

}  // namespace
