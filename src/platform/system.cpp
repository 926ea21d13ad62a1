#include "platform/system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/log.h"
#include "platform/startstate.h"

namespace {
SystemBackend* g_backend = nullptr;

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

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(g_backend);
}  // namespace

void System::Install(SystemBackend* backend) {
    g_backend = backend;
}

SystemBackend& System::Backend() {
    if (g_backend == nullptr) {
        std::fprintf(stderr, "[error] no system backend installed\n");
        std::abort();
    }
    return *g_backend;
}

SystemLanguage System::LanguageFromLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, 2);
    if (code == "ko")
        return SystemLanguage::Korean;
    if (code == "en")
        return SystemLanguage::English;
    if (code == "ja")
        return SystemLanguage::Japanese;
    if (code == "zh")
        return SystemLanguage::Chinese;
    if (code == "fr")
        return SystemLanguage::French;
    if (code == "de")
        return SystemLanguage::German;
    if (code == "es")
        return SystemLanguage::Spanish;
    return locale.empty() || locale == "C" || locale == "POSIX" ? SystemLanguage::English
                                                                : SystemLanguage::Unknown;
}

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
    return DirectoryExists(path);
}

std::optional<std::vector<uint8_t>> System::ReadFile(const std::string& path, size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 || bytes.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

bool System::WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                             bool durable) {
    durable = durable && (g_backend == nullptr || g_backend->SyncsWrites());
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    if (ok && durable) {
        ok = ::fsync(fd) == 0;
    }
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (durable) {
        SyncDirectory(DirectoryOf(path));
    }
    return true;
}

bool System::DeleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}
