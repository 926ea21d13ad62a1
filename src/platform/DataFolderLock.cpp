/*
 * Holds an exclusive flock on a file in the data folder for as long as this object keeps the
 * descriptor open. Acquire first drops a lock it already holds, and only the Unavailable result
 * sets a reason.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

DataFolderLock::~DataFolderLock() {
    Release();
}

DataFolderLock::Result DataFolderLock::Acquire(const std::string& directory) {
    Release();
    const std::string path = directory + kFileName;
    // Never through a link: the lock is a file of the folder itself.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        _reason = path + ": " + std::error_code(errno, std::generic_category()).message();
        return Result::Unavailable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may overwrite errno. An interrupted call is simply tried
        // again.
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return Result::HeldElsewhere;
        }
        _reason = path + ": " + std::error_code(error, std::generic_category()).message();
        return Result::Unavailable;
    }
    _fd = fd;
    return Result::Acquired;
}

void DataFolderLock::Release() {
    if (_fd >= 0) {
        ::close(_fd);  // closing the only descriptor drops the lock
        _fd = -1;
    }
}
