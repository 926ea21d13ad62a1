// File access shared by every backend: plain POSIX. Save files are hostile input, so nothing
// here follows a last symbolic link, opens anything but a regular file for reading, or writes
// through a name another writer may be using.
//
// An atomic write goes through "<file>.tmp.<pid>.<n>": the pid keeps two copies of the game
// apart, n the writes of one copy. A crashed copy's leftovers carry a pid that no longer runs,
// which is how the next start tells them from a live writer's.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>

#include "engine/log.h"
#include "platform/system.h"

namespace {
// CreateTemporary builds names with this tag and TemporaryOwner recognises them by it, so the two
// have to change together.
constexpr const char* kTemporaryTag = ".tmp.";
constexpr int kTemporaryNameTries = 16;

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Sets *failure (when asked for) to "what: the errno text"; always false.
bool Fail(std::string* failure, const std::string& what, int error) {
    if (failure != nullptr) {
        *failure = what + ": " + ErrnoText(error);
    }
    return false;
}

// write() may take fewer bytes than asked, so the loop advances by what was taken, and a signal's
// interruption is retried. On false, errno still holds the cause for the caller. Size 0 succeeds
// without a write, which is how an empty file gets saved.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// "save/a.dat" gives "save", "a.dat" gives "." and "/a.dat" gives "/", so the result can be opened
// as a directory in all three cases.
std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A rename lives in the directory, not in the file, so syncing the file alone would not make the
// new name durable. Errors are ignored here: the rename has already taken effect by then.
void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A new temporary file for `path`, open for writing, its name in *temporary; -1 on failure
// with errno set.
int CreateTemporary(const std::string& path, std::string* temporary) {
    // Lives across calls, so successive writes of one process take different numbers. For "a.dat"
    // and pid 4321 the first name is "a.dat.tmp.4321.0".
    static unsigned counter = 0;
    const std::string stem = path + kTemporaryTag + std::to_string(::getpid()) + ".";
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryNameTries && fd < 0; ++attempt) {
        *temporary = stem + std::to_string(counter++);
        fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name already taken, perhaps by a dead process that had the same pid, is worth
        // another number. Other errors, such as a missing directory, would repeat, so the loop
        // stops with errno intact.
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    return fd;
}

// The writer's pid in a temporary name "<base>.tmp.<pid>.<n>" of `base`; 0 when the name is an
// older single temporary ("<base>.tmp") or malformed, -1 when it is not a temporary of `base`.
long TemporaryOwner(const std::string& name, const std::string& base) {
    if (name == base + ".tmp") {
        return 0;
    }
    const std::string prefix = base + kTemporaryTag;
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return -1;
    }
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    long pid = 0;
    const auto [end, error] = std::from_chars(first, last, pid);
    // "a.dat.tmp.4321.7" gives 4321: parsing stops at the dot after the digits. Without that dot,
    // or with a number too large for long, the result is 0, which the cleanup treats as having no
    // living owner.
    return error == std::errc() && end != last && *end == '.' && pid > 0 ? pid : 0;
}

bool ProcessRuns(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

std::string WithoutSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// The game's data folder, deleted while the game runs (a player tidying up, a cleaner), is made
// again for the write to `path` in it; true when it was. A folder that cannot be made again is
// said once a run: the write's own failure goes to its caller as before.
bool RemakeDataFolder(const std::string& path) {
    static bool failureSaid = false;
    const std::string folder = DirectoryOf(path);
    if (!System::HasBackend()) {
        return false;  // no game runs, so no data folder of its own
    }
    if (folder != WithoutSlash(System::persistentDataPath()) &&
        folder != WithoutSlash(System::dataPath())) {
        return false;
    }
    if (System::DirectoryExists(folder)) {
        return false;
    }
    if (System::CreateDirectories(folder)) {
        Log::Warning("The data folder " + folder + " was gone; it is made again");
        return true;
    }
    if (!failureSaid) {
        failureSaid = true;
        Log::Error("The data folder " + folder +
                   " is gone and cannot be made again: " + ErrnoText(errno));
    }
    return false;
}
}  // namespace

System::FileKind System::KindOf(const std::string& path) {
    struct stat st {};
    // Whatever makes lstat fail counts as Missing. ReadFile therefore lets Missing pass on to
    // open, whose errno gives the actual reason.
    if (::lstat(path.c_str(), &st) != 0) {
        return FileKind::Missing;
    }
    if (S_ISREG(st.st_mode)) {
        return FileKind::Regular;
    }
    if (S_ISDIR(st.st_mode)) {
        return FileKind::Directory;
    }
    if (S_ISLNK(st.st_mode)) {
        return FileKind::SymbolicLink;
    }
    if (S_ISFIFO(st.st_mode)) {
        return FileKind::Fifo;
    }
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        return FileKind::Device;
    }
    return S_ISSOCK(st.st_mode) ? FileKind::Socket : FileKind::Other;
}

const char* System::FileKindName(FileKind kind) {
    switch (kind) {
        case FileKind::Missing:
            return "missing";
        case FileKind::Regular:
            return "a regular file";
        case FileKind::Directory:
            return "a directory";
        case FileKind::SymbolicLink:
            return "a symbolic link";
        case FileKind::Fifo:
            return "a FIFO";
        case FileKind::Device:
            return "a device";
        case FileKind::Socket:
            return "a socket";
        case FileKind::Other:
            break;
    }
    return "not a regular file";
}

