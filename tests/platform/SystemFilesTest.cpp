// The data files and the backend: a run that may not write leaves every file as it was, and
// the backend hears of each change, which is when the browser edition stores its files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "look/LogCapture.h"
#include "platform/system.h"

namespace {

class FileWatchingSystem : public SystemBackend {
public:
    SystemLanguage Language() const override { return SystemLanguage::English; }
    RuntimePlatform Platform() const override { return RuntimePlatform::Other; }
    int ScreenWidth() const override { return 1080; }
    int ScreenHeight() const override { return 1920; }
    void SetSleepTimeout(SleepTimeout) override {}
    void OpenURL(const std::string&) override {}
    void Quit() override {}
    bool QuitRequested() const override { return false; }
    std::string PersistentDataPath() const override { return dataFolder; }
    std::string DataPath() const override { return dataFolder; }
    void SetClipboardText(const std::string&) override {}
    void ShowNotice(const std::string&) override {}
    bool MayWriteFiles() const override { return writable; }
    void FilesChanged() override { ++changes; }

    bool writable = true;
    int changes = 0;
    std::string dataFolder;  // ending in "/"
};

class SystemFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of one run do not see each other's files.
        folder =
            std::filesystem::temp_directory_path() /
            ("plimbo-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        System::Install(&system);
    }
    void TearDown() override {
        // The backend is a member of the fixture, so System has to let go of it before the fixture
        // is destroyed.
        System::Install(nullptr);
        std::filesystem::remove_all(folder);
    }
    std::string File(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
    FileWatchingSystem system;
    // The two contents differ in length and in bytes, so even a partly replaced file would not
    // compare equal.
    const std::vector<uint8_t> oldBytes{1, 2, 3};
    const std::vector<uint8_t> newBytes{4, 5};
};

TEST_F(SystemFilesTest, EachWriteAndDeleteIsReportedOnce) {
    ASSERT_TRUE(System::WriteFileAtomic(File("p"), oldBytes));
    // This write replaces an existing file and counts as one change, just like the one that
    // created it.
    ASSERT_TRUE(System::WriteFileAtomic(File("p"), newBytes, false));
    EXPECT_EQ(system.changes, 2);
    ASSERT_TRUE(System::DeleteFile(File("p")));
    EXPECT_EQ(system.changes, 3);
    EXPECT_FALSE(System::DeleteFile(File("p")));  // nothing was there: nothing changed
    EXPECT_EQ(system.changes, 3);
}

// The data folder deleted while the game runs is made again by the next write into it, once;
// no other folder is ever made by a write, and a folder that cannot be made is said once.
TEST_F(SystemFilesTest, TheDataFolderDeletedWhileRunningIsMadeAgainAtTheNextWrite) {
    system.dataFolder = (folder / "data").string() + "/";
    const std::string save = system.dataFolder + "p";
    std::filesystem::create_directories(system.dataFolder);
    ASSERT_TRUE(System::WriteFileAtomic(save, oldBytes));
    std::filesystem::remove_all(system.dataFolder);
    {
        LogCapture log;
        ASSERT_TRUE(System::WriteFileAtomic(save, newBytes));
        EXPECT_EQ(System::ReadFile(save), newBytes);
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].first, LogLevel::Warning);
        ASSERT_TRUE(System::WriteFileAtomic(save, oldBytes));
        EXPECT_EQ(log.entries.size(), 1u);
    }
    {
        LogCapture log;
        std::string failure;
        EXPECT_FALSE(System::WriteFileAtomic(File("elsewhere/p"), newBytes, true, &failure));
        EXPECT_FALSE(std::filesystem::exists(File("elsewhere")));
        EXPECT_NE(failure.find("temporary"), std::string::npos) << failure;
        EXPECT_TRUE(log.entries.empty());
    }
    {
        // Its parent replaced by a file: the folder cannot be made again.
        std::filesystem::remove_all(folder / "data");
        system.dataFolder = (folder / "plain" / "data").string() + "/";
        std::filesystem::create_directories(folder);
        std::ofstream(File("plain")) << "a file";
        LogCapture log;
        EXPECT_FALSE(System::WriteFileAtomic(system.dataFolder + "p", newBytes));
        EXPECT_FALSE(System::WriteFileAtomic(system.dataFolder + "d1", newBytes));
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].first, LogLevel::Error);
    }
}

TEST_F(SystemFilesTest, ARunThatMayNotWriteLeavesTheFilesAsTheyWere) {
    ASSERT_TRUE(System::WriteFileAtomic(File("p"), oldBytes));
    // From here each call must fail, for an existing file as well as a new one.
    system.writable = false;
    EXPECT_FALSE(System::WriteFileAtomic(File("p"), newBytes));
    EXPECT_FALSE(System::WriteFileAtomic(File("d1"), newBytes));
    EXPECT_FALSE(System::DeleteFile(File("p")));
    EXPECT_EQ(System::ReadFile(File("p")), oldBytes);
    EXPECT_FALSE(System::FileExists(File("d1")));
    // The refusal must not leave a temporary file behind either.
    EXPECT_FALSE(System::FileExists(File("p.tmp")));
    // The single change is the first write, made while it was still allowed.
    EXPECT_EQ(system.changes, 1);
}

}  // namespace
