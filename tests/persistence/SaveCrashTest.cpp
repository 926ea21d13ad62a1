// The atomic write under fire: a child process saves the snapshot in a loop, numbering each
// save and reporting each one that returned, and is killed with SIGKILL at a random moment.
// Whatever the moment, the file must then hold the last reported save or the one after it,
// never a torn or missing record.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "persistence/AppConfig.h"
#include "persistence/PersistenceTestSupport.h"
#include "persistence/SaveFile.h"
#include "persistence/UserData.h"
#include "tools/save/SaveSamples.h"

namespace {

constexpr int kRounds = 300;

[[noreturn]] void SaveForever(int32_t first, int reportFd) {
    const std::shared_ptr<PlayStatus> status = SaveSamples::Snapshot();
    for (int32_t n = first;; ++n) {
        status->_createCount = n;
        UserData::Set_PlayStatus(status);
        if (write(reportFd, &n, sizeof n) != sizeof n) {
            _exit(1);
        }
    }
}

// The number of the last save the child reported before it died, or `none`.
int32_t LastReported(int readFd, int32_t none) {
    int32_t last = none;
    int32_t n = 0;
    while (read(readFd, &n, sizeof n) == sizeof n) {
        last = n;
    }
    return last;
}

TEST(SaveCrash, EveryReloadAfterAKillIsTheOldOrTheNewRecord) {
    const TempDirectory folder;
    const FakeSystem system(folder.path().string());
    AppConfig::Initialize();
    UserData::Initialize();
    UserData::Set_PlayStatus(SaveSamples::Snapshot());
    const std::string path = folder.File("p");
    std::mt19937 random(20250314);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int32_t onDisk = SaveFile::Load<SaveData_PlayStatus>(path).record->_playStatus->_createCount;
    int interrupted = 0;
    for (int round = 0; round < kRounds; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            SaveForever(onDisk + 1, report[1]);
        }
        close(report[1]);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const int32_t reported = LastReported(report[0], onDisk);
        close(report[0]);

        const SaveFile::Loaded<SaveData_PlayStatus> loaded =
            SaveFile::Load<SaveData_PlayStatus>(path);
        ASSERT_EQ(loaded.status, SaveFile::Status::Ok)
            << "round " << round << ": " << loaded.reason;
        ASSERT_NE(loaded.record->_playStatus, nullptr);
        const int32_t found = loaded.record->_playStatus->_createCount;
        ASSERT_TRUE(found == reported || found == reported + 1)
            << "round " << round << ": reported " << reported << ", found " << found;
        interrupted += found == reported + 1 ? 1 : 0;
        onDisk = found;
    }
    // Kills land both between saves and inside them (a rename not yet reported).
    RecordProperty("killedAfterTheRename", interrupted);
}

}  // namespace