// Follows links, unlike KindOf: a link to a regular file is true here, yet ReadFile refuses it.
bool System::FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool System::DirectoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool System::CreateDirectories(const std::string& path) {
    std::string partial;
    partial.reserve(path.size());
    // Runs one step past the end so that the last component is made without a trailing slash:
    // "a/b" tries "a" at i = 1 and "a/b" at i = 3. For an absolute path, the empty prefix before
    // the first slash is skipped.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!partial.empty() && !DirectoryExists(partial) &&
                ::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
        }
        if (i < path.size()) {
            partial.push_back(path[i]);
        }
    }
    // EEXIST was tolerated above because another process may have made the directory in between;
    // this check catches the case where something other than a directory has the name.
    return DirectoryExists(path);
}

std::vector<std::string> System::FileNames(const std::string& directory) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

std::optional<std::vector<uint8_t>> System::ReadFile(const std::string& path, size_t maxBytes,
                                                     std::string* failure) {
    if (const FileKind kind = KindOf(path);
        kind != FileKind::Regular && kind != FileKind::Missing) {
        if (failure != nullptr) {
            *failure = std::string("it is ") + FileKindName(kind);
        }
        return std::nullopt;
    }
    // Non-blocking, so that whatever replaced the file since cannot hold the open; fstat
    // refuses it just after.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved first, because the KindOf call below may change errno. ELOOP comes from
        // O_NOFOLLOW: a link took the path after the check above.
        const int error = errno;
        if (error == ELOOP && failure != nullptr) {
            *failure = std::string("it is ") + FileKindName(KindOf(path));
            return std::nullopt;
        }
        Fail(failure, "cannot open it", error);
        return std::nullopt;
    }
    struct stat st {};
    // Examines the opened descriptor rather than the path, so the answer concerns the very file
    // that will be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (failure != nullptr) {
            *failure = std::string("it is ") + FileKindName(KindOf(path));
        }
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            Fail(failure, "cannot read it", error);
            return std::nullopt;
        }
        // Counts the bytes actually read, so a file that grows meanwhile is still held to the
        // limit. A file of exactly maxBytes passes; with a limit of 16,384, one of 20,000 bytes
        // fails on its second chunk.
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            if (failure != nullptr) {
                *failure = "it is larger than " + std::to_string(maxBytes) + " bytes";
            }
            return std::nullopt;
        }
        // End of file. An empty file yields an empty vector, which callers can tell from the
        // nullopt of a failure.
        if (n == 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

bool System::WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                             bool durable, std::string* failure) {
    if (!MayWriteFiles()) {
        return Fail(failure, "this run may not change the data files", EROFS);
    }
    durable = durable && WritesAreSynced();
    std::string temporary;
    int fd = CreateTemporary(path, &temporary);
    int createError = errno;
    if (fd < 0 && (createError == ENOENT || createError == ENOTDIR) && RemakeDataFolder(path)) {
        fd = CreateTemporary(path, &temporary);
        createError = errno;
    }
    if (fd < 0) {
        return Fail(failure, "cannot create a temporary file beside it", createError);
    }
    const char* step = "cannot write the temporary file";
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    if (ok && durable) {
        step = "cannot sync the temporary file";
        ok = ::fsync(fd) == 0;
    }
    int error = errno;
    if (::close(fd) != 0 && ok) {
        error = errno;
        step = "cannot close the temporary file";
        ok = false;
    }
    if (ok) {
        step = "cannot rename the temporary file over it";
        ok = ::rename(temporary.c_str(), path.c_str()) == 0;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return Fail(failure, step, error);
    }
    if (durable) {
        SyncDirectory(DirectoryOf(path));
    }
    FilesChanged();
    return true;
}

void System::RemoveAbandonedTemporaries(const std::string& path) {
    const std::string directory = DirectoryOf(path);
    const std::string base = BaseNameOf(path);
    // FileNames returns the complete list before the first unlink, so deleting does not disturb
    // the directory scan.
    for (const std::string& name : FileNames(directory)) {
        const long owner = TemporaryOwner(name, base);
        const std::string leftover = directory + "/" + name;
        // Only files: a directory of that name is someone else's, and stays.
        if (owner >= 0 && !ProcessRuns(owner) && KindOf(leftover) != FileKind::Directory) {
            ::unlink(leftover.c_str());
        }
    }
}

bool System::MoveAside(const std::string& from, const std::string& to, std::string* failure) {
    struct stat st {};
    // rename would silently replace an existing file, hence the look beforehand. lstat makes a
    // dangling link at `to` count as occupied too.
    if (::lstat(to.c_str(), &st) == 0) {
        return Fail(failure, "cannot move it to " + to, EEXIST);
    }
    if (!MayWriteFiles()) {
        return Fail(failure, "this run may not change the data files", EROFS);
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return Fail(failure, "cannot move it to " + to, errno);
    }
    FilesChanged();
    return true;
}

bool System::DeleteFile(const std::string& path) {
    // The permission is asked first, so a forbidden run never reaches unlink. A file that was not
    // there also gives false, and the backend is not notified.
    if (!MayWriteFiles() || ::unlink(path.c_str()) != 0) {
        return false;
    }
    FilesChanged();
    return true;
}
