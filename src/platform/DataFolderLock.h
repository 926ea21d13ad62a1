// One copy of the game per data folder. Two copies writing the same saves would each overwrite
// the other's records, so the first copy holds an exclusive lock on a file in the folder for as
// long as it runs. The system releases the lock when the process ends in any way, a kill
// included, so a crashed copy never locks the next one out.
#pragma once

#include <string>

class DataFolderLock {
public:
    enum class Result {
        Acquired,       // this copy may use the folder
        HeldElsewhere,  // another copy holds it
        Unavailable,    // the lock file cannot be made (a read-only folder): run unlocked
    };

    static constexpr const char* kFileName = "lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // `directory` ends in "/". On Unavailable, reason() says why.
    Result Acquire(const std::string& directory);
    void Release();
    bool held() const { return _fd >= 0; }
    const std::string& reason() const { return _reason; }

private:
    int _fd = -1;
    std::string _reason;
};
